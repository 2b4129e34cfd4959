-- The items of the multiple-choice quizzes: q1 is the question, q2 to q5 the choices (q4 and q5
-- empty where an item has fewer), a1 the right choice as it is shown. On records 245 to 248 a2
-- holds a second right choice (that for who or which); elsewhere it is empty.

-- Record 2 (topic 1): the right plural form after a number or a plural word.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (1, 2, 1, 'There are three ____ on the shelf.', 'boxs', 'boxes', 'boxies', 'box', 'boxes', ''),
  (1, 2, 2, 'Seoul and Busan are big ____.', 'citys', 'cityes', 'cities', 'city', 'cities', ''),
  (1, 2, 3, 'The ____ are falling from the trees.', 'leaves', 'leafs', 'leave', 'leafes', 'leaves', ''),
  (1, 2, 4, 'Many ____ are playing in the park.', 'childs', 'childrens', 'child', 'children', 'children', ''),
  (1, 2, 5, 'I brush my ____ after every meal.', 'tooths', 'teeth', 'teeths', 'tooth', 'teeth', ''),
  (1, 2, 6, 'Mom bought five ____ at the market.', 'potatos', 'potatoies', 'potatoes', 'potato', 'potatoes', ''),
  (1, 2, 7, 'Two ____ are talking at the door.', 'women', 'womans', 'womens', 'woman', 'women', ''),
  (1, 2, 8, 'The farmer has twenty ____.', 'sheeps', 'sheepes', 'sheepies', 'sheep', 'sheep', ''),
  (1, 2, 9, 'Please wash these ____.', 'dishs', 'dishes', 'dishies', 'dish', 'dishes', ''),
  (1, 2, 10, 'The two ____ are sleeping in their beds.', 'babys', 'babyes', 'baby', 'babies', 'babies', '');

-- Record 17 (topic 1): counting uncountable nouns with a glass of, a piece of, two cups of.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (1, 17, 1, 'I drink a ____ of milk every morning.', 'piece', 'glass', 'loaf', 'sheet', 'glass', ''),
  (1, 17, 2, 'Can I have two ____ of coffee?', 'cup', 'cups', 'pieces', 'loafs', 'cups', ''),
  (1, 17, 3, 'She wrote her name on a ____ of paper.', 'piece', 'glass', 'bowl', 'bottle', 'piece', ''),
  (1, 17, 4, 'We need three ____ of bread.', 'loafs', 'loaf', 'glasses', 'loaves', 'loaves', ''),
  (1, 17, 5, 'He ate a ____ of rice for lunch.', 'glass', 'sheet', 'bowl', 'piece', 'bowl', ''),
  (1, 17, 6, 'Please give me two ____ of cake.', 'piece', 'pieces', 'glass', 'bottle', 'pieces', ''),
  (1, 17, 7, 'I bought a ____ of juice at the store.', 'bottle', 'piece', 'loaf', 'sheet', 'bottle', ''),
  (1, 17, 8, 'My mom drinks three ____ of tea a day.', 'cup', 'cupes', 'pieces', 'cups', 'cups', ''),
  (1, 17, 9, 'There are ____ of water in the fridge.', 'two bottle', 'two bottles', 'two waters', 'a bottles', 'two bottles', ''),
  (1, 17, 10, 'My teacher gave me a piece of ____.', 'advices', 'an advice', 'advice', 'the advices', 'advice', '');

-- Record 25 (topic 2): the, a or no article: instruments, sports, meals, one of a kind,
-- a second mention, by bus, once a week and superlatives.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (2, 25, 1, 'Minsu goes to school ____.', 'by a bus', 'by the bus', 'by bus', 'by buses', 'by bus', ''),
  (2, 25, 2, 'My sister can play ____ well.', 'the violin', 'a violin', 'violin', 'violins', 'the violin', ''),
  (2, 25, 3, 'Let''s play ____ after school.', 'a soccer', 'soccer', 'the soccer', 'soccers', 'soccer', ''),
  (2, 25, 4, '____ goes around the earth.', 'A moon', 'Moon', 'Moons', 'The moon', 'The moon', ''),
  (2, 25, 5, 'I have a dog. ____ is very smart.', 'The dog', 'A dog', 'Dog', 'Dogs', 'The dog', ''),
  (2, 25, 6, 'We have ____ at seven every day.', 'a breakfast', 'the breakfast', 'breakfast', 'breakfasts', 'breakfast', ''),
  (2, 25, 7, 'I visit my grandma once ____.', 'the week', 'a week', 'week', 'an week', 'a week', ''),
  (2, 25, 8, 'Seoul is ____ city in Korea.', 'a largest', 'largest', 'an largest', 'the largest', 'the largest', ''),
  (2, 25, 9, 'My uncle is ____.', 'a actor', 'an actor', 'actor', 'actors', 'an actor', ''),
  (2, 25, 10, 'My favorite subject is ____.', 'math', 'a math', 'the math', 'an math', 'math', '');

-- Record 31 (topic 3): the possessive pronouns mine, yours, his, hers, ours, theirs and Minho's.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (3, 31, 1, 'This pencil is not mine. It''s ____.', 'her', 'she', 'hers', 'herself', 'hers', ''),
  (3, 31, 2, 'Is this your umbrella? - Yes, it''s ____.', 'mine', 'my', 'me', 'I', 'mine', ''),
  (3, 31, 3, 'That car is ours, not ____.', 'their', 'theirs', 'them', 'they', 'theirs', ''),
  (3, 31, 4, 'These shoes are Tom''s. They''re ____.', 'him', 'he', 'he''s', 'his', 'his', ''),
  (3, 31, 5, 'Your bag is red, and ____ is blue.', 'my', 'mine', 'me', 'I', 'mine', ''),
  (3, 31, 6, 'Whose book is this? - It''s ____.', 'your', 'you', 'yours', 'you''re', 'yours', ''),
  (3, 31, 7, 'This house is my parents''. It''s ____.', 'theirs', 'their', 'them', 'they', 'theirs', ''),
  (3, 31, 8, 'The idea was not his. It was ____.', 'our', 'ours', 'us', 'we', 'ours', ''),
  (3, 31, 9, 'Her hair is long, but ____ is short.', 'him', 'he', 'his', 'he''s', 'his', ''),
  (3, 31, 10, 'This is not my cap. It''s ____.', 'Minho', 'Minhos', 'Minhos''', 'Minho''s', 'Minho''s', '');

