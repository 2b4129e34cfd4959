#pragma once
// The course's one rule for a random order: each row of a set draws a number from 1 to N,
// drawing again while another row holds it. Quiz pages, the matching pages' options, the
// vocabulary quizzes and the final-test draw all use it.

#include "platform/db.h"

#include <QString>

#include <vector>


// One draw: a whole number from 1 to n, from the run's generator.
int DrawNumber(int n);

// `count` distinct numbers from 1 to n, in the order drawn (count <= n).
std::vector<int> DrawDistinct(int count, int n);

// Numbers every row of the set 1..N (N = its row count) in a random order, written into
// `column` row by row in the set's own order. The set is left on its first row.
void ShuffleOrder(plat::Recordset& set, const QString& column);

