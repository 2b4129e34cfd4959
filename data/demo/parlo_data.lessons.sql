-- The content of the lesson drill pages: the explanation of each record (parlo1_gram_tip) and
-- its base words with the forms the learner reproduces (parlo1_Basic_Data, word1 -> word2).

-- Record 1 (topic 1): the plurals of countable nouns.
INSERT INTO parlo1_gram_tip (topicno, recordno, tips) VALUES
  (1, 1, '셀 수 있는 명사가 둘 이상일 때에는 복수형을 씁니다.  복수형은 대부분 단어 뒤에 -s를 붙여 만들지만,
단어의 끝 글자에 따라 -es를 붙이거나 철자를 바꾸기도 합니다.
child → children처럼 모양이 아주 달라지는 명사와, sheep처럼 단수와 복수의 모양이 같은 명사도 있습니다.
아래의 규칙과 단어를 읽고 익힌 다음, <Begin>을 클릭하여 각 단어의 복수형을 입력해 보세요.');

INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (1, 1, 1, 'book', 'books'),
  (1, 1, 2, 'house', 'houses'),
  (1, 1, 3, 'box', 'boxes'),
  (1, 1, 4, 'dish', 'dishes'),
  (1, 1, 5, 'city', 'cities'),
  (1, 1, 6, 'baby', 'babies'),
  (1, 1, 7, 'leaf', 'leaves'),
  (1, 1, 8, 'knife', 'knives'),
  (1, 1, 9, 'toy', 'toys'),
  (1, 1, 10, 'potato', 'potatoes'),
  (1, 1, 11, 'tomato', 'tomatoes'),
  (1, 1, 12, 'hero', 'heroes'),
  (1, 1, 13, 'echo', 'echoes'),
  (1, 1, 14, 'man', 'men'),
  (1, 1, 15, 'woman', 'women'),
  (1, 1, 16, 'foot', 'feet'),
  (1, 1, 17, 'tooth', 'teeth'),
  (1, 1, 18, 'child', 'children'),
  (1, 1, 19, 'mouse', 'mice'),
  (1, 1, 20, 'ox', 'oxen'),
  (1, 1, 21, 'sheep', 'sheep'),
  (1, 1, 22, 'fish', 'fish'),
  (1, 1, 23, 'deer', 'deer'),
  (1, 1, 24, 'bus', 'buses'),
  (1, 1, 25, 'wolf', 'wolves'),
  (1, 1, 26, 'lady', 'ladies'),
  (1, 1, 27, 'piano', 'pianos'),
  (1, 1, 28, 'photo', 'photos');

-- Record 48 (topic 6): the third-person singular of verbs.
INSERT INTO parlo1_gram_tip (topicno, recordno, tips) VALUES
  (6, 48, '주어가 3인칭 단수(he, she, it, Tom, my mother 등)이고 시제가 현재일 때에는 일반동사 뒤에 -s나 -es를 붙입니다.
이것을 동사의 3인칭 단수형이라고 합니다.
    I play soccer.  →  He plays soccer.
    We watch TV after dinner.  →  She watches TV after dinner.
대부분의 동사는 -s만 붙이지만, 동사의 끝 글자에 따라 -es를 붙이거나 y를 i로 고치고 -es를 붙입니다.
have는 has로 모양이 바뀝니다.
주어가 I, you 또는 복수일 때에는 동사원형을 그대로 씁니다.  (They study English.  →  Mina studies English.)
아래의 규칙과 단어를 읽고 익힌 다음, <Begin>을 클릭하여 각 동사의 3인칭 단수형을 입력해 보세요.');

INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (6, 48, 1, 'like', 'likes'),
  (6, 48, 2, 'eat', 'eats'),
  (6, 48, 3, 'read', 'reads'),
  (6, 48, 4, 'walk', 'walks'),
  (6, 48, 5, 'play', 'plays'),
  (6, 48, 6, 'say', 'says'),
  (6, 48, 7, 'buy', 'buys'),
  (6, 48, 8, 'study', 'studies'),
  (6, 48, 9, 'cry', 'cries'),
  (6, 48, 10, 'fly', 'flies'),
  (6, 48, 11, 'try', 'tries'),
  (6, 48, 12, 'pass', 'passes'),
  (6, 48, 13, 'fix', 'fixes'),
  (6, 48, 14, 'mix', 'mixes'),
  (6, 48, 15, 'watch', 'watches'),
  (6, 48, 16, 'teach', 'teaches'),
  (6, 48, 17, 'wash', 'washes'),
  (6, 48, 18, 'brush', 'brushes'),
  (6, 48, 19, 'have', 'has'),
  (6, 48, 20, 'do', 'does'),
  (6, 48, 21, 'go', 'goes');
