-- The items of the button-choice quizzes: q1 is the sentence, a1 the answer as its button is
-- captioned, a2 empty. The record decides the buttons: 110-111 the numbers 1 to 5 (here the
-- sentence pattern), 137-140 is / are / do / does, 153-160 and / or / but, every other
-- record the articles, where a1 is a, an or the, or Blank for a sentence that takes none.
-- The word buttons are matched exactly, so a1 is in small letters even at the start of a
-- sentence.

-- Record 5 (topic 1): a before a consonant sound, an before a vowel sound (an hour, a
-- university); no article before a name or my.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (1, 5, 1, 'This is ____ apple.', 'an', ''),
  (1, 5, 2, 'It is ____ old car.', 'an', ''),
  (1, 5, 3, 'She is ____ honest girl.', 'an', ''),
  (1, 5, 4, 'There is ____ egg in the basket.', 'an', ''),
  (1, 5, 5, 'He is ____ university student.', 'a', ''),
  (1, 5, 6, 'We waited for ____ hour.', 'an', ''),
  (1, 5, 7, 'My father is ____ pilot.', 'a', ''),
  (1, 5, 8, 'Do you have ____ eraser? I need one.', 'an', ''),
  (1, 5, 9, 'This is ____ my pencil.', 'Blank', ''),
  (1, 5, 10, 'My brother''s name is ____ Minho.', 'Blank', '');

-- Record 23 (topic 2): a, an, the or no article: the sun, play the piano, a second mention,
-- the highest, once a week, an English teacher, no article before sports, meals and by subway.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (2, 23, 1, '____ sun rises in the east.', 'the', ''),
  (2, 23, 2, 'My sister plays ____ piano very well.', 'the', ''),
  (2, 23, 3, 'I have a dog. ____ dog is white.', 'the', ''),
  (2, 23, 4, 'I go to the pool once ____ week.', 'a', ''),
  (2, 23, 5, 'He is ____ English teacher.', 'an', ''),
  (2, 23, 6, 'Let''s play ____ baseball after school.', 'Blank', ''),
  (2, 23, 7, 'We have ____ dinner at seven.', 'Blank', ''),
  (2, 23, 8, 'There is ____ cat on the roof.', 'a', ''),
  (2, 23, 9, 'She goes to work by ____ subway.', 'Blank', ''),
  (2, 23, 10, 'Mt. Everest is ____ highest mountain in the world.', 'the', '');

-- Record 110 (topic 13): which of the five sentence patterns a simple sentence has.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (13, 110, 1, 'Birds fly.', '1', ''),
  (13, 110, 2, 'She is a nurse.', '2', ''),
  (13, 110, 3, 'I like apples.', '3', ''),
  (13, 110, 4, 'My mom made me a cake.', '4', ''),
  (13, 110, 5, 'They call him Tom.', '5', ''),
  (13, 110, 6, 'The baby is sleeping.', '1', ''),
  (13, 110, 7, 'You look tired.', '2', ''),
  (13, 110, 8, 'He plays soccer every day.', '3', ''),
  (13, 110, 9, 'She gave me a pen.', '4', ''),
  (13, 110, 10, 'The news made me happy.', '5', '');

-- Record 111 (topic 13): the sentence patterns again, with a phrase of place, sense verbs,
-- give ... to (the third pattern) and an adjective as the object complement.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (13, 111, 1, 'The sun rises in the east.', '1', ''),
  (13, 111, 2, 'This soup tastes good.', '2', ''),
  (13, 111, 3, 'He became a doctor.', '2', ''),
  (13, 111, 4, 'She bought a new bag.', '3', ''),
  (13, 111, 5, 'He gave a book to me.', '3', ''),
  (13, 111, 6, 'He showed us his pictures.', '4', ''),
  (13, 111, 7, 'Mr. Kim teaches us English.', '4', ''),
  (13, 111, 8, 'I found the book easy.', '5', ''),
  (13, 111, 9, 'She keeps her room clean.', '5', ''),
  (13, 111, 10, 'My grandparents live in Jeonju.', '1', '');

-- Record 137 (topic 16): be with a noun or adjective, do / does with a general verb, in
-- yes-no questions and negatives.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (16, 137, 1, '____ you a student?', 'are', ''),
  (16, 137, 2, '____ you like music?', 'do', ''),
  (16, 137, 3, 'She ____ my best friend.', 'is', ''),
  (16, 137, 4, '____ he live near here?', 'does', ''),
  (16, 137, 5, 'The boys ____ in the gym.', 'are', ''),
  (16, 137, 6, 'I ____ not know his name.', 'do', ''),
  (16, 137, 7, '____ it your bag?', 'is', ''),
  (16, 137, 8, 'My dad ____ not drink coffee.', 'does', ''),
  (16, 137, 9, 'We ____ very hungry now.', 'are', ''),
  (16, 137, 10, '____ they play baseball?', 'do', '');

