#include "shell/shuffle.h"

#include "platform/services.h"

#include <algorithm>


int DrawNumber(int n) {
    return plat::RandomInt(1, n);
}

// The taken numbers are kept beside the draw instead of searched for in the set: the same
// draws and the same outcome, without a scan of the set after every draw. The generator is
// the run's, seeded once; reseeding from the clock before each draw would repeat a number
// for as long as the clock stands still.
std::vector<int> DrawDistinct(int count, int n) {
    count = std::clamp(count, 0, std::max(n, 0));
    std::vector<char> taken(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(drawn.size()) < count) {
        const int k = DrawNumber(n);
        if (taken[static_cast<std::size_t>(k)]) continue;
        taken[static_cast<std::size_t>(k)] = 1;
        drawn.push_back(k);
    }
    return drawn;
}

void ShuffleOrder(plat::Recordset& set, const QString& column) {
    const int n = set.RecordCount();
    const std::vector<int> order = DrawDistinct(n, n);
    set.MoveFirst();
    for (int k : order) {
        set.Edit();
        set.SetField(column, k);
        set.Update();
        set.MoveNext();
    }
    if (n > 0) set.MoveFirst();
}

