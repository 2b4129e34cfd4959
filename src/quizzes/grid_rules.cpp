/*
 * Implements the grid rules. GridRowsShown caps a record's rows at the grid's lines, and GridOrder
 * numbers the rows from that cap. AnswerSlots keeps the matching pages' slot texts and the turn.
 */
#include "quizzes/grid_rules.h"

#include "shell/shuffle.h"

#include <algorithm>

int GridRowsShown(int rowCount, int lines) {
    // A negative line count acts as zero. For example, rowCount 20 with 15 lines gives 15, and
    // rowCount -1 gives 0.
    return std::clamp(rowCount, 0, std::max(lines, 0));
}

std::vector<int> GridOrder(int rowCount, int lines) {
    const int shown = GridRowsShown(rowCount, lines);
    std::vector<int> order = DrawDistinct(shown, shown);
    // With 18 rows and 15 lines, places 15 to 17 get 16, 17 and 18 after the 15 drawn numbers.
    for (int place = shown; place < rowCount; ++place)
        order.push_back(place + 1);
    return order;
}

void AnswerSlots::Open(int shown) {
    // The clamp keeps Fill and Given inside the 15-entry array.
    shown_ = std::clamp(shown, 0, kGridLines);
    Reset();
}

std::optional<int> AnswerSlots::Fill(const QString& option) {
    // Once next_ reaches shown_, every shown slot is filled and the click is refused.
    if (next_ >= shown_) return std::nullopt;
    const int slot = next_++;
    text_[std::size_t(slot)] = option;
    return slot;
}

void AnswerSlots::Reset() {
    text_.fill(QString());
    next_ = 0;
}

void AnswerSlots::Set(int slot, const QString& text) {
    if (slot < 0 || slot >= kGridLines) return;
    text_[std::size_t(slot)] = text;
}

QStringList AnswerSlots::Given() const {
    QStringList given;
    for (int k = 0; k < shown_; ++k)
        given << text_[std::size_t(k)];
    return given;
}
