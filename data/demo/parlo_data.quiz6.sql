-- The items of the sentence typing quizzes: the learner types the whole sentence a1, which must
-- match exactly (capitals, blanks and marks). Which line shows what depends on the record:
-- records 121 to 123 and 134 to 136 show q1 (the words to use) over q2 (the Korean line);
-- records 128 to 131 and 147 to 149 show q1 alone in the Korean line; every other record
-- shows q1 alone in the sentence line. So q1 always holds all a learner needs: the meaning
-- and the words in brackets, base forms where the grammar point changes them, or an English
-- sentence to rewrite as the bracket says. a2 is empty.

-- Record 11 (topic 1): plural nouns in a sentence: -s, -es, -ies, -ves and the irregular
-- plurals.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (1, 11, 1, '나는 상자 세 개를 가지고 있다. (I, have, three, box)', '', 'I have three boxes.', ''),
  (1, 11, 2, '그 아기들은 자고 있다. (the, baby, be, sleeping)', '', 'The babies are sleeping.', ''),
  (1, 11, 3, '나뭇잎들이 떨어지고 있다. (the, leaf, be, falling)', '', 'The leaves are falling.', ''),
  (1, 11, 4, '그 남자들은 키가 크다. (the, man, be, tall)', '', 'The men are tall.', ''),
  (1, 11, 5, '나는 매일 이를 닦는다. (I, brush, my, tooth, every day)', '', 'I brush my teeth every day.', ''),
  (1, 11, 6, '그녀는 감자 다섯 개를 샀다. (she, bought, five, potato)', '', 'She bought five potatoes.', ''),
  (1, 11, 7, '그 도시들은 크다. (the, city, be, big)', '', 'The cities are big.', ''),
  (1, 11, 8, '농장에 양 열 마리가 있다. (there, be, ten, sheep, on the farm)', '', 'There are ten sheep on the farm.', ''),
  (1, 11, 9, '아이들이 공원에서 놀고 있다. (the, child, be, playing, in the park)', '', 'The children are playing in the park.', ''),
  (1, 11, 10, '나는 접시 두 개를 씻었다. (I, washed, two, dish)', '', 'I washed two dishes.', '');

-- Record 45 (topic 5): am, are and is in statements, negatives with not and questions.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (5, 45, 1, '나는 학생이다. (I, be, a student)', '', 'I am a student.', ''),
  (5, 45, 2, '그들은 내 친구들이다. (they, be, my friends)', '', 'They are my friends.', ''),
  (5, 45, 3, '그녀는 지금 바쁘지 않다. (she, be, not, busy, now)', '', 'She is not busy now.', ''),
  (5, 45, 4, '너는 배고프니? (you, be, hungry)', '', 'Are you hungry?', ''),
  (5, 45, 5, '우리 아빠는 요리사이다. (my dad, be, a cook)', '', 'My dad is a cook.', ''),
  (5, 45, 6, '그 책들은 책상 위에 있다. (the books, be, on the desk)', '', 'The books are on the desk.', ''),
  (5, 45, 7, '그는 교실에 있니? (he, be, in the classroom)', '', 'Is he in the classroom?', ''),
  (5, 45, 8, '나는 피곤하지 않다. (I, be, not, tired)', '', 'I am not tired.', ''),
  (5, 45, 9, '민수와 나는 같은 반이다. (Minsu and I, be, in the same class)', '', 'Minsu and I are in the same class.', ''),
  (5, 45, 10, '이 가방은 네 것이니? (this bag, be, yours)', '', 'Is this bag yours?', '');

