-- The items of the blank-fill quizzes: q1 is the sentence with one ____ per answer word, q2 its
-- Korean line, q3 the number of blanks (1 to 4), a1 the words of the blanks in order, separated
-- by single spaces, a2 empty. A base form in brackets gives the word to change where the Korean
-- line alone would allow more than one answer.

-- Record 12 (topic 1): a plural subject takes are, and the verb tells whether the noun is
-- singular or plural.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (1, 12, 1, 'Two dogs ____ sleeping under the table.', '개 두 마리가 탁자 아래에서 자고 있다.', '1', 'are', ''),
  (1, 12, 2, 'My new shoes ____ very comfortable.', '내 새 신발은 아주 편하다.', '1', 'are', ''),
  (1, 12, 3, 'There ____ many people in the room.', '방 안에 사람들이 많이 있다.', '1', 'are', ''),
  (1, 12, 4, 'This watch ____ expensive.', '이 손목시계는 비싸다.', '1', 'is', ''),
  (1, 12, 5, 'Three ____ are playing soccer. (boy)', '남자아이 세 명이 축구를 하고 있다.', '1', 'boys', ''),
  (1, 12, 6, 'The children ____ happy today.', '그 아이들은 오늘 행복하다.', '1', 'are', ''),
  (1, 12, 7, 'My sister has two ____. (cat)', '내 여동생은 고양이 두 마리를 키운다.', '1', 'cats', ''),
  (1, 12, 8, 'The ____ in this box ____ fresh. (tomato)', '이 상자 안의 토마토들은 신선하다.', '2', 'tomatoes are', ''),
  (1, 12, 9, 'Some ____ ____ flying in the sky. (bird)', '새 몇 마리가 하늘을 날고 있다.', '2', 'birds are', ''),
  (1, 12, 10, 'The mice ____ very small.', '그 쥐들은 아주 작다.', '1', 'are', '');

-- Record 26 (topic 2): a before a consonant sound, an before a vowel sound, the for one of a
-- kind, an instrument and something already named.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (2, 26, 1, 'I have ____ umbrella.', '나는 우산이 하나 있다.', '1', 'an', ''),
  (2, 26, 2, 'She is ____ English teacher.', '그녀는 영어 선생님이다.', '1', 'an', ''),
  (2, 26, 3, '____ sun rises in the east.', '해는 동쪽에서 뜬다.', '1', 'The', ''),
  (2, 26, 4, 'My dad is ____ doctor.', '우리 아빠는 의사이다.', '1', 'a', ''),
  (2, 26, 5, 'I saw ____ cat. ____ cat was black.', '나는 고양이 한 마리를 보았다. 그 고양이는 검은색이었다.', '2', 'a The', ''),
  (2, 26, 6, 'Please open ____ window.', '창문 좀 열어 주세요.', '1', 'the', ''),
  (2, 26, 7, 'He plays ____ piano after dinner.', '그는 저녁 식사 후에 피아노를 친다.', '1', 'the', ''),
  (2, 26, 8, 'It takes ____ hour to get there.', '거기까지 가는 데 한 시간이 걸린다.', '1', 'an', ''),
  (2, 26, 9, 'There is ____ old tree in front of my house.', '우리 집 앞에 오래된 나무가 한 그루 있다.', '1', 'an', ''),
  (2, 26, 10, 'I eat ____ apple and ____ banana every morning.', '나는 매일 아침 사과 한 개와 바나나 한 개를 먹는다.', '2', 'an a', '');

-- Record 39 (topic 4): this and these for what is near, that and those for what is far.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (4, 39, 1, '____ is my bag.', '이것은 내 가방이다.', '1', 'This', ''),
  (4, 39, 2, '____ are my friends.', '이 아이들은 내 친구들이다.', '1', 'These', ''),
  (4, 39, 3, 'Look at ____ bird over there.', '저기 있는 저 새를 봐.', '1', 'that', ''),
  (4, 39, 4, '____ are his shoes.', '저것들은 그의 신발이다.', '1', 'Those', ''),
  (4, 39, 5, '____ flowers are beautiful.', '이 꽃들은 아름답다.', '1', 'These', ''),
  (4, 39, 6, 'Is ____ your pencil?', '이것은 네 연필이니?', '1', 'this', ''),
  (4, 39, 7, 'Are ____ your books?', '저것들은 네 책이니?', '1', 'those', ''),
  (4, 39, 8, '____ girl is my sister.', '저 소녀는 내 여동생이다.', '1', 'That', ''),
  (4, 39, 9, 'I like ____ cookies.', '나는 이 쿠키들이 좋다.', '1', 'these', ''),
  (4, 39, 10, '____ is not my cap. ____ is my cap.', '이것은 내 모자가 아니다. 저것이 내 모자이다.', '2', 'This That', '');

