-- The matching quizzes (frmQuiz11, frmQuiz12): each row's question (q1) and its answer (a1);
-- the page shows every row's answer as an option, so a record's answers are all different.
-- On frmQuiz12 the teacher's line shows a1 and a2, the whole sentence.

-- frmQuiz11: a short question column beside the slots and the options.

-- Record 7 (topic 1): irregular plurals.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (1, 7, 1, 'child', 'children', ''),
  (1, 7, 2, 'man', 'men', ''),
  (1, 7, 3, 'woman', 'women', ''),
  (1, 7, 4, 'foot', 'feet', ''),
  (1, 7, 5, 'tooth', 'teeth', ''),
  (1, 7, 6, 'mouse', 'mice', ''),
  (1, 7, 7, 'ox', 'oxen', ''),
  (1, 7, 8, 'goose', 'geese', '');

-- Record 29 (topic 3): each subject pronoun with its object form.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (3, 29, 1, 'I', 'me', ''),
  (3, 29, 2, 'you', 'you', ''),
  (3, 29, 3, 'he', 'him', ''),
  (3, 29, 4, 'she', 'her', ''),
  (3, 29, 5, 'it', 'it', ''),
  (3, 29, 6, 'we', 'us', ''),
  (3, 29, 7, 'they', 'them', ''),
  (3, 29, 8, 'who', 'whom', '');

-- Record 56 (topic 7): cardinal numbers and their ordinals.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (7, 56, 1, 'one', 'first', ''),
  (7, 56, 2, 'two', 'second', ''),
  (7, 56, 3, 'three', 'third', ''),
  (7, 56, 4, 'five', 'fifth', ''),
  (7, 56, 5, 'eight', 'eighth', ''),
  (7, 56, 6, 'nine', 'ninth', ''),
  (7, 56, 7, 'twelve', 'twelfth', ''),
  (7, 56, 8, 'twenty', 'twentieth', '');

-- Record 81 (topic 11): questions with a question word and their answers.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (11, 81, 1, 'Who is she?', 'My sister.', ''),
  (11, 81, 2, 'Where is he?', 'In the park.', ''),
  (11, 81, 3, 'What is this?', 'It''s a pen.', ''),
  (11, 81, 4, 'How are you?', 'I''m fine.', ''),
  (11, 81, 5, 'How old is he?', 'He''s ten.', ''),
  (11, 81, 6, 'Whose bag is it?', 'It''s mine.', ''),
  (11, 81, 7, 'When is lunch?', 'At noon.', ''),
  (11, 81, 8, 'What time is it?', 'It''s six.', '');

-- Record 176 (topic 19): words and expressions of the future.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (19, 176, 1, '~할 것이다', 'will', ''),
  (19, 176, 2, '~하지 않을 것이다', 'won''t', ''),
  (19, 176, 3, '~할 예정이다', 'be going to', ''),
  (19, 176, 4, '막 ~하려는 참이다', 'be about to', ''),
  (19, 176, 5, '내일', 'tomorrow', ''),
  (19, 176, 6, '다음 주', 'next week', ''),
  (19, 176, 7, '곧', 'soon', ''),
  (19, 176, 8, '나중에', 'later', '');

-- Record 211 (topic 21): what the to-infinitive does in each sentence.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (21, 211, 1, 'To swim is fun.', '주어', ''),
  (21, 211, 2, 'I want to sleep.', '목적어', ''),
  (21, 211, 3, 'My dream is to fly.', '보어', ''),
  (21, 211, 4, 'It''s time to go.', '명사 수식', ''),
  (21, 211, 5, 'He came to help.', '목적', ''),
  (21, 211, 6, 'Glad to meet you.', '감정의 원인', ''),
  (21, 211, 7, 'He lived to be 90.', '결과', ''),
  (21, 211, 8, 'It''s easy to use.', '형용사 수식', '');

-- Record 240 (topic 23): a relative clause and the person or thing it defines: who for a
-- person, which for a thing.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (23, 240, 1, 'who flies planes', 'a pilot', ''),
  (23, 240, 2, 'who bakes bread', 'a baker', ''),
  (23, 240, 3, 'who grows food', 'a farmer', ''),
  (23, 240, 4, 'who writes books', 'a writer', ''),
  (23, 240, 5, 'which tells time', 'a clock', ''),
  (23, 240, 6, 'which opens locks', 'a key', ''),
  (23, 240, 7, 'which gives milk', 'a cow', ''),
  (23, 240, 8, 'which lends books', 'a library', '');