-- Record 53 (topic 6): the present tense of general verbs, with -s, -es, -ies and has after a
-- singular subject.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (6, 53, 1, '그녀는 매일 피아노를 친다. (she, play, the piano, every day)', '', 'She plays the piano every day.', ''),
  (6, 53, 2, '내 남동생은 우유를 마신다. (my brother, drink, milk)', '', 'My brother drinks milk.', ''),
  (6, 53, 3, '그는 일곱 시에 일어난다. (he, get up, at seven)', '', 'He gets up at seven.', ''),
  (6, 53, 4, '우리 엄마는 은행에서 일하신다. (my mom, work, at a bank)', '', 'My mom works at a bank.', ''),
  (6, 53, 5, '그 버스는 여기에 선다. (the bus, stop, here)', '', 'The bus stops here.', ''),
  (6, 53, 6, '지수는 영어를 열심히 공부한다. (Jisu, study, English, hard)', '', 'Jisu studies English hard.', ''),
  (6, 53, 7, '그는 저녁 식사 후에 설거지를 한다. (he, wash, the dishes, after dinner)', '', 'He washes the dishes after dinner.', ''),
  (6, 53, 8, '우리는 버스로 학교에 간다. (we, go, to school, by bus)', '', 'We go to school by bus.', ''),
  (6, 53, 9, '그녀는 고양이 두 마리를 키운다. (she, have, two cats)', '', 'She has two cats.', ''),
  (6, 53, 10, '톰은 숙제를 먼저 한다. (Tom, do, his homework, first)', '', 'Tom does his homework first.', '');

-- Record 76 (topic 10): the present progressive: am, are or is + -ing, with the spelling of
-- the -ing forms.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (10, 76, 1, '나는 지금 책을 읽고 있다. (I, be, read, a book, now)', '', 'I am reading a book now.', ''),
  (10, 76, 2, '그들은 축구를 하고 있다. (they, be, play, soccer)', '', 'They are playing soccer.', ''),
  (10, 76, 3, '그녀는 편지를 쓰고 있다. (she, be, write, a letter)', '', 'She is writing a letter.', ''),
  (10, 76, 4, '아기가 울고 있다. (the baby, be, cry)', '', 'The baby is crying.', ''),
  (10, 76, 5, '그는 공원에서 달리고 있다. (he, be, run, in the park)', '', 'He is running in the park.', ''),
  (10, 76, 6, '우리는 점심을 먹고 있다. (we, be, have, lunch)', '', 'We are having lunch.', ''),
  (10, 76, 7, '고양이가 소파 위에서 자고 있다. (the cat, be, sleep, on the sofa)', '', 'The cat is sleeping on the sofa.', ''),
  (10, 76, 8, '아이들이 강에서 수영하고 있다. (the children, be, swim, in the river)', '', 'The children are swimming in the river.', ''),
  (10, 76, 9, '엄마는 부엌에서 요리하고 계신다. (Mom, be, cook, in the kitchen)', '', 'Mom is cooking in the kitchen.', ''),
  (10, 76, 10, '밖에 눈이 오고 있다. (it, be, snow, outside)', '', 'It is snowing outside.', '');

-- Record 82 (topic 11): questions with a question word: do or does, or be, after who, what,
-- when, where, why, how, whose and which.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (11, 82, 1, '너는 어디에 사니? (where, you, live)', '', 'Where do you live?', ''),
  (11, 82, 2, '그녀는 누구니? (who, she, be)', '', 'Who is she?', ''),
  (11, 82, 3, '너는 아침으로 무엇을 먹니? (what, you, eat, for breakfast)', '', 'What do you eat for breakfast?', ''),
  (11, 82, 4, '너의 생일은 언제니? (when, your birthday, be)', '', 'When is your birthday?', ''),
  (11, 82, 5, '너는 왜 슬프니? (why, you, be, sad)', '', 'Why are you sad?', ''),
  (11, 82, 6, '너는 어떻게 학교에 가니? (how, you, go, to school)', '', 'How do you go to school?', ''),
  (11, 82, 7, '그는 몇 살이니? (how old, he, be)', '', 'How old is he?', ''),
  (11, 82, 8, '이것은 누구의 가방이니? (whose bag, this, be)', '', 'Whose bag is this?', ''),
  (11, 82, 9, '그녀는 어느 색을 좋아하니? (which color, she, like)', '', 'Which color does she like?', ''),
  (11, 82, 10, '지금 몇 시니? (what time, it, be, now)', '', 'What time is it now?', '');

