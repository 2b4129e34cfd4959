-- More words for the vocabulary steps: a quiz record with words (its Voca Quiz button shows),
-- a record of 16 words (the matching quiz's two pages), one of 24 (twenty are matched, all are
-- spelled), words of 17 and 18 letters (matched and spelled, not studied), a proper name, a
-- two-word phrase, a word with an apostrophe, and words whose letters run in long vowel or
-- consonant groups (queueing, catchphrase). Each record's wordno is its number of words.

INSERT INTO newword (recordno, word, korean, scode) VALUES
  (1, 'French fries', '감자튀김', 'french_fries'),
  (2, 'dish', '접시', 'dish'),
  (2, 'baby', '아기', 'baby'),
  (2, 'wolf', '늑대', 'wolf'),
  (2, 'mouse', '쥐', 'mouse'),
  (2, 'photo', '사진', 'photo'),
  (2, 'sheep', '양', 'sheep'),
  (2, 'glass', '유리잔', 'glass'),
  (2, 'foot', '발', 'foot'),
  (21, 'Korea', '한국', 'korea'),
  (48, 'like', '좋아하다', 'like'),
  (48, 'eat', '먹다', 'eat'),
  (48, 'read', '읽다', 'read'),
  (48, 'walk', '걷다', 'walk'),
  (48, 'say', '말하다', 'say'),
  (48, 'buy', '사다', 'buy'),
  (48, 'teach', '가르치다', 'teach'),
  (48, 'brush', '(이를) 닦다', 'brush'),
  (55, 'two', '둘', 'two'),
  (55, 'three', '셋', 'three'),
  (55, 'five', '다섯', 'five'),
  (55, 'eight', '여덟', 'eight'),
  (55, 'nine', '아홉', 'nine'),
  (55, 'eleven', '열하나', 'eleven'),
  (55, 'fifteen', '열다섯', 'fifteen'),
  (55, 'forty', '마흔', 'forty'),
  (55, 'second', '두 번째', 'second'),
  (55, 'third', '세 번째', 'third'),
  (55, 'fifth', '다섯 번째', 'fifth'),
  (55, 'ninth', '아홉 번째', 'ninth'),
  (55, 'fortieth', '마흔 번째', 'fortieth'),
  (55, 'half', '절반', 'half'),
  (55, 'quarter', '4분의 1', 'quarter'),
  (55, 'o''clock', '~시 (정각)', 'oclock'),
  (67, 'straightforwardly', '솔직하게', 'straightforwardly'),
  (67, 'characteristically', '특징적으로', 'characteristically'),
  (213, 'queueing', '줄 서기', 'queueing'),
  (229, 'catchphrase', '유행어', 'catchphrase');

UPDATE tablework SET wordno = (SELECT COUNT(*) FROM newword WHERE newword.recordno = tablework.recordno)
  WHERE recordno IN (1, 2, 21, 48, 55, 67, 213, 229);