-- frmQuiz12: a sentence with a blank, its answer, and the whole sentence for the teacher.

-- Record 8 (topic 1): singular or plural, by the words around the blank.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (1, 8, 1, 'Three ______ are playing outside. (child)', 'children', 'Three children are playing outside.'),
  (1, 8, 2, 'She has two ______. (cat)', 'cats', 'She has two cats.'),
  (1, 8, 3, 'There is one ______ on the desk. (book)', 'book', 'There is one book on the desk.'),
  (1, 8, 4, 'We need some ______ for the salad. (tomato)', 'tomatoes', 'We need some tomatoes for the salad.'),
  (1, 8, 5, 'The ______ are falling from the trees. (leaf)', 'leaves', 'The leaves are falling from the trees.'),
  (1, 8, 6, 'A ______ is hiding under the bed. (mouse)', 'mouse', 'A mouse is hiding under the bed.'),
  (1, 8, 7, 'Brush your ______ every day. (tooth)', 'teeth', 'Brush your teeth every day.'),
  (1, 8, 8, 'Please wash the ______. (dish)', 'dishes', 'Please wash the dishes.');

-- Record 44 (topic 5): questions with be; the short answer and the Korean tell the subject.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (5, 44, 1, '______ a doctor? - Yes, he is. (그는 의사니?)', 'Is he', 'Is he a doctor? - Yes, he is.'),
  (5, 44, 2, '______ hungry? - No, I''m not. (너 배고프니?)', 'Are you', 'Are you hungry? - No, I''m not.'),
  (5, 44, 3, '______ at home? - Yes, they are. (그들은 집에 있니?)', 'Are they', 'Are they at home? - Yes, they are.'),
  (5, 44, 4, '______ late? - No, you aren''t. (내가 늦었니?)', 'Am I', 'Am I late? - No, you aren''t.'),
  (5, 44, 5, '______ your cat? - Yes, it is. (그게 네 고양이니?)', 'Is it', 'Is it your cat? - Yes, it is.'),
  (5, 44, 6, '______ Japanese? - No, she isn''t. (그녀는 일본인이니?)', 'Is she', 'Is she Japanese? - No, she isn''t.'),
  (5, 44, 7, '______ friends? - Yes, we are. (우리는 친구니?)', 'Are we', 'Are we friends? - Yes, we are.'),
  (5, 44, 8, '______ a bank here? - Yes, there is. (은행이 있니?)', 'Is there', 'Is there a bank here? - Yes, there is.');

-- Record 70 (topic 9): adverbs from adjectives, with -ly and without.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (9, 70, 1, 'She sings ______. (beautiful)', 'beautifully', 'She sings beautifully.'),
  (9, 70, 2, 'Please drive ______. (careful)', 'carefully', 'Please drive carefully.'),
  (9, 70, 3, 'The baby is sleeping ______. (quiet)', 'quietly', 'The baby is sleeping quietly.'),
  (9, 70, 4, 'He solved the problem ______. (easy)', 'easily', 'He solved the problem easily.'),
  (9, 70, 5, 'The turtle moves ______. (slow)', 'slowly', 'The turtle moves slowly.'),
  (9, 70, 6, 'They lived ______ ever after. (happy)', 'happily', 'They lived happily ever after.'),
  (9, 70, 7, 'He plays the piano ______. (good)', 'well', 'He plays the piano well.'),
  (9, 70, 8, 'She runs very ______. (fast)', 'fast', 'She runs very fast.');

-- Record 92 (topic 12): at with clock times, noon and night; on with days; in with months,
-- years and seasons.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (12, 92, 1, 'School starts ______. (8시 30분에)', 'at 8:30', 'School starts at 8:30.'),
  (12, 92, 2, 'We don''t go to school ______. (일요일에)', 'on Sunday', 'We don''t go to school on Sunday.'),
  (12, 92, 3, 'My birthday is ______. (5월에)', 'in May', 'My birthday is in May.'),
  (12, 92, 4, 'I have a test ______. (금요일에)', 'on Friday', 'I have a test on Friday.'),
  (12, 92, 5, 'Owls hunt ______. (밤에)', 'at night', 'Owls hunt at night.'),
  (12, 92, 6, 'I was born ______. (2012년에)', 'in 2012', 'I was born in 2012.'),
  (12, 92, 7, 'Let''s have lunch ______. (정오에)', 'at noon', 'Let''s have lunch at noon.'),
  (12, 92, 8, 'It snows a lot ______. (겨울에)', 'in winter', 'It snows a lot in winter.');

