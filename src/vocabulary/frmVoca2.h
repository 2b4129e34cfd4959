#pragma once
// The word study, first step of a record's vocabulary: for each word its Korean meaning and
// first letter, its pronunciation, and a box for the English word. Two wrong answers to one
// word open the letter practice; the study's end saves score column 1 and leaves the way to
// the matching quiz.

#include "vocabulary/letter_practice.h"
#include "vocabulary/voca_page.h"

#include <cstdint>
#include <memory>

class frmVoca2 : public VocaPage {
    Q_OBJECT
  public:
    frmVoca2();

    void LoadWordStudy();
    void CheckStudyAnswer();
    void NextStudyWord();
    // The Practice button: the panel and the practice from its first row.
    void PracticeClicked();

    std::int16_t studiedCount = 0;
    std::int16_t studyWordCount = 0;
    QString currentWord;
    QString studyActive;
    std::int16_t missCount = 0;

    plat::Label* lblDef2;
    plat::Label* lblMemo;
    plat::Label* lblMemo2;
    plat::Label* lblMemo3;
    plat::TextBox* txtWord;
    plat::CommandButton* cmdAnswer;
    plat::Label* lblHint;
    plat::CommandButton* cmdPractice;
    std::unique_ptr<LetterPractice> practice;

  private:
    // A word to work on: the loader found one and the study has not ended.
    bool HasWord() const { return studiedCount < studyWordCount; }
    void Pronounce();
    void ShowStudyRow();
    void PresentStudyWord();
    void FinishStudy();
    void StartPractice();

    plat::Recordset studyList;
};