-- Record 37 (topic 4): that and those for things far away, in those days, and that of /
-- those of in place of a noun already named.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (4, 37, 1, 'Look at ____ bird over there.', 'those', 'that', 'these', 'this', 'that', ''),
  (4, 37, 2, '____ girls over there are my classmates.', 'That', 'This', 'Those', 'These', 'Those', ''),
  (4, 37, 3, 'Is ____ your house over there?', 'that', 'those', 'these', 'this', 'that', ''),
  (4, 37, 4, 'Who is ____ man over there?', 'those', 'these', 'that', 'this', 'that', ''),
  (4, 37, 5, 'Whose are ____ bags over there?', 'that', 'those', 'this', 'these', 'those', ''),
  (4, 37, 6, 'People didn''t have phones in ____ days.', 'those', 'that', 'these', 'this', 'those', ''),
  (4, 37, 7, 'Do you remember ____ day we first met?', 'these', 'those', 'that', 'this', 'that', ''),
  (4, 37, 8, 'Can you see ____ tower over there?', 'that', 'those', 'these', 'this', 'that', ''),
  (4, 37, 9, 'The weather in Busan is warmer than ____ in Seoul.', 'those', 'that', 'this', 'these', 'that', ''),
  (4, 37, 10, 'The ears of a rabbit are longer than ____ of a cat.', 'that', 'this', 'these', 'those', 'those', '');

-- Record 42 (topic 5): am, are or is after I, you, he, she, it and plural subjects.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (5, 42, 1, 'I ____ a middle school student.', 'am', 'are', 'is', '', 'am', ''),
  (5, 42, 2, 'My parents ____ at home now.', 'am', 'are', 'is', '', 'are', ''),
  (5, 42, 3, 'Mina and I ____ good friends.', 'am', 'are', 'is', '', 'are', ''),
  (5, 42, 4, 'The cat ____ under the bed.', 'am', 'are', 'is', '', 'is', ''),
  (5, 42, 5, 'You ____ very kind.', 'am', 'are', 'is', '', 'are', ''),
  (5, 42, 6, 'My name ____ Jisu.', 'am', 'are', 'is', '', 'is', ''),
  (5, 42, 7, 'These apples ____ fresh.', 'am', 'are', 'is', '', 'are', ''),
  (5, 42, 8, 'He ____ my English teacher.', 'am', 'are', 'is', '', 'is', ''),
  (5, 42, 9, 'I ____ not hungry now.', 'am', 'are', 'is', '', 'am', ''),
  (5, 42, 10, 'Everyone in my class ____ happy today.', 'am', 'are', 'is', '', 'is', '');

-- Record 50 (topic 6): the third-person -s and -es forms, y to -ies, and has.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (6, 50, 1, 'She ____ TV every evening.', 'watchs', 'watches', 'watchies', 'watch', 'watches', ''),
  (6, 50, 2, 'My brother ____ to school by bike.', 'gos', 'go', 'goes', 'goies', 'goes', ''),
  (6, 50, 3, 'Jisu ____ English every day.', 'studies', 'studys', 'studyes', 'study', 'studies', ''),
  (6, 50, 4, 'He ____ soccer after school.', 'plaies', 'playes', 'play', 'plays', 'plays', ''),
  (6, 50, 5, 'My aunt ____ two cats.', 'haves', 'has', 'have', 'hass', 'has', ''),
  (6, 50, 6, 'A bird ____ high in the sky.', 'flys', 'flyes', 'flies', 'fly', 'flies', ''),
  (6, 50, 7, 'Mr. Kim ____ science at our school.', 'teaches', 'teachs', 'teach', 'teachies', 'teaches', ''),
  (6, 50, 8, 'Dad ____ the car on Sundays.', 'washs', 'wash', 'washies', 'washes', 'washes', ''),
  (6, 50, 9, 'She ____ her homework after dinner.', 'dos', 'does', 'do', 'doies', 'does', ''),
  (6, 50, 10, 'Tom ____ his bike by himself.', 'fixs', 'fix', 'fixes', 'fixies', 'fixes', '');

-- Record 58 (topic 7): reading dates with ordinal numbers and reading years.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (7, 58, 1, '3월 1일은 삼일절이다. → March ____', 'one', 'first', 'oneth', 'the one', 'first', ''),
  (7, 58, 2, '5월 2일 → May ____', 'two', 'twoth', 'second', 'seconds', 'second', ''),
  (7, 58, 3, '크리스마스는 12월 25일이다. → December ____', 'twenty-fifth', 'twenty-five', 'twenty-fiveth', 'twentieth-five', 'twenty-fifth', ''),
  (7, 58, 4, '7월 4일 → July ____', 'four', 'forth', 'fours', 'fourth', 'fourth', ''),
  (7, 58, 5, '한글날은 10월 9일이다. → October ____', 'nineth', 'ninth', 'nine', 'nineteenth', 'ninth', ''),
  (7, 58, 6, '2월 12일 → February ____', 'twelfth', 'twelveth', 'twelve', 'twentieth', 'twelfth', ''),
  (7, 58, 7, '1988년 → nineteen ____', 'eighty-eighth', 'eight-eight', 'eighty-eight', 'eighteen-eight', 'eighty-eight', ''),
  (7, 58, 8, '2010년 → two thousand ____', 'tenth', 'ten', 'one ten', 'the ten', 'ten', ''),
  (7, 58, 9, '1900년 → nineteen ____', 'hundreds', 'zero zero', 'hundredth', 'hundred', 'hundred', ''),
  (7, 58, 10, '1492년 → ____ ninety-two', 'fourteen', 'forty', 'one four', 'fourteenth', 'fourteen', '');

-- Record 62 (topic 8): a few and few with countable nouns, a little and little with
-- uncountable ones.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (8, 62, 1, 'I have ____ good friends here, so I''m happy.', 'a few', 'a little', 'few', 'little', 'a few', ''),
  (8, 62, 2, 'Add ____ salt to the soup.', 'a few', 'few', 'a little', 'little', 'a little', ''),
  (8, 62, 3, 'He has ____ money, so he can''t buy the bike.', 'a few', 'a little', 'few', 'little', 'little', ''),
  (8, 62, 4, 'Very ____ people know his secret.', 'a few', 'a little', 'few', 'little', 'few', ''),
  (8, 62, 5, 'I''ll be back in ____ minutes.', 'a little', 'a few', 'few', 'little', 'a few', ''),
  (8, 62, 6, 'We had very ____ rain this summer.', 'a few', 'a little', 'few', 'little', 'little', ''),
  (8, 62, 7, 'She bought ____ eggs for the cake.', 'a little', 'little', 'a few', 'few', 'a few', ''),
  (8, 62, 8, 'Can I have ____ sugar in my tea?', 'a few', 'a little', 'few', 'little', 'a little', ''),
  (8, 62, 9, 'I''m lonely because I have ____ friends here.', 'a few', 'a little', 'few', 'little', 'few', ''),
  (8, 62, 10, 'Let''s wait ____ more days.', 'a little', 'a few', 'little', 'few', 'a few', '');

