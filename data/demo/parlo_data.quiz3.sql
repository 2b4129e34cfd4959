-- The items of the two-blank choice quizzes: q1 is the sentence in Korean, q2 and q3 the two
-- halves of the English, each with one blank (____); q4 and q5 are the choices for the first
-- blank, q6 and q7 those for the second; a1 and a2 are the right words, exactly as the
-- choices show them.

-- Record 6 (topic 1): plurals of nouns in -f and -fe: knives, leaves, wives, but chefs, roofs, giraffes, cliffs.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (1, 6, 1, '칼 두 자루와 빵 세 덩이가 있다.', 'There are two ____', 'and three ____.', 'knifes', 'knives', 'loaves', 'loafs', 'knives', 'loaves'),
  (1, 6, 2, '늑대들이 나뭇잎들 속에 숨었다.', 'The ____ hid', 'in the ____.', 'wolves', 'wolfs', 'leafs', 'leaves', 'wolves', 'leaves'),
  (1, 6, 3, '그 두 아내들은 자신들의 삶을 사랑한다.', 'The two ____', 'love their ____.', 'wifes', 'wives', 'lives', 'lifes', 'wives', 'lives'),
  (1, 6, 4, '도둑들이 선반들에서 돈을 가져갔다.', 'The ____ took money', 'from the ____.', 'thieves', 'thiefs', 'shelfs', 'shelves', 'thieves', 'shelves'),
  (1, 6, 5, '요리사들이 자기 칼들을 씻었다.', 'The ____ washed', 'their ____.', 'cheves', 'chefs', 'knives', 'knifes', 'chefs', 'knives'),
  (1, 6, 6, '기린들이 나뭇잎들을 먹고 있다.', 'The ____ are eating', 'the ____.', 'giraffes', 'giraves', 'leaves', 'leafs', 'giraffes', 'leaves'),
  (1, 6, 7, '송아지들이 지붕들 아래에서 잔다.', 'The ____ sleep', 'under the ____.', 'calfs', 'calves', 'rooves', 'roofs', 'calves', 'roofs'),
  (1, 6, 8, '나는 빵 두 덩이를 잘라 반쪽 네 개를 만들었다.', 'I cut two ____', 'into four ____.', 'loaves', 'loafs', 'halfs', 'halves', 'loaves', 'halves'),
  (1, 6, 9, '요정들은 절벽들 위에 산다.', 'The ____ live', 'on the ____.', 'elfs', 'elves', 'cliffs', 'clives', 'elves', 'cliffs'),
  (1, 6, 10, '그 도둑들은 살기 위해 도망쳤다.', 'The ____ ran', 'for their ____.', 'thiefs', 'thieves', 'lifes', 'lives', 'thieves', 'lives');

