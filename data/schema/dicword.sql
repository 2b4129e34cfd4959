-- dicword.mdb: the dictionary, opened at start-up as two word lists that are never read.
-- Text columns compare without regard to case, as the program's queries expect.
CREATE TABLE allword (
  word   TEXT COLLATE NOCASE NOT NULL,
  korean TEXT COLLATE NOCASE
);
CREATE TABLE dicword (
  word   TEXT COLLATE NOCASE NOT NULL,
  korean TEXT COLLATE NOCASE
);
-- Both lists are opened ordered by word.
CREATE INDEX allword_word ON allword (word);
CREATE INDEX dicword_word ON dicword (word);