-- Record 138 (topic 16): is, are, do and does after the question words what, where, how,
-- who, why, when and what time.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (16, 138, 1, 'What ____ your name?', 'is', ''),
  (16, 138, 2, 'What ____ you want for lunch?', 'do', ''),
  (16, 138, 3, 'Where ____ your parents?', 'are', ''),
  (16, 138, 4, 'Where ____ your sister work?', 'does', ''),
  (16, 138, 5, 'How ____ you today?', 'are', ''),
  (16, 138, 6, 'How ____ you feel now?', 'do', ''),
  (16, 138, 7, 'Who ____ that girl?', 'is', ''),
  (16, 138, 8, 'What time ____ the class start?', 'does', ''),
  (16, 138, 9, 'Why ____ you so sad?', 'are', ''),
  (16, 138, 10, 'When ____ your brother get up?', 'does', '');

-- Record 139 (topic 16): is / are with the -ing form for now, do / does with the base form
-- for habits.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (16, 139, 1, '____ she playing the piano now?', 'is', ''),
  (16, 139, 2, '____ she play the piano?', 'does', ''),
  (16, 139, 3, 'What ____ you doing?', 'are', ''),
  (16, 139, 4, 'What ____ you do after school?', 'do', ''),
  (16, 139, 5, 'The children ____ swimming in the river.', 'are', ''),
  (16, 139, 6, 'He ____ not watching TV now.', 'is', ''),
  (16, 139, 7, 'She ____ not watch TV on weekdays.', 'does', ''),
  (16, 139, 8, '____ your friends coming to the party?', 'are', ''),
  (16, 139, 9, '____ your friends like the game?', 'do', ''),
  (16, 139, 10, 'Where ____ Tom going?', 'is', '');

-- Record 140 (topic 16): there is / there are, short answers, and everyone and glasses as
-- subjects.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (16, 140, 1, 'There ____ three cats in the garden.', 'are', ''),
  (16, 140, 2, 'There ____ a big tree near my house.', 'is', ''),
  (16, 140, 3, '____ Jisu and Mina sisters?', 'are', ''),
  (16, 140, 4, '____ your mother cook well?', 'does', ''),
  (16, 140, 5, 'Is this your pen? - Yes, it ____.', 'is', ''),
  (16, 140, 6, 'Do you have a bike? - Yes, I ____.', 'do', ''),
  (16, 140, 7, 'Does he like cats? - No, he ____ not.', 'does', ''),
  (16, 140, 8, 'Are they your friends? - Yes, they ____.', 'are', ''),
  (16, 140, 9, 'Everyone ____ here today.', 'is', ''),
  (16, 140, 10, 'My glasses ____ on the table.', 'are', '');

-- Record 153 (topic 18): and, or and but joining words and phrases, with both ... and,
-- either ... or and not only ... but also.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 153, 1, 'I like apples ____ bananas.', 'and', ''),
  (18, 153, 2, 'Which do you want, milk ____ juice?', 'or', ''),
  (18, 153, 3, 'Tom ____ Jerry are good friends.', 'and', ''),
  (18, 153, 4, 'Is the baby a boy ____ a girl?', 'or', ''),
  (18, 153, 5, 'She is not only smart ____ also kind.', 'but', ''),
  (18, 153, 6, 'We bought eggs, milk, ____ bread.', 'and', ''),
  (18, 153, 7, 'Sorry, ____ I can''t go with you.', 'but', ''),
  (18, 153, 8, 'Do you go to school by bus ____ on foot?', 'or', ''),
  (18, 153, 9, 'Both Minsu ____ Jiho like soccer.', 'and', ''),
  (18, 153, 10, 'You can have either tea ____ coffee.', 'or', '');

