-- The items of the two-choice quizzes: q1 is the question with its blank (____), q2 and q3
-- the two choices, a1 the right choice as it is shown. a2 is empty: the page shows it only
-- on the teacher's answer line. Record 231 has no blank: it asks for the antecedent of the
-- relative pronoun in q1.

-- Record 3 (topic 1): plural nouns with -s or -es (box, watch, tomato, but photos and pianos).
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (1, 3, 1, 'My dad has two ____.', 'watchs', 'watches', 'watches', ''),
  (1, 3, 2, 'There are five ____ on the table.', 'dishes', 'dishs', 'dishes', ''),
  (1, 3, 3, 'I ate two ____ for breakfast.', 'eggs', 'egges', 'eggs', ''),
  (1, 3, 4, 'The ____ are in the toy box.', 'toyes', 'toys', 'toys', ''),
  (1, 3, 5, 'She bought three ____ at the store.', 'tomatoes', 'tomatos', 'tomatoes', ''),
  (1, 3, 6, 'We took many ____ on our trip.', 'photoes', 'photos', 'photos', ''),
  (1, 3, 7, 'The ____ are full of old books.', 'boxes', 'boxs', 'boxes', ''),
  (1, 3, 8, 'There are three ____ in the zoo.', 'foxs', 'foxes', 'foxes', ''),
  (1, 3, 9, 'Many ____ stop at this corner.', 'buses', 'buss', 'buses', ''),
  (1, 3, 10, 'The music room has two ____.', 'pianoes', 'pianos', 'pianos', '');

-- Record 16 (topic 1): countable nouns take a or an, uncountable nouns take no a and no plural.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (1, 16, 1, 'I drink ____ every morning.', 'a milk', 'milk', 'milk', ''),
  (1, 16, 2, 'There is ____ on the desk.', 'an apple', 'apple', 'an apple', ''),
  (1, 16, 3, 'We need some ____ for the cake.', 'sugar', 'sugars', 'sugar', ''),
  (1, 16, 4, 'I have a lot of ____ today.', 'homeworks', 'homework', 'homework', ''),
  (1, 16, 5, 'He gave me some good ____.', 'advice', 'advices', 'advice', ''),
  (1, 16, 6, 'I ate ____ for lunch.', 'a bread', 'some bread', 'some bread', ''),
  (1, 16, 7, 'They want to buy new ____.', 'furnitures', 'furniture', 'furniture', ''),
  (1, 16, 8, 'My room has ____.', 'a window', 'window', 'a window', ''),
  (1, 16, 9, 'Put ____ in the soup.', 'a salt', 'some salt', 'some salt', ''),
  (1, 16, 10, 'My sister has ____.', 'long hair', 'long hairs', 'long hair', '');

-- Record 30 (topic 3): possessive forms: my, your, his, her, its, our, their and a noun with 's.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (3, 30, 1, 'This is ____ bag.', 'my', 'me', 'my', ''),
  (3, 30, 2, 'Mina likes ____ new shoes.', 'she', 'her', 'her', ''),
  (3, 30, 3, 'We love ____ school.', 'our', 'us', 'our', ''),
  (3, 30, 4, 'Is this ____ pencil?', 'you', 'your', 'your', ''),
  (3, 30, 5, 'The dog is wagging ____ tail.', 'its', 'it''s', 'its', ''),
  (3, 30, 6, 'They visited ____ grandparents.', 'them', 'their', 'their', ''),
  (3, 30, 7, 'Tom washed ____ car.', 'his', 'him', 'his', ''),
  (3, 30, 8, '____ name is Jisu.', 'She', 'Her', 'Her', ''),
  (3, 30, 9, 'That is ____ house.', 'Minho''s', 'Minhos', 'Minho''s', ''),
  (3, 30, 10, 'The ____ toys are in the box.', 'childrens''', 'children''s', 'children''s', '');

-- Record 36 (topic 4): this with one thing, these with two or more.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (4, 36, 1, '____ is my brother.', 'This', 'These', 'This', ''),
  (4, 36, 2, '____ are my books.', 'This', 'These', 'These', ''),
  (4, 36, 3, 'Are ____ your shoes?', 'this', 'these', 'these', ''),
  (4, 36, 4, 'Is ____ your bike?', 'these', 'this', 'this', ''),
  (4, 36, 5, '____ flowers are beautiful.', 'These', 'This', 'These', ''),
  (4, 36, 6, '____ cake is delicious.', 'These', 'This', 'This', ''),
  (4, 36, 7, 'I like ____ glasses.', 'this', 'these', 'these', ''),
  (4, 36, 8, 'These ____ are new.', 'pen', 'pens', 'pens', ''),
  (4, 36, 9, 'This ____ is very old.', 'tree', 'trees', 'tree', ''),
  (4, 36, 10, '____ children are my students.', 'This', 'These', 'These', '');

