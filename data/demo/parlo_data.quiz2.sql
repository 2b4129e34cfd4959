-- The typing grids that ask one word for each question (frmQuiz2): q1 is the question as
-- shown, a1 the word the learner types. a2 receives the typed answer in the working table.

-- Record 9 (topic 1): the plural of a noun.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (1, 9, 1, 'bus', 'buses', ''),
  (1, 9, 2, 'dish', 'dishes', ''),
  (1, 9, 3, 'country', 'countries', ''),
  (1, 9, 4, 'wolf', 'wolves', ''),
  (1, 9, 5, 'tomato', 'tomatoes', ''),
  (1, 9, 6, 'child', 'children', ''),
  (1, 9, 7, 'goose', 'geese', ''),
  (1, 9, 8, 'deer', 'deer', '');

-- Record 33 (topic 3): a personal pronoun in the case asked for.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (3, 33, 1, 'he (목적격)', 'him', ''),
  (3, 33, 2, 'she (소유격)', 'her', ''),
  (3, 33, 3, 'we (목적격)', 'us', ''),
  (3, 33, 4, 'they (소유격)', 'their', ''),
  (3, 33, 5, 'it (소유격)', 'its', ''),
  (3, 33, 6, 'I (소유대명사)', 'mine', ''),
  (3, 33, 7, 'they (목적격)', 'them', ''),
  (3, 33, 8, 'you (소유대명사)', 'yours', '');

-- Record 57 (topic 7): the ordinal of a number, in words.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (7, 57, 1, '1', 'first', ''),
  (7, 57, 2, '2', 'second', ''),
  (7, 57, 3, '3', 'third', ''),
  (7, 57, 4, '5', 'fifth', ''),
  (7, 57, 5, '9', 'ninth', ''),
  (7, 57, 6, '12', 'twelfth', ''),
  (7, 57, 7, '20', 'twentieth', ''),
  (7, 57, 8, '21', 'twenty-first', '');

-- Record 74 (topic 10): the -ing form of a verb.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (10, 74, 1, 'run', 'running', ''),
  (10, 74, 2, 'make', 'making', ''),
  (10, 74, 3, 'swim', 'swimming', ''),
  (10, 74, 4, 'lie', 'lying', ''),
  (10, 74, 5, 'study', 'studying', ''),
  (10, 74, 6, 'sit', 'sitting', ''),
  (10, 74, 7, 'write', 'writing', ''),
  (10, 74, 8, 'play', 'playing', '');

-- Record 97 (topic 12): the preposition of time before a word.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (12, 97, 1, '___ Monday', 'on', ''),
  (12, 97, 2, '___ 7 o''clock', 'at', ''),
  (12, 97, 3, '___ July', 'in', ''),
  (12, 97, 4, '___ 2010', 'in', ''),
  (12, 97, 5, '___ night', 'at', ''),
  (12, 97, 6, '___ winter', 'in', ''),
  (12, 97, 7, '___ noon', 'at', ''),
  (12, 97, 8, '___ my birthday', 'on', '');

-- Record 109 (topic 13): the English name of a part of the sentence.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (13, 109, 1, '주어', 'subject', ''),
  (13, 109, 2, '동사', 'verb', ''),
  (13, 109, 3, '목적어', 'object', ''),
  (13, 109, 4, '보어', 'complement', ''),
  (13, 109, 5, '수식어', 'modifier', ''),
  (13, 109, 6, '간접목적어', 'indirect object', ''),
  (13, 109, 7, '직접목적어', 'direct object', ''),
  (13, 109, 8, '목적격 보어', 'object complement', '');

-- Record 175 (topic 19): the short form of will and will not.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (19, 175, 1, 'I will', 'I''ll', ''),
  (19, 175, 2, 'you will', 'you''ll', ''),
  (19, 175, 3, 'he will', 'he''ll', ''),
  (19, 175, 4, 'she will', 'she''ll', ''),
  (19, 175, 5, 'it will', 'it''ll', ''),
  (19, 175, 6, 'we will', 'we''ll', ''),
  (19, 175, 7, 'they will', 'they''ll', ''),
  (19, 175, 8, 'will not', 'won''t', '');

-- Record 186 (topic 20): the past tense of an irregular verb.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (20, 186, 1, 'go', 'went', ''),
  (20, 186, 2, 'come', 'came', ''),
  (20, 186, 3, 'have', 'had', ''),
  (20, 186, 4, 'sleep', 'slept', ''),
  (20, 186, 5, 'think', 'thought', ''),
  (20, 186, 6, 'teach', 'taught', ''),
  (20, 186, 7, 'run', 'ran', ''),
  (20, 186, 8, 'sing', 'sang', '');

-- Record 194 (topic 20): the past participle of an irregular verb.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (20, 194, 1, 'be', 'been', ''),
  (20, 194, 2, 'do', 'done', ''),
  (20, 194, 3, 'know', 'known', ''),
  (20, 194, 4, 'fly', 'flown', ''),
  (20, 194, 5, 'drive', 'driven', ''),
  (20, 194, 6, 'forget', 'forgotten', ''),
  (20, 194, 7, 'choose', 'chosen', ''),
  (20, 194, 8, 'fall', 'fallen', '');

-- Record 215 (topic 22): the gerund after a verb that takes one.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (22, 215, 1, 'enjoy + swim', 'swimming', ''),
  (22, 215, 2, 'stop + smoke', 'smoking', ''),
  (22, 215, 3, 'mind + open', 'opening', ''),
  (22, 215, 4, 'give up + eat', 'eating', ''),
  (22, 215, 5, 'finish + write', 'writing', ''),
  (22, 215, 6, 'avoid + meet', 'meeting', ''),
  (22, 215, 7, 'keep + talk', 'talking', ''),
  (22, 215, 8, 'practice + ski', 'skiing', '');

-- Record 255 (topic 24): the relative word of a meaning.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) VALUES
  (24, 255, 1, '누구든지', 'whoever', ''),
  (24, 255, 2, '무엇이든지', 'whatever', ''),
  (24, 255, 3, '어디든지', 'wherever', ''),
  (24, 255, 4, '언제든지', 'whenever', ''),
  (24, 255, 5, '어느 것이든지', 'whichever', ''),
  (24, 255, 6, '아무리 ~해도', 'however', ''),
  (24, 255, 7, '장소의 관계부사', 'where', ''),
  (24, 255, 8, '시간의 관계부사', 'when', '');