-- Record 32 (topic 3): reflexive pronouns: myself, yourself, himself, herself, itself, ourselves, yourselves, themselves.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (3, 32, 1, '나는 나 자신을 사랑하고, 너는 너 자신을 사랑한다.', 'I love ____,', 'and you love ____.', 'me', 'myself', 'yourself', 'you', 'myself', 'yourself'),
  (3, 32, 2, '그녀는 다쳤고, 우리도 다쳤다.', 'She hurt ____,', 'and we hurt ____ too.', 'herself', 'hers', 'ourself', 'ourselves', 'herself', 'ourselves'),
  (3, 32, 3, '톰은 혼자 요리했다. 고양이는 스스로 몸을 씻었다.', 'Tom cooked by ____.', 'The cat washed ____.', 'hisself', 'himself', 'itself', 'its self', 'himself', 'itself'),
  (3, 32, 4, '얘들아, 마음껏 먹어라. 내가 직접 만들었다.', 'Help ____, kids.', 'I made it ____.', 'yourselves', 'yourself', 'me', 'myself', 'yourselves', 'myself'),
  (3, 32, 5, '그들은 자기소개를 했고, 우리도 자기소개를 했다.', 'They introduced ____.', 'We introduced ____.', 'theirselves', 'themselves', 'ourselves', 'ourself', 'themselves', 'ourselves'),
  (3, 32, 6, '너 자신을 믿어라. 너는 스스로 해낼 수 있다.', 'Believe in ____.', 'You can do it ____.', 'yours', 'yourself', 'yourself', 'itself', 'yourself', 'yourself'),
  (3, 32, 7, '나는 그 책을 직접 읽었다. 그 책 자체는 재미있었다.', 'I read the book ____.', 'The book ____ was fun.', 'myself', 'mine', 'it', 'itself', 'myself', 'itself'),
  (3, 32, 8, '우리는 즐거운 시간을 보냈다. 너희들도 즐겁게 지냈니?', 'We enjoyed ____.', 'Did you enjoy ____?', 'us', 'ourselves', 'yourselves', 'yourself', 'ourselves', 'yourselves'),
  (3, 32, 9, '그녀는 혼자 살고, 그는 혼자 여행한다.', 'She lives by ____,', 'and he travels by ____.', 'herself', 'her', 'him', 'himself', 'herself', 'himself'),
  (3, 32, 10, '그들은 그 집을 직접 지었다. 그 집 자체는 작다.', 'They built it ____.', 'The house ____ is small.', 'themself', 'themselves', 'itself', 'its', 'themselves', 'itself');

-- Record 51 (topic 6): the verb agrees with its subject: -s or -es after he, she, it and one person or thing.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (6, 51, 1, '나는 우유를 마시고, 내 여동생은 주스를 마신다.', 'I ____ milk,', 'and my sister ____ juice.', 'drink', 'drinks', 'drink', 'drinks', 'drink', 'drinks'),
  (6, 51, 2, '톰은 축구를 하고, 그들은 테니스를 한다.', 'Tom ____ soccer.', 'They ____ tennis.', 'play', 'plays', 'play', 'plays', 'plays', 'play'),
  (6, 51, 3, '그녀는 일찍 일어나고, 우리는 늦게 일어난다.', 'She ____ up early.', 'We ____ up late.', 'gets', 'get', 'gets', 'get', 'gets', 'get'),
  (6, 51, 4, '우리 아빠는 차를 닦으시고, 나는 설거지를 한다.', 'My dad ____ the car.', 'I ____ the dishes.', 'washs', 'washes', 'wash', 'washes', 'washes', 'wash'),
  (6, 51, 5, '그는 영어를 공부하고, 그녀는 수학을 가르친다.', 'He ____ English.', 'She ____ math.', 'studys', 'studies', 'teaches', 'teachs', 'studies', 'teaches'),
  (6, 51, 6, '그 개는 빨리 달리고, 그 고양이들은 잠을 잔다.', 'The dog ____ fast.', 'The cats ____.', 'run', 'runs', 'sleep', 'sleeps', 'runs', 'sleep'),
  (6, 51, 7, '민호와 나는 여기 살고, 미나는 부산에 산다.', 'Minho and I ____ here.', 'Mina ____ in Busan.', 'live', 'lives', 'live', 'lives', 'live', 'lives'),
  (6, 51, 8, '그녀는 숙제를 하고, 그녀의 남동생은 TV를 본다.', 'She ____ her homework.', 'Her brother ____ TV.', 'do', 'does', 'watches', 'watchs', 'does', 'watches'),
  (6, 51, 9, '그는 자전거가 있고, 그들은 차가 있다.', 'He ____ a bike.', 'They ____ a car.', 'has', 'haves', 'has', 'have', 'has', 'have'),
  (6, 51, 10, '엄마는 노래를 잘하시고, 아기는 많이 운다.', 'My mom ____ well.', 'The baby ____ a lot.', 'sing', 'sings', 'cries', 'crys', 'sings', 'cries');