-- Record 52 (topic 6): the present tense; -s, -es or -ies after he, she, it and a singular noun.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (6, 52, 1, 'My mother ____ (cook) dinner every day.', '우리 엄마는 매일 저녁을 요리하신다.', '1', 'cooks', ''),
  (6, 52, 2, 'He ____ (watch) TV after school.', '그는 방과 후에 TV를 본다.', '1', 'watches', ''),
  (6, 52, 3, 'The baby ____ (cry) at night.', '그 아기는 밤에 운다.', '1', 'cries', ''),
  (6, 52, 4, 'They ____ (play) soccer on Sundays.', '그들은 일요일마다 축구를 한다.', '1', 'play', ''),
  (6, 52, 5, 'Jisu ____ (have) a little brother.', '지수는 남동생이 한 명 있다.', '1', 'has', ''),
  (6, 52, 6, 'My father ____ (go) to work by subway.', '우리 아빠는 지하철로 출근하신다.', '1', 'goes', ''),
  (6, 52, 7, 'She ____ (study) English every morning.', '그녀는 매일 아침 영어를 공부한다.', '1', 'studies', ''),
  (6, 52, 8, 'The store ____ (close) at nine.', '그 가게는 아홉 시에 문을 닫는다.', '1', 'closes', ''),
  (6, 52, 9, 'Tom ____ (fix) bikes very well.', '톰은 자전거를 아주 잘 고친다.', '1', 'fixes', ''),
  (6, 52, 10, 'My cat ____ (like) fish, but my dogs ____ (like) meat.', '내 고양이는 생선을 좋아하지만, 내 개들은 고기를 좋아한다.', '2', 'likes like', '');

-- Record 64 (topic 8): an adjective before its noun, after be, and after something, anyone
-- and nothing.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (8, 64, 1, 'I want ____ ____ to drink. (cold, something)', '나는 차가운 마실 것을 원한다.', '2', 'something cold', ''),
  (8, 64, 2, 'She has a ____ ____. (dog, cute)', '그녀는 귀여운 개를 한 마리 키운다.', '2', 'cute dog', ''),
  (8, 64, 3, 'There is ____ ____ in the box. (special, something)', '상자 안에 특별한 무언가가 있다.', '2', 'something special', ''),
  (8, 64, 4, 'This is a ____ ____ ____. (old, very, house)', '이것은 아주 오래된 집이다.', '3', 'very old house', ''),
  (8, 64, 5, 'The soup ____ ____. (hot, is)', '그 수프는 뜨겁다.', '2', 'is hot', ''),
  (8, 64, 6, 'Did you meet ____ ____ at the party? (new, anyone)', '너는 파티에서 새로운 누군가를 만났니?', '2', 'anyone new', ''),
  (8, 64, 7, 'He is a ____ ____. (runner, fast)', '그는 빠른 달리기 선수이다.', '2', 'fast runner', ''),
  (8, 64, 8, 'I have ____ ____ to tell you. (important, something)', '나는 너에게 말할 중요한 것이 있다.', '2', 'something important', ''),
  (8, 64, 9, 'My grandmother has ____ ____ ____. (hair, white, long)', '우리 할머니는 길고 하얀 머리카락을 가지고 계신다.', '3', 'long white hair', ''),
  (8, 64, 10, 'There is ____ ____ with my computer. (wrong, nothing)', '내 컴퓨터에는 아무 이상이 없다.', '2', 'nothing wrong', '');