-- Record 43 (topic 5): be + not: am not, isn't, aren't.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (5, 43, 1, 'I ____ hungry now.', 'am not', 'not am', 'am not', ''),
  (5, 43, 2, 'She ____ a teacher.', 'aren''t', 'isn''t', 'isn''t', ''),
  (5, 43, 3, 'They ____ at home.', 'isn''t', 'aren''t', 'aren''t', ''),
  (5, 43, 4, 'We ____ late for school.', 'are not', 'is not', 'are not', ''),
  (5, 43, 5, 'This bag ____ mine.', 'is not', 'are not', 'is not', ''),
  (5, 43, 6, 'My parents ____ busy today.', 'isn''t', 'aren''t', 'aren''t', ''),
  (5, 43, 7, 'It ____ cold outside.', 'isn''t', 'don''t', 'isn''t', ''),
  (5, 43, 8, 'You ____ wrong.', 'aren''t', 'isn''t', 'aren''t', ''),
  (5, 43, 9, 'Tom and I ____ friends.', 'am not', 'are not', 'are not', ''),
  (5, 43, 10, 'The book ____ on the desk.', 'not is', 'is not', 'is not', '');

-- Record 61 (topic 8): many with countable nouns, much with uncountable nouns.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (8, 61, 1, 'I don''t have ____ money.', 'many', 'much', 'much', ''),
  (8, 61, 2, 'How ____ books do you have?', 'many', 'much', 'many', ''),
  (8, 61, 3, 'There are ____ people in the park.', 'much', 'many', 'many', ''),
  (8, 61, 4, 'We don''t have ____ time.', 'much', 'many', 'much', ''),
  (8, 61, 5, 'She drinks too ____ coffee.', 'many', 'much', 'much', ''),
  (8, 61, 6, 'He has ____ friends at school.', 'many', 'much', 'many', ''),
  (8, 61, 7, 'Is there ____ milk in the fridge?', 'many', 'much', 'much', ''),
  (8, 61, 8, 'I didn''t eat ____ cookies.', 'many', 'much', 'many', ''),
  (8, 61, 9, 'There isn''t ____ water in the bottle.', 'much', 'many', 'much', ''),
  (8, 61, 10, 'Did you take ____ pictures?', 'much', 'many', 'many', '');

-- Record 69 (topic 9): a frequency adverb after be and before other verbs.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (9, 69, 1, 'I ____ late for school.', 'never am', 'am never', 'am never', ''),
  (9, 69, 2, 'She ____ breakfast.', 'always eats', 'eats always', 'always eats', ''),
  (9, 69, 3, 'Tom ____ kind to others.', 'is always', 'always is', 'is always', ''),
  (9, 69, 4, 'We ____ to the park on Sundays.', 'go often', 'often go', 'often go', ''),
  (9, 69, 5, 'They ____ tired after school.', 'are usually', 'usually are', 'are usually', ''),
  (9, 69, 6, 'He ____ his homework.', 'forgets sometimes', 'sometimes forgets', 'sometimes forgets', ''),
  (9, 69, 7, 'My dad ____ at seven.', 'usually gets up', 'gets usually up', 'usually gets up', ''),
  (9, 69, 8, 'I ____ happy with my friends.', 'always am', 'am always', 'am always', ''),
  (9, 69, 9, 'Mina ____ coffee.', 'never drinks', 'drinks never', 'never drinks', ''),
  (9, 69, 10, 'Jisu ____ her room.', 'cleans often', 'often cleans', 'often cleans', '');

