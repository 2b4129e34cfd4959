-- The worksheet lines of records whose page asks nothing that a worksheet prints: the lessons
-- (their pages drill basic_data words; their worksheet asks questions from parlo1_quiz_data,
-- which no lesson page reads) and the typing quizzes 74, 185 and 186 (their worksheet pairs
-- basic_data words, which no quiz page reads). Which columns a worksheet prints depends on the
-- record: q1 and the answer a1 on most; q1 with the two choices q2 and q3 on records 22 and 28;
-- the Korean line q2 before the words q1 on records 123, 130 and 151; the sentence q1 under its
-- section heading on records 145, 169, 205 and 252.

-- Record 22 (topic 2): a or an; q2 and q3 are the choices.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (2, 22, 1, '____ orange', 'a', 'an', 'an', ''),
  (2, 22, 2, '____ book', 'a', 'an', 'a', ''),
  (2, 22, 3, '____ hour', 'a', 'an', 'an', ''),
  (2, 22, 4, '____ university', 'a', 'an', 'a', ''),
  (2, 22, 5, '____ egg', 'a', 'an', 'an', ''),
  (2, 22, 6, '____ uniform', 'a', 'an', 'a', ''),
  (2, 22, 7, '____ old man', 'a', 'an', 'an', ''),
  (2, 22, 8, '____ honest boy', 'a', 'an', 'an', '');

-- Record 28 (topic 3): the personal pronouns by case; q2 and q3 are the choices.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (3, 28, 1, '____ am a student. (나는)', 'I', 'Me', 'I', ''),
  (3, 28, 2, 'This is ____ pencil. (나의)', 'my', 'mine', 'my', ''),
  (3, 28, 3, 'Tom likes ____. (그녀를)', 'she', 'her', 'her', ''),
  (3, 28, 4, 'The bag is ____. (그의 것)', 'him', 'his', 'his', ''),
  (3, 28, 5, '____ are my friends. (그들은)', 'They', 'Them', 'They', ''),
  (3, 28, 6, 'Please help ____. (우리를)', 'we', 'us', 'us', ''),
  (3, 28, 7, 'Is this ____ cap? (너의)', 'your', 'yours', 'your', ''),
  (3, 28, 8, 'The red car is ____. (그들의 것)', 'their', 'theirs', 'theirs', '');

-- Record 35 (topic 4): this, that, these and those.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (4, 35, 1, '____ is my book. (이것은)', 'This', ''),
  (4, 35, 2, '____ are my shoes. (이것들은)', 'These', ''),
  (4, 35, 3, '____ is a tall tree. (저것은)', 'That', ''),
  (4, 35, 4, '____ are his cats. (저것들은)', 'Those', ''),
  (4, 35, 5, 'Look at ____ birds over there. (저)', 'those', ''),
  (4, 35, 6, 'I like ____ cake. (이)', 'this', ''),
  (4, 35, 7, 'Is ____ your bike? — Yes, it is. (저것)', 'that', ''),
  (4, 35, 8, '____ flowers are beautiful. (이)', 'These', '');

-- Record 41 (topic 5): am, are and is.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (5, 41, 1, 'I ____ a middle school student. (be)', 'am', ''),
  (5, 41, 2, 'She ____ my sister. (be)', 'is', ''),
  (5, 41, 3, 'They ____ in the classroom. (be)', 'are', ''),
  (5, 41, 4, 'You ____ very kind. (be)', 'are', ''),
  (5, 41, 5, 'My dog ____ under the table. (be)', 'is', ''),
  (5, 41, 6, 'We ____ from Korea. (be)', 'are', ''),
  (5, 41, 7, 'Tom and I ____ good friends. (be)', 'are', ''),
  (5, 41, 8, 'It ____ cold today. (be)', 'is', '');