-- Record 104 (topic 13): from give me a book to give a book to me: to after give, show, send,
-- lend, tell and write, for after make, buy, cook and get.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (13, 104, 1, 'He gave me a book. (3형식으로)', '', 'He gave a book to me.', ''),
  (13, 104, 2, 'My mom made me a cake. (3형식으로)', '', 'My mom made a cake for me.', ''),
  (13, 104, 3, 'She showed us her photos. (3형식으로)', '', 'She showed her photos to us.', ''),
  (13, 104, 4, 'I bought my sister a doll. (3형식으로)', '', 'I bought a doll for my sister.', ''),
  (13, 104, 5, 'Can you lend me your pen? (3형식으로)', '', 'Can you lend your pen to me?', ''),
  (13, 104, 6, 'He sent his friend an email. (3형식으로)', '', 'He sent an email to his friend.', ''),
  (13, 104, 7, 'Dad cooked us dinner. (3형식으로)', '', 'Dad cooked dinner for us.', ''),
  (13, 104, 8, 'The teacher told us a funny story. (3형식으로)', '', 'The teacher told a funny story to us.', ''),
  (13, 104, 9, 'Minsu wrote Jisu a letter. (3형식으로)', '', 'Minsu wrote a letter to Jisu.', ''),
  (13, 104, 10, 'She got me a ticket. (3형식으로)', '', 'She got a ticket for me.', '');

-- Record 121 (topic 14): comparison sentences: -er than, more ... than, the -est, the most, as
-- ... as and not as ... as. q1 is the word line, q2 the Korean line.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (14, 121, 1, '(Minsu, be, tall, than, his brother)', '민수는 그의 형보다 키가 더 크다.', 'Minsu is taller than his brother.', ''),
  (14, 121, 2, '(this bag, be, heavy, than, that one)', '이 가방이 저 가방보다 더 무겁다.', 'This bag is heavier than that one.', ''),
  (14, 121, 3, '(Seoul, be, the, big, city, in Korea)', '서울은 한국에서 가장 큰 도시이다.', 'Seoul is the biggest city in Korea.', ''),
  (14, 121, 4, '(my dog, be, as, small, as, your cat)', '내 개는 네 고양이만큼 작다.', 'My dog is as small as your cat.', ''),
  (14, 121, 5, '(this movie, be, interesting, than, that one)', '이 영화가 저 영화보다 더 재미있다.', 'This movie is more interesting than that one.', ''),
  (14, 121, 6, '(she, be, the, good, singer, in our class)', '그녀는 우리 반에서 노래를 가장 잘한다.', 'She is the best singer in our class.', ''),
  (14, 121, 7, '(today, be, hot, than, yesterday)', '오늘은 어제보다 더 덥다.', 'Today is hotter than yesterday.', ''),
  (14, 121, 8, '(he, run, fast, than, me)', '그는 나보다 더 빨리 달린다.', 'He runs faster than me.', ''),
  (14, 121, 9, '(this, be, the, expensive, watch, in the shop)', '이것은 그 가게에서 가장 비싼 시계이다.', 'This is the most expensive watch in the shop.', ''),
  (14, 121, 10, '(Jiho, be, not, as, old, as, Minho)', '지호는 민호만큼 나이가 많지 않다.', 'Jiho is not as old as Minho.', '');

-- Record 125 (topic 15): can + the base form: ability, asking for permission, cannot and
-- questions.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (15, 125, 1, '나는 수영을 할 수 있다. (I, can, swim)', '', 'I can swim.', ''),
  (15, 125, 2, '그녀는 기타를 칠 수 있다. (she, can, play, the guitar)', '', 'She can play the guitar.', ''),
  (15, 125, 3, '너는 중국어를 할 수 있니? (you, can, speak, Chinese)', '', 'Can you speak Chinese?', ''),
  (15, 125, 4, '내 남동생은 자전거를 탈 수 없다. (my brother, cannot, ride, a bike)', '', 'My brother cannot ride a bike.', ''),
  (15, 125, 5, '새들은 날 수 있다. (birds, can, fly)', '', 'Birds can fly.', ''),
  (15, 125, 6, '제가 창문을 열어도 될까요? (I, can, open, the window)', '', 'Can I open the window?', ''),
  (15, 125, 7, '그는 빨리 달릴 수 있다. (he, can, run, fast)', '', 'He can run fast.', ''),
  (15, 125, 8, '우리는 내일 너를 도와줄 수 있다. (we, can, help, you, tomorrow)', '', 'We can help you tomorrow.', ''),
  (15, 125, 9, '그녀는 요리를 잘할 수 있니? (she, can, cook, well)', '', 'Can she cook well?', ''),
  (15, 125, 10, '나는 그 상자를 들 수 없다. (I, cannot, lift, the box)', '', 'I cannot lift the box.', '');