-- Record 68 (topic 9): an adjective before a noun or after be, an adverb with a verb.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (9, 68, 1, 'She sings ____.', 'beautiful', 'beautifully', 'beauty', '', 'beautifully', ''),
  (9, 68, 2, 'He is a ____ driver.', 'careful', 'carefully', 'care', '', 'careful', ''),
  (9, 68, 3, 'Please speak ____. The baby is sleeping.', 'quiet', 'quietly', '', '', 'quietly', ''),
  (9, 68, 4, 'The math test was very ____.', 'easily', 'easy', '', '', 'easy', ''),
  (9, 68, 5, 'Minho runs very ____.', 'fastly', 'fast', '', '', 'fast', ''),
  (9, 68, 6, 'I got up ____ this morning.', 'early', 'earlily', '', '', 'early', ''),
  (9, 68, 7, 'They worked ____ all day.', 'hardly', 'hard', '', '', 'hard', ''),
  (9, 68, 8, 'She solved the problem ____.', 'easy', 'easily', 'ease', '', 'easily', ''),
  (9, 68, 9, 'It is raining ____ outside.', 'heavy', 'heavily', '', '', 'heavily', ''),
  (9, 68, 10, 'He plays the piano very ____.', 'well', 'good', '', '', 'well', '');

-- Record 75 (topic 10): the simple present for habits and facts, the present progressive
-- for now, Look! and Listen!.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (10, 75, 1, 'Look! The baby ____.', 'sleeps', 'is sleeping', 'sleep', 'are sleeping', 'is sleeping', ''),
  (10, 75, 2, 'I ____ to school every day.', 'walk', 'am walking', 'walks', 'is walking', 'walk', ''),
  (10, 75, 3, 'Dad ____ the dishes now.', 'washes', 'wash', 'is washing', 'are washing', 'is washing', ''),
  (10, 75, 4, 'She usually ____ breakfast at seven.', 'is eating', 'eats', 'eat', 'are eating', 'eats', ''),
  (10, 75, 5, 'Listen! Someone ____ at the door.', 'knocks', 'knock', 'are knocking', 'is knocking', 'is knocking', ''),
  (10, 75, 6, 'We ____ soccer every Saturday.', 'play', 'are playing', 'plays', 'is playing', 'play', ''),
  (10, 75, 7, 'Be quiet! The students ____ a test.', 'take', 'are taking', 'takes', 'is taking', 'are taking', ''),
  (10, 75, 8, 'I ____ this song. It''s great.', 'am liking', 'like', 'likes', 'is liking', 'like', ''),
  (10, 75, 9, 'He ____ a book in his room right now.', 'reads', 'read', 'is reading', 'are reading', 'is reading', ''),
  (10, 75, 10, 'Water ____ at 100°C.', 'boils', 'is boiling', 'boil', 'are boiling', 'boils', '');

-- Record 80 (topic 11): the question word that fits the answer given after the dash.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (11, 80, 1, '____ is your birthday? - It''s May 5th.', 'Where', 'When', 'Who', 'Why', 'When', ''),
  (11, 80, 2, '____ do you live? - I live in Daegu.', 'Where', 'When', 'Who', 'Why', 'Where', ''),
  (11, 80, 3, '____ is that man? - He is my uncle.', 'What', 'Where', 'Who', 'When', 'Who', ''),
  (11, 80, 4, '____ are you late? - Because I missed the bus.', 'How', 'When', 'Who', 'Why', 'Why', ''),
  (11, 80, 5, '____ do you go to school? - By bus.', 'Why', 'How', 'When', 'Where', 'How', ''),
  (11, 80, 6, '____ is your favorite color? - It''s blue.', 'What', 'Who', 'Where', 'How', 'What', ''),
  (11, 80, 7, '____ bag is this? - It''s Minsu''s.', 'Who', 'Whose', 'Where', 'How', 'Whose', ''),
  (11, 80, 8, '____ do you like, tea or coffee? - Tea.', 'Who', 'Where', 'Which', 'How', 'Which', ''),
  (11, 80, 9, '____ did you meet at the park? - I met Jina.', 'Where', 'When', 'How', 'Who', 'Who', ''),
  (11, 80, 10, '____ time is it now? - It''s 3:30.', 'Which', 'What', 'Who', 'How', 'What', '');

-- Record 84 (topic 11): review of the question words: who, what, when, where, why, which,
-- whose, how, how many, how much, how old, how often, how tall and what time.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (11, 84, 1, '____ apples do you want? - Five, please.', 'How much', 'How many', 'How old', 'What', 'How many', ''),
  (11, 84, 2, '____ is this shirt? - It''s 20 dollars.', 'How much', 'How many', 'Which', 'Who', 'How much', ''),
  (11, 84, 3, '____ is your sister? - She is twelve.', 'How tall', 'How many', 'How old', 'Where', 'How old', ''),
  (11, 84, 4, '____ do you play tennis? - Twice a week.', 'How long', 'What time', 'Where', 'How often', 'How often', ''),
  (11, 84, 5, '____ is your father? - He is 180 cm tall.', 'How tall', 'How old', 'How much', 'Who', 'How tall', ''),
  (11, 84, 6, '____ does the movie start? - At 7:30.', 'How long', 'What time', 'Where', 'Whose', 'What time', ''),
  (11, 84, 7, '____ pencil is this? - It''s mine.', 'Who', 'Where', 'Whose', 'How', 'Whose', ''),
  (11, 84, 8, '____ is bigger, the sun or the moon? - The sun.', 'Which', 'Who', 'Where', 'When', 'Which', ''),
  (11, 84, 9, '____ are you crying? - Because I lost my dog.', 'How', 'Why', 'What', 'Where', 'Why', ''),
  (11, 84, 10, '____ did you put my book? - On your desk.', 'When', 'Why', 'Where', 'Who', 'Where', '');

-- Record 87 (topic 11): exclamations: What a / What an / What with a noun, How with an
-- adjective or adverb alone.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (11, 87, 1, '____ beautiful day it is!', 'What', 'What a', 'What an', 'How', 'What a', ''),
  (11, 87, 2, '____ kind you are!', 'What', 'What a', 'What an', 'How', 'How', ''),
  (11, 87, 3, '____ old house it is!', 'What', 'What a', 'What an', 'How', 'What an', ''),
  (11, 87, 4, '____ cute puppies they are!', 'What', 'What a', 'What an', 'How', 'What', ''),
  (11, 87, 5, '____ fast the boy runs!', 'What', 'What a', 'What an', 'How', 'How', ''),
  (11, 87, 6, '____ delicious this pizza is!', 'What', 'What a', 'What an', 'How', 'How', ''),
  (11, 87, 7, '____ tall tree it is!', 'What', 'What a', 'What an', 'How', 'What a', ''),
  (11, 87, 8, '____ great news it is!', 'What', 'What a', 'What an', 'How', 'What', ''),
  (11, 87, 9, '____ exciting game it was!', 'What', 'What a', 'What an', 'How', 'What an', ''),
  (11, 87, 10, '____ well she sings!', 'What', 'What a', 'What an', 'How', 'How', '');

