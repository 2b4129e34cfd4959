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
