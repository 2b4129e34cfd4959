-- testword_im.mdb: the current record's vocabulary, refilled at every load.
CREATE TABLE word_book (
  word     TEXT COLLATE NOCASE,
  Page     INTEGER,
  korean   TEXT COLLATE NOCASE,
  recordno INTEGER,
  scode    TEXT COLLATE NOCASE,
  orderno  INTEGER
);