-- Record 91 (topic 12): prepositions of place: in, on, under, at, behind, next to, between
-- and in front of.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (12, 91, 1, 'The cat is ____ the table. (탁자 아래에)', 'on', 'in', 'under', 'behind', 'under', ''),
  (12, 91, 2, 'My phone is ____ my bag. (가방 안에)', 'in', 'on', 'under', 'next to', 'in', ''),
  (12, 91, 3, 'There is a picture ____ the wall. (벽에)', 'in', 'on', 'under', 'between', 'on', ''),
  (12, 91, 4, 'The bank is ____ the school and the park. (사이에)', 'next to', 'behind', 'in front of', 'between', 'between', ''),
  (12, 91, 5, 'Tom is sitting ____ me. (내 옆에)', 'between', 'next to', 'under', 'in front of', 'next to', ''),
  (12, 91, 6, 'The bus stop is ____ the store. (가게 앞에)', 'behind', 'between', 'in front of', 'on', 'in front of', ''),
  (12, 91, 7, 'The ball is ____ the door. (문 뒤에)', 'behind', 'in front of', 'on', 'between', 'behind', ''),
  (12, 91, 8, 'Let''s meet ____ the bus stop.', 'on', 'at', 'in', 'between', 'at', ''),
  (12, 91, 9, 'The lamp is ____ the desk. (책상 위에)', 'in', 'under', 'behind', 'on', 'on', ''),
  (12, 91, 10, 'He lives ____ Seoul.', 'in', 'on', 'at', 'under', 'in', '');

-- Record 101 (topic 13): an adjective as the complement after be, look, become, taste and
-- turn; an adverb with a verb that needs no complement.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (13, 101, 1, 'She smiled ____ at me.', 'happy', 'happily', 'happiness', '', 'happily', ''),
  (13, 101, 2, 'You look ____ today.', 'tired', 'tiredly', 'tiredness', '', 'tired', ''),
  (13, 101, 3, 'The leaves turned ____ in the fall.', 'redly', 'red', 'redness', '', 'red', ''),
  (13, 101, 4, 'She became ____ after the news.', 'sad', 'sadly', 'sadness', '', 'sad', ''),
  (13, 101, 5, 'The baby slept ____ all night.', 'peaceful', 'peace', 'peacefully', '', 'peacefully', ''),
  (13, 101, 6, 'This soup tastes ____.', 'well', 'good', 'goodness', '', 'good', ''),
  (13, 101, 7, 'The story sounds ____.', 'strange', 'strangely', 'strangeness', '', 'strange', ''),
  (13, 101, 8, 'The girl danced ____ on the stage.', 'beautiful', 'beauty', 'beautifully', '', 'beautifully', ''),
  (13, 101, 9, 'It is getting ____ outside.', 'darkly', 'dark', 'darkness', '', 'dark', ''),
  (13, 101, 10, 'This milk smells ____.', 'bad', 'badly', 'badness', '', 'bad', '');

-- Record 114 (topic 14): as + the plain form + as, and not as ... as.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (14, 114, 1, 'My bag is as ____ as yours.', 'heavier', 'heavy', 'heaviest', 'more heavy', 'heavy', ''),
  (14, 114, 2, 'She runs as ____ as her brother.', 'fast', 'faster', 'fastest', 'more fast', 'fast', ''),
  (14, 114, 3, 'This book is not as ____ as that one.', 'more interesting', 'most interesting', 'interesting', 'interested', 'interesting', ''),
  (14, 114, 4, 'I am not as ____ as my sister.', 'older', 'oldest', 'elder', 'old', 'old', ''),
  (14, 114, 5, 'He can swim as ____ as a fish.', 'good', 'well', 'better', 'best', 'well', ''),
  (14, 114, 6, 'Your room is as ____ as mine.', 'big', 'bigger', 'biggest', 'more big', 'big', ''),
  (14, 114, 7, 'Please come as ____ as possible.', 'sooner', 'soonest', 'soon', 'more soon', 'soon', ''),
  (14, 114, 8, 'Jisu is ____ tall as Mina.', 'than', 'more', 'most', 'as', 'as', ''),
  (14, 114, 9, 'This car is not as ____ as that car.', 'expensive', 'more expensive', 'most expensive', 'expensiver', 'expensive', ''),
  (14, 114, 10, 'He eats as ____ as his dad.', 'more', 'much', 'most', 'many', 'much', '');

-- Record 120 (topic 14): the + superlative: -est, most, and best, worst.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (14, 120, 1, 'This is the ____ building in our city.', 'taller', 'tallest', 'tall', 'most tall', 'tallest', ''),
  (14, 120, 2, 'Summer is the ____ season of the year.', 'hotest', 'hotter', 'hottest', 'most hot', 'hottest', ''),
  (14, 120, 3, 'This is the ____ book of the three.', 'most interesting', 'more interesting', 'interestingest', 'interesting', 'most interesting', ''),
  (14, 120, 4, 'He is the ____ player on our team.', 'better', 'good', 'most good', 'best', 'best', ''),
  (14, 120, 5, 'Today is the ____ day of my life.', 'happier', 'happiest', 'happyest', 'happy', 'happiest', ''),
  (14, 120, 6, 'The cheetah is the ____ animal on land.', 'fastest', 'faster', 'fast', 'most fast', 'fastest', ''),
  (14, 120, 7, 'Which is the ____ river in Korea?', 'longer', 'long', 'longest', 'most long', 'longest', ''),
  (14, 120, 8, 'It was the ____ movie of the year. I hated it.', 'worse', 'worst', 'baddest', 'most bad', 'worst', ''),
  (14, 120, 9, 'She is the ____ singer in my class.', 'more famous', 'famousest', 'famous', 'most famous', 'most famous', ''),
  (14, 120, 10, 'January is the ____ month of the year.', 'coldest', 'colder', 'cold', 'most cold', 'coldest', '');

