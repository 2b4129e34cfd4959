-- The items of the correction quizzes: q1 is a sentence of 2 to 14 words, single blanks between
-- them, with exactly one wrong word, which the learner picks and corrects in one word. a1 is
-- the right word; a2 is empty. Records 18 and 19 are judged on a2, the right word, and keep the
-- wrong word in a1; records 250 and 251 accept a1 or a2, a2 empty where there is no second
-- right word.

-- Record 13 (topic 1): a plural noun written with the wrong ending: -es after x and sh, -ies
-- after a consonant + y, -ves, and the irregular plurals.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (1, 13, 1, 'I have three boxs in my room.', 'boxes', ''),
  (1, 13, 2, 'There are many babys in the hospital.', 'babies', ''),
  (1, 13, 3, 'The leafs are turning red.', 'leaves', ''),
  (1, 13, 4, 'Two womans are waiting for the bus.', 'women', ''),
  (1, 13, 5, 'He bought five tomatos at the market.', 'tomatoes', ''),
  (1, 13, 6, 'My foots are cold.', 'feet', ''),
  (1, 13, 7, 'We saw many deers in the forest.', 'deer', ''),
  (1, 13, 8, 'The childs are playing outside.', 'children', ''),
  (1, 13, 9, 'She washed the dishs after dinner.', 'dishes', ''),
  (1, 13, 10, 'There are two knifes on the table.', 'knives', '');

-- Record 18 (topic 1): an uncountable noun given a plural -s (or a plural verb). a1 is the
-- wrong word as the sentence has it, a2 the right one, which is what the page judges.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (1, 18, 1, 'I need some informations about the trip.', 'informations', 'information'),
  (1, 18, 2, 'She gave me some good advices.', 'advices', 'advice'),
  (1, 18, 3, 'We have a lot of homeworks today.', 'homeworks', 'homework'),
  (1, 18, 4, 'We need more moneys for the trip.', 'moneys', 'money'),
  (1, 18, 5, 'I drink two glasses of milks every day.', 'milks', 'milk'),
  (1, 18, 6, 'Put some waters in the pot.', 'waters', 'water'),
  (1, 18, 7, 'He has a lot of luggages.', 'luggages', 'luggage'),
  (1, 18, 8, 'The news are very good.', 'are', 'is'),
  (1, 18, 9, 'We had a lot of funs at the party.', 'funs', 'fun'),
  (1, 18, 10, 'She likes to listen to musics.', 'musics', 'music');

-- Record 19 (topic 1): quantity words: many and few with countable nouns, much and little with
-- uncountable ones, and the unit words of a glass of, a piece of. a1 is the wrong word, a2 the
-- right one, which is what the page judges.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (1, 19, 1, 'There are much books on the shelf.', 'much', 'many'),
  (1, 19, 2, 'How many money do you have?', 'many', 'much'),
  (1, 19, 3, 'She drinks two cup of coffee every day.', 'cup', 'cups'),
  (1, 19, 4, 'I ate a piece of cakes.', 'cakes', 'cake'),
  (1, 19, 5, 'There is a few milk in the glass.', 'few', 'little'),
  (1, 19, 6, 'I have a little friends in this town.', 'little', 'few'),
  (1, 19, 7, 'Can I have a glass of waters?', 'waters', 'water'),
  (1, 19, 8, 'How much eggs do we need?', 'much', 'many'),
  (1, 19, 9, 'We bought three loafs of bread.', 'loafs', 'loaves'),
  (1, 19, 10, 'He gave me two piece of paper.', 'piece', 'pieces');

-- Record 46 (topic 5): am, are and is after the subject, in statements and in questions.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (5, 46, 1, 'I is a middle school student.', 'am', ''),
  (5, 46, 2, 'They is my classmates.', 'are', ''),
  (5, 46, 3, 'She are very kind.', 'is', ''),
  (5, 46, 4, 'My brother and I is good friends.', 'are', ''),
  (5, 46, 5, 'Are he your teacher?', 'Is', ''),
  (5, 46, 6, 'The books is on the table.', 'are', ''),
  (5, 46, 7, 'It am a beautiful day.', 'is', ''),
  (5, 46, 8, 'We is not hungry now.', 'are', ''),
  (5, 46, 9, 'Am you from Canada?', 'Are', ''),
  (5, 46, 10, 'My cat are under the bed.', 'is', '');

