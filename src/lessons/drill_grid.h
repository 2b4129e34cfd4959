#pragma once
// Lays out a drill page's grid of base words and answer boxes: each label with its box 1320
// twips to its right, in four columns (labels at 720, 3720, 6720 and 9720 twips).

#include "lessons/lesson_drill_page.h"

#include <array>
#include <initializer_list>
#include <vector>

struct GridRow {
    int top;                    // twips
    std::array<int, 4> indices; // the pair in each column, -1 where the column is empty
};

void LayOutWordGrid(LessonDrillPage& page, std::initializer_list<GridRow> rows);

// A pair of any grid: label and box places in twips, in box order.
struct PairPlace {
    int labelLeft;
    int boxLeft;
    int top;
};

// Lays out lblWord(i) and txtWord(i) at places[i], labels and boxes of the given widths.
void LayOutPairs(LessonDrillPage& page, const std::vector<PairPlace>& places, int labelWidth,
                 int boxWidth);

// A rule line with its row of blank answer boxes (wide, 1440 apart) 360 twips beneath it.
struct BoxGroup {
    int left, top, count; // twips, and the boxes in the row
};

// Lays out each group's rule line and boxes, appending to lblTopic3 and txtWord in order.
void LayOutBoxGroups(LessonDrillPage& page, std::initializer_list<BoxGroup> groups);