-- Record 48 (topic 6): the third person singular: -s, -es, -ies and has.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (6, 48, 1, 'She ____ to school by bus. (go)', 'goes', ''),
  (6, 48, 2, 'He ____ TV every evening. (watch)', 'watches', ''),
  (6, 48, 3, 'My father ____ the car on Sundays. (wash)', 'washes', ''),
  (6, 48, 4, 'The baby ____ at night. (cry)', 'cries', ''),
  (6, 48, 5, 'Tom ____ a new bike. (have)', 'has', ''),
  (6, 48, 6, 'My mother ____ English. (teach)', 'teaches', ''),
  (6, 48, 7, 'The bird ____ high. (fly)', 'flies', ''),
  (6, 48, 8, 'Jane ____ soccer after school. (play)', 'plays', '');

-- Record 55 (topic 7): cardinal and ordinal numbers in sentences.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (7, 55, 1, 'I am in the ____ grade. (1학년)', 'first', ''),
  (7, 55, 2, 'My birthday is on May ____. (3일)', 'third', ''),
  (7, 55, 3, 'There are ____ students in my class. (25)', 'twenty-five', ''),
  (7, 55, 4, 'Our classroom is on the ____ floor. (2층)', 'second', ''),
  (7, 55, 5, 'December is the ____ month of the year. (12번째)', 'twelfth', ''),
  (7, 55, 6, 'I have ____ pencils in my case. (9)', 'nine', ''),
  (7, 55, 7, 'Today is his ____ birthday. (20번째)', 'twentieth', ''),
  (7, 55, 8, 'She finished the race in ____ place. (5등)', 'fifth', '');

-- Record 60 (topic 8): adjectives of kind and of quantity.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (8, 60, 1, 'She has a ____ dog. (작은)', 'small', ''),
  (8, 60, 2, 'This is a very ____ story. (재미있는)', 'interesting', ''),
  (8, 60, 3, 'Be careful. The soup is ____. (뜨거운)', 'hot', ''),
  (8, 60, 4, 'I need ____ water. (약간의)', 'some', ''),
  (8, 60, 5, 'There are ____ people in the park. (많은)', 'many', ''),
  (8, 60, 6, 'He is a ____ boy. (키가 큰)', 'tall', ''),
  (8, 60, 7, 'Do you have ____ money? (약간의)', 'any', ''),
  (8, 60, 8, 'We didn''t have ____ time. (많은)', 'much', '');

-- Record 73 (topic 10): the present progressive, am/are/is + -ing.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (10, 73, 1, 'I ____ a book now. (read)', 'am reading', ''),
  (10, 73, 2, 'She ____ to music. (listen)', 'is listening', ''),
  (10, 73, 3, 'They ____ in the pool. (swim)', 'are swimming', ''),
  (10, 73, 4, 'He ____ a letter. (write)', 'is writing', ''),
  (10, 73, 5, 'We ____ lunch now. (have)', 'are having', ''),
  (10, 73, 6, 'The dog ____ in the garden. (run)', 'is running', ''),
  (10, 73, 7, 'My mom ____ dinner. (make)', 'is making', ''),
  (10, 73, 8, 'The children ____ on the grass. (lie)', 'are lying', '');

-- Record 79 (topic 11): question words.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (11, 79, 1, '____ is your name? — My name is Minsu.', 'What', ''),
  (11, 79, 2, '____ do you live? — I live in Seoul.', 'Where', ''),
  (11, 79, 3, '____ is that man? — He is my uncle.', 'Who', ''),
  (11, 79, 4, '____ is your birthday? — It is in June.', 'When', ''),
  (11, 79, 5, '____ are you sad? — Because I lost my bag.', 'Why', ''),
  (11, 79, 6, '____ do you go to school? — By bus.', 'How', ''),
  (11, 79, 7, '____ bag is this? — It is Jane''s.', 'Whose', ''),
  (11, 79, 8, '____ old are you? — I am fifteen.', 'How', '');