-- Record 71 (topic 9): an adjective where an adverb belongs (good / well, quick / quickly),
-- and hard / hardly, late / lately.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (9, 71, 1, 'She speaks English very good.', 'well', ''),
  (9, 71, 2, 'He runs very quick.', 'quickly', ''),
  (9, 71, 3, 'Please talk quiet in the library.', 'quietly', ''),
  (9, 71, 4, 'The baby is sleeping peaceful.', 'peacefully', ''),
  (9, 71, 5, 'I can solve this problem easy.', 'easily', ''),
  (9, 71, 6, 'He drives very careful.', 'carefully', ''),
  (9, 71, 7, 'The turtle moves very slow.', 'slowly', ''),
  (9, 71, 8, 'She sang the song beautiful.', 'beautifully', ''),
  (9, 71, 9, 'He worked hardly all day.', 'hard', ''),
  (9, 71, 10, 'I got up lately this morning.', 'late', '');

-- Record 96 (topic 12): prepositions of time and place: at, on, in; for and during; on foot;
-- afraid of.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (12, 96, 1, 'I was born on May.', 'in', ''),
  (12, 96, 2, 'We have lunch in noon.', 'at', ''),
  (12, 96, 3, 'The party is in Saturday.', 'on', ''),
  (12, 96, 4, 'He lives at Seoul.', 'in', ''),
  (12, 96, 5, 'There is a picture in the wall.', 'on', ''),
  (12, 96, 6, 'I stayed there during three days.', 'for', ''),
  (12, 96, 7, 'She goes to school at foot.', 'on', ''),
  (12, 96, 8, 'The train leaves in seven o''clock.', 'at', ''),
  (12, 96, 9, 'Let''s meet on the morning.', 'in', ''),
  (12, 96, 10, 'She is afraid at dogs.', 'of', '');

-- Record 108 (topic 13): sentence patterns: an adjective after look, smell, taste, feel, sound
-- and after the object of make and keep; to or for in the pattern give something to someone.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (13, 108, 1, 'This soup tastes well.', 'good', ''),
  (13, 108, 2, 'You look happily today.', 'happy', ''),
  (13, 108, 3, 'The flower smells sweetly.', 'sweet', ''),
  (13, 108, 4, 'She made a cake to me.', 'for', ''),
  (13, 108, 5, 'He gave a present for his mom.', 'to', ''),
  (13, 108, 6, 'The news made me sadly.', 'sad', ''),
  (13, 108, 7, 'This blanket feels softly.', 'soft', ''),
  (13, 108, 8, 'Please keep the room cleanly.', 'clean', ''),
  (13, 108, 9, 'I bought a new bag to my sister.', 'for', ''),
  (13, 108, 10, 'That sounds greatly.', 'great', '');

-- Record 163 (topic 18): the conjunction that fits the meaning: and, but, or, so, because,
-- when, if and that.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 163, 1, 'I like apples but bananas.', 'and', ''),
  (18, 163, 2, 'He is poor, and he is always happy.', 'but', ''),
  (18, 163, 3, 'Which do you like, summer and winter?', 'or', ''),
  (18, 163, 4, 'I stayed home but I was sick.', 'because', ''),
  (18, 163, 5, 'Because it rains tomorrow, we will stay home.', 'If', ''),
  (18, 163, 6, 'If I was young, I lived in Busan.', 'When', ''),
  (18, 163, 7, 'I think if he is honest.', 'that', ''),
  (18, 163, 8, 'Hurry up, and you will miss the bus.', 'or', ''),
  (18, 163, 9, 'She was tired, because she went to bed early.', 'so', ''),
  (18, 163, 10, 'I was watching TV because the phone rang.', 'when', '');

-- Record 174 (topic 19): will and be going to with the base form, and the be of be going to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (19, 174, 1, 'I will visiting my aunt tomorrow.', 'visit', ''),
  (19, 174, 2, 'She will goes to the library.', 'go', ''),
  (19, 174, 3, 'It will rained tomorrow.', 'rain', ''),
  (19, 174, 4, 'We are going to playing soccer after school.', 'play', ''),
  (19, 174, 5, 'He is going to buys a new phone.', 'buy', ''),
  (19, 174, 6, 'I am going to studied tonight.', 'study', ''),
  (19, 174, 7, 'Will you helps me tomorrow?', 'help', ''),
  (19, 174, 8, 'She are going to visit Jeju next week.', 'is', ''),
  (19, 174, 9, 'Minsu will is fifteen next year.', 'be', ''),
  (19, 174, 10, 'We will met him next Friday.', 'meet', '');

