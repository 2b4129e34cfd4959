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
    // Boxes 0 to 12 positional; boxes 13 and on unordered over words 13 and on, so a recall box
    // never takes the word of a positional box.
    MixedCheck,
    // Any box claims the first word it spells that no box has claimed yet; a box that claims
    // nothing is a miss, and the page passes without a miss. Boxes are never locked.
    OnceEachCheck,
    // Each asked box against its own word; the given words are shown and never asked. A box
    // answered right leaves the list for good.
    GivenWordCheck,
};

// What Begin puts into a box.
enum class HintMode {
    NoHint,               // nothing
    RetryFirstLetterHint, // on a retry the first letter of the box's answer
    SplitHint,            // the first letter in boxes 13 and on, on every pass
    // The first letter of every word; on a retry the words answered exactly stay whole.
    FirstLetterHint,
    // The given words whole and locked, each asked word its first letter.
    GivenWordHint,
};

// The first box that MixedCheck and SplitHint treat as a recall box.
constexpr int kFirstRecallBox = 13;

// Whether a box holds a word: blanks around it and letter case do not matter; an apostrophe
// or any other character is compared as written.
bool SameAnswer(const QString& typed, const QString& word);

// Matches the typed boxes with the answers. `typed` holds every box's text as it stands;
// `answers` the expected word of rows 1, 2, ... Returns per answer whether a box matched it.
// An empty box matches only an empty answer.
std::vector<bool> MatchAnswers(CheckMode mode, const QStringList& typed,
                               const QStringList& answers);

// OnceEachCheck: the box that claimed each word (-1 for none) and the boxes that claimed none.
struct OnceEachClaims {
    std::vector<int> boxOfWord;
    int misses = 0;
};
OnceEachClaims ClaimOnceEach(const QStringList& typed, const QStringList& words);

// A claimed word counts as answered exactly only when its box holds it letter for letter:
// "House" or " house" claims "house" (and so is no miss) but is still shown red after a failed
// check and asked again.
bool AnsweredExactly(const QString& typed, const QString& word);

// A word of the given-word drill whose word3 is exactly "NONE" is given, not asked.
bool IsGivenWord(const QString& word3);

// The text Begin gives box `box`, whose answer (or, on a first pass, base word) is `word`.
QString HintFor(HintMode mode, bool retry, int box, const QString& word);

// Key codes of the drill boxes.
namespace drillkey {
constexpr int Enter = 13, PageUp = 33, Left = 37, Up = 38;
}

// Where Enter goes on a retry.
enum class EnterWalk {
    // To the second of the boxes still open from the box on (the box itself when it is open),
    // else to the next box. `boxes` holds those open boxes in order.
    SecondOpenFromBox,
    // Along the list of boxes still wrong: from a listed box to the next one, from a box not
    // listed to the first; nothing after the last. `boxes` holds the whole list in order.
    RetryList,
};
EnterWalk WalkOf(CheckMode mode);

// The box a key moves to from box `index`, or nothing.
std::optional<int> MoveTarget(int index, int keyCode, int boxCount, bool retry, EnterWalk walk,
                              const std::vector<int>& boxes);
