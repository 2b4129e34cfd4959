-- The two-choice grid quizzes (frmQuiz): each row shows a word or a Korean cue (q1) and two
-- choices (q2, q3); the learner clicks the right one (a1) in every row.

-- Record 4 (topic 1): plurals of nouns ending in -y. A consonant before y changes y to -ies;
-- a vowel before y only adds -s.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (1, 4, 1, 'baby', 'babys', 'babies', 'babies', ''),
  (1, 4, 2, 'city', 'cities', 'citys', 'cities', ''),
  (1, 4, 3, 'toy', 'toies', 'toys', 'toys', ''),
  (1, 4, 4, 'lady', 'ladies', 'ladys', 'ladies', ''),
  (1, 4, 5, 'key', 'keys', 'keies', 'keys', ''),
  (1, 4, 6, 'country', 'countrys', 'countries', 'countries', ''),
  (1, 4, 7, 'day', 'days', 'daies', 'days', ''),
  (1, 4, 8, 'story', 'storys', 'stories', 'stories', '');

-- Record 24 (topic 2): no article before sports, meals, school subjects, means of transport and
-- places used for their purpose.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (2, 24, 1, '테니스를 치다', 'play tennis', 'play the tennis', 'play tennis', ''),
  (2, 24, 2, '저녁을 먹다', 'have a dinner', 'have dinner', 'have dinner', ''),
  (2, 24, 3, '버스를 타고', 'by the bus', 'by bus', 'by bus', ''),
  (2, 24, 4, '등교하다', 'go to school', 'go to the school', 'go to school', ''),
  (2, 24, 5, '잠자리에 들다', 'go to the bed', 'go to bed', 'go to bed', ''),
  (2, 24, 6, '수학을 좋아하다', 'like math', 'like the math', 'like math', ''),
  (2, 24, 7, '점심 식사 후에', 'after lunch', 'after the lunch', 'after lunch', ''),
  (2, 24, 8, '축구를 하다', 'play the soccer', 'play soccer', 'play soccer', '');

-- Record 38 (topic 4): weather, time, days and dates take the empty subject it, which English
-- never leaves out.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (4, 38, 1, '비가 와요.', 'It''s raining.', 'Is raining.', 'It''s raining.', ''),
  (4, 38, 2, '월요일이에요.', 'Is Monday.', 'It''s Monday.', 'It''s Monday.', ''),
  (4, 38, 3, '세 시예요.', 'It''s three.', 'Is three.', 'It''s three.', ''),
  (4, 38, 4, '오늘은 추워요.', 'Is cold today.', 'It''s cold today.', 'It''s cold today.', ''),
  (4, 38, 5, '밖이 어두워요.', 'It''s dark out.', 'Is dark out.', 'It''s dark out.', ''),
  (4, 38, 6, '눈이 와요.', 'Is snowing.', 'It''s snowing.', 'It''s snowing.', ''),
  (4, 38, 7, '5월 5일이에요.', 'It''s May 5.', 'Is May 5.', 'It''s May 5.', ''),
  (4, 38, 8, '바람이 불어요.', 'Is windy.', 'It''s windy.', 'It''s windy.', '');

-- Record 93 (topic 12): for with a length of time, during with the event or period it passes in.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (12, 93, 1, 'two hours', 'for', 'during', 'for', ''),
  (12, 93, 2, 'the summer', 'for', 'during', 'during', ''),
  (12, 93, 3, 'the movie', 'for', 'during', 'during', ''),
  (12, 93, 4, 'three days', 'for', 'during', 'for', ''),
  (12, 93, 5, 'a week', 'for', 'during', 'for', ''),
  (12, 93, 6, 'the night', 'for', 'during', 'during', ''),
  (12, 93, 7, 'the meeting', 'for', 'during', 'during', ''),
  (12, 93, 8, 'ten years', 'for', 'during', 'for', '');

-- Record 103 (topic 13): verbs of giving take the person first, then the thing.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (13, 103, 1, 'He gave', 'me a book', 'a book me', 'me a book', ''),
  (13, 103, 2, 'She sent', 'a letter her', 'her a letter', 'her a letter', ''),
  (13, 103, 3, 'Tell', 'us a story', 'a story us', 'us a story', ''),
  (13, 103, 4, 'Mom made', 'a cake me', 'me a cake', 'me a cake', ''),
  (13, 103, 5, 'Please pass', 'me the salt', 'the salt me', 'me the salt', ''),
  (13, 103, 6, 'I''ll lend', 'my pen you', 'you my pen', 'you my pen', ''),
  (13, 103, 7, 'He teaches', 'us English', 'English us', 'us English', ''),
  (13, 103, 8, 'Show', 'your ticket me', 'me your ticket', 'me your ticket', '');

-- Record 218 (topic 22): want, decide, hope and plan take to + verb; enjoy, finish, mind and
-- give up take -ing.
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (22, 218, 1, 'I enjoy', 'swimming', 'to swim', 'swimming', ''),
  (22, 218, 2, 'I want', 'going', 'to go', 'to go', ''),
  (22, 218, 3, 'She decided', 'to stay', 'staying', 'to stay', ''),
  (22, 218, 4, 'He finished', 'to read', 'reading', 'reading', ''),
  (22, 218, 5, 'We hope', 'winning', 'to win', 'to win', ''),
  (22, 218, 6, 'Do you mind', 'opening', 'to open', 'opening', ''),
  (22, 218, 7, 'They plan', 'to visit', 'visiting', 'to visit', ''),
  (22, 218, 8, 'He gave up', 'to smoke', 'smoking', 'smoking', '');

-- Record 242 (topic 23): what means "the thing that" (~하는 것); that joins a whole statement
-- (~라는 것).
INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, a2) VALUES
  (23, 242, 1, '내가 원하는 것', 'what I want', 'that I want', 'what I want', ''),
  (23, 242, 2, '그가 아프다는 것', 'what he is ill', 'that he is ill', 'that he is ill', ''),
  (23, 242, 3, '네가 본 것', 'that you saw', 'what you saw', 'what you saw', ''),
  (23, 242, 4, '비가 온다는 것', 'that it rains', 'what it rains', 'that it rains', ''),
  (23, 242, 5, '그녀가 만든 것', 'what she made', 'that she made', 'what she made', ''),
  (23, 242, 6, '그가 왔다는 것', 'what he came', 'that he came', 'that he came', ''),
  (23, 242, 7, '내가 필요한 것', 'that I need', 'what I need', 'what I need', ''),
  (23, 242, 8, '그녀가 웃었다는 것', 'that she smiled', 'what she smiled', 'that she smiled', '');