-- Record 85 (topic 11): commands, Let's and exclamations.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (11, 85, 1, '____ the door, please. (열어라)', 'Open', ''),
  (11, 85, 2, '____ late again. (늦지 마라)', 'Don''t be', ''),
  (11, 85, 3, '____ quiet in the library. (조용히 해라)', 'Be', ''),
  (11, 85, 4, '____ go to the park. (~하자)', 'Let''s', ''),
  (11, 85, 5, '____ a beautiful day it is!', 'What', ''),
  (11, 85, 6, '____ fast he runs!', 'How', ''),
  (11, 85, 7, '____ cute puppies they are!', 'What', ''),
  (11, 85, 8, '____ touch the stove. (만지지 마라)', 'Don''t', '');

-- Record 90 (topic 12): prepositions of place and time.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (12, 90, 1, 'The cat is ____ the box. (안에)', 'in', ''),
  (12, 90, 2, 'The book is ____ the desk. (위에)', 'on', ''),
  (12, 90, 3, 'The ball is ____ the chair. (아래에)', 'under', ''),
  (12, 90, 4, 'I get up ____ seven o''clock.', 'at', ''),
  (12, 90, 5, 'We have no school ____ Sunday.', 'on', ''),
  (12, 90, 6, 'My birthday is ____ April.', 'in', ''),
  (12, 90, 7, 'The bank is ____ the bakery and the school. (사이에)', 'between', ''),
  (12, 90, 8, 'He sat ____ me. (옆에)', 'next to', '');

-- Record 100 (topic 13): the five sentence patterns.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (13, 100, 1, 'Birds sing. (몇 형식?)', '1형식', ''),
  (13, 100, 2, 'She is a nurse. (몇 형식?)', '2형식', ''),
  (13, 100, 3, 'I like apples. (몇 형식?)', '3형식', ''),
  (13, 100, 4, 'He gave me a book. (몇 형식?)', '4형식', ''),
  (13, 100, 5, 'They call him Tom. (몇 형식?)', '5형식', ''),
  (13, 100, 6, 'This soup tastes good. (몇 형식?)', '2형식', ''),
  (13, 100, 7, 'My mom made me a cake. (몇 형식?)', '4형식', ''),
  (13, 100, 8, 'The news made us happy. (몇 형식?)', '5형식', '');

-- Record 113 (topic 14): as ~ as and not as ~ as.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (14, 113, 1, 'Tom is ____ his father. (아빠만큼 키가 큰, tall)', 'as tall as', ''),
  (14, 113, 2, 'My bag is ____ yours. (네 것만큼 무거운, heavy)', 'as heavy as', ''),
  (14, 113, 3, 'This box is ____ that one. (저것만큼 크지 않은, big)', 'not as big as', ''),
  (14, 113, 4, 'She runs ____ her brother. (오빠만큼 빨리, fast)', 'as fast as', ''),
  (14, 113, 5, 'Today is ____ yesterday. (어제만큼 덥지 않은, hot)', 'not as hot as', ''),
  (14, 113, 6, 'Your room is ____ mine. (내 방만큼 깨끗한, clean)', 'as clean as', ''),
  (14, 113, 7, 'He can swim ____ Mike. (마이크만큼 잘, well)', 'as well as', ''),
  (14, 113, 8, 'This song is ____ that one. (저것만큼 유명한, famous)', 'as famous as', '');

