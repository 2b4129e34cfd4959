-- DbScore_<student>.mdb: the learner's results, one row per student, program and record.
-- s1..s3 are text because they also hold "N/A"; s4 is the page score the program compares
-- with 0. vDate holds an ISO date text, 'YYYY-MM-DD'.
CREATE TABLE score (
  recordno    INTEGER,
  page2       INTEGER,
  datapage    INTEGER,
  lessontype  TEXT COLLATE NOCASE,
  vtitle      TEXT COLLATE NOCASE,
  s1          TEXT COLLATE NOCASE,
  s2          TEXT COLLATE NOCASE,
  s3          TEXT COLLATE NOCASE,
  s4          INTEGER,
  s5          TEXT COLLATE NOCASE,
  s6          TEXT COLLATE NOCASE,
  s7          TEXT COLLATE NOCASE,
  S8          TEXT COLLATE NOCASE,
  s9          TEXT COLLATE NOCASE,
  s10         TEXT COLLATE NOCASE,
  s11         TEXT COLLATE NOCASE,
  s12         TEXT COLLATE NOCASE,
  st1         TEXT COLLATE NOCASE,
  st2         TEXT COLLATE NOCASE,
  st3         TEXT COLLATE NOCASE,
  st4         TEXT COLLATE NOCASE,
  st5         TEXT COLLATE NOCASE,
  st6         TEXT COLLATE NOCASE,
  st7         TEXT COLLATE NOCASE,
  st8         TEXT COLLATE NOCASE,
  dayno       INTEGER,
  vDate       DATE,
  studentno   TEXT COLLATE NOCASE,
  program     TEXT COLLATE NOCASE,
  studentname TEXT COLLATE NOCASE,
  bookno      INTEGER
);
-- Every look-up names all three.
CREATE INDEX score_key ON score (studentno, program, recordno);