-- Record 126 (topic 15): must + the base form: what one has to do, and must be for a strong
-- guess.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (15, 126, 1, '너는 숙제를 해야 한다. (you, must, do, your homework)', '', 'You must do your homework.', ''),
  (15, 126, 2, '우리는 조용히 해야 한다. (we, must, be, quiet)', '', 'We must be quiet.', ''),
  (15, 126, 3, '그는 일찍 일어나야 한다. (he, must, get up, early)', '', 'He must get up early.', ''),
  (15, 126, 4, '학생들은 교복을 입어야 한다. (students, must, wear, school uniforms)', '', 'Students must wear school uniforms.', ''),
  (15, 126, 5, '그녀는 피곤한 것이 틀림없다. (she, must, be, tired)', '', 'She must be tired.', ''),
  (15, 126, 6, '나는 지금 집에 가야 한다. (I, must, go, home, now)', '', 'I must go home now.', ''),
  (15, 126, 7, '너는 손을 씻어야 한다. (you, must, wash, your hands)', '', 'You must wash your hands.', ''),
  (15, 126, 8, '그는 의사임이 틀림없다. (he, must, be, a doctor)', '', 'He must be a doctor.', ''),
  (15, 126, 9, '우리는 규칙을 지켜야 한다. (we, must, follow, the rules)', '', 'We must follow the rules.', ''),
  (15, 126, 10, '그녀는 서둘러야 한다. (she, must, hurry)', '', 'She must hurry.', '');

-- Record 128 (topic 15): must not, cannot, may not and don't have to + the base form. q1 is
-- the Korean line.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (15, 128, 1, '너는 여기서 수영하면 안 된다. (you, must not, swim, here)', '', 'You must not swim here.', ''),
  (15, 128, 2, '나는 그 질문에 답할 수 없다. (I, cannot, answer, the question)', '', 'I cannot answer the question.', ''),
  (15, 128, 3, '그녀는 오늘 밤에 안 올지도 모른다. (she, may not, come, tonight)', '', 'She may not come tonight.', ''),
  (15, 128, 4, '너는 수업 중에 떠들면 안 된다. (you, must not, talk, in class)', '', 'You must not talk in class.', ''),
  (15, 128, 5, '그는 운전을 할 수 없다. (he, cannot, drive)', '', 'He cannot drive.', ''),
  (15, 128, 6, '너는 서두를 필요가 없다. (you, don''t have to, hurry)', '', 'You don''t have to hurry.', ''),
  (15, 128, 7, '우리는 거기서 사진을 찍으면 안 된다. (we, must not, take pictures, there)', '', 'We must not take pictures there.', ''),
  (15, 128, 8, '내 여동생은 아직 글을 읽을 수 없다. (my sister, cannot, read, yet)', '', 'My sister cannot read yet.', ''),
  (15, 128, 9, '너는 그 개를 만지면 안 된다. (you, must not, touch, the dog)', '', 'You must not touch the dog.', ''),
  (15, 128, 10, '너는 이 컴퓨터를 쓰면 안 된다. (you, may not, use, this computer)', '', 'You may not use this computer.', '');

-- Record 132 (topic 16): negatives of general verbs with don't and doesn't + the base form.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (16, 132, 1, 'I like carrots. (부정문, 줄임말로)', '', 'I don''t like carrots.', ''),
  (16, 132, 2, 'She likes cats. (부정문, 줄임말로)', '', 'She doesn''t like cats.', ''),
  (16, 132, 3, 'He plays tennis. (부정문, 줄임말로)', '', 'He doesn''t play tennis.', ''),
  (16, 132, 4, 'They live in Seoul. (부정문, 줄임말로)', '', 'They don''t live in Seoul.', ''),
  (16, 132, 5, 'My father drinks coffee. (부정문, 줄임말로)', '', 'My father doesn''t drink coffee.', ''),
  (16, 132, 6, 'We have a car. (부정문, 줄임말로)', '', 'We don''t have a car.', ''),
  (16, 132, 7, 'Jisu watches TV at night. (부정문, 줄임말로)', '', 'Jisu doesn''t watch TV at night.', ''),
  (16, 132, 8, 'The store opens on Sundays. (부정문, 줄임말로)', '', 'The store doesn''t open on Sundays.', ''),
  (16, 132, 9, 'My brother studies hard. (부정문, 줄임말로)', '', 'My brother doesn''t study hard.', ''),
  (16, 132, 10, 'You know the answer. (부정문, 줄임말로)', '', 'You don''t know the answer.', '');

