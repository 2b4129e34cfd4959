-- The rule lines of the recall drills: each heads the group of words below it on the page.

-- Record 60 (topic 8): the kinds of adjectives, over groups of 6, 12, 16 and 11 words.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (8, 60, 1, '1) 수와 양을 나타내는 형용사 (many, much, few …)'),
  (8, 60, 2, '2) 크기, 모양, 색깔을 나타내는 형용사'),
  (8, 60, 3, '3) 성질이나 상태를 나타내는 형용사'),
  (8, 60, 4, '4) 명사 + -ful, -ous, -y, -ly로 만든 형용사');

-- Record 67 (topic 9): how adverbs are formed, and the adverbs of frequency.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (9, 67, 1, '1) 대부분의 형용사: 뒤에 【 ly 】를 붙인다.'),
  (9, 67, 2, '2) 자음 + y로 끝나면: y를 i로 고치고 【 ly 】'),
  (9, 67, 3, '3) 형용사와 모양이 같은 부사'),
  (9, 67, 4, '4) 빈도부사: 자주 하는 순서대로 (100% → 0%)');

-- Record 73 (topic 10): the -ing form, over groups of 2, 2, 4, 3 and 2 verbs.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (10, 73, 1, '1) 대부분의 동사: 뒤에 【 ing 】를 붙인다.'),
  (10, 73, 2, '2) -e로 끝나면: e를 빼고 【 ing 】'),
  (10, 73, 3, '3) 단모음 + 단자음으로 끝나면: 자음을 한 번 더 쓰고 【 ing 】   (run → running)'),
  (10, 73, 4, '4) -ie로 끝나면: ie를 y로 고치고 【 ing 】'),
  (10, 73, 5, '5) 끝 음절에 강세가 있는 2음절 동사: 자음을 한 번 더 쓰고 【 ing 】');
