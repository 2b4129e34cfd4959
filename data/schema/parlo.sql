-- parlo.mdb: the lesson database. The course plan and the tables read as they stand, the
-- working tables that every load or final-test build empties and refills from Parlo_Data.mdb,
-- and the pages' scratch tables.
--
-- A working table's columns are the leading columns of its master table, in the same order:
-- the refills copy them by position.

-- The course plan, one row per record. The final-test build copies the first twelve columns
-- by position into tablework_final; guide2 must stay thirteenth.
CREATE TABLE tablework (
  recordno INTEGER,
  topicno  INTEGER,
  pageno   INTEGER,
  Type     TEXT COLLATE NOCASE,
  Title    TEXT COLLATE NOCASE,
  guide    TEXT COLLATE NOCASE,
  wordno   INTEGER,
  useform  TEXT COLLATE NOCASE,
  usedata  TEXT COLLATE NOCASE,
  testtype TEXT COLLATE NOCASE,
  Data     TEXT COLLATE NOCASE,
  quizno   INTEGER,
  guide2   TEXT COLLATE NOCASE
);
CREATE INDEX tablework_recordno ON tablework (recordno);

CREATE TABLE topic (
  topicno INTEGER,
  Title   TEXT COLLATE NOCASE
);

-- Every record's vocabulary.
CREATE TABLE newword (
  recordno INTEGER,
  word     TEXT COLLATE NOCASE,
  korean   TEXT COLLATE NOCASE,
  scode    TEXT COLLATE NOCASE
);
CREATE INDEX newword_recordno ON newword (recordno);

-- The rule lines of the drill pages.
CREATE TABLE gram_tip2 (
  topicno  INTEGER,
  recordno INTEGER,
  orderno  INTEGER,
  tip2     TEXT COLLATE NOCASE
);

-- Working tables.

-- The 17 leading columns of parlo1_quiz_data. qtype, qnote and qlevel are only carried along.
CREATE TABLE quiz_data_new3 (
  topicno  INTEGER,
  recordno INTEGER,
  orderno  INTEGER,
  orderno2 INTEGER,
  q1       TEXT COLLATE NOCASE,
  q2       TEXT COLLATE NOCASE,
  q3       TEXT COLLATE NOCASE,
  q4       TEXT COLLATE NOCASE,
  q5       TEXT COLLATE NOCASE,
  q6       TEXT COLLATE NOCASE,
  q7       TEXT COLLATE NOCASE,
  a1       TEXT COLLATE NOCASE,
  a2       TEXT COLLATE NOCASE,
  correct  TEXT COLLATE NOCASE,
  qtype    TEXT COLLATE NOCASE,
  qnote    TEXT COLLATE NOCASE,
  qlevel   INTEGER
);

-- The 3 leading columns of parlo1_gram_tip.
CREATE TABLE gram_tip (
  topicno  INTEGER,
  recordno INTEGER,
  tips     TEXT COLLATE NOCASE
);

-- The 8 leading columns of parlo1_Basic_Data. word4 and note are only carried along.
CREATE TABLE basic_data (
  topicno  INTEGER,
  recordno INTEGER,
  orderno  INTEGER,
  word1    TEXT COLLATE NOCASE,
  word2    TEXT COLLATE NOCASE,
  word3    TEXT COLLATE NOCASE,
  word4    TEXT COLLATE NOCASE,
  note     TEXT COLLATE NOCASE
);

-- The base words of record 115, from parlo1_BasicData_115.
CREATE TABLE basic_data2 (
  orderno2 INTEGER,
  word     TEXT COLLATE NOCASE
);

-- The pages of the final test: tablework's first twelve columns, then guide2 and recordno2.
CREATE TABLE tablework_final (
  recordno  INTEGER,
  topicno   INTEGER,
  pageno    INTEGER,
  Type      TEXT COLLATE NOCASE,
  Title     TEXT COLLATE NOCASE,
  guide     TEXT COLLATE NOCASE,
  wordno    INTEGER,
  useform   TEXT COLLATE NOCASE,
  usedata   TEXT COLLATE NOCASE,
  testtype  TEXT COLLATE NOCASE,
  Data      TEXT COLLATE NOCASE,
  quizno    INTEGER,
  guide2    TEXT COLLATE NOCASE,
  recordno2 INTEGER
);