-- Record 133 (topic 16): questions of general verbs with Do or Does + the base form.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (16, 133, 1, 'You like pizza. (의문문으로)', '', 'Do you like pizza?', ''),
  (16, 133, 2, 'She speaks English. (의문문으로)', '', 'Does she speak English?', ''),
  (16, 133, 3, 'They play soccer after school. (의문문으로)', '', 'Do they play soccer after school?', ''),
  (16, 133, 4, 'He has a bike. (의문문으로)', '', 'Does he have a bike?', ''),
  (16, 133, 5, 'Your sister goes to middle school. (의문문으로)', '', 'Does your sister go to middle school?', ''),
  (16, 133, 6, 'The bus stops here. (의문문으로)', '', 'Does the bus stop here?', ''),
  (16, 133, 7, 'You know his phone number. (의문문으로)', '', 'Do you know his phone number?', ''),
  (16, 133, 8, 'Minho studies math every day. (의문문으로)', '', 'Does Minho study math every day?', ''),
  (16, 133, 9, 'Your parents work on Saturdays. (의문문으로)', '', 'Do your parents work on Saturdays?', ''),
  (16, 133, 10, 'It snows a lot in winter. (의문문으로)', '', 'Does it snow a lot in winter?', '');

-- Record 141 (topic 16): tag questions: a positive sentence takes a negative tag, a negative
-- sentence a positive one.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (16, 141, 1, 'You are a student. (부가의문문으로)', '', 'You are a student, aren''t you?', ''),
  (16, 141, 2, 'She likes music. (부가의문문으로)', '', 'She likes music, doesn''t she?', ''),
  (16, 141, 3, 'He isn''t tired. (부가의문문으로)', '', 'He isn''t tired, is he?', ''),
  (16, 141, 4, 'They play baseball. (부가의문문으로)', '', 'They play baseball, don''t they?', ''),
  (16, 141, 5, 'Minsu doesn''t eat meat. (부가의문문으로)', '', 'Minsu doesn''t eat meat, does he?', ''),
  (16, 141, 6, 'It is cold today. (부가의문문으로)', '', 'It is cold today, isn''t it?', ''),
  (16, 141, 7, 'You can swim. (부가의문문으로)', '', 'You can swim, can''t you?', ''),
  (16, 141, 8, 'Your mom works at a hospital. (부가의문문으로)', '', 'Your mom works at a hospital, doesn''t she?', ''),
  (16, 141, 9, 'We aren''t late. (부가의문문으로)', '', 'We aren''t late, are we?', ''),
  (16, 141, 10, 'Jisu and Mina are friends. (부가의문문으로)', '', 'Jisu and Mina are friends, aren''t they?', '');

-- Record 142 (topic 16): negative questions: Aren't, Isn't, Don't, Doesn't and Can't at the
-- start.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (16, 142, 1, 'Are you hungry? (부정의문문으로)', '', 'Aren''t you hungry?', ''),
  (16, 142, 2, 'Do you like apples? (부정의문문으로)', '', 'Don''t you like apples?', ''),
  (16, 142, 3, 'Is she your sister? (부정의문문으로)', '', 'Isn''t she your sister?', ''),
  (16, 142, 4, 'Does he live here? (부정의문문으로)', '', 'Doesn''t he live here?', ''),
  (16, 142, 5, 'Can you come with us? (부정의문문으로)', '', 'Can''t you come with us?', ''),
  (16, 142, 6, 'Are they your friends? (부정의문문으로)', '', 'Aren''t they your friends?', ''),
  (16, 142, 7, 'Do you know her name? (부정의문문으로)', '', 'Don''t you know her name?', ''),
  (16, 142, 8, 'Is it too hot? (부정의문문으로)', '', 'Isn''t it too hot?', ''),
  (16, 142, 9, 'Does your brother play the drums? (부정의문문으로)', '', 'Doesn''t your brother play the drums?', ''),
  (16, 142, 10, 'Is this your bag? (부정의문문으로)', '', 'Isn''t this your bag?', '');

