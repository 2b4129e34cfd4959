#pragma once
// The rules of the lesson drills, without widgets or databases: how typed boxes are matched
// with the expected answers, what Begin puts into a box, and where the keys move the focus.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How a box is matched with the expected answers (the record's words in order).
enum class CheckMode {
    PositionalCheck, // box i against word i
    UnorderedCheck,  // any word not matched yet, the first in order
    MixedCheck,      // boxes 0 to 12 positional, boxes 13 and on unordered over all words
};

// What Begin puts into a box.
enum class HintMode {
    NoHint,               // nothing
    RetryFirstLetterHint, // on a retry the first letter of the box's answer
    SplitHint,            // the first letter in boxes 13 and on, on every pass
};

// The first box that MixedCheck and SplitHint treat as a recall box.
constexpr int kFirstRecallBox = 13;

// Matches the typed boxes with the answers. `typed` holds every box's text as it stands;
// `answers` the expected word of rows 1, 2, ... Returns per answer whether a box matched it.
// A box is trimmed and lower-cased; letter case never matters; an empty box matches only an
// empty answer; an apostrophe or any other character is compared as written.
std::vector<bool> MatchAnswers(CheckMode mode, const QStringList& typed,
                               const QStringList& answers);

// The text Begin gives box `box`, whose answer (or, on a first pass, base word) is `word`.
QString HintFor(HintMode mode, bool retry, int box, const QString& word);

// Key codes of the drill boxes.
namespace drillkey {
constexpr int Enter = 13, PageUp = 33, Left = 37, Up = 38;
}

// The box a key moves to from box `index`, or nothing. `openFromIndex` (on a retry) holds the
// boxes of the rows still wrong whose box is `index` or later, in order.
std::optional<int> MoveTarget(int index, int keyCode, int boxCount, bool retry,
                              const std::vector<int>& openFromIndex);
