#pragma once
// The places the click grids share (layout twips): row i of every column stands at
// top 3000 + 480 i, 405 high, and the final-test counters stand in the right-hand column.

#include "platform/forms.h"

class QuizPage;

namespace gridlook {

plat::Rect RowPlace(int left, int width, int row);

// Current No at `top`, its number 240 below; Total No 840 below it, its number 240 further.
void PlaceCounters(QuizPage& page, int top);

} // namespace gridlook
