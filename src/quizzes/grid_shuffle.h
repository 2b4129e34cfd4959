#pragma once
// The random order of a click grid's rows, written into a record set.

#include "platform/db.h"

#include <QString>

// Numbers the rows of `set` by GridOrder (quizzes/grid_rules.h) into `column`, row by row in
// the set's own order: the rows a grid of `lines` lines shows get 1..shown in a random order
// drawn by ShuffleOrder's rule, a row past the lines its place. The set is left on its first
// row.
void ShuffleGridOrder(plat::Recordset& set, const QString& column, int lines);