-- Record 63 (topic 8): some in statements and offers, any in questions and negatives.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (8, 63, 1, '우유가 좀 있니? - 응, 좀 있어.', 'Is there ____ milk?', 'Yes, there is ____.', 'any', 'some', 'any', 'some', 'any', 'some'),
  (8, 63, 2, '나는 펜은 좀 있지만, 잉크는 하나도 없다.', 'I have ____ pens.', 'I don''t have ____ ink.', 'some', 'any', 'some', 'any', 'some', 'any'),
  (8, 63, 3, '차 좀 드실래요? - 물 좀 주시겠어요?', 'Would you like ____ tea?', 'Can I have ____ water?', 'any', 'some', 'some', 'any', 'some', 'some'),
  (8, 63, 4, '달걀이 좀 있니? - 아니, 하나도 없어.', 'Are there ____ eggs?', 'No, there aren''t ____.', 'any', 'some', 'some', 'any', 'any', 'any'),
  (8, 63, 5, '그는 친구가 좀 있지만, 나는 하나도 없다.', 'He has ____ friends,', 'but I don''t have ____.', 'some', 'any', 'any', 'some', 'some', 'any'),
  (8, 63, 6, '빵 좀 사자. 집에 빵이 하나도 없어.', 'Let''s buy ____ bread.', 'We don''t have ____.', 'any', 'some', 'any', 'some', 'some', 'any'),
  (8, 63, 7, '아이들이 좀 있니? - 아니, 하나도 안 보여.', 'Are there ____ kids?', 'No, I can''t see ____.', 'some', 'any', 'some', 'any', 'any', 'any'),
  (8, 63, 8, '나는 돈이 좀 필요해. 너 돈 좀 있니?', 'I need ____ money.', 'Do you have ____?', 'some', 'any', 'some', 'any', 'some', 'any'),
  (8, 63, 9, '나는 새는 몇 마리 봤지만, 고양이는 한 마리도 못 봤다.', 'I saw ____ birds.', 'I didn''t see ____ cats.', 'any', 'some', 'any', 'some', 'some', 'any'),
  (8, 63, 10, '책이 좀 있니? - 응, 몇 권 있어.', 'Are there ____ books?', 'Yes, there are ____.', 'some', 'any', 'some', 'any', 'any', 'some');

-- Record 95 (topic 12): two prepositions in one item: at, on, in for time and place, under, next to, behind, by, to, from.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (12, 95, 1, '나는 월요일마다 7시에 일어난다.', 'I get up ____ 7:00', '____ Mondays.', 'at', 'on', 'in', 'on', 'at', 'on'),
  (12, 95, 2, '그녀는 여름에 부산에서 지낸다.', 'She stays ____ Busan', '____ summer.', 'at', 'in', 'in', 'on', 'in', 'in'),
  (12, 95, 3, '고양이는 침대 아래에 있고, 개는 문 옆에 있다.', 'A cat is ____ the bed.', 'A dog is ____ the door.', 'under', 'above', 'behind', 'next to', 'under', 'next to'),
  (12, 95, 4, '우리는 버스를 타고 학교에 간다.', 'We go ____ school', '____ bus.', 'to', 'at', 'on', 'by', 'to', 'by'),
  (12, 95, 5, '그곳은 9시부터 6시까지 문을 연다.', 'It''s open ____ nine', '____ six.', 'at', 'from', 'to', 'on', 'from', 'to'),
  (12, 95, 6, '나는 밤에 자고 6시에 일어난다.', 'I sleep ____ night', 'and get up ____ six.', 'in', 'at', 'at', 'on', 'at', 'at'),
  (12, 95, 7, '공은 상자 안에 있고, 상자는 침대 뒤에 있다.', 'A ball is ____ the box.', 'It is ____ the bed.', 'in', 'at', 'under', 'behind', 'in', 'behind'),
  (12, 95, 8, '우리는 크리스마스와 토요일마다 만난다.', 'We meet ____ Christmas', 'and ____ Saturdays.', 'in', 'at', 'on', 'at', 'at', 'on'),
  (12, 95, 9, '나는 부엌에서 엄마와 이야기했다.', 'I talked ____ Mom', '____ the kitchen.', 'with', 'at', 'on', 'in', 'with', 'in'),
  (12, 95, 10, '그는 2015년에 한국에 왔다.', 'He came ____ Korea', '____ 2015.', 'in', 'to', 'in', 'on', 'to', 'in');

