-- The explanation tips of the lesson records that show the video introduction (and of the
-- topics' other lessons, which the video menu lists with the topic). The first tip of a record
-- names its video, Lesson_<autono>.wmv: these are numbered from 101 so that they never share a
-- number with the video menu's topic videos (Lesson_1 to Lesson_25).

INSERT INTO parlo1_gram_tip (topicno, recordno, tips, autono) VALUES
  -- Topic 1: 명사
  (1, 15, '셀 수 없는 명사는 a/an을 붙이지 않고 복수형도 만들지 않습니다.  물질(water, milk, bread), 추상적인 개념(love, peace, advice), 고유한 이름(Seoul, Mina)이 여기에 속합니다.', 101),
  (1, 15, '셀 수 없는 명사의 양은 그릇이나 단위를 나타내는 말로 셉니다.
    a glass of milk  →  two glasses of milk
    a piece of bread  →  three pieces of bread
단위를 나타내는 말(glass, piece, cup, bottle)을 복수형으로 바꾸고, 명사는 그대로 둡니다.', 102),

  -- Topic 2: 관사
  (2, 21, '정관사 the는 이미 말한 것, 서로 알고 있는 것, 세상에 하나뿐인 것 앞에 씁니다.
    I have a dog.  The dog is very cute.
    The sun rises in the east.', 103),
  (2, 21, '악기 이름 앞에는 the를 쓰지만, 운동 경기와 식사 이름 앞에는 관사를 쓰지 않습니다.
    She plays the piano.  /  We play soccer after lunch.', 104),
  (2, 22, '부정관사 a와 an은 셀 수 있는 명사 하나 앞에 씁니다.  뒤에 오는 단어의 첫 소리가 자음이면 a, 모음이면 an을 씁니다.
    a book, a university  /  an apple, an hour
철자가 아니라 소리로 정한다는 점에 주의하세요.', 105),

  -- Topic 3: 인칭대명사
  (3, 28, '인칭대명사는 문장에서 하는 역할에 따라 모양이 바뀝니다.
    주격(~은/는): I, you, he, she, it, we, they
    소유격(~의): my, your, his, her, its, our, their
    목적격(~을/를): me, you, him, her, it, us, them', 106),
  (3, 28, '소유대명사는 "~의 것"이라는 뜻으로, 뒤에 명사 없이 혼자 씁니다.
    This book is mine.  That bag is hers.', 107),

  -- Topic 4: 지시대명사와 it
  (4, 35, 'this(이것)와 these(이것들)는 가까이 있는 것을, that(저것)과 those(저것들)는 멀리 있는 것을 가리킵니다.
    This is my pen.  These are my pens.
    That is a bird.  Those are birds.', 108),
  (4, 35, '날씨, 시간, 날짜, 거리를 말할 때는 뜻이 없는 주어 it을 씁니다.  이때 it은 "그것"이라고 해석하지 않습니다.
    It is sunny today.  It is three o''clock.', 109),

  -- Topic 5: be동사
  (5, 41, 'be동사의 현재형은 주어에 따라 am, are, is로 나뉩니다.
    I am  /  you are, we are, they are  /  he is, she is, it is
be동사는 "~이다", "(~에) 있다"라는 뜻입니다.', 110),
  (5, 41, '주어와 be동사는 줄여 쓸 수 있습니다.  I''m, you''re, he''s, it''s, we''re, they''re', 111),

  -- Topic 7: 수 읽기
  (7, 55, '기수는 개수를 세는 수(one, two, three)이고, 서수는 순서를 나타내는 수(first, second, third)입니다.  서수는 대부분 기수 뒤에 -th를 붙여 만듭니다.
    four → fourth, seven → seventh
first, second, third와 five → fifth, nine → ninth, twelve → twelfth는 따로 외워 두세요.', 112),

  -- Topic 8: 형용사
  (8, 60, '형용사는 명사의 모양, 색깔, 크기, 상태를 설명합니다.  명사 바로 앞에서 꾸미거나 be동사 뒤에서 주어를 설명합니다.
    a tall boy  /  The boy is tall.', 113),
  (8, 60, 'many는 셀 수 있는 명사, much는 셀 수 없는 명사와 함께 "많은"이라는 뜻으로 씁니다.  a lot of는 둘 다와 함께 쓸 수 있습니다.', 114),

  -- Topic 9: 부사
  (9, 67, '부사는 동사, 형용사, 다른 부사를 꾸밉니다.  대부분 형용사 뒤에 -ly를 붙여 만듭니다.
    slow → slowly, happy → happily, careful → carefully
fast, hard, late는 형용사와 부사의 모양이 같습니다.', 115),
  (9, 67, '빈도부사(always, usually, often, sometimes, never)는 얼마나 자주 하는지를 나타내며, be동사와 조동사 뒤, 일반동사 앞에 씁니다.
    She is always kind.  I usually walk to school.', 116),

  -- Topic 10: 현재진행형
  (10, 73, '현재진행형은 "be동사 + 동사원형-ing"로 만들며, 지금 하고 있는 일을 나타냅니다.
    I am reading a book.  They are playing soccer.', 117),
  (10, 73, '-ing를 붙이는 방법:  대부분 -ing (read → reading),  -e로 끝나면 e를 빼고 -ing (make → making),  단모음 + 단자음이면 자음을 한 번 더 쓰고 -ing (run → running),  -ie로 끝나면 ie를 y로 바꾸고 -ing (lie → lying)', 118),

  -- Topic 11: 의문사
  (11, 79, '의문사는 누가(who), 무엇(what), 언제(when), 어디(where), 왜(why), 어떻게(how)를 묻는 말로, 의문문의 맨 앞에 씁니다.
    Where do you live?  When is your birthday?
의문사 의문문에는 Yes나 No로 대답하지 않습니다.', 119),

  -- Topic 12: 명령문과 감탄문
  (11, 85, '명령문은 주어 없이 동사원형으로 시작합니다.  부정 명령문은 Don''t를 앞에 붙이고, 함께 하자고 할 때는 Let''s를 씁니다.
    Open the door.  Don''t run.  Let''s go.', 120),
  (11, 85, '감탄문은 What이나 How로 시작합니다.
    What + (a/an) + 형용사 + 명사 (+ 주어 + 동사)!   What a beautiful day!
    How + 형용사/부사 (+ 주어 + 동사)!   How tall he is!', 121),

  -- Topic 13: 전치사
  (12, 90, '시간의 전치사:  at + 시각 (at 7 o''clock),  on + 요일·날짜 (on Monday),  in + 월·계절·연도 (in May, in 2026)', 122),
  (12, 90, '장소의 전치사:  in(~ 안에), on(~ 위에), under(~ 아래에), next to(~ 옆에), between A and B(A와 B 사이에), in front of(~ 앞에), behind(~ 뒤에)', 123),

  -- Topic 14: 문장의 5형식
  (13, 100, '영어 문장은 동사 뒤에 무엇이 오느냐에 따라 다섯 가지 형식으로 나뉩니다.
    1형식: 주어 + 동사  (Birds fly.)
    2형식: 주어 + 동사 + 보어  (She looks happy.)
    3형식: 주어 + 동사 + 목적어  (I like apples.)
    4형식: 주어 + 동사 + 간접목적어 + 직접목적어  (He gave me a book.)
    5형식: 주어 + 동사 + 목적어 + 목적격 보어  (We call him Tom.)', 124),

  -- Topic 15: 비교급과 최상급
  (14, 113, '"as + 형용사/부사의 원급 + as"는 "~만큼 …한"이라는 뜻으로 두 대상이 같은 정도임을 나타냅니다.  부정은 not as ~ as입니다.
    Tom is as tall as his father.  This box is not as heavy as that one.', 125),
  (14, 115, '비교급은 형용사 뒤에 -er, 최상급은 -est를 붙여 만듭니다.  긴 형용사는 앞에 more, most를 씁니다.
    tall → taller → tallest,  big → bigger → biggest,  easy → easier → easiest
    beautiful → more beautiful → most beautiful', 126),
  (14, 115, 'good → better → best,  bad → worse → worst,  many/much → more → most는 모양이 불규칙하게 바뀝니다.  비교급 뒤에는 than(~보다)을 씁니다.', 127),

  -- Topic 16: 조동사
  (15, 123, '조동사는 동사 앞에서 뜻을 더해 주며, 뒤에는 항상 동사원형이 옵니다.
    can: ~할 수 있다 (능력), ~해도 된다 (허락)
    may: ~해도 된다 (허락), ~일지도 모른다 (추측)
    must: ~해야 한다 (의무), ~임에 틀림없다 (추측)', 128),

  -- Topic 17: 의문문과 부정문
  (16, 130, '일반동사의 의문문은 "Do/Does + 주어 + 동사원형 ~?", 부정문은 "주어 + don''t/doesn''t + 동사원형"으로 만듭니다.  주어가 3인칭 단수이면 does를 씁니다.
    Do you like music?  She doesn''t eat meat.', 129),

  -- Topic 18: be동사의 과거형
  (17, 145, 'be동사의 과거형은 was와 were입니다.  I, he, she, it과 단수 주어에는 was를, you, we, they와 복수 주어에는 were를 씁니다.
    I was tired yesterday.  They were at home.
부정문은 was not(wasn''t), were not(weren''t)으로 씁니다.', 130),

  -- Topic 19: 접속사
  (18, 151, '등위접속사는 단어와 단어, 문장과 문장을 대등하게 연결합니다.
    and(그리고): I like apples and bananas.
    but(그러나): He is rich, but he is not happy.
    or(또는): Do you want tea or coffee?', 131),

  -- Topic 20: 미래시제
  (19, 169, '미래의 일은 "will + 동사원형" 또는 "be going to + 동사원형"으로 나타냅니다.  will은 말하는 순간에 정한 일이나 예측에, be going to는 미리 계획한 일에 자주 씁니다.
    I will call you later.  We are going to visit Jeju next week.', 132),

  -- Topic 21: 일반동사의 과거형
  (20, 180, '과거시제는 이미 끝난 일을 나타내며, yesterday, last week, ago, in 2020처럼 과거를 나타내는 말과 함께 자주 씁니다.
    I played tennis yesterday.  She visited her aunt two days ago.', 133),
  (20, 183, '규칙동사의 과거형은 동사원형 뒤에 -ed를 붙여 만듭니다.
    대부분 -ed (walk → walked),  -e로 끝나면 -d (like → liked)
    자음 + y는 y를 i로 바꾸고 -ed (study → studied)
    단모음 + 단자음은 자음을 한 번 더 쓰고 -ed (stop → stopped)', 134),

  -- Topic 22: 현재완료
  (20, 191, '현재완료는 "have/has + 과거분사"로 만들며, 과거에 시작된 일이 지금과 관련되어 있음을 나타냅니다.  경험, 계속, 완료, 결과의 뜻이 있습니다.
    I have visited London twice.  (경험)
    She has lived here for five years.  (계속)', 135),
  (20, 191, '현재완료는 yesterday, last year, ago처럼 분명한 과거를 나타내는 말과 함께 쓰지 않습니다.', 136),

  -- Topic 23: to부정사와 동명사
  (21, 201, 'to부정사(to + 동사원형)는 문장에서 명사처럼 주어, 목적어, 보어가 될 수 있습니다.  "~하는 것"이라고 해석합니다.
    To learn English is fun.  I want to learn English.  My dream is to be a doctor.', 137),
  (21, 205, 'to부정사는 명사 뒤에서 명사를 꾸며 "~할"이라는 뜻을 나타냅니다.
    I have a lot of homework to do.  Give me something to drink.', 138),
  (21, 209, 'to부정사는 부사처럼 목적(~하기 위해), 감정의 원인(~해서), 결과를 나타냅니다.
    She went to the library to study.  I am glad to see you.', 139),
  (22, 213, '동명사(동사원형 + -ing)는 "~하는 것"이라는 뜻으로 명사처럼 쓰입니다.  전치사 뒤에는 to부정사가 아니라 동명사를 씁니다.
    Swimming is good exercise.  Thank you for helping me.', 140),
  (22, 217, 'enjoy, finish, mind, give up 뒤에는 동명사를, want, hope, plan, decide 뒤에는 to부정사를 목적어로 씁니다.  like, love, start, begin은 둘 다 쓸 수 있습니다.', 141),
  (22, 221, '"too + 형용사 + to 동사원형"은 "너무 ~해서 …할 수 없다",  "형용사 + enough + to 동사원형"은 "…할 만큼 충분히 ~하다"라는 뜻입니다.
    He is too young to drive.  She is old enough to drive.', 142),
  (22, 224, 'to부정사의 행동을 하는 사람이 문장의 주어와 다를 때는 to부정사 앞에 "for + 목적격"을 씁니다.  사람의 성격을 나타내는 형용사(kind, nice, wise) 뒤에서는 "of + 목적격"을 씁니다.
    It is easy for me to solve this problem.  It is kind of you to help me.', 143),
  (22, 226, '지각동사(see, hear, watch, feel)와 사역동사(make, have, let)는 목적격 보어로 동사원형을 씁니다.
    I saw him cross the street.  My mom made me clean my room.', 144),

  -- Topic 24: 관계대명사
  (23, 229, '관계대명사는 두 문장을 이어 주면서 앞의 명사(선행사)를 꾸미는 절을 만듭니다.  선행사가 사람이면 who, 사물이나 동물이면 which를 쓰고, that은 둘 다에 쓸 수 있습니다.
    I have a friend who lives in Busan.', 145),
  (23, 234, '관계대명사가 관계절에서 목적어 역할을 하면 목적격 관계대명사(who(m), which, that)라고 하며, 생략할 수 있습니다.
    This is the book (which) I bought yesterday.', 146),
  (23, 238, '소유격 관계대명사 whose는 선행사가 관계절 안의 명사를 "가지고 있을" 때 씁니다.  whose 뒤에는 항상 명사가 옵니다.
    I know a girl whose father is a pilot.', 147),
  (23, 241, '관계대명사 what은 선행사를 포함하며 "~하는 것"(the thing which)이라는 뜻입니다.  what 앞에는 선행사를 쓰지 않습니다.
    What I want is a new bike.', 148),
  (24, 252, '관계부사는 시간(when), 장소(where), 이유(why), 방법(how)을 나타내는 선행사를 꾸밉니다.
    I remember the day when we first met.  This is the house where I was born.', 149),
  (24, 254, '관계대명사 정리:  주격 who/which/that,  목적격 who(m)/which/that (생략 가능),  소유격 whose,  선행사를 포함하는 what.  선행사와 관계절 안의 역할을 먼저 찾으면 알맞은 관계대명사를 고를 수 있습니다.', 150);
