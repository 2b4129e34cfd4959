-- The words of the two-part lesson on uncountable nouns. LoadRecordTables copies records 15
-- and 16 together when record 15 is studied: the first part asks record 15's nouns, the
-- second part record 16's counting words, each from its first letter, in any box.

-- The explanation the first part shows above its words: the record's first tip, numbered
-- below the video tips (from 101) and above the video menu's topic videos (1 to 25).
INSERT INTO parlo1_gram_tip (topicno, recordno, tips, autono) VALUES
  (1, 15, '셀 수 없는 명사에는 a/an을 붙이지 않고 복수형도 만들지 않으며, 주어로 쓰면 단수로 취급합니다.
    Water is important.  (O)        A water is important.  /  Waters are important.  (X)
  · 고유명사: 나라, 도시, 사람처럼 하나뿐인 것의 이름으로, 첫 글자를 대문자로 씁니다.  (Korea, Seoul)
  · 물질명사: 일정한 모양이 없는 물질입니다.  마실 것, 기체, 음식과 재료  (water, air, bread, gold)
  · 추상명사: 눈에 보이지 않는 생각, 느낌, 활동입니다.  (love, peace, advice, homework)
  · 종류 전체를 묶어 부르는 말도 셀 수 없습니다.  (furniture, money)
아래의 규칙과 단어를 익힌 다음, <Begin>을 클릭하여 첫 글자를 보고 각 단어를 완성해 보세요.', 91);

-- Record 15 (topic 1): uncountable nouns, in the groups of its rule lines.
INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (1, 15, 1, 'Korea', ''),
  (1, 15, 2, 'Seoul', ''),
  (1, 15, 3, 'water', ''),
  (1, 15, 4, 'milk', ''),
  (1, 15, 5, 'juice', ''),
  (1, 15, 6, 'coffee', ''),
  (1, 15, 7, 'air', ''),
  (1, 15, 8, 'smoke', ''),
  (1, 15, 9, 'bread', ''),
  (1, 15, 10, 'rice', ''),
  (1, 15, 11, 'cheese', ''),
  (1, 15, 12, 'butter', ''),
  (1, 15, 13, 'sugar', ''),
  (1, 15, 14, 'salt', ''),
  (1, 15, 15, 'paper', ''),
  (1, 15, 16, 'gold', ''),
  (1, 15, 17, 'love', ''),
  (1, 15, 18, 'peace', ''),
  (1, 15, 19, 'happiness', ''),
  (1, 15, 20, 'health', ''),
  (1, 15, 21, 'news', ''),
  (1, 15, 22, 'advice', ''),
  (1, 15, 23, 'homework', ''),
  (1, 15, 24, 'music', ''),
  (1, 15, 25, 'furniture', ''),
  (1, 15, 26, 'luggage', ''),
  (1, 15, 27, 'money', ''),
  (1, 15, 28, 'jewelry', '');

-- Record 16 (topic 1): the 23 words that count uncountable nouns ("a glass of water"), in the
-- groups of its rule lines; "piece" counts both bread and advice, so it is typed twice, and the
-- last group is the plural of a unit ("two glasses of milk").
INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (1, 16, 1, 'glass', ''),
  (1, 16, 2, 'cup', ''),
  (1, 16, 3, 'bottle', ''),
  (1, 16, 4, 'piece', ''),
  (1, 16, 5, 'slice', ''),
  (1, 16, 6, 'loaf', ''),
  (1, 16, 7, 'bowl', ''),
  (1, 16, 8, 'jar', ''),
  (1, 16, 9, 'box', ''),
  (1, 16, 10, 'sheet', ''),
  (1, 16, 11, 'bar', ''),
  (1, 16, 12, 'cube', ''),
  (1, 16, 13, 'kilo', ''),
  (1, 16, 14, 'bag', ''),
  (1, 16, 15, 'liter', ''),
  (1, 16, 16, 'piece', ''),
  (1, 16, 17, 'can', ''),
  (1, 16, 18, 'tube', ''),
  (1, 16, 19, 'drop', ''),
  (1, 16, 20, 'handful', ''),
  (1, 16, 21, 'pinch', ''),
  (1, 16, 22, 'glasses', ''),
  (1, 16, 23, 'pieces', '');