-- Record 123 (topic 15): can, may and must; q2 is the Korean line, q1 the words to use.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (15, 123, 1, '(I, can, play, the piano)', '나는 피아노를 칠 수 있다.', 'I can play the piano.', ''),
  (15, 123, 2, '(you, may, go home, now)', '너는 지금 집에 가도 된다.', 'You may go home now.', ''),
  (15, 123, 3, '(we, must, follow, the rules)', '우리는 규칙을 지켜야 한다.', 'We must follow the rules.', ''),
  (15, 123, 4, '(he, cannot, speak, English)', '그는 영어를 말하지 못한다.', 'He cannot speak English.', ''),
  (15, 123, 5, '(may, I, open, the window)', '창문을 열어도 될까요?', 'May I open the window?', ''),
  (15, 123, 6, '(you, must not, run, here)', '너는 여기서 뛰면 안 된다.', 'You must not run here.', ''),
  (15, 123, 7, '(can, she, run, fast)', '그녀는 빨리 달릴 수 있니?', 'Can she run fast?', ''),
  (15, 123, 8, '(students, must, wear, uniforms)', '학생들은 교복을 입어야 한다.', 'Students must wear uniforms.', '');

-- Record 130 (topic 16): do and does in negatives and questions; q2 the Korean line.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (16, 130, 1, '(I, like, milk / 부정문)', '나는 우유를 좋아하지 않는다.', 'I don''t like milk.', ''),
  (16, 130, 2, '(he, drink, coffee / 부정문)', '그는 커피를 마시지 않는다.', 'He doesn''t drink coffee.', ''),
  (16, 130, 3, '(you, have, a dog / 의문문)', '너는 개를 키우니?', 'Do you have a dog?', ''),
  (16, 130, 4, '(she, live, in Seoul / 의문문)', '그녀는 서울에 사니?', 'Does she live in Seoul?', ''),
  (16, 130, 5, '(they, play, soccer / 부정문)', '그들은 축구를 하지 않는다.', 'They don''t play soccer.', ''),
  (16, 130, 6, '(Tom, study, math / 의문문)', '톰은 수학을 공부하니?', 'Does Tom study math?', ''),
  (16, 130, 7, '(my dad, eat, breakfast / 부정문)', '우리 아빠는 아침을 먹지 않는다.', 'My dad doesn''t eat breakfast.', ''),
  (16, 130, 8, '(you, walk, to school / 의문문)', '너는 걸어서 학교에 가니?', 'Do you walk to school?', '');

-- Record 145 (topic 17): was and were.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (17, 145, 1, 'I ____ at home yesterday.', 'was', ''),
  (17, 145, 2, 'They ____ very tired last night.', 'were', ''),
  (17, 145, 3, 'She ____ not at school last Monday.', 'was', ''),
  (17, 145, 4, '____ you busy yesterday? — Yes, I was.', 'Were', ''),
  (17, 145, 5, 'The books ____ on the desk an hour ago.', 'were', ''),
  (17, 145, 6, 'It ____ sunny last weekend.', 'was', ''),
  (17, 145, 7, 'We ____ not hungry then.', 'were', ''),
  (17, 145, 8, '____ he your teacher last year? — No, he wasn''t.', 'Was', '');

-- Record 151 (topic 18): and, or and but; q2 the Korean line.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, a2) VALUES
  (18, 151, 1, '(I, like, apples, bananas / and)', '나는 사과와 바나나를 좋아한다.', 'I like apples and bananas.', ''),
  (18, 151, 2, '(he, is, poor, happy / but)', '그는 가난하지만 행복하다.', 'He is poor but happy.', ''),
  (18, 151, 3, '(do you want, tea, coffee / or)', '너는 차를 원하니, 커피를 원하니?', 'Do you want tea or coffee?', ''),
  (18, 151, 4, '(Minsu, Jina, are, in the same class / and)', '민수와 지나는 같은 반이다.', 'Minsu and Jina are in the same class.', ''),
  (18, 151, 5, '(hurry up, you will be late / or)', '서둘러라, 그렇지 않으면 늦을 것이다.', 'Hurry up, or you will be late.', ''),
  (18, 151, 6, '(she, sang, danced / and)', '그녀는 노래하고 춤을 추었다.', 'She sang and danced.', ''),
  (18, 151, 7, '(the room, is, small, clean / but)', '그 방은 작지만 깨끗하다.', 'The room is small but clean.', ''),
  (18, 151, 8, '(is it, a cat, a dog / or)', '그것은 고양이니, 개니?', 'Is it a cat or a dog?', '');