-- Record 127 (topic 15): the meanings of can, may, must, must not, can't and don't have to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (15, 127, 1, 'I can swim very well. (can)', '~해야 한다', '~할 수 있다', '~해도 된다', '~일지도 모른다', '~할 수 있다', ''),
  (15, 127, 2, 'You may use my phone. (may)', '~해도 된다', '~해야 한다', '~임에 틀림없다', '~할 필요가 없다', '~해도 된다', ''),
  (15, 127, 3, 'You must be quiet in the library. (must)', '~해도 된다', '~일지도 모른다', '~해야 한다', '~할 수 있다', '~해야 한다', ''),
  (15, 127, 4, 'It may rain this afternoon. (may)', '~해도 된다', '~해야 한다', '~할 수 있다', '~일지도 모른다', '~일지도 모른다', ''),
  (15, 127, 5, 'She must be tired after the long trip. (must)', '~임에 틀림없다', '~해야 한다', '~해도 된다', '~할 수 있다', '~임에 틀림없다', ''),
  (15, 127, 6, 'You must not run in the hall. (must not)', '~할 필요가 없다', '~하면 안 된다', '~할 수 없다', '~해야 한다', '~하면 안 된다', ''),
  (15, 127, 7, 'You don''t have to hurry. (don''t have to)', '~하면 안 된다', '~할 수 없다', '~할 필요가 없다', '~해도 된다', '~할 필요가 없다', ''),
  (15, 127, 8, 'He can''t be hungry. He just ate. (can''t)', '~할 수 없다', '~하면 안 된다', '~해야 한다', '~일 리가 없다', '~일 리가 없다', ''),
  (15, 127, 9, 'Can you help me with this box? (Can)', '~해 줄 수 있니?', '~해야 하니?', '~일지도 모르니?', '~해도 되니?', '~해 줄 수 있니?', ''),
  (15, 127, 10, 'May I open the window? (May)', '~해 줄 수 있나요?', '~해도 될까요?', '~해야 하나요?', '~일지도 모르나요?', '~해도 될까요?', '');

-- Record 134 (topic 16): do or does in questions and negatives, and as a main verb.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (16, 134, 1, '____ your brother like pizza?', 'Do', 'Does', '', '', 'Does', ''),
  (16, 134, 2, '____ you have a pet?', 'Do', 'Does', '', '', 'Do', ''),
  (16, 134, 3, 'She ____ not eat meat.', 'do', 'does', '', '', 'does', ''),
  (16, 134, 4, 'We ____ not live here.', 'do', 'does', '', '', 'do', ''),
  (16, 134, 5, '____ Tom and Jane play tennis?', 'Do', 'Does', '', '', 'Do', ''),
  (16, 134, 6, 'What ____ your father do?', 'do', 'does', '', '', 'does', ''),
  (16, 134, 7, 'Where ____ your aunt live?', 'do', 'does', '', '', 'does', ''),
  (16, 134, 8, 'My cat ____ not like water.', 'do', 'does', '', '', 'does', ''),
  (16, 134, 9, 'How ____ you go to school?', 'do', 'does', '', '', 'do', ''),
  (16, 134, 10, 'He ____ his homework every evening.', 'do', 'does', 'doing', 'done', 'does', '');

-- Record 147 (topic 17): wasn't and weren't in the negative of the past of be.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (17, 147, 1, 'I ____ at school yesterday. I was sick.', 'weren''t', 'wasn''t', 'didn''t', 'am not', 'wasn''t', ''),
  (17, 147, 2, 'They ____ busy last night.', 'weren''t', 'wasn''t', 'aren''t', 'didn''t', 'weren''t', ''),
  (17, 147, 3, 'We ____ hungry an hour ago.', 'wasn''t', 'didn''t', 'weren''t', 'aren''t', 'weren''t', ''),
  (17, 147, 4, 'She ____ in Busan last week.', 'weren''t', 'isn''t', 'didn''t', 'wasn''t', 'wasn''t', ''),
  (17, 147, 5, 'You ____ late for class this morning.', 'weren''t', 'wasn''t', 'aren''t', 'didn''t', 'weren''t', ''),
  (17, 147, 6, 'My parents ____ at home last Sunday.', 'wasn''t', 'weren''t', 'don''t', 'didn''t', 'weren''t', ''),
  (17, 147, 7, 'It ____ cold yesterday.', 'wasn''t', 'weren''t', 'isn''t', 'didn''t', 'wasn''t', ''),
  (17, 147, 8, 'Tom and I ____ classmates last year.', 'wasn''t', 'aren''t', 'weren''t', 'didn''t', 'weren''t', ''),
  (17, 147, 9, 'There ____ many people at the beach yesterday.', 'wasn''t', 'weren''t', 'aren''t', 'didn''t', 'weren''t', ''),
  (17, 147, 10, 'There ____ any milk in the fridge this morning.', 'weren''t', 'isn''t', 'wasn''t', 'didn''t', 'wasn''t', '');

-- Record 152 (topic 18): what and, but, or and so mean, and and / or after a command.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (18, 152, 1, 'I like cats, but my sister likes dogs. (but)', '그리고', '그러나', '또는', '그래서', '그러나', ''),
  (18, 152, 2, 'Do you want tea or coffee? (or)', '또는', '그러나', '그래서', '그러면', '또는', ''),
  (18, 152, 3, 'I was hungry, so I ate some bread. (so)', '그러나', '또는', '그리고', '그래서', '그래서', ''),
  (18, 152, 4, 'Hurry up, or you will miss the bus. (or)', '또는', '그렇지 않으면', '그래서', '그러면', '그렇지 않으면', ''),
  (18, 152, 5, 'Study hard, and you will pass the test. (and)', '그리고', '그러나', '그러면', '그렇지 않으면', '그러면', ''),
  (18, 152, 6, 'Mina sings, and Jisu plays the piano. (and)', '그리고', '그러면', '또는', '그러나', '그리고', ''),
  (18, 152, 7, 'It was cold, but we went swimming. (but)', '그래서', '그리고', '그러나', '그러면', '그러나', ''),
  (18, 152, 8, 'It was raining, so we stayed home. (so)', '그러나', '그래서', '그렇지 않으면', '또는', '그래서', ''),
  (18, 152, 9, 'Is your bag red or blue? (or)', '그리고', '그렇지 않으면', '그래서', '또는', '또는', ''),
  (18, 152, 10, 'Turn left, and you will see the bank. (and)', '그러면', '그리고', '또는', '그래서', '그러면', '');

-- Record 170 (topic 19): will and won't with the base form, in questions and short answers.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (19, 170, 1, 'It ____ rain tomorrow.', 'is', 'was', 'will', 'does', 'will', ''),
  (19, 170, 2, 'I will ____ you tomorrow.', 'call', 'calls', 'called', 'calling', 'call', ''),
  (19, 170, 3, 'She ____ be fifteen next year.', 'is', 'will', 'was', 'does', 'will', ''),
  (19, 170, 4, 'They won''t ____ to the party.', 'comes', 'came', 'coming', 'come', 'come', ''),
  (19, 170, 5, '____ you help me with my homework?', 'Are', 'Will', 'Does', 'Is', 'Will', ''),
  (19, 170, 6, 'I ____ go out tonight. I''m too tired.', 'won''t', 'will', 'am not', 'isn''t', 'won''t', ''),
  (19, 170, 7, 'We will ____ busy next week.', 'are', 'is', 'be', 'being', 'be', ''),
  (19, 170, 8, 'He will ____ soccer after school.', 'plays', 'played', 'playing', 'play', 'play', ''),
  (19, 170, 9, 'Will she come tomorrow? - Yes, she ____.', 'will', 'does', 'is', 'do', 'will', ''),
  (19, 170, 10, 'Will it be sunny tomorrow? - No, it ____.', 'isn''t', 'won''t', 'doesn''t', 'didn''t', 'won''t', '');

