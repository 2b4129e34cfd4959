-- Pversion_2026.mdb: one row per program of the suite.
CREATE TABLE pversion (
  program  TEXT COLLATE NOCASE,
  pVersion INTEGER
);