-- Record 169 (topic 19): will and be going to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (19, 169, 1, 'I ____ visit my grandmother tomorrow. (will)', 'will', ''),
  (19, 169, 2, 'Look at the clouds. It ____ rain. (be going to)', 'is going to', ''),
  (19, 169, 3, 'She ____ be late. (will의 부정형, 줄임말)', 'won''t', ''),
  (19, 169, 4, 'They ____ play soccer this Saturday. (be going to)', 'are going to', ''),
  (19, 169, 5, '____ you help me tomorrow? (will)', 'Will', ''),
  (19, 169, 6, 'I ____ buy a new bag next week. (be going to)', 'am going to', ''),
  (19, 169, 7, 'He ____ come to the party. (will의 부정형, 줄임말)', 'won''t', ''),
  (19, 169, 8, 'We ____ watch a movie tonight. (be going to)', 'are going to', '');

-- Record 180 (topic 20): the simple past of regular and irregular verbs; eight different
-- answers, so the word bank lists them all.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (20, 180, 1, 'I ____ to the library yesterday. (go)', 'went', ''),
  (20, 180, 2, 'She ____ a letter last night. (write)', 'wrote', ''),
  (20, 180, 3, 'We ____ soccer after school. (play)', 'played', ''),
  (20, 180, 4, 'He ____ a new bike last week. (buy)', 'bought', ''),
  (20, 180, 5, 'They ____ in Busan two years ago. (live)', 'lived', ''),
  (20, 180, 6, 'I ____ my homework an hour ago. (finish)', 'finished', ''),
  (20, 180, 7, 'My mom ____ a cake for me. (make)', 'made', ''),
  (20, 180, 8, 'Tom ____ his friend at the park. (meet)', 'met', '');

-- Record 191 (topic 20): have + past participle; pairs of the verb and its participle.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (20, 191, 1, 'have ____ (see)', 'seen', ''),
  (20, 191, 2, 'have ____ (eat)', 'eaten', ''),
  (20, 191, 3, 'have ____ (write)', 'written', ''),
  (20, 191, 4, 'have ____ (go)', 'gone', ''),
  (20, 191, 5, 'have ____ (do)', 'done', ''),
  (20, 191, 6, 'have ____ (take)', 'taken', ''),
  (20, 191, 7, 'have ____ (be)', 'been', ''),
  (20, 191, 8, 'have ____ (finish)', 'finished', ''),
  (20, 191, 9, 'have ____ (live)', 'lived', ''),
  (20, 191, 10, 'have ____ (read)', 'read', '');

-- Record 201 (topic 21): the to-infinitive as a noun.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (21, 201, 1, 'I want ____ a doctor. (되다)', 'to be', ''),
  (21, 201, 2, 'She likes ____ books. (읽다)', 'to read', ''),
  (21, 201, 3, '____ English is fun. (배우는 것은)', 'To learn', ''),
  (21, 201, 4, 'My dream is ____ around the world. (여행하다)', 'to travel', ''),
  (21, 201, 5, 'He decided ____ harder. (공부하다)', 'to study', ''),
  (21, 201, 6, 'It is easy ____ this bike. (타는 것은)', 'to ride', ''),
  (21, 201, 7, 'We hope ____ you again. (만나다)', 'to see', ''),
  (21, 201, 8, 'I don''t know what ____. (해야 할지)', 'to do', '');