-- Record 77 (topic 10): the present progressive with not, and questions that start with
-- am, are or is.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (10, 77, 1, 'She ____ ____ watching TV now.', '그녀는 지금 TV를 보고 있지 않다.', '2', 'is not', ''),
  (10, 77, 2, '____ you ____ your homework? (do)', '너는 숙제를 하고 있니?', '2', 'Are doing', ''),
  (10, 77, 3, 'They ____ ____ playing baseball.', '그들은 야구를 하고 있지 않다.', '2', 'are not', ''),
  (10, 77, 4, '____ he ____ a letter? (write)', '그는 편지를 쓰고 있니?', '2', 'Is writing', ''),
  (10, 77, 5, 'I ____ ____ sleeping. I am reading.', '나는 자고 있지 않다. 나는 책을 읽고 있다.', '2', 'am not', ''),
  (10, 77, 6, 'What ____ you ____ now? (eat)', '너는 지금 무엇을 먹고 있니?', '2', 'are eating', ''),
  (10, 77, 7, '____ it ____ outside? (rain)', '밖에 비가 오고 있니?', '2', 'Is raining', ''),
  (10, 77, 8, 'We ____ ____ ____ for the bus. (wait)', '우리는 버스를 기다리고 있지 않다.', '3', 'are not waiting', ''),
  (10, 77, 9, 'Where ____ your sister ____? (go)', '네 여동생은 어디에 가고 있니?', '2', 'is going', ''),
  (10, 77, 10, 'The dogs ____ ____ ____ now. (bark)', '그 개들은 지금 짖고 있지 않다.', '3', 'are not barking', '');

-- Record 88 (topic 11): Let's with the base form, Let's not, and the answer Yes, let's.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (11, 88, 1, '____ go to the park.', '공원에 가자.', '1', 'Let''s', ''),
  (11, 88, 2, 'Let''s ____ lunch together. (have)', '같이 점심을 먹자.', '1', 'have', ''),
  (11, 88, 3, 'Let''s ____ ____ TV. (watch)', 'TV를 보지 말자.', '2', 'not watch', ''),
  (11, 88, 4, '____ ____ a walk. (take)', '산책하자.', '2', 'Let''s take', ''),
  (11, 88, 5, 'Let''s ____ ____ late. (be)', '늦지 말자.', '2', 'not be', ''),
  (11, 88, 6, 'Let''s ____ for the test. (study)', '시험 공부를 하자.', '1', 'study', ''),
  (11, 88, 7, '____ ____ soccer after school. (play)', '방과 후에 축구를 하자.', '2', 'Let''s play', ''),
  (11, 88, 8, 'Let''s ____ ____ the door. (open)', '문을 열지 말자.', '2', 'not open', ''),
  (11, 88, 9, 'Shall we go swimming? - Yes, ____.', '우리 수영하러 갈래? - 응, 그러자.', '1', 'let''s', ''),
  (11, 88, 10, 'Let''s ____ home now. (go)', '이제 집에 가자.', '1', 'go', '');

-- Record 94 (topic 12): prepositions of direction: into, out of, along, up, down, across,
-- through, around, from ... to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (12, 94, 1, 'The cat jumped ____ the box.', '고양이가 상자 안으로 뛰어들었다.', '1', 'into', ''),
  (12, 94, 2, 'He ran ____ ____ the room.', '그는 방 밖으로 뛰어나갔다.', '2', 'out of', ''),
  (12, 94, 3, 'We walked ____ the river.', '우리는 강을 따라 걸었다.', '1', 'along', ''),
  (12, 94, 4, 'She climbed ____ the hill.', '그녀는 언덕 위로 올라갔다.', '1', 'up', ''),
  (12, 94, 5, 'The children ran ____ the stairs.', '아이들이 계단을 뛰어 내려갔다.', '1', 'down', ''),
  (12, 94, 6, 'Be careful when you walk ____ the street.', '길을 건널 때 조심해라.', '1', 'across', ''),
  (12, 94, 7, 'The train went ____ the tunnel.', '기차가 터널을 통과해 지나갔다.', '1', 'through', ''),
  (12, 94, 8, 'We walked ____ the lake.', '우리는 호수 둘레를 걸었다.', '1', 'around', ''),
  (12, 94, 9, 'This bus goes ____ Seoul ____ Busan.', '이 버스는 서울에서 부산까지 간다.', '2', 'from to', ''),
  (12, 94, 10, 'The ball rolled ____ the hill.', '공이 언덕 아래로 굴러 내려갔다.', '1', 'down', '');

