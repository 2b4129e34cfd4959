-- The worksheet tables of the demo: the letter-box words of records 15, 21 and 45, and the
-- sections of each topic's final-test worksheet. The records without a worksheet show their
-- number on red on the worksheet screen.

UPDATE tablework SET usedata = 'NO' WHERE recordno IN
  (29, 56, 67, 95, 101, 107, 115, 127, 133, 146, 152, 162, 170, 206, 216, 220, 223, 230, 241, 253);

-- Letter boxes: the words to write, one box per letter, under a Korean prompt. "Blank" marks
-- an unused slot.
INSERT INTO basic_data3 (topicno, recordno, word1, word2, word3, word4, vtitle) VALUES
  (1, 15, 'a', 'glass', 'of', 'water', '물 한 잔'),
  (1, 15, 'two', 'pieces', 'of', 'bread', '빵 두 조각'),
  (1, 15, 'three', 'bottles', 'of', 'milk', '우유 세 병'),
  (1, 15, 'a', 'sheet', 'of', 'paper', '종이 한 장'),
  (1, 15, 'two', 'cups', 'of', 'coffee', '커피 두 잔'),
  (1, 15, 'a', 'slice', 'of', 'cheese', '치즈 한 조각'),
  (1, 15, 'a', 'spoonful', 'of', 'sugar', '설탕 한 숟가락'),
  (1, 15, 'a', 'piece', 'of', 'advice', '충고 한 마디'),
  (1, 15, 'four', 'glasses', 'of', 'juice', '주스 네 잔'),
  (1, 15, 'a bag of', 'rice', 'Blank', 'Blank', '쌀 한 봉지'),
  (2, 21, 'play', 'the', 'piano', 'Blank', '피아노를 치다'),
  (2, 21, 'have', 'breakfast', 'Blank', 'Blank', '아침을 먹다'),
  (2, 21, 'play', 'tennis', 'Blank', 'Blank', '테니스를 치다'),
  (2, 21, 'go', 'by', 'bus', 'Blank', '버스로 가다'),
  (2, 21, 'look at', 'the', 'sky', 'Blank', '하늘을 보다'),
  (2, 21, 'The', 'sun', 'is', 'hot', '태양은 뜨겁다'),
  (2, 21, 'The', 'moon', 'is', 'bright', '달이 밝다'),
  (2, 21, 'The', 'earth', 'is', 'round', '지구는 둥글다'),
  (2, 21, 'play', 'the', 'guitar', 'Blank', '기타를 연주하다'),
  (2, 21, 'go', 'to', 'school', 'Blank', '학교에 가다'),
  (5, 45, 'I', 'am', 'a student', 'Blank', '나는 학생이다.'),
  (5, 45, 'She', 'is', 'my', 'teacher', '그녀는 나의 선생님이다.'),
  (5, 45, 'We', 'are', 'friends', 'Blank', '우리는 친구이다.'),
  (5, 45, 'It', 'is', 'my bag', 'Blank', '그것은 내 가방이다.'),
  (5, 45, 'They', 'are', 'in the', 'classroom', '그들은 교실에 있다.'),
  (5, 45, 'You', 'are', 'tall', 'Blank', '너는 키가 크다.'),
  (5, 45, 'He', 'is', 'not', 'hungry', '그는 배가 고프지 않다.'),
  (5, 45, 'This', 'is', 'an apple', 'Blank', '이것은 사과이다.'),
  (5, 45, 'I', 'am', 'not', 'tired', '나는 피곤하지 않다.'),
  (5, 45, 'The cat', 'is', 'cute', 'Blank', '그 고양이는 귀엽다.');

-- The sections of the final-test worksheets: each takes the questions of the records recordno
-- to recordno2, numbered on from the section before. The sheet prints the questions that the
-- record's load leaves: a final test's draw from every quiz of its topic, but only the
-- record's own questions for any other record. The records that print by sections (94, 126,
-- 145, 169, 205, 215 and 252) are a quiz or a lesson of their topic in this course, each with
-- questions of its own, so their topic's one section is the record itself: a section naming
-- other records would print a heading with nothing under it.
INSERT INTO tablework_final_data (recordno, topicno, pageno, Type, Title, guide, wordno, useform,
                                  usedata, testtype, Data, quizno, guide2, recordno2) VALUES
  (94, 12, 5, 'Quiz', '방향의 전치사', '빈칸에 알맞은 말을 써 넣으세요.', 0, 'frmQuiz10', 'YES', '', 'Quiz 4', 10, '방향을 나타내는 알맞은 전치사를 쓰세요.', 94),
  (126, 15, 3, 'Quiz', 'must 문장 쓰기', '주어진 뜻에 맞게 문장을 완성하여 쓰세요.', 0, 'frmQuiz6', 'YES', '', 'Quiz 2', 10, '주어진 말과 must로 우리말 뜻에 맞는 문장을 쓰세요.', 126),
  (145, 17, 1, 'Lesson', 'was와 were', 'was, were로 문장을 완성하세요.', 8, 'frmLesson3', 'YES', '', 'Lesson 1', 8, '주어에 맞게 was나 were를 쓰세요.', 145),
  (169, 19, 1, 'Lesson', 'will과 be going to', '알맞은 말로 문장을 완성하세요.', 8, 'frmLesson3', 'YES', '', 'Lesson 1', 8, '괄호 안의 말을 알맞은 형태로 쓰세요.', 169),
  (205, 21, 5, 'Lesson', 'to부정사의 형용사적 용법', '알맞은 말로 문장을 완성하세요.', 0, 'frmLesson3', 'YES', '', 'Lesson 2', 8, '괄호 안의 뜻에 맞게 명사를 꾸미는 to부정사를 쓰세요.', 205),
  (215, 22, 3, 'Quiz', '동명사 쓰기', '빈칸에 알맞은 단어를 쓰세요.', 0, 'frmQuiz2', 'YES', '', 'Quiz 2', 8, '동사 뒤에 오는 말을 동명사로 바꿔 쓰세요.', 215),
  (252, 24, 1, 'Lesson', '관계부사 when과 where', '알맞은 관계부사를 고르세요.', 0, 'frmLesson3', 'YES', '', 'Lesson 1', 8, '괄호 안의 when과 where 중 알맞은 것을 쓰세요.', 252);
