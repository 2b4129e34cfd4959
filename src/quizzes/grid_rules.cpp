#include "quizzes/grid_rules.h"

#include "shell/shuffle.h"

#include <algorithm>

int GridRowsShown(int rowCount) {
    return std::clamp(rowCount, 0, kGridLines);
}

std::vector<int> GridOrder(int rowCount) {
    const int shown = GridRowsShown(rowCount);
    std::vector<int> order = DrawDistinct(shown, shown);
    for (int place = shown; place < rowCount; ++place)
        order.push_back(place + 1);
    return order;
}

std::vector<int> WrongRows(const QStringList& given, const QStringList& expected) {
    std::vector<int> wrong;
    const int rows = int(std::min(given.size(), expected.size()));
    for (int k = 0; k < rows; ++k)
        if (given[k] != expected[k]) wrong.push_back(k);
    return wrong;
}

void AnswerSlots::Open(int shown) {
    shown_ = std::clamp(shown, 0, kGridLines);
    Reset();
}

std::optional<int> AnswerSlots::Fill(const QString& option) {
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