-- Record 106 (topic 13): give, send, show, teach and lend move the person after to; make,
-- cook, buy and find after for.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (13, 106, 1, 'She sent a letter ______. (나에게)', 'to me', 'She sent a letter to me.'),
  (13, 106, 2, 'Dad made a kite ______. (나에게)', 'for me', 'Dad made a kite for me.'),
  (13, 106, 3, 'I showed my photos ______. (그녀에게)', 'to her', 'I showed my photos to her.'),
  (13, 106, 4, 'He cooked dinner ______. (그녀에게)', 'for her', 'He cooked dinner for her.'),
  (13, 106, 5, 'Mr. Kim teaches math ______. (우리에게)', 'to us', 'Mr. Kim teaches math to us.'),
  (13, 106, 6, 'Mom bought a cake ______. (우리에게)', 'for us', 'Mom bought a cake for us.'),
  (13, 106, 7, 'I lent my bike ______. (그에게)', 'to him', 'I lent my bike to him.'),
  (13, 106, 8, 'She found a seat ______. (그에게)', 'for him', 'She found a seat for him.');

-- Record 165 (topic 18): verbs and adjectives followed by a that-clause.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (18, 165, 1, 'I ______ that you are right. (생각한다)', 'think', 'I think that you are right.'),
  (18, 165, 2, 'We ______ that he will come. (바란다)', 'hope', 'We hope that he will come.'),
  (18, 165, 3, 'Everyone ______ that the earth is round. (안다)', 'knows', 'Everyone knows that the earth is round.'),
  (18, 165, 4, 'She ______ that she was sick. (말했다)', 'said', 'She said that she was sick.'),
  (18, 165, 5, 'I ______ that he moved to Busan. (들었다)', 'heard', 'I heard that he moved to Busan.'),
  (18, 165, 6, 'Do you ______ that we met here? (기억하다)', 'remember', 'Do you remember that we met here?'),
  (18, 165, 7, 'They ______ that the story is true. (믿는다)', 'believe', 'They believe that the story is true.'),
  (18, 165, 8, 'I''m ______ that you passed the test. (기쁜)', 'glad', 'I''m glad that you passed the test.');

-- Record 219 (topic 22): the verb decides between -ing and to + verb as its object.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 219, 1, 'I enjoy ______ in the sea. (수영하기)', 'swimming', 'I enjoy swimming in the sea.'),
  (22, 219, 2, 'I want ______ in the sea. (수영하기)', 'to swim', 'I want to swim in the sea.'),
  (22, 219, 3, 'He finished ______ the book. (읽기)', 'reading', 'He finished reading the book.'),
  (22, 219, 4, 'She decided ______ the book again. (읽기)', 'to read', 'She decided to read the book again.'),
  (22, 219, 5, 'Would you mind ______ the window? (열기)', 'opening', 'Would you mind opening the window?'),
  (22, 219, 6, 'We hope ______ you again. (만나기)', 'to see', 'We hope to see you again.'),
  (22, 219, 7, 'They gave up ______ the old car. (고치기)', 'fixing', 'They gave up fixing the old car.'),
  (22, 219, 8, 'I plan ______ Jeju next month. (방문하기)', 'to visit', 'I plan to visit Jeju next month.');

-- Record 253 (topic 24): where after a place, when after a time, why after a reason, and how
-- in place of the way (never both); the Korean tells which clause completes the sentence.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (24, 253, 1, 'This is the town ______. (내가 사는)', 'where I live', 'This is the town where I live.'),
  (24, 253, 2, 'That''s the pool ______. (내가 수영하는)', 'where I swim', 'That''s the pool where I swim.'),
  (24, 253, 3, 'I remember the day ______. (우리가 만난)', 'when we met', 'I remember the day when we met.'),
  (24, 253, 4, 'Sunday is the day ______. (내가 쉬는)', 'when I rest', 'Sunday is the day when I rest.'),
  (24, 253, 5, 'Tell me the reason ______. (그가 떠난)', 'why he left', 'Tell me the reason why he left.'),
  (24, 253, 6, 'I know the reason ______. (그녀가 우는)', 'why she cries', 'I know the reason why she cries.'),
  (24, 253, 7, 'Show me ______. (그것이 작동하는 방법)', 'how it works', 'Show me how it works.'),
  (24, 253, 8, 'This is ______. (내가 요리하는 방법)', 'how I cook', 'This is how I cook.');