-- Record 107 (topic 13): the object complement: an adjective, a noun or a to-infinitive after the object.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (13, 107, 1, '그 노래는 나를 행복하게 하고, 따뜻하게 해 준다.', 'The song makes me ____.', 'It keeps me ____.', 'happy', 'happily', 'warmly', 'warm', 'happy', 'warm'),
  (13, 107, 2, '우리는 그 개를 Max라고 부른다. 그 개는 우리를 기쁘게 한다.', 'We call the dog ____.', 'It makes us ____.', 'to Max', 'Max', 'glad', 'gladly', 'Max', 'glad'),
  (13, 107, 3, '엄마는 내가 집에 오기를 원하신다. 네 방을 깨끗하게 유지해라.', 'Mom wants me ____ home.', 'Keep your room ____.', 'to come', 'coming', 'cleanly', 'clean', 'to come', 'clean'),
  (13, 107, 4, '우리는 아기 이름을 미나라고 지었다. 그 일은 아빠를 자랑스럽게 했다.', 'We named the baby ____.', 'It made Dad ____.', 'Mina', 'to Mina', 'proudly', 'proud', 'Mina', 'proud'),
  (13, 107, 5, '그녀는 우리에게 조용히 하라고 말했다. 문을 열어 두어라.', 'She told us ____ quiet.', 'Leave the door ____.', 'be', 'to be', 'open', 'openly', 'to be', 'open'),
  (13, 107, 6, '나는 그 영화가 지루하다는 것을 알았다. 그 영화는 나를 졸리게 했다.', 'I found the movie ____.', 'It made me ____.', 'bored', 'boring', 'sleepy', 'sleepily', 'boring', 'sleepy'),
  (13, 107, 7, '아빠는 나에게 일찍 일어나라고 하셨다. 그것은 나를 건강하게 해 준다.', 'Dad told me ____ early.', 'It keeps me ____.', 'get up', 'to get up', 'health', 'healthy', 'to get up', 'healthy'),
  (13, 107, 8, '그는 나에게 도와달라고 부탁했다. 나는 그 상자가 무겁다는 것을 알았다.', 'He asked me ____ him.', 'I found the box ____.', 'helping', 'to help', 'heavy', 'heavily', 'to help', 'heavy'),
  (13, 107, 9, '사람들은 그를 천재라고 부른다. 그 일은 그를 유명하게 만들었다.', 'People call him ____.', 'It made him ____.', 'a genius', 'to genius', 'famously', 'famous', 'a genius', 'famous'),
  (13, 107, 10, '나는 네가 행복하기를 바란다. 창문을 닫아 두어라.', 'I want you ____ happy.', 'Keep the window ____.', 'being', 'to be', 'closed', 'close', 'to be', 'closed');

