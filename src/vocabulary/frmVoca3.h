#pragma once
// The matching quiz, second step of a record's vocabulary: up to ten English words in a block
// and their Korean meanings in a column in another order. The learner clicks a word, then its
// meaning; a right pair leaves both lists. A record of 14 or more words is asked on two pages.
// A pair counts only when no wrong meaning was clicked since the previous right pair. The
// end saves the percentage as score column 2.

#include "vocabulary/voca_look.h"
#include "vocabulary/voca_page.h"

#include <array>
#include <cstdint>

class frmVoca3 : public VocaPage {
    Q_OBJECT
  public:
    frmVoca3();

    void LoadMatchingQuiz();
    void SelectMatchWord(int i);
    void CheckMatchMeaning(int j);
    void HighlightMeaning(int j);

    std::int16_t matchWordCount = 0;
    std::int16_t currentPair = 0;
    std::int16_t selectedWord = 0;
    std::int16_t matchPage = 1;
    QString noMistake;

    plat::Label* lblCurrent; // the counter of pairs
    std::array<plat::Label*, 10> lblWord{};
    std::array<plat::Label*, 10> lblDefinition{};
    vocalook::FormPicture* picTitle;
    vocalook::FormPicture* picNo;
    vocalook::FormPicture* picNo2;

  private:
    void DealFirstPage();
    void DealSecondPage();
    // Shows the words of the page's rows (`where`), then their meanings in orderno2 order;
    // the meanings' set becomes the page's set.
    void DealPage(const QString& where);
    void FinishMatchingQuiz();

    plat::Recordset pageSet;
};