-- Record 205 (topic 21): the to-infinitive after a noun.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (21, 205, 1, 'I have a lot of homework ____. (해야 할)', 'to do', ''),
  (21, 205, 2, 'Give me something ____. (마실)', 'to drink', ''),
  (21, 205, 3, 'She has no friends ____ with. (함께 놀)', 'to play', ''),
  (21, 205, 4, 'It is time ____ to bed. (갈)', 'to go', ''),
  (21, 205, 5, 'I need a pen ____ with. (쓸)', 'to write', ''),
  (21, 205, 6, 'There is nothing ____ in the fridge. (먹을)', 'to eat', ''),
  (21, 205, 7, 'They need a house ____ in. (살)', 'to live', ''),
  (21, 205, 8, 'Do you have a chair ____ on? (앉을)', 'to sit', '');

-- Record 209 (topic 21): the to-infinitive of purpose, cause and result.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (21, 209, 1, 'She went to the store ____ milk. (사기 위해)', 'to buy', ''),
  (21, 209, 2, 'I was happy ____ the news. (듣게 되어)', 'to hear', ''),
  (21, 209, 3, 'He studied hard ____ the test. (통과하기 위해)', 'to pass', ''),
  (21, 209, 4, 'We were sad ____ goodbye. (작별 인사를 하게 되어)', 'to say', ''),
  (21, 209, 5, 'I got up early ____ the first bus. (타기 위해)', 'to catch', ''),
  (21, 209, 6, 'They were surprised ____ him there. (보게 되어)', 'to see', ''),
  (21, 209, 7, 'He grew up ____ a famous singer. (되었다)', 'to be', ''),
  (21, 209, 8, 'This book is easy ____. (읽기에)', 'to read', '');

-- Record 213 (topic 22): the gerund as subject, object and complement.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 213, 1, '____ is good for your health. (걷기)', 'Walking', ''),
  (22, 213, 2, 'I enjoy ____ to music. (듣기)', 'listening', ''),
  (22, 213, 3, 'My hobby is ____ stamps. (모으기)', 'collecting', ''),
  (22, 213, 4, 'He finished ____ his room. (청소하기)', 'cleaning', ''),
  (22, 213, 5, 'She is good at ____. (요리하기)', 'cooking', ''),
  (22, 213, 6, 'Thank you for ____ me. (도와준 것)', 'helping', ''),
  (22, 213, 7, 'They stopped ____ and listened. (이야기하기)', 'talking', ''),
  (22, 213, 8, '____ English is not easy. (말하기)', 'Speaking', '');

-- Record 217 (topic 22): verbs that take a gerund and verbs that take a to-infinitive.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 217, 1, 'I want ____ a new phone. (buy)', 'to buy', ''),
  (22, 217, 2, 'She enjoys ____ pictures. (take)', 'taking', ''),
  (22, 217, 3, 'He decided ____ abroad. (study)', 'to study', ''),
  (22, 217, 4, 'Do you mind ____ the window? (open)', 'opening', ''),
  (22, 217, 5, 'We hope ____ you soon. (see)', 'to see', ''),
  (22, 217, 6, 'My uncle gave up ____. (smoke)', 'smoking', ''),
  (22, 217, 7, 'I plan ____ my aunt this summer. (visit)', 'to visit', ''),
  (22, 217, 8, 'Stop ____ so much noise! (make)', 'making', '');

-- Record 221 (topic 22): too ~ to and ~ enough to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 221, 1, 'This tea is ____ hot to drink. (너무)', 'too', ''),
  (22, 221, 2, 'He is tall ____ reach the shelf. (~할 만큼 충분히)', 'enough to', ''),
  (22, 221, 3, 'I am too tired ____ walk. (~하기에)', 'to', ''),
  (22, 221, 4, 'The boy is ____ young to go to school. (너무)', 'too', ''),
  (22, 221, 5, 'She is rich ____ buy the house. (~할 만큼 충분히)', 'enough to', ''),
  (22, 221, 6, 'It is too cold ____ swim today. (~하기에)', 'to', ''),
  (22, 221, 7, 'The room is big ____ for ten people. (충분히)', 'enough', ''),
  (22, 221, 8, 'He is ____ to lift the box. (충분히 힘이 센, strong)', 'strong enough', '');