-- Record 83 (topic 11): How many with countable nouns, How much with uncountable nouns and prices.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (11, 83, 1, '____ apples do you want?', 'How many', 'How much', 'How many', ''),
  (11, 83, 2, '____ is this shirt?', 'How many', 'How much', 'How much', ''),
  (11, 83, 3, '____ water do you drink a day?', 'How much', 'How many', 'How much', ''),
  (11, 83, 4, '____ brothers do you have?', 'How much', 'How many', 'How many', ''),
  (11, 83, 5, '____ milk is in the glass?', 'How many', 'How much', 'How much', ''),
  (11, 83, 6, '____ students are in your class?', 'How many', 'How much', 'How many', ''),
  (11, 83, 7, '____ time do we have?', 'How much', 'How many', 'How much', ''),
  (11, 83, 8, '____ books did you read?', 'How much', 'How many', 'How many', ''),
  (11, 83, 9, '____ are these shoes?', 'How much', 'How many', 'How much', ''),
  (11, 83, 10, '____ days are in a week?', 'How many', 'How much', 'How many', '');

-- Record 86 (topic 11): negative commands: Don't + the base form, Don't be.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (11, 86, 1, '____ run in the hallway.', 'Don''t', 'Not', 'Don''t', ''),
  (11, 86, 2, 'Don''t ____ late again.', 'are', 'be', 'be', ''),
  (11, 86, 3, '____ touch the paint.', 'Do not', 'Not do', 'Do not', ''),
  (11, 86, 4, 'Don''t ____ so loudly, please.', 'talk', 'talking', 'talk', ''),
  (11, 86, 5, '____ afraid. It''s okay.', 'Don''t', 'Don''t be', 'Don''t be', ''),
  (11, 86, 6, 'Please ____ your phone in class.', 'don''t use', 'not use', 'don''t use', ''),
  (11, 86, 7, '____ eat too much candy.', 'Doesn''t', 'Don''t', 'Don''t', ''),
  (11, 86, 8, 'Don''t ____ the door.', 'open', 'opens', 'open', ''),
  (11, 86, 9, 'Don''t ____ noisy in the library.', 'is', 'be', 'be', ''),
  (11, 86, 10, '____ swim here. It''s dangerous.', 'Don''t', 'No', 'Don''t', '');

-- Record 102 (topic 13): look, smell, sound, taste and feel + an adjective, look like + a noun.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (13, 102, 1, 'This soup smells ____.', 'good', 'well', 'good', ''),
  (13, 102, 2, 'You look ____ today.', 'happily', 'happy', 'happy', ''),
  (13, 102, 3, 'The music sounds ____.', 'beautiful', 'beautifully', 'beautiful', ''),
  (13, 102, 4, 'This cake tastes ____.', 'sweetly', 'sweet', 'sweet', ''),
  (13, 102, 5, 'The blanket feels ____.', 'soft', 'softly', 'soft', ''),
  (13, 102, 6, 'He looks ____ a movie star.', 'like', 'as', 'like', ''),
  (13, 102, 7, 'Your idea sounds ____.', 'greatly', 'great', 'great', ''),
  (13, 102, 8, 'The milk smells ____.', 'bad', 'badly', 'bad', ''),
  (13, 102, 9, 'She looked ____ after the test.', 'tired', 'tiredly', 'tired', ''),
  (13, 102, 10, 'This bread tastes ____.', 'strangely', 'strange', 'strange', '');

-- Record 118 (topic 14): the comparative + than: -er, more, better.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (14, 118, 1, 'My bag is ____ than yours.', 'big', 'bigger', 'bigger', ''),
  (14, 118, 2, 'Jisu runs faster ____ Minho.', 'than', 'then', 'than', ''),
  (14, 118, 3, 'This book is ____ than that one.', 'more interesting', 'interestinger', 'more interesting', ''),
  (14, 118, 4, 'Today is ____ than yesterday.', 'hoter', 'hotter', 'hotter', ''),
  (14, 118, 5, 'A plane is faster ____ a train.', 'as', 'than', 'than', ''),
  (14, 118, 6, 'My brother is ____ than me.', 'taller', 'more tall', 'taller', ''),
  (14, 118, 7, 'Math is ____ than English for me.', 'easier', 'easyer', 'easier', ''),
  (14, 118, 8, 'This test was ____ than the last one.', 'difficulter', 'more difficult', 'more difficult', ''),
  (14, 118, 9, 'Your idea is ____ than mine.', 'better', 'gooder', 'better', ''),
  (14, 118, 10, 'I have ____ books than you.', 'much', 'more', 'more', '');

