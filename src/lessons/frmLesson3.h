#pragma once
// The explanation page of the given-word drill: the record's explanation in one large box,
// with no drill. On record 21 Next goes back to a fresh drill; on any other record Next
// counts the page as finished and moves on like every lesson page.

#include "pages/page_form.h"

class frmLesson3 : public PageForm {
    Q_OBJECT
  public:
    static PageSettings Page();

    frmLesson3();

    plat::MemoBox* txtStory;
    plat::Label* Label3;
    plat::Label* Label2;
    plat::Label* lblQuiz;

  private:
    void LoadExplanation();
    void Next();

    plat::Recordset gramTipRs;
};
