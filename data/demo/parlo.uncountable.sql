-- The rule lines of the two-part lesson on uncountable nouns (record 15): the kinds of
-- uncountable nouns (record 15, the first part) and how they are counted (record 16, the
-- second part). Each heads the group of words below it on its page.

INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (1, 15, 1, '1) 고유명사: 나라와 도시의 이름'),
  (1, 15, 2, '2) 물질명사: 마실 것'),
  (1, 15, 3, '3) 물질명사: 기체'),
  (1, 15, 4, '4) 물질명사: 음식과 재료 (일정한 모양이 없는 것)'),
  (1, 15, 5, '5) 추상명사: 마음과 상태'),
  (1, 15, 6, '6) 추상명사: 소식, 조언, 공부, 예술'),
  (1, 15, 7, '7) 종류 전체를 묶어 부르는 말');

INSERT INTO gram_tip2 (topicno, recordno, orderno, tip2) VALUES
  (1, 16, 1, '1) 마실 것: a ___ of water, milk, coffee'),
  (1, 16, 2, '2) 빵과 케이크: a ___ of bread, cake, pizza'),
  (1, 16, 3, '3) 그릇, 병, 상자: a ___ of soup, jam, cereal'),
  (1, 16, 4, '4) 종이: a ___ of paper'),
  (1, 16, 5, '5) 덩어리: a ___ of soap, chocolate, ice'),
  (1, 16, 6, '6) 무게와 양: a ___ of meat, rice, oil'),
  (1, 16, 7, '7) 추상명사: a ___ of advice, news'),
  (1, 16, 8, '8) 캔, 튜브, 방울: a ___ of cola, toothpaste, rain'),
  (1, 16, 9, '9) 손으로 잡는 양: a ___ of rice, salt'),
  (1, 16, 10, '10) 둘 이상일 때: two ___ of milk, three ___ of cake');