-- Record 135 (topic 16): don't with I, you, we, they and plural subjects; doesn't with he, she, it.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (16, 135, 1, 'I ____ like carrots.', 'don''t', 'doesn''t', 'don''t', ''),
  (16, 135, 2, 'She ____ eat meat.', 'don''t', 'doesn''t', 'doesn''t', ''),
  (16, 135, 3, 'They ____ live in Seoul.', 'doesn''t', 'don''t', 'don''t', ''),
  (16, 135, 4, 'My dad ____ drink coffee.', 'doesn''t', 'don''t', 'doesn''t', ''),
  (16, 135, 5, 'We ____ have class today.', 'don''t', 'doesn''t', 'don''t', ''),
  (16, 135, 6, 'It ____ rain much here.', 'don''t', 'doesn''t', 'doesn''t', ''),
  (16, 135, 7, 'Minho and Jisu ____ play soccer.', 'doesn''t', 'don''t', 'don''t', ''),
  (16, 135, 8, 'He ____ know the answer.', 'doesn''t', 'don''t', 'doesn''t', ''),
  (16, 135, 9, 'You ____ need an umbrella.', 'don''t', 'doesn''t', 'don''t', ''),
  (16, 135, 10, 'The store ____ open on Sundays.', 'don''t', 'doesn''t', 'doesn''t', '');

-- Record 148 (topic 17): questions and short answers with was and were.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (17, 148, 1, '____ you at home last night?', 'Was', 'Were', 'Were', ''),
  (17, 148, 2, '____ she sick yesterday?', 'Was', 'Were', 'Was', ''),
  (17, 148, 3, '____ they at the party?', 'Were', 'Was', 'Were', ''),
  (17, 148, 4, '____ it cold last winter?', 'Were', 'Was', 'Was', ''),
  (17, 148, 5, 'Was he busy? - Yes, he ____.', 'was', 'were', 'was', ''),
  (17, 148, 6, '____ your parents angry?', 'Was', 'Were', 'Were', ''),
  (17, 148, 7, '____ the movie fun?', 'Was', 'Were', 'Was', ''),
  (17, 148, 8, 'Were you tired? - No, I ____.', 'weren''t', 'wasn''t', 'wasn''t', ''),
  (17, 148, 9, 'Where ____ you yesterday?', 'were', 'was', 'were', ''),
  (17, 148, 10, '____ Tom and Mina at school?', 'Was', 'Were', 'Were', '');

-- Record 161 (topic 18): when for a time, because for a reason.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (18, 161, 1, 'I''m sad ____ my friend moved away.', 'because', 'when', 'because', ''),
  (18, 161, 2, 'Call me ____ you get home.', 'when', 'because', 'when', ''),
  (18, 161, 3, '____ I got home, Mom was cooking.', 'Because', 'When', 'When', ''),
  (18, 161, 4, 'He didn''t come today ____ he is sick.', 'when', 'because', 'because', ''),
  (18, 161, 5, 'I''m hungry ____ I skipped lunch.', 'because', 'when', 'because', ''),
  (18, 161, 6, 'Take an umbrella ____ you go out.', 'because', 'when', 'when', ''),
  (18, 161, 7, 'I was reading a book ____ she called.', 'when', 'because', 'when', ''),
  (18, 161, 8, 'I''m late ____ I missed the bus.', 'when', 'because', 'because', ''),
  (18, 161, 9, 'Brush your teeth ____ you wake up.', 'when', 'because', 'when', ''),
  (18, 161, 10, 'Mina is happy ____ she got a new dog.', 'because', 'when', 'because', '');

-- Record 171 (topic 19): be going to + the base form for plans.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (19, 171, 1, 'I ____ visit my grandma tomorrow.', 'going to', 'am going to', 'am going to', ''),
  (19, 171, 2, 'She is going to ____ a new bag.', 'buy', 'buys', 'buy', ''),
  (19, 171, 3, 'They ____ play soccer this weekend.', 'are going to', 'is going to', 'are going to', ''),
  (19, 171, 4, 'It is going to ____ tonight.', 'raining', 'rain', 'rain', ''),
  (19, 171, 5, 'We ____ have a party on Friday.', 'are going to', 'going to', 'are going to', ''),
  (19, 171, 6, '____ you going to study tonight?', 'Do', 'Are', 'Are', ''),
  (19, 171, 7, 'He ____ going to watch TV.', 'isn''t', 'doesn''t', 'isn''t', ''),
  (19, 171, 8, 'Is Mina going to ____ here?', 'is', 'be', 'be', ''),
  (19, 171, 9, 'My dad ____ wash the car.', 'is going to', 'are going to', 'is going to', ''),
  (19, 171, 10, 'I''m not going to ____ late.', 'be', 'am', 'be', '');