-- Record 181 (topic 20): the past form with yesterday, last and ago: -ed, doubled
-- consonants, y to -ied, and irregular verbs.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (20, 181, 1, 'I ____ a movie last night.', 'watch', 'watched', 'watchs', 'watching', 'watched', ''),
  (20, 181, 2, 'She ____ to the library yesterday.', 'goed', 'goes', 'went', 'go', 'went', ''),
  (20, 181, 3, 'We ____ a big pizza last Friday.', 'ate', 'eated', 'eat', 'eats', 'ate', ''),
  (20, 181, 4, 'He ____ a new bike two days ago.', 'buyed', 'buys', 'buy', 'bought', 'bought', ''),
  (20, 181, 5, 'They ____ soccer after school yesterday.', 'plaied', 'played', 'plays', 'play', 'played', ''),
  (20, 181, 6, 'The baby ____ all night last night.', 'cryed', 'cries', 'cried', 'cry', 'cried', ''),
  (20, 181, 7, 'I ____ my umbrella on the bus yesterday.', 'left', 'leaved', 'leave', 'leaves', 'left', ''),
  (20, 181, 8, 'She ____ a letter to her friend last week.', 'writed', 'wrote', 'writes', 'write', 'wrote', ''),
  (20, 181, 9, 'The rain ____ an hour ago.', 'stoped', 'stops', 'stop', 'stopped', 'stopped', ''),
  (20, 181, 10, 'Mina ____ me a gift last Christmas.', 'gave', 'gived', 'gives', 'give', 'gave', '');

-- Record 190 (topic 20): review of the past tense: was and were, regular and irregular
-- verbs, didn't, questions with Did, short answers and past time words.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (20, 190, 1, 'I ____ TV last night.', 'don''t watch', 'didn''t watch', 'didn''t watched', 'wasn''t watch', 'didn''t watch', ''),
  (20, 190, 2, '____ you go to the park yesterday?', 'Did', 'Do', 'Were', 'Are', 'Did', ''),
  (20, 190, 3, 'She ____ happy yesterday.', 'were', 'is', 'was', 'did', 'was', ''),
  (20, 190, 4, 'We visited Jeju ____.', 'next year', 'last year', 'tomorrow', 'now', 'last year', ''),
  (20, 190, 5, 'He ____ up early this morning.', 'get', 'gets', 'getted', 'got', 'got', ''),
  (20, 190, 6, 'Did she call you? - Yes, she ____.', 'did', 'does', 'was', 'is', 'did', ''),
  (20, 190, 7, 'They ____ at the concert last night.', 'was', 'were', 'are', 'did', 'were', ''),
  (20, 190, 8, 'What did you ____ last weekend?', 'did', 'does', 'do', 'done', 'do', ''),
  (20, 190, 9, 'I ____ my homework two hours ago.', 'finished', 'finish', 'finishs', 'finishing', 'finished', ''),
  (20, 190, 10, 'Where ____ you last Sunday? - At home.', 'was', 'did', 'are', 'were', 'were', '');

-- Record 192 (topic 20): the four uses of the present perfect: experience, continuation,
-- completion and result.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (20, 192, 1, 'I have visited Paris twice.', '경험', '계속', '완료', '결과', '경험', ''),
  (20, 192, 2, 'She has lived here for ten years.', '경험', '계속', '완료', '결과', '계속', ''),
  (20, 192, 3, 'I have just finished my homework.', '경험', '계속', '완료', '결과', '완료', ''),
  (20, 192, 4, 'He has lost his wallet.', '경험', '계속', '완료', '결과', '결과', ''),
  (20, 192, 5, 'Have you ever seen a panda?', '경험', '계속', '완료', '결과', '경험', ''),
  (20, 192, 6, 'We have known each other since 2015.', '경험', '계속', '완료', '결과', '계속', ''),
  (20, 192, 7, 'The train has already left.', '경험', '계속', '완료', '결과', '완료', ''),
  (20, 192, 8, 'She has gone to Canada.', '경험', '계속', '완료', '결과', '결과', ''),
  (20, 192, 9, 'I have never eaten Thai food.', '경험', '계속', '완료', '결과', '경험', ''),
  (20, 192, 10, 'It has rained since last night.', '경험', '계속', '완료', '결과', '계속', '');

-- Record 202 (topic 21): the to-infinitive as subject, object and complement.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (21, 202, 1, 'I want ____ a doctor.', 'be', 'to be', 'being', 'am', 'to be', ''),
  (21, 202, 2, 'She decided ____ abroad.', 'to study', 'study', 'studies', 'studied', 'to study', ''),
  (21, 202, 3, 'My dream is ____ around the world.', 'travel', 'travels', 'to travel', 'traveled', 'to travel', ''),
  (21, 202, 4, '____ English is fun.', 'Learn', 'Learns', 'Learned', 'To learn', 'To learn', ''),
  (21, 202, 5, 'He hopes ____ you again.', 'see', 'to see', 'sees', 'saw', 'to see', ''),
  (21, 202, 6, 'It is important ____ breakfast.', 'to eat', 'eat', 'eats', 'ate', 'to eat', ''),
  (21, 202, 7, 'We plan ____ a picnic this Sunday.', 'have', 'has', 'to have', 'had', 'to have', ''),
  (21, 202, 8, 'Her job is ____ children.', 'teach', 'teaches', 'taught', 'to teach', 'to teach', ''),
  (21, 202, 9, 'They need ____ more water.', 'to drink', 'drink', 'drinks', 'drank', 'to drink', ''),
  (21, 202, 10, 'She learned ____ a bike last year.', 'ride', 'to ride', 'rides', 'rode', 'to ride', '');

-- Record 206 (topic 21): the to-infinitive after a noun or something / anything.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (21, 206, 1, 'I need something ____.', 'drink', 'to drink', 'drinks', 'drank', 'to drink', ''),
  (21, 206, 2, 'She has no friends ____ with.', 'to play', 'play', 'plays', 'played', 'to play', ''),
  (21, 206, 3, 'It''s time ____ to bed.', 'go', 'goes', 'to go', 'went', 'to go', ''),
  (21, 206, 4, 'Give me a chair ____ on.', 'sit', 'sits', 'sat', 'to sit', 'to sit', ''),
  (21, 206, 5, 'He has a lot of work ____.', 'to do', 'do', 'does', 'did', 'to do', ''),
  (21, 206, 6, 'Is there anything ____ in the fridge?', 'eat', 'to eat', 'eats', 'ate', 'to eat', ''),
  (21, 206, 7, 'There are many places ____ in Seoul.', 'visit', 'visits', 'to visit', 'visiting', 'to visit', ''),
  (21, 206, 8, 'I want a book ____ on the train.', 'read', 'reads', 'reading', 'to read', 'to read', ''),
  (21, 206, 9, 'She was the first woman ____ the race.', 'to win', 'win', 'wins', 'won', 'to win', ''),
  (21, 206, 10, 'I need a pen ____ with.', 'write', 'to write', 'writes', 'wrote', 'to write', '');

