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
-- to recordno2, numbered on from the section before. The worksheet reads the questions the
-- record's load left: every question the draw took for a final test, but only the record's own
-- for any other record. The records that print this way (94, 126, 145, 169, 205, 215 and 252)
-- are quizzes and lessons in this course, so each lies in a section of its topic and prints
-- its own questions under that section's heading.
INSERT INTO tablework_final_data (recordno, topicno, pageno, Type, Title, guide, wordno, useform,
                                  usedata, testtype, Data, quizno, guide2, recordno2) VALUES
  (91, 12, 2, 'Quiz', 'Part A. 장소와 시간의 전치사', '알맞은 전치사를 고르세요.', 0, 'frmQuiz8', 'YES', '', 'Part A', 10, '빈칸에 알맞은 전치사를 쓰세요.', 93),
  (94, 12, 5, 'Quiz', 'Part B. 방향의 전치사와 전치사 고치기', '알맞은 전치사를 쓰세요.', 0, 'frmQuiz10', 'YES', '', 'Part B', 10, '빈칸에 알맞은 전치사를 쓰거나 틀린 전치사를 고치세요.', 97),
  (125, 15, 2, 'Quiz', 'Part A. can과 must', '조동사로 문장을 완성하세요.', 0, 'frmQuiz6', 'YES', '', 'Part A', 10, '주어진 뜻에 맞게 조동사를 넣어 문장을 쓰세요.', 126),
  (127, 15, 4, 'Quiz', 'Part B. 조동사의 뜻과 부정문', '알맞은 답을 고르세요.', 0, 'frmQuiz8', 'YES', '', 'Part B', 10, '알맞은 조동사를 쓰거나 부정문으로 바꾸세요.', 128),
  (145, 17, 1, 'Lesson', 'Part A. was와 were', 'was, were로 문장을 완성하세요.', 8, 'frmLesson3', 'YES', '', 'Part A', 10, '주어에 맞게 was나 were를 쓰세요.', 146),
  (147, 17, 3, 'Quiz', 'Part B. 과거형의 부정문과 의문문', '알맞은 답을 고르세요.', 0, 'frmQuiz8', 'YES', '', 'Part B', 10, '부정문과 의문문을 완성하세요.', 148),
  (169, 19, 1, 'Lesson', 'Part A. will과 be going to', '알맞은 답을 고르세요.', 8, 'frmLesson3', 'YES', '', 'Part A', 10, '미래를 나타내는 말을 쓰세요.', 172),
  (173, 19, 5, 'Quiz', 'Part B. 미래시제의 부정문과 축약형', '빈칸에 알맞은 말을 쓰세요.', 0, 'frmQuiz10', 'YES', '', 'Part B', 10, '부정문과 축약형을 알맞게 쓰세요.', 176),
  (202, 21, 2, 'Quiz', 'Part A. 명사적 용법', '알맞은 답을 고르세요.', 0, 'frmQuiz8', 'YES', '', 'Part A', 10, 'to부정사를 넣어 문장을 완성하세요.', 204),
  (205, 21, 5, 'Lesson', 'Part B. 형용사적 용법', '알맞은 답을 고르세요.', 0, 'frmLesson3', 'YES', '', 'Part B', 10, '명사를 꾸미는 to부정사를 쓰세요.', 207),
  (208, 21, 8, 'Quiz', 'Part C. 부사적 용법', '두 빈칸에 알맞은 말을 고르세요.', 0, 'frmQuiz3', 'YES', '', 'Part C', 10, '목적이나 감정의 원인을 나타내는 to부정사를 쓰세요.', 212),
  (214, 22, 2, 'Quiz', 'Part A. 동명사', '알맞은 답을 고르세요.', 0, 'frmQuiz8', 'YES', '', 'Part A', 10, '동명사를 넣어 문장을 완성하세요.', 216),
  (218, 22, 6, 'Quiz', 'Part B. 동명사와 to부정사 목적어', '알맞은 답을 고르세요.', 0, 'frmQuiz', 'YES', '', 'Part B', 8, '동사에 맞는 목적어 형태를 쓰세요.', 220),
  (222, 22, 10, 'Quiz', 'Part C. too ~ to, enough to와 원형부정사', '알맞은 말을 쓰세요.', 0, 'frmQuiz6', 'YES', '', 'Part C', 10, '알맞은 형태로 문장을 완성하세요.', 227),
  (252, 24, 1, 'Lesson', 'Part A. 관계부사', '알맞은 관계부사를 고르세요.', 0, 'frmLesson3', 'YES', '', 'Part A', 8, 'when, where, why, how 중 알맞은 것을 쓰세요.', 253),
  (255, 24, 4, 'Quiz', 'Part B. 관계사 쓰기', '빈칸에 알맞은 관계사를 쓰세요.', 0, 'frmQuiz2', 'YES', '', 'Part B', 8, '빈칸에 알맞은 관계대명사나 관계부사를 쓰세요.', 255);
