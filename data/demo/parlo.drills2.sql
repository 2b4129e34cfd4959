-- The rule lines of the pronoun, number, preposition, past tense and comparative drills: each
-- heads the group of boxes below it on the page. The number and irregular verb pages have none.

-- Record 28 (topic 3): the case table of the personal pronouns, one line per block.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (3, 28, 1, '1) 1인칭 단수: 나 (I)'),
  (3, 28, 2, '2) 2인칭 단수: 너 (you)'),
  (3, 28, 3, '3) 3인칭 단수 남성: 그 (he)'),
  (3, 28, 4, '4) 3인칭 단수 여성: 그녀 (she)'),
  (3, 28, 5, '5) 3인칭 단수 사물: 그것 (it) - 소유대명사 없음'),
  (3, 28, 6, '6) 1인칭 복수: 우리 (we)'),
  (3, 28, 7, '7) 2인칭 복수: 너희 (you)'),
  (3, 28, 8, '8) 3인칭 복수: 그들, 그것들 (they)'),
  (3, 28, 9, '9) 사람 이름: 소유격과 소유대명사는 【 ''s 】');

-- Record 90 (topic 12): prepositions of place, time and direction.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (12, 90, 1, '1) 장소의 전치사: 사람이나 물건이 있는 곳을 나타낸다.   (The cat is under the table.)'),
  (12, 90, 2, '2) 시간의 전치사: at + 시각, on + 요일·날짜, in + 월·계절·연도   (at 7, on Monday, in May)'),
  (12, 90, 3, '3) 방향의 전치사: 움직이는 방향을 나타낸다.   (He walked into the room.)');

-- Record 115 (topic 14): comparatives and superlatives, one line per row of adjectives.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (14, 115, 1, '1) 대부분의 형용사: 【 -er 】, 【 -est 】를 붙인다.   (tall → taller → tallest)'),
  (14, 115, 2, '2) -e로 끝나는 형용사: 【 -r 】, 【 -st 】만 붙인다.   (nice → nicer → nicest)'),
  (14, 115, 3, '3) 단모음+단자음: 자음을 한 번 더 쓰고 【 -er 】, 【 -est 】   (fat → fatter → fattest)'),
  (14, 115, 4, '4) 자음+y: y를 i로 고치고 【 -er 】, 【 -est 】   (easy → easier → easiest)'),
  (14, 115, 5, '5) -ful, -ous로 끝나거나 긴 형용사: 앞에 【 more 】, 【 most 】를 쓴다.'),
  (14, 115, 6, '6) 불규칙 변화: 모양이 완전히 바뀐다.   (little → less → least)');

-- Record 183 (topic 20): the past tense of regular verbs, one line per row of verbs.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (20, 183, 1, '1) 대부분의 동사: 동사원형 뒤에 【 ed 】를 붙인다.   (walk → walked)'),
  (20, 183, 2, '2) -e로 끝나는 동사: 【 d 】만 붙인다.   (like → liked)'),
  (20, 183, 3, '3) 자음+y로 끝나는 동사: y를 i로 고치고 【 ed 】를 붙인다.   (carry → carried)'),
  (20, 183, 4, '4) 단모음+단자음으로 끝나는 동사: 자음을 한 번 더 쓰고 【 ed 】   (stop → stopped)');
