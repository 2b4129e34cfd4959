-- The typing grids that ask two forms of each word (frmQuiz9): q1 is the question word, a1 and
-- a2 the two forms the learner types. q2 and q3 receive the typed answers in the working table.

-- Record 10 (topic 1): a noun by its meaning, in the singular and the plural.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (1, 10, 1, '칼', '', '', 'knife', 'knives'),
  (1, 10, 2, '아기', '', '', 'baby', 'babies'),
  (1, 10, 3, '생쥐', '', '', 'mouse', 'mice'),
  (1, 10, 4, '발', '', '', 'foot', 'feet'),
  (1, 10, 5, '여자', '', '', 'woman', 'women'),
  (1, 10, 6, '상자', '', '', 'box', 'boxes'),
  (1, 10, 7, '감자', '', '', 'potato', 'potatoes'),
  (1, 10, 8, '도시', '', '', 'city', 'cities');

-- Record 49 (topic 6): a verb by its meaning, in the base form and with -s.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (6, 49, 1, '공부하다', '', '', 'study', 'studies'),
  (6, 49, 2, '가다', '', '', 'go', 'goes'),
  (6, 49, 3, '가지다', '', '', 'have', 'has'),
  (6, 49, 4, '울다', '', '', 'cry', 'cries'),
  (6, 49, 5, '날다', '', '', 'fly', 'flies'),
  (6, 49, 6, '씻다', '', '', 'wash', 'washes'),
  (6, 49, 7, '가르치다', '', '', 'teach', 'teaches'),
  (6, 49, 8, '사다', '', '', 'buy', 'buys');

-- Record 116 (topic 14): an adjective in the comparative and the superlative.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (14, 116, 1, 'big', '', '', 'bigger', 'biggest'),
  (14, 116, 2, 'happy', '', '', 'happier', 'happiest'),
  (14, 116, 3, 'good', '', '', 'better', 'best'),
  (14, 116, 4, 'bad', '', '', 'worse', 'worst'),
  (14, 116, 5, 'many', '', '', 'more', 'most'),
  (14, 116, 6, 'beautiful', '', '', 'more beautiful', 'most beautiful'),
  (14, 116, 7, 'hot', '', '', 'hotter', 'hottest'),
  (14, 116, 8, 'large', '', '', 'larger', 'largest');

-- Record 185 (topic 20): a verb in the past tense and the past participle.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (20, 185, 1, 'see', '', '', 'saw', 'seen'),
  (20, 185, 2, 'eat', '', '', 'ate', 'eaten'),
  (20, 185, 3, 'write', '', '', 'wrote', 'written'),
  (20, 185, 4, 'take', '', '', 'took', 'taken'),
  (20, 185, 5, 'begin', '', '', 'began', 'begun'),
  (20, 185, 6, 'speak', '', '', 'spoke', 'spoken'),
  (20, 185, 7, 'break', '', '', 'broke', 'broken'),
  (20, 185, 8, 'give', '', '', 'gave', 'given');