-- Record 105 (topic 13): the object complement: an adjective, a noun or to + verb after the
-- object.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (13, 105, 1, 'The news made me ____.', '그 소식은 나를 슬프게 했다.', '1', 'sad', ''),
  (13, 105, 2, 'We call our dog ____.', '우리는 우리 개를 Max라고 부른다.', '1', 'Max', ''),
  (13, 105, 3, 'Please keep the room ____.', '방을 깨끗하게 유지해 주세요.', '1', 'clean', ''),
  (13, 105, 4, 'They elected him class ____.', '그들은 그를 반장으로 뽑았다.', '1', 'president', ''),
  (13, 105, 5, 'His song made her ____.', '그의 노래는 그녀를 행복하게 했다.', '1', 'happy', ''),
  (13, 105, 6, 'I found the test ____.', '나는 그 시험이 쉽다는 것을 알았다.', '1', 'easy', ''),
  (13, 105, 7, 'My mom wants me ____ ____ a doctor.', '엄마는 내가 의사가 되기를 원하신다.', '2', 'to be', ''),
  (13, 105, 8, 'Leave the door ____.', '문을 열어 두어라.', '1', 'open', ''),
  (13, 105, 9, 'The teacher told us ____ ____ quiet.', '선생님은 우리에게 조용히 하라고 말씀하셨다.', '2', 'to be', ''),
  (13, 105, 10, 'Don''t make your mother ____.', '엄마를 화나게 하지 마라.', '1', 'angry', '');

-- Record 119 (topic 14): the irregular comparatives and superlatives: good / well, bad, many,
-- little.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (14, 119, 1, 'This cake is ____ than that one. (good)', '이 케이크가 저것보다 더 맛있다.', '1', 'better', ''),
  (14, 119, 2, 'Today is the ____ day of my life. (bad)', '오늘은 내 인생 최악의 날이다.', '1', 'worst', ''),
  (14, 119, 3, 'She has ____ books than I do. (many)', '그녀는 나보다 책이 더 많다.', '1', 'more', ''),
  (14, 119, 4, 'He is the ____ player on our team. (good)', '그는 우리 팀에서 가장 잘하는 선수이다.', '1', 'best', ''),
  (14, 119, 5, 'My cold is ____ than yesterday. (bad)', '내 감기가 어제보다 더 심하다.', '1', 'worse', ''),
  (14, 119, 6, 'I have ____ money than my brother. (little)', '나는 형보다 돈이 더 적다.', '1', 'less', ''),
  (14, 119, 7, 'Who has the ____ cookies? (many)', '누가 쿠키를 가장 많이 가지고 있니?', '1', 'most', ''),
  (14, 119, 8, 'Minji sings ____ than I do. (well)', '민지는 나보다 노래를 더 잘한다.', '1', 'better', ''),
  (14, 119, 9, 'She spent the ____ money of us all. (little)', '우리 모두 중에서 그녀가 돈을 가장 적게 썼다.', '1', 'least', ''),
  (14, 119, 10, 'Your score is ____ ____ mine. (bad)', '네 점수가 내 점수보다 더 나쁘다.', '2', 'worse than', '');