-- Record 210 (topic 21): the to-infinitive of purpose (to buy, to catch) and of the cause
-- of a feeling (happy to hear, glad to meet).
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (21, 210, 1, 'I went to the store ____ some milk.', 'to buy', 'buy', 'bought', 'buys', 'to buy', ''),
  (21, 210, 2, 'She was happy ____ the news.', 'hear', 'to hear', 'heard', 'hears', 'to hear', ''),
  (21, 210, 3, 'He studies hard ____ the test.', 'pass', 'passes', 'to pass', 'passed', 'to pass', ''),
  (21, 210, 4, 'We were surprised ____ him there.', 'see', 'saw', 'sees', 'to see', 'to see', ''),
  (21, 210, 5, 'Tom got up early ____ the first bus.', 'to catch', 'catch', 'catches', 'caught', 'to catch', ''),
  (21, 210, 6, 'I''m glad ____ you.', 'meet', 'to meet', 'met', 'meets', 'to meet', ''),
  (21, 210, 7, 'She went to Paris ____ art.', 'study', 'studies', 'to study', 'studied', 'to study', ''),
  (21, 210, 8, 'They were sad ____ goodbye.', 'say', 'said', 'says', 'to say', 'to say', ''),
  (21, 210, 9, 'He saved money ____ a new bike.', 'to buy', 'buy', 'bought', 'buys', 'to buy', ''),
  (21, 210, 10, 'I was excited ____ the game.', 'watch', 'to watch', 'watched', 'watches', 'to watch', '');

-- Record 214 (topic 22): the gerund as subject, complement and object of enjoy, finish,
-- give up, mind, keep, avoid and practice.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (22, 214, 1, 'I enjoy ____ to music.', 'to listen', 'listening', 'listen', 'listened', 'listening', ''),
  (22, 214, 2, 'He finished ____ the report.', 'writing', 'to write', 'write', 'wrote', 'writing', ''),
  (22, 214, 3, '____ too much candy is bad for you.', 'Eat', 'Eats', 'Eating', 'Ate', 'Eating', ''),
  (22, 214, 4, 'My hobby is ____ stamps.', 'collect', 'collects', 'collected', 'collecting', 'collecting', ''),
  (22, 214, 5, 'My dad gave up ____.', 'to smoke', 'smoking', 'smoke', 'smoked', 'smoking', ''),
  (22, 214, 6, 'Would you mind ____ the window?', 'opening', 'to open', 'open', 'opened', 'opening', ''),
  (22, 214, 7, 'They kept ____ in the rain.', 'to run', 'run', 'running', 'ran', 'running', ''),
  (22, 214, 8, '____ a diary every day is not easy.', 'Keep', 'Keeps', 'Kept', 'Keeping', 'Keeping', ''),
  (22, 214, 9, 'He avoided ____ her eyes.', 'meeting', 'to meet', 'meet', 'met', 'meeting', ''),
  (22, 214, 10, 'You should practice ____ English every day.', 'to speak', 'speaking', 'speak', 'spoke', 'speaking', '');

-- Record 230 (topic 23): the subject and object relative pronouns who for people and
-- which for things and animals.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (23, 230, 1, 'I have a friend ____ lives in Jeju.', 'which', 'who', 'whose', 'what', 'who', ''),
  (23, 230, 2, 'This is the bike ____ my dad bought me.', 'who', 'whose', 'which', 'what', 'which', ''),
  (23, 230, 3, 'The girl ____ is singing is my sister.', 'who', 'which', 'whose', 'what', 'who', ''),
  (23, 230, 4, 'I like books ____ have many pictures.', 'who', 'which', 'whose', 'what', 'which', ''),
  (23, 230, 5, 'He is the man ____ helped me yesterday.', 'which', 'whose', 'what', 'who', 'who', ''),
  (23, 230, 6, 'Look at the dog ____ is running over there.', 'which', 'who', 'whose', 'what', 'which', ''),
  (23, 230, 7, 'The boy ____ won the race is Minho.', 'which', 'who', 'whose', 'what', 'who', ''),
  (23, 230, 8, 'I found the key ____ I lost yesterday.', 'who', 'whose', 'which', 'what', 'which', ''),
  (23, 230, 9, 'Do you know the woman ____ is talking to Jisu?', 'which', 'whose', 'who', 'what', 'who', ''),
  (23, 230, 10, 'This is the song ____ makes me happy.', 'who', 'which', 'whose', 'what', 'which', '');

-- Record 235 (topic 23): the object relative pronouns whom for people and which for things.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (23, 235, 1, 'The man ____ I met yesterday is a doctor.', 'whom', 'which', 'whose', 'what', 'whom', ''),
  (23, 235, 2, 'This is the movie ____ I saw last week.', 'whom', 'which', 'whose', 'what', 'which', ''),
  (23, 235, 3, 'She is the teacher ____ we all like.', 'which', 'whose', 'whom', 'what', 'whom', ''),
  (23, 235, 4, 'The cake ____ Mom made was delicious.', 'whom', 'whose', 'what', 'which', 'which', ''),
  (23, 235, 5, 'Is this the pen ____ you were looking for?', 'which', 'whom', 'whose', 'what', 'which', ''),
  (23, 235, 6, 'The girl ____ you saw at the park is Mina.', 'which', 'whom', 'whose', 'what', 'whom', ''),
  (23, 235, 7, 'I lost the watch ____ my uncle gave me.', 'whom', 'whose', 'which', 'what', 'which', ''),
  (23, 235, 8, 'He is the singer ____ I like the most.', 'whom', 'which', 'whose', 'what', 'whom', ''),
  (23, 235, 9, 'The boy ____ Tom is talking to is my brother.', 'which', 'whose', 'what', 'whom', 'whom', ''),
  (23, 235, 10, 'These are the pictures ____ I took in Jeju.', 'whom', 'which', 'whose', 'what', 'which', '');