-- Record 164 (topic 18): subordinate conjunctions: if, when, because, before, after, while, though, until.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (18, 164, 1, '비가 오면 집에 있어라. 나는 달려서 피곤하다.', 'Stay home ____ it rains.', 'I''m tired ____ I ran.', 'if', 'though', 'though', 'because', 'if', 'because'),
  (18, 164, 2, '나는 자기 전에 책을 읽고, 일어난 후에 샤워를 한다.', 'I read ____ I sleep,', 'and shower ____ I get up.', 'before', 'though', 'after', 'until', 'before', 'after'),
  (18, 164, 3, '내가 책을 읽는 동안 그는 잤다. 나는 피곤했지만 달렸다.', 'He slept ____ I read.', 'I ran ____ I was tired.', 'if', 'while', 'though', 'because', 'while', 'though'),
  (18, 164, 4, '네가 원하면 와도 돼. 나는 숙제를 끝낸 후에 놀 거야.', 'Come ____ you want.', 'I''ll play ____ I finish.', 'if', 'though', 'before', 'after', 'if', 'after'),
  (18, 164, 5, '그가 왔을 때 나는 밖에 있었다. 그녀는 넘어져서 울었다.', '____ he came, I was out.', 'She cried ____ she fell.', 'Though', 'When', 'because', 'though', 'When', 'because'),
  (18, 164, 6, '내가 돌아올 때까지 기다려. 나는 어렸을 때 수영을 했다.', 'Wait ____ I come back.', 'I swam ____ I was young.', 'until', 'because', 'if', 'when', 'until', 'when'),
  (18, 164, 7, '그는 부자이지만, 혼자여서 슬프다.', '____ he is rich,', 'he''s sad ____ he''s alone.', 'If', 'Though', 'because', 'though', 'Though', 'because'),
  (18, 164, 8, '어두워지기 전에 집에 와라. 피곤하면 앉아라.', 'Come home ____ it''s dark.', 'Sit down ____ you''re tired.', 'before', 'though', 'until', 'if', 'before', 'if'),
  (18, 164, 9, '내가 밖에 있는 동안 전화가 울렸다. 그는 늦어서 달렸다.', 'It rang ____ I was out.', 'He ran ____ he was late.', 'while', 'because', 'although', 'because', 'while', 'because'),
  (18, 164, 10, '나는 공부를 한 후에 잔다. 눈이 오면 우리는 놀 것이다.', 'I sleep ____ I study.', '____ it snows, we''ll play.', 'though', 'after', 'If', 'Though', 'after', 'If');

-- Record 198 (topic 20): the past with a past time (yesterday, in 2020, ago) and the present perfect with for, since, ever, yet, just.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (20, 198, 1, '나는 어제 그를 만났다. 나는 그를 3년 동안 알아 왔다.', 'I ____ him yesterday.', 'I ____ him for 3 years.', 'met', 'have met', 'knew', 'have known', 'met', 'have known'),
  (20, 198, 2, '그녀는 2020년에 여기 왔고, 그 이후로 여기 살고 있다.', 'She ____ here in 2020.', 'She ____ here since.', 'has come', 'came', 'has lived', 'lived', 'came', 'has lived'),
  (20, 198, 3, '너는 제주도에 가 본 적이 있니? 나는 작년에 갔었어.', 'Have you ever ____ Jeju?', 'I ____ there last year.', 'been to', 'went to', 'have gone', 'went', 'been to', 'went'),
  (20, 198, 4, '나는 그것을 방금 끝냈다. 두 시간 전에 시작했다.', 'I ____ just finished it.', 'I ____ it two hours ago.', 'have', 'did', 'began', 'have begun', 'have', 'began'),
  (20, 198, 5, '그는 어젯밤 열쇠를 잃어버렸다. 아직 그것을 찾지 못했다.', 'He ____ his key last night.', 'He ____ found it yet.', 'has lost', 'lost', 'didn''t', 'hasn''t', 'lost', 'hasn''t'),
  (20, 198, 6, '나는 그 영화를 본 적이 없다. 미나는 지난주에 봤다.', 'I have never ____ it.', 'Mina ____ it last week.', 'saw', 'seen', 'saw', 'has seen', 'seen', 'saw'),
  (20, 198, 7, '우리는 2018년에 만났고, 그 이후로 친구로 지내 왔다.', 'We ____ in 2018.', 'We ____ friends since.', 'met', 'have met', 'were', 'have been', 'met', 'have been'),
  (20, 198, 8, '너는 벌써 점심을 먹었니? - 응, 12시에 먹었어.', 'Have you ____ lunch yet?', 'Yes, I ____ at noon.', 'ate', 'eaten', 'ate', 'have eaten', 'eaten', 'ate'),
  (20, 198, 9, '그는 런던에 가고 없다. 그는 지난달에 떠났다.', 'He ____ gone to London.', 'He ____ last month.', 'is', 'has', 'has left', 'left', 'has', 'left'),
  (20, 198, 10, '월요일부터 계속 비가 내리고 있다. 비는 월요일에 시작되었다.', 'It ____ since Monday.', 'It ____ on Monday.', 'has rained', 'rained', 'began', 'has begun', 'has rained', 'began');