-- Scratch tables.

-- The worksheet's lines; the final-test build uses orderno alone for its drawn numbers.
CREATE TABLE tempword (
  orderno  INTEGER,
  orderno2 INTEGER,
  recordno INTEGER,
  vtitle   TEXT COLLATE NOCASE,
  word1    TEXT COLLATE NOCASE,
  word2    TEXT COLLATE NOCASE,
  word3    TEXT COLLATE NOCASE,
  word4    TEXT COLLATE NOCASE,
  word5    TEXT COLLATE NOCASE,
  word6    TEXT COLLATE NOCASE,
  word7    TEXT COLLATE NOCASE,
  word8    TEXT COLLATE NOCASE
);

-- The answer boxes of a drill or quiz page.
CREATE TABLE blankno (
  blankno  INTEGER,
  orderno  INTEGER,
  word     TEXT COLLATE NOCASE,
  showword TEXT COLLATE NOCASE
);
CREATE TABLE blankno2 (
  blankno  INTEGER,
  orderno  INTEGER,
  word     TEXT COLLATE NOCASE,
  showword TEXT COLLATE NOCASE
);

-- The worksheet's tables, in the worksheet's copy of this database. A worksheet click rewrites
-- student, guide and tempword (and sample for a word bank) and the report templates print them.

-- The title block: the learner, the topic and the lesson number.
CREATE TABLE student (
  Name     TEXT COLLATE NOCASE,
  topic    TEXT COLLATE NOCASE,
  lessonno INTEGER
);

-- The clicked record and its instruction line.
CREATE TABLE guide (
  recordno INTEGER,
  guide    TEXT COLLATE NOCASE
);

-- The word bank: up to twelve distinct answers.
CREATE TABLE sample (
  w1  TEXT COLLATE NOCASE,
  w2  TEXT COLLATE NOCASE,
  w3  TEXT COLLATE NOCASE,
  w4  TEXT COLLATE NOCASE,
  w5  TEXT COLLATE NOCASE,
  w6  TEXT COLLATE NOCASE,
  w7  TEXT COLLATE NOCASE,
  w8  TEXT COLLATE NOCASE,
  w9  TEXT COLLATE NOCASE,
  w10 TEXT COLLATE NOCASE,
  w11 TEXT COLLATE NOCASE,
  w12 TEXT COLLATE NOCASE
);

-- The words of the letter-box worksheets: up to four per row, "Blank" in an unused slot, and
-- the prompt the row is printed under.
CREATE TABLE basic_data3 (
  topicno  INTEGER,
  recordno INTEGER,
  word1    TEXT COLLATE NOCASE,
  word2    TEXT COLLATE NOCASE,
  word3    TEXT COLLATE NOCASE,
  word4    TEXT COLLATE NOCASE,
  vtitle   TEXT COLLATE NOCASE
);

-- The sections of a topic's final-test worksheet: each covers the quiz records recordno to
-- recordno2. The same columns as tablework_final, copied into it by position.
CREATE TABLE tablework_final_data (
  recordno  INTEGER,
  topicno   INTEGER,
  pageno    INTEGER,
  Type      TEXT COLLATE NOCASE,
  Title     TEXT COLLATE NOCASE,
  guide     TEXT COLLATE NOCASE,
  wordno    INTEGER,
  useform   TEXT COLLATE NOCASE,
  usedata   TEXT COLLATE NOCASE,
  testtype  TEXT COLLATE NOCASE,
  Data      TEXT COLLATE NOCASE,
  quizno    INTEGER,
  guide2    TEXT COLLATE NOCASE,
  recordno2 INTEGER
);
