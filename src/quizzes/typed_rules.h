#pragma once
// The rules of the quizzes answered by typing, without widgets or databases: how a typed
// answer is matched, where Enter moves in a typing grid, which lines a sentence record
// prompts with, how a sentence is cut into word chips and which column judges a correction,
// and how a blank-fill answer is split and compared.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// ---- Typing grids

// A grid box against its expected answer: wrong when the two differ once both are trimmed of
// blanks and lower-cased. An expected answer the row does not hold (NULL) never makes a box
// wrong, whatever was typed.
bool GridBoxWrong(const QString& typed, const std::optional<QString>& expected);

// A box of a typing grid: column 0 is txtWord, column 1 txtWord2.
struct GridBox {
    int column = 0;
    int row = 0;
    bool operator==(const GridBox&) const = default;
};

// What Enter in a grid box does.
struct GridEnter {
    enum What { Nothing, Focus, Check } what = Nothing;
    GridBox box{}; // the box to focus
    bool operator==(const GridEnter&) const = default;
};

struct GridWalk {
    int columns = 1;            // 1 or 2 answer columns
    int rows = 0;               // the page's rows
    bool sequential = true;     // Enter walks every box; otherwise only the listed wrong ones
    bool lastBoxChecks = false; // Enter in the last box checks the page
    // The check button is on screen. After a failed check the wrong boxes hold the expected
    // answers, so a check from the last box then would pass unearned: Enter checks only
    // while the button could be pressed too.
    bool checkShown = true;
    // The wrong boxes of the last check, per column, in row order.
    std::array<std::vector<int>, 2> wrong;
};

GridEnter GridEnterFrom(const GridWalk& walk, GridBox from);

// The walk over a list of wrong boxes (rows in order, numbered from 0): from a listed row to
// the next one; from a row not listed to the second listed row (the first is where Begin
// puts the focus); from the last one nowhere.
std::optional<int> NextListedRow(const std::vector<int>& listed, int row);

// ---- Sentence typing

// Where a sentence item's prompt goes: q1 in the English line (lblWord), in the Korean line
// (lblKorean), or q1 in the English line and q2 in the Korean line.
enum class SentencePrompt { EnglishLine, KoreanLine, BothLines };
SentencePrompt SentencePromptFor(int recordNo);

// ---- Correction

// The chips hold at most this many words; a longer sentence is not asked.
constexpr int kMaxWordChips = 14;

// The word count the page writes into orderno2: the blanks of the sentence as stored, plus 1.
int SentenceWordCount(const QString& sentence);

// The chips of a sentence, trimmed first: the first word as written, every later one
// lower-cased with only letters, digits and apostrophes kept. A sentence of one word is one
// chip, so that it can still be chosen.
QStringList WordChips(const QString& sentence);

// Which column holds the right word of a correction record.
enum class CorrectionColumn { A1, A2, A1OrA2 };
CorrectionColumn CorrectionColumnFor(int recordNo);

// The typed word against the row's right word(s), both trimmed and lower-cased. Under
// A1OrA2 an empty a2 is no second word.
bool CorrectionRight(CorrectionColumn column, const QString& typed, const QString& a1,
                     const QString& a2);
// The right word as the wrong-answer message names it: a1 or a2 as stored, or "a1 or a2".
QString CorrectionRightWord(CorrectionColumn column, const QString& a1, const QString& a2);
// What a teacher finds in the answer box: the word the record is judged on.
QString CorrectionTeacherWord(CorrectionColumn column, const QString& a1, const QString& a2);

// ---- Blank fill

constexpr int kMaxBlanks = 4;

// The number of boxes of an item from its q3: 1 to 4, or nothing for any other value.
std::optional<int> BlankCountOf(const QString& q3);

// The words of a1 for the boxes 0 to 3, split at single blanks; a doubled blank gives an
// empty word, and a fifth word is beyond the boxes.
std::array<QString, kMaxBlanks> SplitAnswerWords(const QString& a1);

// A box against its word. Both sides go through the same filter: trimmed, lower-cased, a
// typographic apostrophe read as a plain one, and only letters, digits and apostrophes kept,
// so "Don't" matches "don't" and a full stop stored after the last word is no part of it.
bool BlankWordRight(const QString& typed, const QString& word);

// What a key in blank box `box` of an item with `blanks` boxes does.
struct BlankKey {
    enum What { Nothing, Focus, Check, StepBack } what = Nothing;
    int box = 0; // the box to focus (Focus, StepBack)
    bool operator==(const BlankKey&) const = default;
};
BlankKey BlankKeyStep(int keyCode, int box, int blanks);

// ---- The typed pages' boxes

// An empty answer box at a check (sentence and correction pages).
QString EmptyAnswerText();
// A wrong sentence or blank fill, naming the item's a1.
QString WrongSentenceText(const QString& a1);
// The end of a sentence or correction quiz, before its score is saved.
QString QuizScoreText(int score);
// A typing grid with wrong boxes; the check from Enter asks with another particle.
QString WrongTypedAnswersText(bool byEnter);
// A typing grid passed from Enter in its last box.
QString GoodJobNextText();
// A correction checked before a word of the sentence was chosen.
QString SelectWordText();
// A wrong correction, naming the right word.
QString WrongWordText(const QString& rightWord);
// A blank-fill box left empty at a check.
QString EmptyWordText();
// A blank-fill item whose q3 gives no box count from 1 to 4: the record and the item named.
QString BlankCountErrorText(int topicNo, int recordNo, const QString& q1, const QString& q3);