-- Record 208 (topic 21): a to-infinitive after a noun or -thing: something to drink, a chair to sit on.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (21, 208, 1, '나는 마실 것이 필요하다. 너는 먹을 것이 있니?', 'I need something ____.', 'Do you have ____ to eat?', 'to drink', 'drinking', 'any', 'anything', 'to drink', 'anything'),
  (21, 208, 2, '나는 할 숙제가 있다. 그녀는 읽을 책이 있다.', 'I have homework ____.', 'She has a book ____.', 'doing', 'to do', 'to read', 'reads', 'to do', 'to read'),
  (21, 208, 3, '나는 차가운 마실 것을 원한다.', 'I want something ____', '____ drink.', 'cold', 'coldly', 'for', 'to', 'cold', 'to'),
  (21, 208, 4, '우리는 갈 곳이 없다. 나는 앉을 의자가 필요하다.', 'We have no place ____.', 'I need a chair ____.', 'to go', 'going', 'to sit', 'to sit on', 'to go', 'to sit on'),
  (21, 208, 5, '그에게는 이야기할 사람이 없다. 나는 할 말이 있다.', 'He has no one ____ to.', 'I have something ____.', 'talks', 'to talk', 'to say', 'saying', 'to talk', 'to say'),
  (21, 208, 6, '지금은 잘 시간이다. 나는 살 것이 많다.', 'It''s time ____.', 'I have many things ____.', 'to sleep', 'sleeps', 'buy', 'to buy', 'to sleep', 'to buy'),
  (21, 208, 7, '따뜻한 먹을 것이 있니?', 'Is there ____', 'warm ____ eat?', 'any', 'anything', 'to', 'for', 'anything', 'to'),
  (21, 208, 8, '그녀는 입을 것이 없다. 나는 마실 물을 샀다.', 'She has nothing ____.', 'I bought water ____.', 'wears', 'to wear', 'to drink', 'drank', 'to wear', 'to drink'),
  (21, 208, 9, '그는 할 일이 있다. 그에게는 쉴 시간이 없다.', 'He has work ____.', 'He has no time ____.', 'to do', 'does', 'rest', 'to rest', 'to do', 'to rest'),
  (21, 208, 10, '볼 영화가 있니? 나는 그것을 볼 시간이 없어.', 'Is there a movie ____?', 'I have no time ____ it.', 'watched', 'to watch', 'to see', 'seeing', 'to watch', 'to see');

