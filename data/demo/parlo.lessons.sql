-- The rule lines of the lesson drill pages: each heads the group of words below it on the page.

-- Record 1 (topic 1): the plurals of countable nouns.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (1, 1, 1, '1) 대부분의 명사: 뒤에 【 s 】를 붙인다.'),
  (1, 1, 2, '2) -s, -x, -ch, -sh로 끝나면 【 es 】'),
  (1, 1, 3, '3) 자음+y: y를 i로 고치고 【 es 】'),
  (1, 1, 4, '4) -f, -fe로 끝나면: f, fe를 v로 고치고 【 es 】를 붙인다.'),
  (1, 1, 5, '5) 모음+y: 【 s 】'),
  (1, 1, 6, '6) 자음+o로 끝나면: 【 es 】를 붙인다.  (예외: piano → pianos, photo → photos)'),
  (1, 1, 7, '7) 불규칙 변화: 모음이 바뀌는 명사  (man → men)'),
  (1, 1, 8, '8) 여러 가지 명사: 불규칙 변화, 단수와 복수가 같은 명사(sheep → sheep), 앞의 규칙 복습');

-- Record 48 (topic 6): the third-person singular of verbs.
INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (6, 48, 1, '1) 대부분의 동사: 동사원형 뒤에 【 s 】를 붙인다.   (run → runs)'),
  (6, 48, 2, '2) 모음+y로 끝나는 동사: 【 s 】만 붙인다.   (enjoy → enjoys)'),
  (6, 48, 3, '3) 자음+y로 끝나는 동사: y를 i로 고치고 【 es 】를 붙인다.   (carry → carries)'),
  (6, 48, 4, '4) -s, -x, -ch, -sh로 끝나는 동사: 【 es 】를 붙인다.   (finish → finishes)'),
  (6, 48, 5, '5) 주의할 동사: have는 【 has 】가 되고, -o로 끝나는 동사는 【 es 】를 붙인다.');