-- Record 146 (topic 17): was after I, he, she, it and a singular noun; were after you, we,
-- they and a plural.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (17, 146, 1, '나는 어제 아팠다. (I, be, sick, yesterday)', '', 'I was sick yesterday.', ''),
  (17, 146, 2, '그들은 작년에 같은 반이었다. (they, be, in the same class, last year)', '', 'They were in the same class last year.', ''),
  (17, 146, 3, '그 영화는 재미있었다. (the movie, be, fun)', '', 'The movie was fun.', ''),
  (17, 146, 4, '우리는 지난 주말에 부산에 있었다. (we, be, in Busan, last weekend)', '', 'We were in Busan last weekend.', ''),
  (17, 146, 5, '그녀는 그때 열 살이었다. (she, be, ten years old, then)', '', 'She was ten years old then.', ''),
  (17, 146, 6, '어제는 추웠다. (it, be, cold, yesterday)', '', 'It was cold yesterday.', ''),
  (17, 146, 7, '너는 어젯밤에 집에 있었니? (you, be, at home, last night)', '', 'Were you at home last night?', ''),
  (17, 146, 8, '그 시험은 어렵지 않았다. (the test, be, not, difficult)', '', 'The test was not difficult.', ''),
  (17, 146, 9, '우리 부모님은 그때 젊으셨다. (my parents, be, young, then)', '', 'My parents were young then.', ''),
  (17, 146, 10, '그 상자들은 무거웠다. (the boxes, be, heavy)', '', 'The boxes were heavy.', '');

-- Record 172 (topic 19): the future with will + the base form and with am, are or is going to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (19, 172, 1, '나는 내일 너에게 전화할 것이다. (I, will, call, you, tomorrow)', '', 'I will call you tomorrow.', ''),
  (19, 172, 2, '그녀는 내년에 열다섯 살이 된다. (she, will, be, fifteen, next year)', '', 'She will be fifteen next year.', ''),
  (19, 172, 3, '우리는 영화를 볼 예정이다. (we, be going to, see, a movie)', '', 'We are going to see a movie.', ''),
  (19, 172, 4, '내일은 비가 올 것이다. (it, will, rain, tomorrow)', '', 'It will rain tomorrow.', ''),
  (19, 172, 5, '그는 새 자전거를 살 예정이다. (he, be going to, buy, a new bike)', '', 'He is going to buy a new bike.', ''),
  (19, 172, 6, '너는 파티에 올 거니? (you, will, come, to the party)', '', 'Will you come to the party?', ''),
  (19, 172, 7, '나는 숙제를 할 예정이다. (I, be going to, do, my homework)', '', 'I am going to do my homework.', ''),
  (19, 172, 8, '그들은 다음 주에 여행을 갈 것이다. (they, will, go on a trip, next week)', '', 'They will go on a trip next week.', ''),
  (19, 172, 9, '너는 그에게 무엇을 줄 예정이니? (what, you, be going to, give, him)', '', 'What are you going to give him?', ''),
  (19, 172, 10, '지수는 곧 돌아올 것이다. (Jisu, will, come back, soon)', '', 'Jisu will come back soon.', '');

-- Record 188 (topic 20): the past tense: -ed forms, irregular past forms, and did in questions
-- and negatives.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (20, 188, 1, '나는 어제 숙제를 끝냈다. (I, finish, my homework, yesterday)', '', 'I finished my homework yesterday.', ''),
  (20, 188, 2, '그녀는 어제 산에 올랐다. (she, climb, a mountain, yesterday)', '', 'She climbed a mountain yesterday.', ''),
  (20, 188, 3, '우리는 어젯밤에 영화를 봤다. (we, watch, a movie, last night)', '', 'We watched a movie last night.', ''),
  (20, 188, 4, '그는 아침으로 빵을 먹었다. (he, eat, bread, for breakfast)', '', 'He ate bread for breakfast.', ''),
  (20, 188, 5, '나는 공원에서 민수를 만났다. (I, meet, Minsu, in the park)', '', 'I met Minsu in the park.', ''),
  (20, 188, 6, '그들은 지난 주말에 부산에 갔다. (they, go, to Busan, last weekend)', '', 'They went to Busan last weekend.', ''),
  (20, 188, 7, '엄마가 나에게 케이크를 만들어 주셨다. (Mom, make, a cake, for me)', '', 'Mom made a cake for me.', ''),
  (20, 188, 8, '너는 어제 그를 보았니? (you, see, him, yesterday)', '', 'Did you see him yesterday?', ''),
  (20, 188, 9, '나는 그 영화를 좋아하지 않았다. (I, did not, like, the movie)', '', 'I did not like the movie.', ''),
  (20, 188, 10, '기차가 제시간에 도착했다. (the train, arrive, on time)', '', 'The train arrived on time.', '');

