-- Parlo_Data.mdb: the master content, read only. autono numbers the rows in the order they
-- were entered and orders every copy; the columns before it are those of the working tables
-- in parlo.mdb, in the same order.

CREATE TABLE parlo1_quiz_data (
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
  qlevel   INTEGER,
  autono   INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX parlo1_quiz_data_recordno ON parlo1_quiz_data (recordno);

CREATE TABLE parlo1_gram_tip (
  topicno  INTEGER,
  recordno INTEGER,
  tips     TEXT COLLATE NOCASE,
  autono   INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX parlo1_gram_tip_recordno ON parlo1_gram_tip (recordno);

CREATE TABLE parlo1_Basic_Data (
  topicno  INTEGER,
  recordno INTEGER,
  orderno  INTEGER,
  word1    TEXT COLLATE NOCASE,
  word2    TEXT COLLATE NOCASE,
  word3    TEXT COLLATE NOCASE,
  word4    TEXT COLLATE NOCASE,
  note     TEXT COLLATE NOCASE,
  autono   INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX parlo1_Basic_Data_recordno ON parlo1_Basic_Data (recordno);

CREATE TABLE parlo1_BasicData_115 (
  autono INTEGER PRIMARY KEY AUTOINCREMENT,
  word   TEXT COLLATE NOCASE
);
