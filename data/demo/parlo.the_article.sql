-- The rule lines of the given-word drill of record 21 (topic 2): lines 1 to 5 stand under the
-- heading of the nouns that always take "the", lines 6 to 8 under the heading of those that
-- never do. Each line shows its use with the group's given word.

INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (2, 21, 1, '1) 세상에 하나뿐인 것   (the sun)'),
  (2, 21, 2, '2) 악기 이름   (play the piano)'),
  (2, 21, 3, '3) 서수와 최상급   (the first day)'),
  (2, 21, 4, '4) 방위   (in the east)'),
  (2, 21, 5, '5) 서로 알고 있는 것   (Open the door.)'),
  (2, 21, 6, '6) 운동 경기 이름   (play soccer)'),
  (2, 21, 7, '7) 식사 이름   (have breakfast)'),
  (2, 21, 8, '8) by + 교통수단   (go by bus)');
