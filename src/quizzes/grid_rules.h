#pragma once
// The rules of the click grids (the two-choice grid and the matching pages), without widgets
// or databases: which of a record's rows a grid shows, the order it draws for them, and the
// answer slots that the matching pages fill click by click.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A grid has this many lines: every row control is an array of 15.
constexpr int kGridLines = 15;

// The rows a grid of `lines` lines shows of a record with `rowCount` rows. A record with more
// rows than lines shows (and is checked on) its first rows only; nothing is ever written past
// the last line.
int GridRowsShown(int rowCount, int lines = kGridLines);

// Order numbers for a record's rows, in the set's own order: the rows the grid shows draw
// 1..GridRowsShown among themselves by the course's random rule; a row past the grid keeps
// the number of its place after them, so that every draw puts the same rows on screen (and
// the matching pages' options stay the answers of the questions shown).
std::vector<int> GridOrder(int rowCount, int lines = kGridLines);

// The answer slots of a matching page. An option click writes into the next slot in turn,
// from the top down; a check or a marking click changes a slot without moving the turn;
// Re-Set empties them all. Only the slots of the page's rows take clicks: once each of them
// has been filled, further clicks change nothing until Re-Set or Begin.
class AnswerSlots {
  public:
    // The slots of a page of `shown` rows (at most kGridLines), all empty, the turn at the top.
    void Open(int shown);
    // The slot the option went into, or nothing when every shown slot has been filled.
    std::optional<int> Fill(const QString& option);
    // Every slot empty, the turn back at the top.
    void Reset();
    // A slot's text set by the page itself (a check shows a1 there); the turn stays.
    void Set(int slot, const QString& text);

    const QString& Text(int slot) const { return text_[std::size_t(slot)]; }
    // The slot the next option click fills (the count of clicks taken since Re-Set or Begin).
    int NextSlot() const { return next_; }
    int Shown() const { return shown_; }
    // The texts of the shown slots, top down.
    QStringList Given() const;

  private:
    std::array<QString, kGridLines> text_;
    int shown_ = 0;
    int next_ = 0;
};
