#include "quizzes/grid_look.h"

#include "quizzes/quiz_page.h"

namespace gridlook {

// Row 2 of a column, for example, has its top at 3000 + 960 = 3960.
plat::Rect RowPlace(int left, int width, int row) {
    return plat::Tw(left, 3000 + 480 * row, width, 405);
}

// Stacks a page's four counter labels at a given top in the right-hand column, at left 13080 and
// 1095 wide.
void PlaceCounters(QuizPage& page, int top) {
    struct Counter {
        plat::Label* label;
        int top, height;
    };
    for (const Counter& c :
         {Counter{page.lblCurrent2, top, 255}, Counter{page.lblCurrent, top + 240, 375},
          Counter{page.lblTotal2, top + 840, 255}, Counter{page.lblTotal, top + 1080, 375}})
        plat::Place(c.label, plat::Tw(13080, c.top, 1095, c.height));
}

} // namespace gridlook
