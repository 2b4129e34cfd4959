-- testword_2013.mdb: the vocabulary steps' scratch tables, emptied and refilled by the pages.
-- Text columns compare without regard to case, as the program's queries expect.

-- The word study's list, and the spelling quiz's words in their drawn order.
CREATE TABLE testword (
  word       TEXT COLLATE NOCASE,
  definition TEXT COLLATE NOCASE,
  orderno    INTEGER
);

-- The matching quiz: orderno is a word's place (1-10 the first page, 11-20 the second),
-- orderno2 its meaning's place on its page.
CREATE TABLE testword6 (
  word       TEXT COLLATE NOCASE,
  definition TEXT COLLATE NOCASE,
  correct    TEXT COLLATE NOCASE,
  orderno    INTEGER,
  orderno2   INTEGER
);

-- The spelling quiz's asking order. Only word, definition and orderno are read; the other
-- columns are written with fixed values.
CREATE TABLE testword2 (
  word       TEXT COLLATE NOCASE,
  definition TEXT COLLATE NOCASE,
  orderno    INTEGER,
  scode      TEXT COLLATE NOCASE,
  korean     TEXT COLLATE NOCASE,
  answer1    TEXT COLLATE NOCASE,
  answer2    TEXT COLLATE NOCASE,
  answer3    TEXT COLLATE NOCASE,
  answer4    TEXT COLLATE NOCASE,
  word1      TEXT COLLATE NOCASE,
  word2      TEXT COLLATE NOCASE,
  word3      TEXT COLLATE NOCASE,
  word4      TEXT COLLATE NOCASE,
  missed     TEXT COLLATE NOCASE,
  answerno   INTEGER
);

-- Opened by the spelling quiz with the others and never read or written.
CREATE TABLE testword3 (
  word       TEXT COLLATE NOCASE,
  definition TEXT COLLATE NOCASE,
  orderno    INTEGER
);
CREATE TABLE testword4 (
  word       TEXT COLLATE NOCASE,
  definition TEXT COLLATE NOCASE,
  orderno    INTEGER
);
