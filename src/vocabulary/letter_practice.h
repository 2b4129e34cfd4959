#pragma once
// The letter practice inside the word study: five rows of one-letter boxes on a panel. Rows 1
// and 2 copy the word shown in the hint, row 3 fills its vowel letters, row 4 its consonant
// letters, row 5 recalls it whole. The rows are worked top to bottom; an up button beside rows
// 3, 4 and 5 goes back one row. When row 5 spells the word the practice hands back to the word
// study, which counts the word as finished.
//
// At most one row takes typing (its flag is "YES"). Every operation that builds a row fills it
// while its flag is "NO" and sets the flags last, so that the practice's own writes to the
// boxes are never taken as typing.

#include "vocabulary/letter_box_row.h"
#include "vocabulary/voca_look.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class LetterPractice {
  public:
    // What the practice uses of the word study around it.
    struct Study {
        std::function<QString()> currentWord;
        // Pronounces the study list's current word and returns when it has ended.
        std::function<void()> pronounce;
        // The study's next-word step: the word counts as finished.
        std::function<void()> nextStudyWord;
        plat::Label* hint = nullptr;
        QWidget* answerButton = nullptr;
    };

    static constexpr int kRows = 5;

    LetterPractice(QWidget* form, Study study);

    // The Practice button, or a second wrong word: the practice starts on row 1. The word
    // study shows the panel first.
    void StartPractice();
    // Row 3 built afresh (the up button of row 4 does this too).
    void MakeVowel();
    // Row 4 built afresh without judging row 3 (the up button of row 5).
    void MakeCon2();
    // Back from row 3 to row 2 (the up button of row 3).
    void ReturnToCopyRow();
    // The word study presents another word: no row takes typing.
    void Stop();

    LetterBoxRow& Row(int r) { return *rows_[std::size_t(r - 1)]; }
    bool Active(int r) const { return rowActive[std::size_t(r - 1)] == QLatin1String("YES"); }

    vocalook::FormPicture* picBack;
    vocalook::FormPicture* picUp;
    vocalook::FormPicture* picUp2;
    vocalook::FormPicture* picUp3;
    std::array<QString, kRows> rowActive;
    std::array<QString, voca::kLetterBoxes> wordLetters;
    QString VowelMask;
    QString ConsonantMask;

  private:
    int WordLength() const { return int(study_.currentWord().size()); }
    void SetActive(int r);
    void SetRowsInactive(std::initializer_list<int> rows);
    // Boxes 0..n-1 of every row emptied and locked.
    void EmptyAndLockWord();
    bool RowSpellsWord(int r);
    // Builds a gap row from a mask ("*" open, any other character given in a locked box).
    void FillGapRow(int r, const QString& mask);

    void CheckTypedLetter(int r, int i);
    void AdvanceGapRow(int r, int i);
    void MakeCon();
    void BuildConsonantRow();
    void MakeAll();
    void MakeAll2();
    void CheckRecalledWord();

    Study study_;
    std::array<std::unique_ptr<LetterBoxRow>, kRows> rows_;
};