-- Record 156 (topic 18): and, or and but joining two actions or two sentences.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 156, 1, 'I called him, ____ he didn''t answer.', 'but', ''),
  (18, 156, 2, 'I went to the market ____ bought some fruit.', 'and', ''),
  (18, 156, 3, 'I wanted to go out, ____ it was raining.', 'but', ''),
  (18, 156, 4, 'Do you want to stay home ____ go out?', 'or', ''),
  (18, 156, 5, 'He was tired, ____ he kept working.', 'but', ''),
  (18, 156, 6, 'She washed the dishes ____ cleaned the kitchen.', 'and', ''),
  (18, 156, 7, 'Is he at school ____ at home?', 'or', ''),
  (18, 156, 8, 'I like summer, ____ I don''t like the heat.', 'but', ''),
  (18, 156, 9, 'Come here ____ sit down.', 'and', ''),
  (18, 156, 10, 'Should I call her ____ send a text?', 'or', '');

-- Record 157 (topic 18): or in questions that offer a choice, and and but in statements.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 157, 1, 'Which is bigger, the sun ____ the earth?', 'or', ''),
  (18, 157, 2, 'Is this pen yours ____ mine?', 'or', ''),
  (18, 157, 3, 'Which do you like better, cats ____ dogs?', 'or', ''),
  (18, 157, 4, 'I have a brother ____ a sister.', 'and', ''),
  (18, 157, 5, 'He is short, ____ he is a great basketball player.', 'but', ''),
  (18, 157, 6, 'We sang ____ danced at the party.', 'and', ''),
  (18, 157, 7, 'Is it Monday ____ Tuesday today?', 'or', ''),
  (18, 157, 8, 'She is kind, ____ everyone likes her.', 'and', ''),
  (18, 157, 9, 'He is very old, ____ he is still healthy.', 'but', ''),
  (18, 157, 10, 'Tom ____ I are in the same class.', 'and', '');

-- Record 158 (topic 18): but for what goes against the first part, and for what follows,
-- or for a choice.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 158, 1, 'I studied hard, ____ I failed the test.', 'but', ''),
  (18, 158, 2, 'It was sunny, ____ we went on a picnic.', 'and', ''),
  (18, 158, 3, 'You can walk ____ take a taxi.', 'or', ''),
  (18, 158, 4, 'She was sick, ____ she went to school.', 'but', ''),
  (18, 158, 5, 'Open your books ____ read page ten.', 'and', ''),
  (18, 158, 6, 'Is your birthday in May ____ in June?', 'or', ''),
  (18, 158, 7, 'I looked for my key, ____ I couldn''t find it.', 'but', ''),
  (18, 158, 8, 'He came home ____ took a shower.', 'and', ''),
  (18, 158, 9, 'Do you want to go by train ____ by bus?', 'or', ''),
  (18, 158, 10, 'This phone is old, ____ it still works well.', 'but', '');

-- Record 159 (topic 18): a command followed by and (then) or by or (otherwise).
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 159, 1, 'Hurry up, ____ you will be late.', 'or', ''),
  (18, 159, 2, 'Study hard, ____ you will pass the test.', 'and', ''),
  (18, 159, 3, 'Get up now, ____ you will miss the bus.', 'or', ''),
  (18, 159, 4, 'Turn left, ____ you will see the bank.', 'and', ''),
  (18, 159, 5, 'Be careful, ____ you will get hurt.', 'or', ''),
  (18, 159, 6, 'Take this medicine, ____ you will feel better.', 'and', ''),
  (18, 159, 7, 'Wear a coat, ____ you will catch a cold.', 'or', ''),
  (18, 159, 8, 'Practice every day, ____ you will play well.', 'and', ''),
  (18, 159, 9, 'Don''t be late, ____ the teacher will be angry.', 'or', ''),
  (18, 159, 10, 'I''m sorry, ____ I can''t help you now.', 'but', '');

-- Record 160 (topic 18): both ... and, either ... or, not only ... but also, between ... and
-- and set phrases.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 160, 1, 'Both Jisu ____ her sister are tall.', 'and', ''),
  (18, 160, 2, 'Either you ____ I have to go.', 'or', ''),
  (18, 160, 3, 'He is not only smart ____ also funny.', 'but', ''),
  (18, 160, 4, 'The store is between the bank ____ the school.', 'and', ''),
  (18, 160, 5, 'I will finish it sooner ____ later.', 'or', ''),
  (18, 160, 6, 'She speaks not only English ____ also French.', 'but', ''),
  (18, 160, 7, 'You can choose either red ____ blue.', 'or', ''),
  (18, 160, 8, 'Both my father ____ my mother are teachers.', 'and', ''),
  (18, 160, 9, 'Slow ____ steady wins the race.', 'and', ''),
  (18, 160, 10, 'I''ll be back in two ____ three days.', 'or', '');
