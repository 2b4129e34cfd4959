-- dicword_K.mdb: the second dictionary, which the word study opens as the run's dictionary.
-- Its list is opened and closed, never read.
CREATE TABLE allword (
  word   TEXT COLLATE NOCASE NOT NULL,
  korean TEXT COLLATE NOCASE
);
CREATE INDEX allword_word ON allword (word);
