/*
 * Writes grid order numbers into a record set column.
 */
#include "quizzes/grid_shuffle.h"

#include "quizzes/grid_rules.h"
#include "shell/shuffle.h"

void ShuffleGridOrder(plat::Recordset& set, const QString& column, int lines) {
    const int n = set.RecordCount();
    // When every row fits on the grid, ShuffleOrder numbers the whole set by its own draw.
    if (n <= lines) {
        ShuffleOrder(set, column);
        return;
    }
    set.MoveFirst();
    for (int k : GridOrder(n, lines)) {
        set.Edit();
        set.SetField(column, k);
        set.Update();
        set.MoveNext();
    }
    set.MoveFirst();
}