-- Record 136 (topic 16): short answers to Do and Does questions: Yes, I do. / No, she
-- doesn't.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (16, 136, 1, 'Do you like pizza? - Yes, I ____.', '너는 피자를 좋아하니? - 응, 좋아해.', '1', 'do', ''),
  (16, 136, 2, 'Does she live in Seoul? - No, she ____.', '그녀는 서울에 사니? - 아니, 안 살아.', '1', 'doesn''t', ''),
  (16, 136, 3, 'Do they play tennis? - Yes, ____ ____.', '그들은 테니스를 치니? - 응, 쳐.', '2', 'they do', ''),
  (16, 136, 4, 'Does your dog bite? - No, ____ ____.', '너희 개는 사람을 무니? - 아니, 안 물어.', '2', 'it doesn''t', ''),
  (16, 136, 5, 'Do you have a pen? - No, I ____.', '너는 펜이 있니? - 아니, 없어.', '1', 'don''t', ''),
  (16, 136, 6, 'Does Minho speak English? - Yes, ____ ____.', '민호는 영어를 하니? - 응, 해.', '2', 'he does', ''),
  (16, 136, 7, 'Do your parents work here? - No, ____ ____.', '너희 부모님은 여기서 일하시니? - 아니, 안 하셔.', '2', 'they don''t', ''),
  (16, 136, 8, 'Does this bus go downtown? - Yes, ____ ____.', '이 버스는 시내로 가나요? - 네, 가요.', '2', 'it does', ''),
  (16, 136, 9, 'Do we need an umbrella? - No, ____ ____.', '우리 우산이 필요하니? - 아니, 필요 없어.', '2', 'we don''t', ''),
  (16, 136, 10, 'Does your sister like cats? - No, ____ ____.', '네 여동생은 고양이를 좋아하니? - 아니, 안 좋아해.', '2', 'she doesn''t', '');

-- Record 162 (topic 18): the present tense in an if clause about the future.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (18, 162, 1, 'If it ____ tomorrow, we will stay home. (rain)', '내일 비가 오면 우리는 집에 있을 것이다.', '1', 'rains', ''),
  (18, 162, 2, 'If you ____ hard, you will pass the test. (study)', '열심히 공부하면 너는 시험에 합격할 것이다.', '1', 'study', ''),
  (18, 162, 3, '____ you are hungry, eat this sandwich.', '배가 고프면 이 샌드위치를 먹어.', '1', 'If', ''),
  (18, 162, 4, 'If she ____ early, she will catch the bus. (leave)', '그녀가 일찍 나서면 버스를 탈 것이다.', '1', 'leaves', ''),
  (18, 162, 5, 'We will go on a picnic if it ____ sunny. (be)', '날씨가 화창하면 우리는 소풍을 갈 것이다.', '1', 'is', ''),
  (18, 162, 6, 'If you ____ ____, you will be late. (hurry)', '서두르지 않으면 너는 늦을 것이다.', '2', 'don''t hurry', ''),
  (18, 162, 7, 'If he ____ the bus, he ____ ____ late. (miss)', '그가 버스를 놓치면 그는 늦을 것이다.', '3', 'misses will be', ''),
  (18, 162, 8, 'If you ____ tired, take a rest. (feel)', '피곤하면 쉬어라.', '1', 'feel', ''),
  (18, 162, 9, 'If I ____ time, I ____ help you. (have)', '시간이 있으면 내가 너를 도와줄게.', '2', 'have will', ''),
  (18, 162, 10, 'If you mix red and blue, you ____ purple. (get)', '빨간색과 파란색을 섞으면 보라색이 된다.', '1', 'get', '');

-- Record 173 (topic 19): the future with not: will not, won't, am / is / are not going to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (19, 173, 1, 'I ____ ____ be late again.', '나는 다시는 늦지 않을 것이다.', '2', 'will not', ''),
  (19, 173, 2, 'She ____ come to the party.', '그녀는 파티에 오지 않을 것이다.', '1', 'won''t', ''),
  (19, 173, 3, 'We ____ ____ ____ to buy a new car.', '우리는 새 차를 사지 않을 것이다.', '3', 'are not going', ''),
  (19, 173, 4, 'It ____ ____ rain tomorrow.', '내일은 비가 오지 않을 것이다.', '2', 'will not', ''),
  (19, 173, 5, 'He ____ ____ going to play games tonight.', '그는 오늘 밤 게임을 하지 않을 것이다.', '2', 'is not', ''),
  (19, 173, 6, 'They ____ tell anyone.', '그들은 아무에게도 말하지 않을 것이다.', '1', 'won''t', ''),
  (19, 173, 7, 'I ____ ____ going to watch that movie.', '나는 그 영화를 보지 않을 것이다.', '2', 'am not', ''),
  (19, 173, 8, 'My parents ____ ____ be home until ten.', '우리 부모님은 열 시 전에는 집에 오지 않으실 것이다.', '2', 'will not', ''),
  (19, 173, 9, 'Don''t worry. I ____ forget your birthday.', '걱정하지 마. 나는 네 생일을 잊지 않을 거야.', '1', 'won''t', ''),
  (19, 173, 10, 'Jisu ____ ____ ____ to join the club.', '지수는 그 동아리에 가입하지 않을 것이다.', '3', 'is not going', '');