-- Record 189 (topic 20): the past tense: irregular forms, a doubled last letter, -ied after a
-- consonant + y, and a present form where the past belongs.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (20, 189, 1, 'I goed to the park yesterday.', 'went', ''),
  (20, 189, 2, 'She buyed a new dress last week.', 'bought', ''),
  (20, 189, 3, 'We eated pizza last night.', 'ate', ''),
  (20, 189, 4, 'He stoped the car suddenly.', 'stopped', ''),
  (20, 189, 5, 'The baby cryed all night.', 'cried', ''),
  (20, 189, 6, 'I see a good movie yesterday.', 'saw', ''),
  (20, 189, 7, 'They plaied soccer after school.', 'played', ''),
  (20, 189, 8, 'Minsu writed a letter to me.', 'wrote', ''),
  (20, 189, 9, 'She comes home late last night.', 'came', ''),
  (20, 189, 10, 'We swimmed in the sea last summer.', 'swam', '');

-- Record 197 (topic 20): the present perfect: have or has with the past participle, ever,
-- never, just, for and since.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (20, 197, 1, 'I have finish my homework.', 'finished', ''),
  (20, 197, 2, 'She have lived here for five years.', 'has', ''),
  (20, 197, 3, 'Have you ever went to Busan?', 'been', ''),
  (20, 197, 4, 'I have known him since five years.', 'for', ''),
  (20, 197, 5, 'They have lived in Seoul for last year.', 'since', ''),
  (20, 197, 6, 'We has already eaten lunch.', 'have', ''),
  (20, 197, 7, 'Has she ever saw a panda?', 'seen', ''),
  (20, 197, 8, 'I have never eat Mexican food.', 'eaten', ''),
  (20, 197, 9, 'He has just arrive home.', 'arrived', ''),
  (20, 197, 10, 'How long have you study English?', 'studied', '');

-- Record 220 (topic 22): the form of the object: -ing after enjoy, finish, mind, give up, stop
-- and avoid; the base form after to.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 220, 1, 'I enjoy play soccer with my friends.', 'playing', ''),
  (22, 220, 2, 'He gave up smoke last year.', 'smoking', ''),
  (22, 220, 3, 'She hopes to seeing you soon.', 'see', ''),
  (22, 220, 4, 'I finished write the report.', 'writing', ''),
  (22, 220, 5, 'We decided to taking a taxi.', 'take', ''),
  (22, 220, 6, 'Do you mind open the window?', 'opening', ''),
  (22, 220, 7, 'He promised to calling me.', 'call', ''),
  (22, 220, 8, 'I stopped eat snacks at night.', 'eating', ''),
  (22, 220, 9, 'They plan to visiting Jeju this summer.', 'visit', ''),
  (22, 220, 10, 'I want to learning Japanese.', 'learn', '');

-- Record 250 (topic 23): who after a person, which after a thing or an animal; that is right
-- after either, so a1 and a2 both count.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (23, 250, 1, 'I have a friend which lives in Busan.', 'who', 'that'),
  (23, 250, 2, 'This is the dog who bit me.', 'which', 'that'),
  (23, 250, 3, 'The girl which is dancing is my sister.', 'who', 'that'),
  (23, 250, 4, 'I like the book who you gave me.', 'which', 'that'),
  (23, 250, 5, 'The man which lives next door is kind.', 'who', 'that'),
  (23, 250, 6, 'This is the house who Jack built.', 'which', 'that'),
  (23, 250, 7, 'Do you know the boy which is standing there?', 'who', 'that'),
  (23, 250, 8, 'I found the key who I lost.', 'which', 'that'),
  (23, 250, 9, 'He has a cat who has blue eyes.', 'which', 'that'),
  (23, 250, 10, 'The students which passed the test were happy.', 'who', 'that');

-- Record 251 (topic 23): whose, what, and the verb of a relative clause agreeing with the noun
-- before it; a2 holds a second right word where there is one and is empty elsewhere.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (23, 251, 1, 'I know a boy who father is a pilot.', 'whose', ''),
  (23, 251, 2, 'This is that I wanted.', 'what', ''),
  (23, 251, 3, 'The girl who live next door is Mina.', 'lives', ''),
  (23, 251, 4, 'I have a friend whose sister are a singer.', 'is', ''),
  (23, 251, 5, 'That I need is your help.', 'What', ''),
  (23, 251, 6, 'He is the man who help me yesterday.', 'helped', ''),
  (23, 251, 7, 'Look at the house which roof is red.', 'whose', ''),
  (23, 251, 8, 'The books which is on the desk are mine.', 'are', ''),
  (23, 251, 9, 'Tell me that you saw.', 'what', ''),
  (23, 251, 10, 'I like people which are kind.', 'who', 'that');