-- Record 244 (topic 23): review of who, which, whose and what, each item with one right
-- relative pronoun.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (23, 244, 1, 'I have a friend ____ father is a pilot.', 'who', 'whose', 'which', 'what', 'whose', ''),
  (23, 244, 2, '____ I need now is some rest.', 'Which', 'Who', 'Whose', 'What', 'What', ''),
  (23, 244, 3, 'This is ____ I wanted to buy.', 'what', 'which', 'who', 'whose', 'what', ''),
  (23, 244, 4, 'The house ____ roof is red is mine.', 'which', 'who', 'whose', 'what', 'whose', ''),
  (23, 244, 5, 'I know a girl ____ can speak three languages.', 'which', 'who', 'whose', 'what', 'who', ''),
  (23, 244, 6, 'The bag ____ is on the desk is mine.', 'who', 'whose', 'which', 'what', 'which', ''),
  (23, 244, 7, 'Show me ____ you have in your hand.', 'which', 'who', 'whose', 'what', 'what', ''),
  (23, 244, 8, 'She has a brother ____ name is Jun.', 'whose', 'who', 'which', 'what', 'whose', ''),
  (23, 244, 9, 'The books ____ I borrowed are interesting.', 'who', 'which', 'whose', 'what', 'which', ''),
  (23, 244, 10, 'He is a doctor ____ helps sick children.', 'which', 'whose', 'who', 'what', 'who', '');

-- Record 245 (topic 23): who or that as the subject of a clause about a person; both are right.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (23, 245, 1, 'I know a boy ____ plays the violin.', 'who', 'which', 'that', 'whose', 'who', 'that'),
  (23, 245, 2, 'The woman ____ lives next door is kind.', 'which', 'who', 'whose', 'that', 'who', 'that'),
  (23, 245, 3, 'She is the student ____ won the prize.', 'that', 'whose', 'who', 'which', 'who', 'that'),
  (23, 245, 4, 'Do you know the girl ____ is wearing a red hat?', 'whose', 'that', 'which', 'who', 'who', 'that'),
  (23, 245, 5, 'People ____ exercise every day are healthy.', 'who', 'whose', 'which', 'that', 'who', 'that'),
  (23, 245, 6, 'He has a sister ____ works at a bank.', 'which', 'that', 'who', 'whose', 'who', 'that'),
  (23, 245, 7, 'The man ____ called you is my uncle.', 'who', 'that', 'whose', 'which', 'who', 'that'),
  (23, 245, 8, 'I met a girl ____ came from Canada.', 'that', 'which', 'whose', 'who', 'who', 'that'),
  (23, 245, 9, 'The children ____ are playing outside are my cousins.', 'whose', 'who', 'that', 'which', 'who', 'that'),
  (23, 245, 10, 'A doctor is a person ____ helps sick people.', 'which', 'whose', 'who', 'that', 'who', 'that');

-- Record 246 (topic 23): who or that as the object of a clause about a person; both are right.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (23, 246, 1, 'The girl ____ I met at the party is Mina.', 'who', 'which', 'that', 'whose', 'who', 'that'),
  (23, 246, 2, 'He is the actor ____ everyone loves.', 'whose', 'who', 'that', 'which', 'who', 'that'),
  (23, 246, 3, 'The teacher ____ we like most is Mr. Kim.', 'that', 'which', 'who', 'whose', 'who', 'that'),
  (23, 246, 4, 'Is she the singer ____ you told me about?', 'which', 'whose', 'that', 'who', 'who', 'that'),
  (23, 246, 5, 'The man ____ I saw at the bank was my uncle.', 'who', 'that', 'which', 'whose', 'who', 'that'),
  (23, 246, 6, 'The friend ____ I invited didn''t come.', 'whose', 'that', 'who', 'which', 'who', 'that'),
  (23, 246, 7, 'She is a doctor ____ many people trust.', 'which', 'who', 'whose', 'that', 'who', 'that'),
  (23, 246, 8, 'The boy ____ Jisu likes is in my class.', 'that', 'whose', 'which', 'who', 'who', 'that'),
  (23, 246, 9, 'The people ____ we met in Jeju were friendly.', 'who', 'whose', 'that', 'which', 'who', 'that'),
  (23, 246, 10, 'My grandma is the person ____ I respect most.', 'which', 'that', 'whose', 'who', 'who', 'that');

-- Record 247 (topic 23): which or that as the subject of a clause about a thing or an
-- animal; both are right.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (23, 247, 1, 'I have a dog ____ has long ears.', 'which', 'who', 'that', 'whose', 'which', 'that'),
  (23, 247, 2, 'This is the bus ____ goes to the airport.', 'who', 'which', 'whose', 'that', 'which', 'that'),
  (23, 247, 3, 'The movie ____ starts at seven is a comedy.', 'that', 'whose', 'which', 'who', 'which', 'that'),
  (23, 247, 4, 'She bought a bag ____ was very expensive.', 'whose', 'that', 'who', 'which', 'which', 'that'),
  (23, 247, 5, 'Look at the house ____ has a red roof.', 'which', 'whose', 'who', 'that', 'which', 'that'),
  (23, 247, 6, 'I like songs ____ make me happy.', 'who', 'that', 'which', 'whose', 'which', 'that'),
  (23, 247, 7, 'The train ____ leaves at nine is fast.', 'which', 'that', 'whose', 'who', 'which', 'that'),
  (23, 247, 8, 'This is a book ____ is about space.', 'that', 'who', 'whose', 'which', 'which', 'that'),
  (23, 247, 9, 'We saw a parrot ____ could talk.', 'whose', 'which', 'that', 'who', 'which', 'that'),
  (23, 247, 10, 'The cake ____ is on the table looks good.', 'who', 'whose', 'which', 'that', 'which', 'that');

-- Record 248 (topic 23): which or that as the object of a clause about a thing; both are right.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, q4, q5, a1, a2) VALUES
  (23, 248, 1, 'This is the book ____ I read last week.', 'which', 'who', 'that', 'what', 'which', 'that'),
  (23, 248, 2, 'The pizza ____ we ordered was cold.', 'what', 'which', 'who', 'that', 'which', 'that'),
  (23, 248, 3, 'I lost the pen ____ my friend gave me.', 'that', 'what', 'which', 'who', 'which', 'that'),
  (23, 248, 4, 'The song ____ she sang was beautiful.', 'who', 'that', 'what', 'which', 'which', 'that'),
  (23, 248, 5, 'Is this the bag ____ you bought yesterday?', 'which', 'what', 'who', 'that', 'which', 'that'),
  (23, 248, 6, 'The shoes ____ I want are too expensive.', 'what', 'that', 'which', 'who', 'which', 'that'),
  (23, 248, 7, 'The picture ____ he painted is on the wall.', 'which', 'that', 'what', 'who', 'which', 'that'),
  (23, 248, 8, 'I like the cookies ____ my mom makes.', 'that', 'who', 'what', 'which', 'which', 'that'),
  (23, 248, 9, 'The game ____ we played was fun.', 'what', 'which', 'that', 'who', 'which', 'that'),
  (23, 248, 10, 'The letter ____ I wrote is on the desk.', 'who', 'what', 'which', 'that', 'which', 'that');
