-- The words of the recall drills. The adjective and adverb pages show word1 and ask it back
-- in any order; the present progressive page asks the -ing form (word2) of rows 1 to 13 in
-- place and the verbs of rows 14 to 28 in any order.

-- The explanations these pages show above their words. Each is its record's first tip, so it
-- is numbered below the video tips of the record (from 101) and above the video menu's topic
-- videos (1 to 25); the video introduction shows it first and names its video after it.
INSERT INTO parlo1_gram_tip (topicno, recordno, tips, autono) VALUES
  (8, 60, '형용사는 사람이나 사물의 모양, 색깔, 크기, 성질, 상태를 나타내는 말입니다.
형용사는 명사 바로 앞에서 명사를 꾸미거나 (a tall boy), be동사 뒤에서 주어를 설명합니다 (The boy is tall.).
  · 수와 양:  many books,  much water,  a few friends,  a little money
  · 크기, 모양, 색깔:  a big box,  a round table,  a yellow flower
  · 성질과 상태:  I am hungry.  /  This question is difficult.
  · 명사 + -ful, -ous, -y, -ly:  care → careful,  fame → famous,  sun → sunny,  friend → friendly
아래의 형용사를 종류별로 읽고 익힌 다음, <Begin>을 클릭하여 기억나는 대로 모두 입력해 보세요.  순서는 상관없습니다.', 93),
  (9, 67, '부사는 동사, 형용사, 다른 부사를 꾸며 "어떻게", "얼마나", "얼마나 자주"를 나타냅니다.
    She speaks slowly.  /  He is very kind.  /  I always get up early.

◈ 부사의 형태
  · 대부분의 형용사는 뒤에 -ly를 붙입니다.    slow → slowly,  careful → carefully
  · 자음 + y로 끝나는 형용사는 y를 i로 고치고 -ly를 붙입니다.    happy → happily,  easy → easily
  · fast와 hard는 형용사와 부사의 모양이 같습니다.    a fast car  /  He runs fast.
    (hardly는 "거의 ~않다"라는 뜻의 다른 부사입니다.)

◈ 빈도부사: 얼마나 자주 하는지를 나타냅니다.
    always (100%)  >  usually  >  often  >  sometimes  >  seldom  >  never (0%)
  빈도부사는 be동사와 조동사 뒤, 일반동사 앞에 씁니다.    She is always kind.  /  I usually walk to school.

아래의 부사를 읽고 익힌 다음, <Begin>을 클릭하여 기억나는 대로 입력해 보세요.  순서는 상관없습니다.', 94),
  (10, 73, '현재진행형 (am / are / is + 동사원형-ing)은 지금 하고 있는 일을 나타냅니다.    I am reading a book.  /  They are swimming now.
동사에 -ing를 붙이는 방법은 아래의 다섯 가지 규칙을 따릅니다.
그러나 감정 (like, love), 감각 (see, hear), 소유 (have, own), 인식 (know, believe)을 나타내는 동사는 동작이 아니라 상태를 나타내므로 진행형으로 쓰지 않습니다.
    I know the answer.  (O)        I am knowing the answer.  (X)
<Begin>을 클릭하여 각 동사의 -ing형을 쓰고, 진행형으로 쓰지 않는 동사들을 기억하여 입력해 보세요.', 95);

-- Record 60 (topic 8): adjectives, in the groups of its rule lines.
INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (8, 60, 1, 'many', ''),
  (8, 60, 2, 'much', ''),
  (8, 60, 3, 'few', ''),
  (8, 60, 4, 'little', ''),
  (8, 60, 5, 'some', ''),
  (8, 60, 6, 'any', ''),
  (8, 60, 7, 'big', ''),
  (8, 60, 8, 'small', ''),
  (8, 60, 9, 'long', ''),
  (8, 60, 10, 'short', ''),
  (8, 60, 11, 'tall', ''),
  (8, 60, 12, 'round', ''),
  (8, 60, 13, 'square', ''),
  (8, 60, 14, 'red', ''),
  (8, 60, 15, 'blue', ''),
  (8, 60, 16, 'yellow', ''),
  (8, 60, 17, 'white', ''),
  (8, 60, 18, 'black', ''),
  (8, 60, 19, 'happy', ''),
  (8, 60, 20, 'sad', ''),
  (8, 60, 21, 'angry', ''),
  (8, 60, 22, 'tired', ''),
  (8, 60, 23, 'hungry', ''),
  (8, 60, 24, 'busy', ''),
  (8, 60, 25, 'kind', ''),
  (8, 60, 26, 'easy', ''),
  (8, 60, 27, 'difficult', ''),
  (8, 60, 28, 'hot', ''),
  (8, 60, 29, 'cold', ''),
  (8, 60, 30, 'new', ''),
  (8, 60, 31, 'old', ''),
  (8, 60, 32, 'young', ''),
  (8, 60, 33, 'rich', ''),
  (8, 60, 34, 'poor', ''),
  (8, 60, 35, 'careful', ''),
  (8, 60, 36, 'useful', ''),
  (8, 60, 37, 'wonderful', ''),
  (8, 60, 38, 'famous', ''),
  (8, 60, 39, 'nervous', ''),
  (8, 60, 40, 'sunny', ''),
  (8, 60, 41, 'rainy', ''),
  (8, 60, 42, 'cloudy', ''),
  (8, 60, 43, 'windy', ''),
  (8, 60, 44, 'healthy', ''),
  (8, 60, 45, 'friendly', '');

-- Record 67 (topic 9): adverbs, in the groups of its rule lines; the adverbs of frequency
-- from always to never.
INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (9, 67, 1, 'slowly', ''),
  (9, 67, 2, 'quickly', ''),
  (9, 67, 3, 'carefully', ''),
  (9, 67, 4, 'kindly', ''),
  (9, 67, 5, 'happily', ''),
  (9, 67, 6, 'easily', ''),
  (9, 67, 7, 'busily', ''),
  (9, 67, 8, 'heavily', ''),
  (9, 67, 9, 'fast', ''),
  (9, 67, 10, 'hard', ''),
  (9, 67, 11, 'always', ''),
  (9, 67, 12, 'usually', ''),
  (9, 67, 13, 'often', ''),
  (9, 67, 14, 'sometimes', ''),
  (9, 67, 15, 'seldom', ''),
  (9, 67, 16, 'never', '');

-- Record 73 (topic 10): 13 verbs with their -ing form, then 15 verbs that are not used in the
-- progressive: feelings (3), the senses (4), having (4) and knowing (4).
INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) VALUES
  (10, 73, 1, 'read', 'reading'),
  (10, 73, 2, 'play', 'playing'),
  (10, 73, 3, 'make', 'making'),
  (10, 73, 4, 'write', 'writing'),
  (10, 73, 5, 'run', 'running'),
  (10, 73, 6, 'swim', 'swimming'),
  (10, 73, 7, 'sit', 'sitting'),
  (10, 73, 8, 'stop', 'stopping'),
  (10, 73, 9, 'lie', 'lying'),
  (10, 73, 10, 'die', 'dying'),
  (10, 73, 11, 'tie', 'tying'),
  (10, 73, 12, 'begin', 'beginning'),
  (10, 73, 13, 'admit', 'admitting'),
  (10, 73, 14, 'like', ''),
  (10, 73, 15, 'love', ''),
  (10, 73, 16, 'hate', ''),
  (10, 73, 17, 'see', ''),
  (10, 73, 18, 'hear', ''),
  (10, 73, 19, 'smell', ''),
  (10, 73, 20, 'taste', ''),
  (10, 73, 21, 'have', ''),
  (10, 73, 22, 'own', ''),
  (10, 73, 23, 'belong', ''),
  (10, 73, 24, 'possess', ''),
  (10, 73, 25, 'know', ''),
  (10, 73, 26, 'believe', ''),
  (10, 73, 27, 'mean', ''),
  (10, 73, 28, 'suppose', '');