-- Record 196 (topic 20): questions in the present perfect: Have or Has + the subject + the
-- past participle.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (20, 196, 1, '너는 제주도에 가 본 적이 있니? (you, ever, be, to Jeju Island)', '', 'Have you ever been to Jeju Island?', ''),
  (20, 196, 2, '그는 숙제를 끝냈니? (he, finish, his homework)', '', 'Has he finished his homework?', ''),
  (20, 196, 3, '너는 해리 포터를 읽어 본 적이 있니? (you, ever, read, Harry Potter)', '', 'Have you ever read Harry Potter?', ''),
  (20, 196, 4, '그녀는 점심을 먹었니? (she, eat, lunch, yet)', '', 'Has she eaten lunch yet?', ''),
  (20, 196, 5, '너는 여기에 얼마나 오래 살았니? (how long, you, live, here)', '', 'How long have you lived here?', ''),
  (20, 196, 6, '그들은 도착했니? (they, arrive, yet)', '', 'Have they arrived yet?', ''),
  (20, 196, 7, '너는 눈을 본 적이 있니? (you, ever, see, snow)', '', 'Have you ever seen snow?', ''),
  (20, 196, 8, '민수는 그 영화를 본 적이 있니? (Minsu, ever, watch, the movie)', '', 'Has Minsu ever watched the movie?', ''),
  (20, 196, 9, '너는 열쇠를 찾았니? (you, find, your key)', '', 'Have you found your key?', ''),
  (20, 196, 10, '그는 영어를 얼마나 오래 가르쳐 왔니? (how long, he, teach, English)', '', 'How long has he taught English?', '');

-- Record 207 (topic 21): to + verb after a noun or something: something to drink, a house to
-- live in.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (21, 207, 1, '나는 마실 것이 필요하다. (I, need, something, drink)', '', 'I need something to drink.', ''),
  (21, 207, 2, '그녀는 읽을 책이 많다. (she, have, many books, read)', '', 'She has many books to read.', ''),
  (21, 207, 3, '나는 오늘 할 숙제가 있다. (I, have, homework, do, today)', '', 'I have homework to do today.', ''),
  (21, 207, 4, '우리는 놀 시간이 없다. (we, have, no time, play)', '', 'We have no time to play.', ''),
  (21, 207, 5, '그는 살 집이 필요하다. (he, need, a house, live in)', '', 'He needs a house to live in.', ''),
  (21, 207, 6, '먹을 것 좀 주세요. (please, give, me, something, eat)', '', 'Please give me something to eat.', ''),
  (21, 207, 7, '나는 함께 이야기할 친구가 있다. (I, have, a friend, talk with)', '', 'I have a friend to talk with.', ''),
  (21, 207, 8, '그녀는 앉을 의자가 필요하다. (she, need, a chair, sit on)', '', 'She needs a chair to sit on.', ''),
  (21, 207, 9, '이제 잠자리에 들 시간이다. (it, be, time, go to bed)', '', 'It is time to go to bed.', ''),
  (21, 207, 10, '그는 쓸 펜이 없다. (he, have, no pen, write with)', '', 'He has no pen to write with.', '');