-- Record 224 (topic 22): for or of before the subject of a to-infinitive.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 224, 1, 'It is hard ____ me to get up early. (for / of)', 'for', ''),
  (22, 224, 2, 'It is kind ____ you to help me. (for / of)', 'of', ''),
  (22, 224, 3, 'It is easy ____ him to solve the problem. (for / of)', 'for', ''),
  (22, 224, 4, 'It was nice ____ her to say so. (for / of)', 'of', ''),
  (22, 224, 5, 'It is dangerous ____ children to swim here. (for / of)', 'for', ''),
  (22, 224, 6, 'It was foolish ____ him to believe that. (for / of)', 'of', ''),
  (22, 224, 7, 'It is important ____ us to exercise. (for / of)', 'for', ''),
  (22, 224, 8, 'It is wise ____ you to save money. (for / of)', 'of', '');

-- Record 226 (topic 22): the bare infinitive after verbs of perception and causative verbs.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 226, 1, 'I saw him ____ the street. (cross)', 'cross', ''),
  (22, 226, 2, 'My mom made me ____ my room. (clean)', 'clean', ''),
  (22, 226, 3, 'She heard someone ____ her name. (call)', 'call', ''),
  (22, 226, 4, 'He let me ____ his bike. (use)', 'use', ''),
  (22, 226, 5, 'We watched the boys ____ soccer. (play)', 'play', ''),
  (22, 226, 6, 'The teacher had us ____ the poem aloud. (read)', 'read', ''),
  (22, 226, 7, 'I felt the ground ____. (shake)', 'shake', ''),
  (22, 226, 8, 'Don''t make me ____ again. (laugh)', 'laugh', '');

-- Record 229 (topic 23): who and which as subjects.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (23, 229, 1, 'I have a friend ____ lives in Canada. (who / which)', 'who', ''),
  (23, 229, 2, 'This is a book ____ is very popular. (who / which)', 'which', ''),
  (23, 229, 3, 'The girl ____ is singing is my sister. (who / which)', 'who', ''),
  (23, 229, 4, 'I like the house ____ has a big garden. (who / which)', 'which', ''),
  (23, 229, 5, 'He is the man ____ helped me. (who / which)', 'who', ''),
  (23, 229, 6, 'The dog ____ is running is mine. (who / which)', 'which', ''),
  (23, 229, 7, 'Students ____ study hard will pass. (who / which)', 'who', ''),
  (23, 229, 8, 'I bought a bag ____ was on sale. (who / which)', 'which', '');

-- Record 234 (topic 23): whom and which as objects.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (23, 234, 1, 'This is the cake ____ my mom made. (whom / which)', 'which', ''),
  (23, 234, 2, 'She is the girl ____ I met yesterday. (whom / which)', 'whom', ''),
  (23, 234, 3, 'The movie ____ we saw was fun. (whom / which)', 'which', ''),
  (23, 234, 4, 'He is the teacher ____ everyone likes. (whom / which)', 'whom', ''),
  (23, 234, 5, 'I lost the pen ____ you gave me. (whom / which)', 'which', ''),
  (23, 234, 6, 'The man ____ you called is my uncle. (whom / which)', 'whom', ''),
  (23, 234, 7, 'These are the shoes ____ I bought last week. (whom / which)', 'which', ''),
  (23, 234, 8, 'The boy ____ I helped said thank you. (whom / which)', 'whom', '');

-- Record 238 (topic 23): whose.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (23, 238, 1, 'I have a friend ____ father is a pilot. (who / whose)', 'whose', ''),
  (23, 238, 2, 'This is the girl ____ won the prize. (who / whose)', 'who', ''),
  (23, 238, 3, 'He is the boy ____ bike was stolen. (who / whose)', 'whose', ''),
  (23, 238, 4, 'I know a woman ____ son is an actor. (who / whose)', 'whose', ''),
  (23, 238, 5, 'Look at the house ____ roof is red. (which / whose)', 'whose', ''),
  (23, 238, 6, 'The man ____ lives next door is kind. (who / whose)', 'who', ''),
  (23, 238, 7, 'She has a cat ____ eyes are blue. (which / whose)', 'whose', ''),
  (23, 238, 8, 'I met a student ____ name is Minho. (who / whose)', 'whose', '');