-- Record 182 (topic 20): didn't + the base form in the past.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (20, 182, 1, 'I ____ go to school yesterday.', 'don''t', 'didn''t', 'didn''t', ''),
  (20, 182, 2, 'She didn''t ____ breakfast.', 'eat', 'ate', 'eat', ''),
  (20, 182, 3, 'We didn''t ____ the movie.', 'liked', 'like', 'like', ''),
  (20, 182, 4, 'He ____ call me last night.', 'didn''t', 'doesn''t', 'didn''t', ''),
  (20, 182, 5, 'They didn''t ____ the game.', 'won', 'win', 'win', ''),
  (20, 182, 6, 'Tom ____ his homework.', 'didn''t do', 'didn''t did', 'didn''t do', ''),
  (20, 182, 7, 'I didn''t ____ you at the park.', 'saw', 'see', 'see', ''),
  (20, 182, 8, 'Mina ____ the bus this morning.', 'didn''t take', 'didn''t took', 'didn''t take', ''),
  (20, 182, 9, 'We ____ go out last Sunday.', 'do not', 'did not', 'did not', ''),
  (20, 182, 10, 'He didn''t ____ a word.', 'say', 'said', 'say', '');

-- Record 193 (topic 20): the present perfect with for + a length of time and since + a starting point.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (20, 193, 1, 'I have lived here ____ 2015.', 'for', 'since', 'since', ''),
  (20, 193, 2, 'She has studied English ____ five years.', 'for', 'since', 'for', ''),
  (20, 193, 3, 'We have known each other ____ ten years.', 'since', 'for', 'for', ''),
  (20, 193, 4, 'He has been sick ____ Monday.', 'since', 'for', 'since', ''),
  (20, 193, 5, 'It has rained ____ three days.', 'for', 'since', 'for', ''),
  (20, 193, 6, 'I haven''t seen her ____ last summer.', 'for', 'since', 'since', ''),
  (20, 193, 7, 'They have waited ____ two hours.', 'since', 'for', 'for', ''),
  (20, 193, 8, 'Mina has played the piano ____ she was six.', 'since', 'for', 'since', ''),
  (20, 193, 9, 'I have had this bike ____ a long time.', 'for', 'since', 'for', ''),
  (20, 193, 10, 'He has worked here ____ 2020.', 'for', 'since', 'since', '');

-- Record 203 (topic 21): it as the subject in place of a to-infinitive: It is ... to ...
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (21, 203, 1, '____ is fun to play soccer.', 'It', 'This', 'It', ''),
  (21, 203, 2, 'It is hard ____ English.', 'learn', 'to learn', 'to learn', ''),
  (21, 203, 3, '____ is important to eat breakfast.', 'That', 'It', 'It', ''),
  (21, 203, 4, 'It is easy ____ this book.', 'to read', 'reads', 'to read', ''),
  (21, 203, 5, 'It is not safe ____ alone at night.', 'walked', 'to walk', 'to walk', ''),
  (21, 203, 6, 'Is ____ difficult to ride a bike?', 'it', 'that', 'it', ''),
  (21, 203, 7, 'It is good ____ early.', 'get up', 'to get up', 'to get up', ''),
  (21, 203, 8, '____ was exciting to see the show.', 'It', 'There', 'It', ''),
  (21, 203, 9, 'It is dangerous ____ in this river.', 'swims', 'to swim', 'to swim', ''),
  (21, 203, 10, 'It is my dream ____ a doctor.', 'to become', 'become', 'to become', '');

-- Record 216 (topic 22): a gerund after a preposition: for helping, at swimming, without saying.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (22, 216, 1, 'Thank you for ____ me.', 'help', 'helping', 'helping', ''),
  (22, 216, 2, 'I''m good at ____.', 'swimming', 'swim', 'swimming', ''),
  (22, 216, 3, 'She is interested in ____ books.', 'read', 'reading', 'reading', ''),
  (22, 216, 4, 'How about ____ a movie?', 'watching', 'watch', 'watching', ''),
  (22, 216, 5, 'He left without ____ goodbye.', 'to say', 'saying', 'saying', ''),
  (22, 216, 6, 'I''m afraid of ____ alone.', 'being', 'be', 'being', ''),
  (22, 216, 7, 'Wash your hands before ____.', 'eat', 'eating', 'eating', ''),
  (22, 216, 8, 'We talked about ____ a trip.', 'planning', 'to plan', 'planning', ''),
  (22, 216, 9, 'I''m tired of ____ for the bus.', 'wait', 'waiting', 'waiting', ''),
  (22, 216, 10, 'She is proud of ____ first prize.', 'winning', 'win', 'winning', '');

