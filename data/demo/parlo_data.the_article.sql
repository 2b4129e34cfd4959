-- The words of the given-word drill of record 21 (topic 2), in the order of its boxes: the
-- nouns that take "the" and those that take no article. The first noun of each group is
-- given (word3 "NONE") and shown whole; the learner recalls the others from their first
-- letter.

-- The explanation of record 21, shown on its explanation page: the record's first tip,
-- numbered below the video tips (from 101) and above the video menu's topic videos (1 to 25).
INSERT INTO parlo1_gram_tip (topicno, recordno, tips, autono) VALUES
  (2, 21, '정관사 the는 "그", "바로 그"라는 뜻으로, 무엇을 가리키는지 듣는 사람도 알 수 있는 명사 앞에 씁니다.

◈ 정관사 (the)를 반드시 붙이는 경우
  1) 세상에 하나뿐인 것:  the sun, the moon, the earth, the sky, the world
        The sun rises in the east.
  2) 악기 이름 (play the + 악기):  She plays the piano.  /  I can play the guitar.
  3) 서수와 최상급 앞:  the first day,  the last train,  the best student
  4) 방위 앞:  The sun sets in the west.
  5) 앞에서 말했거나 서로 알고 있는 것:  I have a dog.  The dog is very cute.
        Open the door, please.

◈ 정관사 (the)를 반드시 붙이지 않는 경우
  6) 운동 경기 이름 (play + 운동):  We play soccer after school.
  7) 식사 이름 (have + 식사):  I have breakfast at seven.
  8) by + 교통수단:  He goes to school by bus.

<Next>를 클릭하면 단어 연습으로 돌아갑니다.  각 경우에 해당하는 명사를 기억하여 입력해 보세요.', 92);

INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2, word3) VALUES
  (2, 21, 1, 'sun', '', 'NONE'),
  (2, 21, 2, 'moon', '', ''),
  (2, 21, 3, 'earth', '', ''),
  (2, 21, 4, 'sky', '', ''),
  (2, 21, 5, 'world', '', ''),
  (2, 21, 6, 'piano', '', 'NONE'),
  (2, 21, 7, 'violin', '', ''),
  (2, 21, 8, 'guitar', '', ''),
  (2, 21, 9, 'drums', '', ''),
  (2, 21, 10, 'flute', '', ''),
  (2, 21, 11, 'cello', '', ''),
  (2, 21, 12, 'first', '', 'NONE'),
  (2, 21, 13, 'last', '', ''),
  (2, 21, 14, 'best', '', ''),
  (2, 21, 15, 'east', '', 'NONE'),
  (2, 21, 16, 'west', '', ''),
  (2, 21, 17, 'door', '', 'NONE'),
  (2, 21, 18, 'window', '', ''),
  (2, 21, 19, 'soccer', '', 'NONE'),
  (2, 21, 20, 'baseball', '', ''),
  (2, 21, 21, 'tennis', '', ''),
  (2, 21, 22, 'breakfast', '', 'NONE'),
  (2, 21, 23, 'lunch', '', ''),
  (2, 21, 24, 'dinner', '', ''),
  (2, 21, 25, 'bus', '', 'NONE'),
  (2, 21, 26, 'car', '', ''),
  (2, 21, 27, 'subway', '', '');