-- Record 252 (topic 24): when and where.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (24, 252, 1, 'This is the house ____ I was born. (when / where)', 'where', ''),
  (24, 252, 2, 'I remember the day ____ we first met. (when / where)', 'when', ''),
  (24, 252, 3, 'Seoul is the city ____ my uncle lives. (when / where)', 'where', ''),
  (24, 252, 4, 'Summer is the season ____ we go swimming. (when / where)', 'when', ''),
  (24, 252, 5, 'That is the park ____ we played soccer. (when / where)', 'where', ''),
  (24, 252, 6, 'Sunday is the day ____ I can sleep late. (when / where)', 'when', ''),
  (24, 252, 7, 'Do you know the shop ____ he bought his shoes? (when / where)', 'where', ''),
  (24, 252, 8, '2010 was the year ____ my sister was born. (when / where)', 'when', '');

-- Record 254 (topic 24): the relative pronouns together.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (24, 254, 1, 'The boy ____ is reading a book is Tom. (who / which / whose)', 'who', ''),
  (24, 254, 2, 'I have a car ____ color is white. (who / which / whose)', 'whose', ''),
  (24, 254, 3, 'This is the bag ____ I bought yesterday. (who / which / whose)', 'which', ''),
  (24, 254, 4, '____ I want is a glass of water. (That / What)', 'What', ''),
  (24, 254, 5, 'She is the singer ____ I like most. (whom / which)', 'whom', ''),
  (24, 254, 6, 'Show me ____ you have in your hand. (that / what)', 'what', ''),
  (24, 254, 7, 'I know a girl ____ brother is a pilot. (who / whose)', 'whose', ''),
  (24, 254, 8, 'The watch ____ he gave me is expensive. (who / which)', 'which', '');

-- Records 74, 185 and 186: word pairs, the word and the form to write (word1, word2).
INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (10, 74, 1, 'run', 'running'),
  (10, 74, 2, 'make', 'making'),
  (10, 74, 3, 'swim', 'swimming'),
  (10, 74, 4, 'study', 'studying'),
  (10, 74, 5, 'lie', 'lying'),
  (10, 74, 6, 'sit', 'sitting'),
  (10, 74, 7, 'write', 'writing'),
  (10, 74, 8, 'play', 'playing'),
  (10, 74, 9, 'die', 'dying'),
  (10, 74, 10, 'cut', 'cutting'),
  (20, 185, 1, 'go', 'went, gone'),
  (20, 185, 2, 'eat', 'ate, eaten'),
  (20, 185, 3, 'see', 'saw, seen'),
  (20, 185, 4, 'write', 'wrote, written'),
  (20, 185, 5, 'take', 'took, taken'),
  (20, 185, 6, 'give', 'gave, given'),
  (20, 185, 7, 'make', 'made, made'),
  (20, 185, 8, 'begin', 'began, begun'),
  (20, 185, 9, 'do', 'did, done'),
  (20, 185, 10, 'speak', 'spoke, spoken'),
  (20, 186, 1, 'buy', 'bought'),
  (20, 186, 2, 'come', 'came'),
  (20, 186, 3, 'have', 'had'),
  (20, 186, 4, 'read', 'read'),
  (20, 186, 5, 'sing', 'sang'),
  (20, 186, 6, 'swim', 'swam'),
  (20, 186, 7, 'sleep', 'slept'),
  (20, 186, 8, 'run', 'ran'),
  (20, 186, 9, 'find', 'found'),
  (20, 186, 10, 'teach', 'taught');