-- Record 222 (topic 22): too + adjective + to + verb (너무 ~해서 ...할 수 없다).
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (22, 222, 1, '나는 너무 피곤해서 걸을 수 없다. (I, be, too, tired, walk)', '', 'I am too tired to walk.', ''),
  (22, 222, 2, '이 차는 너무 뜨거워서 마실 수 없다. (this tea, be, too, hot, drink)', '', 'This tea is too hot to drink.', ''),
  (22, 222, 3, '그는 너무 어려서 운전할 수 없다. (he, be, too, young, drive)', '', 'He is too young to drive.', ''),
  (22, 222, 4, '그 상자는 너무 무거워서 들 수 없다. (the box, be, too, heavy, lift)', '', 'The box is too heavy to lift.', ''),
  (22, 222, 5, '그녀는 너무 바빠서 우리를 도울 수 없다. (she, be, too, busy, help us)', '', 'She is too busy to help us.', ''),
  (22, 222, 6, '이 문제는 너무 어려워서 풀 수 없다. (this problem, be, too, hard, solve)', '', 'This problem is too hard to solve.', ''),
  (22, 222, 7, '그는 너무 배가 불러서 더 먹을 수 없었다. (he, be, too, full, eat more)', '', 'He was too full to eat more.', ''),
  (22, 222, 8, '너무 추워서 수영할 수 없다. (it, be, too, cold, swim)', '', 'It is too cold to swim.', ''),
  (22, 222, 9, '나는 너무 졸려서 공부할 수 없었다. (I, be, too, sleepy, study)', '', 'I was too sleepy to study.', ''),
  (22, 222, 10, '그 신발은 너무 작아서 신을 수 없다. (the shoes, be, too, small, wear)', '', 'The shoes are too small to wear.', '');

-- Record 233 (topic 23): two sentences joined by the subject relative pronoun who or which.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (23, 233, 1, 'I have a friend. He lives in Jeju. (who)', '', 'I have a friend who lives in Jeju.', ''),
  (23, 233, 2, 'This is the bus. It goes to Seoul. (which)', '', 'This is the bus which goes to Seoul.', ''),
  (23, 233, 3, 'The girl is my sister. She is singing. (who)', '', 'The girl who is singing is my sister.', ''),
  (23, 233, 4, 'I know a man. He can speak French. (who)', '', 'I know a man who can speak French.', ''),
  (23, 233, 5, 'The cat is cute. It is sleeping on the bed. (which)', '', 'The cat which is sleeping on the bed is cute.', ''),
  (23, 233, 6, 'She has a bag. It is very heavy. (which)', '', 'She has a bag which is very heavy.', ''),
  (23, 233, 7, 'The boy is Minho. He is wearing a cap. (who)', '', 'The boy who is wearing a cap is Minho.', ''),
  (23, 233, 8, 'I like stories. They have happy endings. (which)', '', 'I like stories which have happy endings.', ''),
  (23, 233, 9, 'The woman is a nurse. She lives next door. (who)', '', 'The woman who lives next door is a nurse.', ''),
  (23, 233, 10, 'We saw a movie. It was about dinosaurs. (which)', '', 'We saw a movie which was about dinosaurs.', '');

-- Record 237 (topic 23): two sentences joined by the object relative pronoun whom, which or
-- that.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (23, 237, 1, 'This is the book. I bought it yesterday. (which)', '', 'This is the book which I bought yesterday.', ''),
  (23, 237, 2, 'The man is my uncle. You met him. (whom)', '', 'The man whom you met is my uncle.', ''),
  (23, 237, 3, 'She is the girl. I like her. (whom)', '', 'She is the girl whom I like.', ''),
  (23, 237, 4, 'The cake was delicious. Mom made it. (which)', '', 'The cake which Mom made was delicious.', ''),
  (23, 237, 5, 'I lost the pen. My dad gave it to me. (which)', '', 'I lost the pen which my dad gave to me.', ''),
  (23, 237, 6, 'The movie was boring. We watched it. (that)', '', 'The movie that we watched was boring.', ''),
  (23, 237, 7, 'He is the teacher. Everyone loves him. (whom)', '', 'He is the teacher whom everyone loves.', ''),
  (23, 237, 8, 'These are the photos. I took them in Jeju. (which)', '', 'These are the photos which I took in Jeju.', ''),
  (23, 237, 9, 'The boy is Jisu''s brother. I saw him. (that)', '', 'The boy that I saw is Jisu''s brother.', ''),
  (23, 237, 10, 'I found the key. I lost it last week. (which)', '', 'I found the key which I lost last week.', '');
