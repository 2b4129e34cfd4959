/*
 * Builds a drill page's word labels and answer boxes with the drilllook factories, storing them in
 * the page's lblWord, txtWord and lblTopic3 vectors. LayOutWordGrid places pairs by grid row and
 * column index, LayOutPairs by explicit places, and LayOutBoxGroups by rows of blank boxes.
 */
#include "lessons/drill_grid.h"

#include "lessons/drill_look.h"

void LayOutWordGrid(LessonDrillPage& page, std::initializer_list<GridRow> rows) {
    constexpr int kColumns[] = {720, 3720, 6720, 9720};
    constexpr int kBoxOffset = 1320;
    // Both vectors are sized to the count of non-negative indices, so each pair can be stored at
    // its own index. For example, rows {0,1,2,3} and {4,5,-1,-1} give six slots.
    std::size_t count = 0;
    for (const GridRow& r : rows)
        for (int i : r.indices)
            if (i >= 0) ++count;
    page.lblWord.assign(count, nullptr);
    page.txtWord.assign(count, nullptr);
    for (const GridRow& r : rows)
        for (std::size_t c = 0; c < 4; ++c) {
            const int i = r.indices[c];
            if (i < 0) continue;
            page.lblWord[std::size_t(i)] = drilllook::WordLabel(&page, kColumns[c], r.top);
            page.txtWord[std::size_t(i)] =
                drilllook::AnswerBox(&page, kColumns[c] + kBoxOffset, r.top);
        }
}

void LayOutPairs(LessonDrillPage& page, const std::vector<PairPlace>& places, int labelWidth,
                 int boxWidth) {
    // Clearing first makes this replace any earlier pairs, whereas LayOutBoxGroups only appends.
    page.lblWord.clear();
    page.txtWord.clear();
    for (const PairPlace& p : places) {
        page.lblWord.push_back(drilllook::WordLabel(&page, p.labelLeft, p.top, labelWidth));
        page.txtWord.push_back(drilllook::AnswerBox(&page, p.boxLeft, p.top, boxWidth));
    }
}

void LayOutBoxGroups(LessonDrillPage& page, std::initializer_list<BoxGroup> groups) {
    for (const BoxGroup& g : groups) {
        page.lblTopic3.push_back(drilllook::BlankRuleLine(&page, g.left, g.top));
        // Box j sits 1440*j to the right and 360 below the rule line. For example, a group at left
        // 720 with count 3 puts boxes at 720, 2160 and 3600.
        for (int j = 0; j < g.count; ++j)
            page.txtWord.push_back(
                drilllook::BlankBox(&page, g.left + 1440 * j, g.top + 360, drilllook::kWideBox));
    }
}
