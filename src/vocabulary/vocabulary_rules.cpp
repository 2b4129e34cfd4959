/*
 * Pure rules over strings and box arrays that the vocabulary steps share, with no widgets or
 * database. Characters are counted as QString units, so blanks and punctuation take boxes like
 * letters. The gap-row functions read a PracticeRow whose shown boxes run from box 0 to the word's
 * last character.
 */
#include "vocabulary/vocabulary_rules.h"

#include "platform/services.h"

#include <algorithm>

namespace voca {

// The word counts as given, so a word made only of blanks passes. The meaning must have something
// besides whitespace.
bool IsAskable(const QString& word, const QString& meaning) {
    return !word.isEmpty() && !meaning.trimmed().isEmpty();
}

// "ice cream" counts 9 and passes; "go" (2) and a 17-character word do not.
bool IsStudyWord(const QString& word) {
    return word.size() >= 3 && word.size() <= 16;
}

// Allows 1 to kLetterBoxes (18) characters, so an empty word gets no row.
bool FitsLetterBoxes(const QString& word) {
    return !word.isEmpty() && word.size() <= kLetterBoxes;
}

// "apple" gives "a□□□□"; a one-letter word gives only its letter.
QString StudyHint(const QString& word) {
    if (word.isEmpty()) return QString();
    return word.left(1) + QString(word.size() - 1, QChar(0x25A1));
}

// Only case is ignored: " Apple" does not match "apple" because of its leading blank.
bool SameWord(const QString& typed, const QString& word) {
    return typed.toLower() == word.toLower();
}

bool IsVowelLetter(QChar c) {
    return QStringLiteral("aeiouy").contains(c, Qt::CaseSensitive);
}

bool IsConsonantLetter(QChar c) {
    return QStringLiteral("bcdfghjklmnpqrstvwxyz").contains(c, Qt::CaseSensitive);
}

namespace {
// Works on a copy of the word and keeps its length, so character i still lands in box i.
// VowelMask("Yes") gives "Y*s", because capital Y is in neither set.
template <class Open> QString Mask(const QString& word, Open open) {
    QString out = word;
    for (QChar& c : out)
        if (open(c)) c = QLatin1Char('*');
    return out;
}
} // namespace

QString VowelMask(const QString& word) {
    return Mask(word, IsVowelLetter);
}

QString ConsonantMask(const QString& word) {
    return Mask(word, IsConsonantLetter);
}

// Boxes are read from typed + 1 onwards. The first box that is not shown marks the word's end, so
// the result is -1. If box 3 is locked and box 4 is open, typed = 2 gives 4.
int NextOpenBox(const PracticeRow& row, int typed) {
    for (int i = typed + 1; i < kLetterBoxes; ++i) {
        if (!row[i].shown) return -1;
        if (!row[i].locked) return i;
    }
    return -1;
}

// Only boxes 0 to 7 are read. A hidden box ends the search early.
int FirstEmptyBox(const PracticeRow& row) {
    for (int i = 0; i < 8; ++i) {
        if (!row[i].shown) return -1;
        if (row[i].empty) return i;
    }
    return -1;
}

bool HasOpenBox(const PracticeRow& row) {
    return std::any_of(row.begin(), row.end(),
                       [](const RowBox& b) { return b.shown && !b.locked; });
}

// Returns 0 when count is 0 or less, which keeps the division from running. For 3 of 8, the value
// 37.5 rounds to the even 38.
std::int16_t PercentScore(int hits, int count) {
    if (count <= 0) return 0;
    return std::int16_t(plat::RoundHalfEven(hits * 100.0 / count));
}

// 13 words give min(13, 10) = 10; 14 give 14; 30 give 20.
int MatchingWordsAsked(int wordCount) {
    return std::min(wordCount, wordCount <= 13 ? kMatchingPageWords : 2 * kMatchingPageWords);
}

} // namespace voca
