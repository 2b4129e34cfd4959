#pragma once
// The rules the three vocabulary steps share, without widgets: which words a step can ask,
// the word study's hint, the letter practice's masks and how its gap rows move, and the
// percentage scores.

#include <QString>

#include <array>
#include <cstdint>

namespace voca {

// The letter boxes of one row; a word needs one box per character.
constexpr int kLetterBoxes = 18;

// A row of the words table a step can ask: a word to type and a meaning to show.
bool IsAskable(const QString& word, const QString& meaning);
// The word study asks words of 3 to 16 characters (blanks and punctuation count): the
// practice rows need the box after the last letter.
bool IsStudyWord(const QString& word);
// The spelling quiz lays a word out one character a box.
bool FitsLetterBoxes(const QString& word);

// The word study's hint: the first character, then one "□" per further character.
QString StudyHint(const QString& word);
// A typed word is right when it equals the word after lower-casing both; nothing is trimmed.
bool SameWord(const QString& typed, const QString& word);

// The practice's letter sets, compared exactly: y is in both; capitals, blanks and
// punctuation in neither.
bool IsVowelLetter(QChar c);
bool IsConsonantLetter(QChar c);
// The word as stored with every vowel letter (or consonant letter) replaced by "*": the open
// boxes of the gap rows.
QString VowelMask(const QString& word);
QString ConsonantMask(const QString& word);

// One box of a practice row as the row rules see it.
struct RowBox {
    bool shown = false;
    bool locked = true;
    bool empty = true;
};
using PracticeRow = std::array<RowBox, kLetterBoxes>;

// Where a gap row goes after box `typed` got a letter: the next open box after it, passing
// over the locked ones, or -1 when none is left before the word's end (the row is then
// judged). No open box is ever passed over, however many locked ones stand before it.
int NextOpenBox(const PracticeRow& row, int typed);
// The box that takes the focus when a gap row is built: the first shown, empty one among
// boxes 0 to 7 (a locked blank counts as filled), or -1.
int FirstEmptyBox(const PracticeRow& row);
// Whether a gap row has an open box at all (a word without vowel letters has none in the
// vowel row).
bool HasOpenBox(const PracticeRow& row);

// hits of count as a percentage, rounded half to even (3 of 8 give 38, 1 of 8 give 12).
std::int16_t PercentScore(int hits, int count);

// The matching quiz asks up to 10 words on one page, or up to 20 on two pages once a record
// has 14 or more.
int MatchingWordsAsked(int wordCount);
// A page of the matching quiz holds at most this many words.
constexpr int kMatchingPageWords = 10;
// A record that is not a lesson has at most this many words spelled.
constexpr int kSpellingQuizWords = 20;

} // namespace voca