-- Record 187 (topic 20): the past tense of regular verbs (-ed, -ied, a doubled last letter)
-- and of irregular ones.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (20, 187, 1, 'I ____ (visit) my grandparents last weekend.', '나는 지난 주말에 조부모님 댁을 방문했다.', '1', 'visited', ''),
  (20, 187, 2, 'She ____ (go) to the library yesterday.', '그녀는 어제 도서관에 갔다.', '1', 'went', ''),
  (20, 187, 3, 'We ____ (eat) pizza for dinner last night.', '우리는 어젯밤 저녁으로 피자를 먹었다.', '1', 'ate', ''),
  (20, 187, 4, 'He ____ (stop) the car suddenly.', '그는 갑자기 차를 멈췄다.', '1', 'stopped', ''),
  (20, 187, 5, 'The baby ____ (cry) all night.', '아기가 밤새 울었다.', '1', 'cried', ''),
  (20, 187, 6, 'They ____ (buy) a new house last year.', '그들은 작년에 새집을 샀다.', '1', 'bought', ''),
  (20, 187, 7, 'Minsu ____ (write) a letter to his friend yesterday.', '민수는 어제 친구에게 편지를 썼다.', '1', 'wrote', ''),
  (20, 187, 8, 'I ____ (see) a rainbow this morning.', '나는 오늘 아침에 무지개를 보았다.', '1', 'saw', ''),
  (20, 187, 9, 'The concert ____ (begin) at seven last night.', '어젯밤 콘서트는 일곱 시에 시작했다.', '1', 'began', ''),
  (20, 187, 10, 'We ____ (plan) a trip and ____ (make) a list.', '우리는 여행을 계획하고 목록을 만들었다.', '2', 'planned made', '');

-- Record 195 (topic 20): the present perfect: have / has + the past participle, with just,
-- ever, never, not yet, for, since and How long.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (20, 195, 1, 'I ____ just ____ (finish) my homework.', '나는 방금 숙제를 끝냈다.', '2', 'have finished', ''),
  (20, 195, 2, 'She ____ ____ (live) here since 2015.', '그녀는 2015년부터 여기에 살고 있다.', '2', 'has lived', ''),
  (20, 195, 3, '____ you ever ____ (be) to Jeju Island?', '너는 제주도에 가 본 적이 있니?', '2', 'Have been', ''),
  (20, 195, 4, 'We ____ ____ (know) each other for ten years.', '우리는 10년 동안 서로 알고 지냈다.', '2', 'have known', ''),
  (20, 195, 5, 'He ____ ____ (lose) his key, so he can''t get in.', '그는 열쇠를 잃어버려서 안에 들어갈 수 없다.', '2', 'has lost', ''),
  (20, 195, 6, 'I ____ never ____ (eat) Indian food.', '나는 인도 음식을 먹어 본 적이 없다.', '2', 'have eaten', ''),
  (20, 195, 7, 'They ____ ____ ____ (arrive) yet.', '그들은 아직 도착하지 않았다.', '3', 'have not arrived', ''),
  (20, 195, 8, 'My dad ____ ____ (work) here for twenty years.', '우리 아빠는 20년 동안 이곳에서 일해 오셨다.', '2', 'has worked', ''),
  (20, 195, 9, 'How long ____ you ____ (study) English?', '너는 영어를 얼마나 오래 공부해 왔니?', '2', 'have studied', ''),
  (20, 195, 10, 'The train ____ already ____ (leave).', '기차는 이미 떠났다.', '2', 'has left', '');

