#pragma once
// The spelling quiz, last step of a record's vocabulary: Begin deals the record's words in a
// random order; for each the page shows its Korean meaning and first letter and one box per
// character. The word is checked when its last box gets a letter, on Enter or on the arrow.
// Only words right at the first try count. After the last word the page saves the percentage
// as score column 3 and goes on to the record's own page by itself.

#include "platform/media.h"
#include "vocabulary/letter_box_row.h"
#include "vocabulary/voca_look.h"
#include "vocabulary/voca_page.h"

#include <cstdint>
#include <memory>

class frmVoca4 : public VocaPage {
    Q_OBJECT
  public:
    frmVoca4();
    void Load() override;

    void LoadSpellingQuiz();
    void BeginSpellingQuiz();
    void CheckSpelling();
    void NextSpellingWord();

    std::int16_t spellWordCount = 0;
    std::int16_t spellWordNo = 0;
    std::int16_t firstTryHits = 0;
    QString firstTry;
    std::int16_t wordMisses = 0;
    // "YES" while a word waits to be typed: the boxes, Enter and the arrow act only then. A
    // right word sets it to "NO" until the next word is shown, so that it is checked once.
    QString typingActive;
    std::int16_t timerTicks = 0;

    plat::Label* lblTitle2;
    vocalook::FormPicture* picTitle;
    plat::Label* lblWord;
    std::unique_ptr<LetterBoxRow> txtType1;
    plat::Label* lblLetter;
    vocalook::FormPicture* picRight;
    plat::MediaPlayer* Web1;
    plat::Timer* Timer1;

  private:
    // Whether `typed` is a word of the quiz with this meaning. Two words may share a meaning
    // (and the first letter and length the page shows): the learner cannot tell which one is
    // asked, so either is right.
    bool IsWordOf(const QString& typed, const QString& meaning);
    void StartRound();
    void ShowWord();
    void FinishSpellingQuiz();

    plat::Recordset quizList;
    plat::Recordset askingList;
    plat::Recordset testword3;
    plat::Recordset testword4;
};