-- Record 225 (topic 22): It is + adjective + for or of + a person + to ...: of after kind, nice, rude.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (22, 225, 1, 'It is kind ____ you to help me.', 'for', 'of', 'of', ''),
  (22, 225, 2, 'It is hard ____ me to get up early.', 'for', 'of', 'for', ''),
  (22, 225, 3, 'It was nice ____ him to say that.', 'of', 'for', 'of', ''),
  (22, 225, 4, 'It is easy ____ her to swim.', 'of', 'for', 'for', ''),
  (22, 225, 5, 'It was foolish ____ me to believe him.', 'for', 'of', 'of', ''),
  (22, 225, 6, 'It is important ____ us to exercise.', 'for', 'of', 'for', ''),
  (22, 225, 7, 'It was rude ____ them to leave early.', 'of', 'for', 'of', ''),
  (22, 225, 8, 'It is difficult ____ children to wait.', 'of', 'for', 'for', ''),
  (22, 225, 9, 'It was smart ____ you to ask.', 'for', 'of', 'of', ''),
  (22, 225, 10, 'It is dangerous ____ kids to swim here.', 'for', 'of', 'for', '');

-- Record 231 (topic 23): which noun the relative pronoun stands for, the antecedent.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (23, 231, 1, 'I like the cake that my mom made. (선행사는?)', 'the cake', 'my mom', 'the cake', ''),
  (23, 231, 2, 'The boy who is running is my brother. (선행사는?)', 'my brother', 'The boy', 'The boy', ''),
  (23, 231, 3, 'This is the book which Tom gave me. (선행사는?)', 'the book', 'Tom', 'the book', ''),
  (23, 231, 4, 'I have a friend who lives in Jeju. (선행사는?)', 'Jeju', 'a friend', 'a friend', ''),
  (23, 231, 5, 'The dog that is barking is Max. (선행사는?)', 'The dog', 'Max', 'The dog', ''),
  (23, 231, 6, 'She is the teacher who helped me. (선행사는?)', 'She', 'the teacher', 'the teacher', ''),
  (23, 231, 7, 'Look at the house which has a red roof. (선행사는?)', 'the house', 'a red roof', 'the house', ''),
  (23, 231, 8, 'The movie that we saw was sad. (선행사는?)', 'we', 'The movie', 'The movie', ''),
  (23, 231, 9, 'I met a girl whose dad is a pilot. (선행사는?)', 'a girl', 'a pilot', 'a girl', ''),
  (23, 231, 10, 'He lost the watch that his uncle gave him. (선행사는?)', 'his uncle', 'the watch', 'the watch', '');

-- Record 236 (topic 23): an object relative pronoun may be left out, a subject relative pronoun may not.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (23, 236, 1, 'This is the bag ____ yesterday.', 'I bought', 'bought', 'I bought', ''),
  (23, 236, 2, 'The girl ____ next to me is Mina.', 'sits', 'who sits', 'who sits', ''),
  (23, 236, 3, 'The man ____ was very kind.', 'I met', 'met', 'I met', ''),
  (23, 236, 4, 'I know a boy ____ French.', 'speaks', 'who speaks', 'who speaks', ''),
  (23, 236, 5, 'The pizza ____ was delicious.', 'we ate', 'ate', 'we ate', ''),
  (23, 236, 6, 'The bus ____ to the zoo is late.', 'goes', 'that goes', 'that goes', ''),
  (23, 236, 7, 'Is this the song ____?', 'you like', 'like', 'you like', ''),
  (23, 236, 8, 'The house ____ is very old.', 'live in', 'we live in', 'we live in', ''),
  (23, 236, 9, 'I have a cat ____ white fur.', 'that has', 'has', 'that has', ''),
  (23, 236, 10, 'The book ____ me was fun.', 'Tom gave', 'gave', 'Tom gave', '');