-- Record 204 (topic 21): a question word + to + verb: what to do, how to swim, where to go,
-- when to start, which one to buy.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (21, 204, 1, 'I don''t know ____ ____ ____.', '나는 무엇을 해야 할지 모르겠다.', '3', 'what to do', ''),
  (21, 204, 2, 'Can you tell me ____ ____ ____ to the station? (get)', '역에 어떻게 가는지 알려 줄 수 있니?', '3', 'how to get', ''),
  (21, 204, 3, 'She taught me ____ ____ swim.', '그녀는 나에게 수영하는 법을 가르쳐 주었다.', '2', 'how to', ''),
  (21, 204, 4, 'We can''t decide ____ ____ go this summer.', '우리는 이번 여름에 어디로 갈지 정하지 못하겠다.', '2', 'where to', ''),
  (21, 204, 5, 'Please tell me ____ ____ start.', '언제 시작해야 할지 말해 주세요.', '2', 'when to', ''),
  (21, 204, 6, 'I don''t know ____ ____ ____ ____.', '나는 어느 것을 사야 할지 모르겠다.', '4', 'which one to buy', ''),
  (21, 204, 7, 'He asked me ____ ____ cook pasta.', '그는 나에게 파스타 요리하는 법을 물었다.', '2', 'how to', ''),
  (21, 204, 8, 'Do you know ____ ____ ____ to the party? (wear)', '파티에 무엇을 입고 가야 할지 아니?', '3', 'what to wear', ''),
  (21, 204, 9, 'Tell me ____ ____ put this box.', '이 상자를 어디에 두어야 할지 말해 줘.', '2', 'where to', ''),
  (21, 204, 10, 'She didn''t know ____ ____ ____. (say)', '그녀는 무슨 말을 해야 할지 몰랐다.', '3', 'what to say', '');

-- Record 212 (topic 21): to + verb for a purpose (~하기 위해) and for the cause of a feeling
-- (~해서).
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (21, 212, 1, 'I went to the store ____ ____ some milk. (buy)', '나는 우유를 사러 가게에 갔다.', '2', 'to buy', ''),
  (21, 212, 2, 'She was happy ____ ____ the news. (hear)', '그녀는 그 소식을 듣고 기뻤다.', '2', 'to hear', ''),
  (21, 212, 3, 'He studies hard ____ ____ a doctor. (become)', '그는 의사가 되기 위해 열심히 공부한다.', '2', 'to become', ''),
  (21, 212, 4, 'We were sad ____ ____ goodbye. (say)', '우리는 작별 인사를 하게 되어 슬펐다.', '2', 'to say', ''),
  (21, 212, 5, 'I got up early ____ ____ the first bus. (catch)', '나는 첫 버스를 타려고 일찍 일어났다.', '2', 'to catch', ''),
  (21, 212, 6, 'Nice ____ ____ you. (meet)', '만나서 반가워.', '2', 'to meet', ''),
  (21, 212, 7, 'They went to the park ____ ____ soccer. (play)', '그들은 축구를 하러 공원에 갔다.', '2', 'to play', ''),
  (21, 212, 8, 'I''m sorry ____ ____ you. (bother)', '귀찮게 해서 미안해.', '2', 'to bother', ''),
  (21, 212, 9, 'He saved money ____ ____ a new bike. (buy)', '그는 새 자전거를 사기 위해 돈을 모았다.', '2', 'to buy', ''),
  (21, 212, 10, 'She was surprised ____ ____ him there. (see)', '그녀는 그곳에서 그를 보고 놀랐다.', '2', 'to see', '');

-- Record 223 (topic 22): adjective or adverb + enough to + verb (~할 만큼 충분히 ...하다).
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (22, 223, 1, 'He is tall ____ ____ reach the shelf.', '그는 선반에 손이 닿을 만큼 키가 크다.', '2', 'enough to', ''),
  (22, 223, 2, 'She is old ____ ____ ____ alone. (travel)', '그녀는 혼자 여행할 만큼 나이가 들었다.', '3', 'enough to travel', ''),
  (22, 223, 3, 'The water is warm ____ ____ swim in.', '물이 들어가서 수영할 만큼 따뜻하다.', '2', 'enough to', ''),
  (22, 223, 4, 'I am not ____ ____ to lift this box. (strong)', '나는 이 상자를 들 만큼 힘이 세지 않다.', '2', 'strong enough', ''),
  (22, 223, 5, 'He is ____ ____ ____ win the race. (fast)', '그는 경주에서 이길 만큼 빠르다.', '3', 'fast enough to', ''),
  (22, 223, 6, 'He ran ____ ____ to catch the bus. (fast)', '그는 버스를 탈 수 있을 만큼 빨리 달렸다.', '2', 'fast enough', ''),
  (22, 223, 7, 'The box is light ____ for me ____ carry.', '그 상자는 내가 들 수 있을 만큼 가볍다.', '2', 'enough to', ''),
  (22, 223, 8, 'You are ____ ____ ____ understand this. (smart)', '너는 이것을 이해할 만큼 똑똑하다.', '3', 'smart enough to', ''),
  (22, 223, 9, 'My brother is not ____ ____ ____ drive. (old)', '내 남동생은 운전할 만큼 나이가 많지 않다.', '3', 'old enough to', ''),
  (22, 223, 10, 'The soup is ____ ____ ____ eat now. (cool)', '수프가 이제 먹을 수 있을 만큼 식었다.', '3', 'cool enough to', '');