-- Record 227 (topic 22): the bare infinitive after make, let, have and after see, hear, watch, feel.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (22, 227, 1, '엄마는 나에게 그것을 청소하게 하셨다. 아빠는 내가 놀게 해 주셨다.', 'Mom made me ____ it.', 'Dad let me ____.', 'to clean', 'clean', 'play', 'to play', 'clean', 'play'),
  (22, 227, 2, '나는 그가 노래하는 것을 들었다. 나는 그녀가 춤추는 것을 보았다.', 'I heard him ____.', 'I saw her ____.', 'sing', 'to sing', 'danced', 'dance', 'sing', 'dance'),
  (22, 227, 3, '그녀는 우리를 기다리게 했다. 나는 그가 떠나는 것을 지켜보았다.', 'She made us ____.', 'I watched him ____.', 'to wait', 'wait', 'leave', 'left', 'wait', 'leave'),
  (22, 227, 4, '그가 너를 울게 했니? 엄마가 내가 TV를 보게 해 주셨다.', 'Did he make you ____?', 'Mom let me ____ TV.', 'cry', 'cried', 'watching', 'watch', 'cry', 'watch'),
  (22, 227, 5, '나는 누군가가 문을 두드리는 것을 들었다. 그는 나에게 그것을 고치게 했다.', 'I heard someone ____.', 'He had me ____ it.', 'to knock', 'knock', 'fix', 'fixed', 'knock', 'fix'),
  (22, 227, 6, '그 영화는 나를 웃게 했다. 내가 네 가방을 들어 줄게.', 'The movie made me ____.', 'Let me ____ your bag.', 'laugh', 'laughing', 'carries', 'carry', 'laugh', 'carry'),
  (22, 227, 7, '나는 너를 가게 두지 않겠다. 그녀는 새가 나는 것을 보았다.', 'I won''t let you ____.', 'She saw a bird ____.', 'go', 'to go', 'flies', 'fly', 'go', 'fly'),
  (22, 227, 8, '그는 내가 숙제하는 것을 도와주었다. 나는 땅이 흔들리는 것을 느꼈다.', 'He helped me ____ it.', 'I felt the ground ____.', 'doing', 'do', 'shake', 'shakes', 'do', 'shake'),
  (22, 227, 9, '아빠는 나에게 세차를 시키셨다. 나는 아기가 우는 소리를 들었다.', 'Dad had me ____ the car.', 'I heard a baby ____.', 'wash', 'to wash', 'cries', 'cry', 'wash', 'cry'),
  (22, 227, 10, '그 농담은 우리를 웃게 했다. 내가 너를 도와줄게.', 'The joke made us ____.', 'Let me ____ you.', 'to smile', 'smile', 'help', 'to help', 'smile', 'help');

-- Record 239 (topic 23): who for a person, whose + a noun for what belongs to a person or thing.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, q6, q7, a1, a2) VALUES
  (23, 239, 1, '여기 사는 그 소녀는 이름이 아리인 개를 키운다.', 'The girl ____ lives here', 'has a dog ____ name is Ari.', 'who', 'whose', 'who', 'whose', 'who', 'whose'),
  (23, 239, 2, '가방이 빨간 그 소년에게는 노래하는 누나가 있다.', 'The boy ____ bag is red', 'has a sister ____ sings.', 'who', 'whose', 'whose', 'who', 'whose', 'who'),
  (23, 239, 3, '차가 오래된 한 남자가 요리하는 여자를 만났다.', 'A man ____ car is old', 'met a woman ____ cooks.', 'whose', 'who', 'whose', 'who', 'whose', 'who'),
  (23, 239, 4, '나는 노래하는 소녀와 개가 큰 소년을 안다.', 'I know a girl ____ sings', 'and a boy ____ dog is big.', 'whose', 'who', 'whose', 'who', 'who', 'whose'),
  (23, 239, 5, '아들이 진인 그 여자는 친절한 의사다.', 'The woman ____ son is Jin', 'is a doctor ____ is kind.', 'whose', 'who', 'who', 'whose', 'whose', 'who'),
  (23, 239, 6, '빨리 달리는 그 소년에게는 코치인 아빠가 있다.', 'The boy ____ runs fast', 'has a dad ____ is a coach.', 'who', 'whose', 'whose', 'who', 'who', 'who'),
  (23, 239, 7, '머리가 긴 그 소녀는 내가 아는 학생이다.', 'The girl ____ hair is long', 'is a student ____ I know.', 'who', 'whose', 'who', 'whose', 'whose', 'who'),
  (23, 239, 8, '집이 큰 그 남자에게는 골프를 치는 아이가 둘 있다.', 'The man ____ house is big', 'has two kids ____ play golf.', 'whose', 'who', 'whose', 'who', 'whose', 'who'),
  (23, 239, 9, '고양이를 잃어버린 소녀가 그것을 찾은 소년을 만났다.', 'A girl ____ cat was lost', 'met a boy ____ found it.', 'who', 'whose', 'who', 'whose', 'whose', 'who'),
  (23, 239, 10, '내가 좋아하는 선생님에게는 이름이 Ted인 아들이 있다.', 'The teacher ____ I like', 'has a son ____ name is Ted.', 'whose', 'who', 'who', 'whose', 'who', 'whose');