-- Record 232 (topic 23): the subject relative pronoun: who after a person, which after a thing
-- or an animal, with the verb of the clause.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (23, 232, 1, 'I have a friend ____ lives in Busan. (who / which)', '나는 부산에 사는 친구가 있다.', '1', 'who', ''),
  (23, 232, 2, 'This is the bus ____ goes to the airport. (who / which)', '이것이 공항에 가는 버스이다.', '1', 'which', ''),
  (23, 232, 3, 'The girl ____ is singing is my sister. (who / which)', '노래하고 있는 소녀는 내 여동생이다.', '1', 'who', ''),
  (23, 232, 4, 'I like books ____ have many pictures. (who / which)', '나는 그림이 많은 책을 좋아한다.', '1', 'which', ''),
  (23, 232, 5, 'The man ____ lives next door is a cook. (who / which)', '옆집에 사는 남자는 요리사이다.', '1', 'who', ''),
  (23, 232, 6, 'She has a dog ____ runs very fast. (who / which)', '그녀는 아주 빨리 달리는 개를 키운다.', '1', 'which', ''),
  (23, 232, 7, 'Do you know the boy ____ ____ talking to Mina? (who, be)', '미나와 이야기하고 있는 소년을 아니?', '2', 'who is', ''),
  (23, 232, 8, 'The students ____ ____ in my class are kind. (who, be)', '우리 반에 있는 학생들은 친절하다.', '2', 'who are', ''),
  (23, 232, 9, 'I found a shop ____ ____ cheap shoes. (which, sell)', '나는 값싼 신발을 파는 가게를 찾았다.', '2', 'which sells', ''),
  (23, 232, 10, 'He is the man ____ ____ me yesterday. (who, help)', '그는 어제 나를 도와준 남자이다.', '2', 'who helped', '');

-- Record 243 (topic 23): what as the thing that (~하는 것), as subject, object and after a
-- preposition.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (23, 243, 1, '____ I want is a new bike.', '내가 원하는 것은 새 자전거이다.', '1', 'What', ''),
  (23, 243, 2, 'This is ____ I need.', '이것이 내가 필요한 것이다.', '1', 'what', ''),
  (23, 243, 3, 'I can''t believe ____ he said.', '나는 그가 말한 것을 믿을 수 없다.', '1', 'what', ''),
  (23, 243, 4, 'Show me ____ you have in your bag.', '네 가방 안에 가지고 있는 것을 보여 줘.', '1', 'what', ''),
  (23, 243, 5, '____ ____ said is true. (she)', '그녀가 말한 것은 사실이다.', '2', 'What she', ''),
  (23, 243, 6, 'Thank you for ____ you did for me.', '네가 나를 위해 해 준 것에 고마워.', '1', 'what', ''),
  (23, 243, 7, 'Tell me ____ ____ ____. (you, see)', '네가 본 것을 나에게 말해 줘.', '3', 'what you saw', ''),
  (23, 243, 8, '____ he likes most is soccer.', '그가 가장 좋아하는 것은 축구이다.', '1', 'What', ''),
  (23, 243, 9, 'That is not ____ I ordered.', '그것은 내가 주문한 것이 아니다.', '1', 'what', ''),
  (23, 243, 10, 'Did you find ____ ____ ____ looking for? (you, be)', '너는 찾고 있던 것을 찾았니?', '3', 'what you were', '');
