#pragma once
// The worksheet screen over the table of contents: the course's topics, the lesson numbers of
// one topic, and a click on a number prints that record's worksheet (BuildWorksheet).

#include "platform/db.h"
#include "platform/forms.h"
#include "shell/frmTable.h"

#include <QCursor>

#include <array>

// Where lesson number k stands: rows of 8, 8 and 6, in twips.
struct LessonNumberPlace {
    int left, top;
};
LessonNumberPlace LessonNumberAt(int k);

class frmWorkSheet : public plat::Form {
    Q_OBJECT
  public:
    static constexpr int kTopics = 24;
    static constexpr int kLessons = 22;

    frmWorkSheet();
    void Load() override;

    // Sets RecordContext from the course-plan row of CurRecordNo (unchanged when there is none)
    // and refills the record's working tables in the worksheet's lesson database, through
    // sheetDb, which must be open.
    void LoadRecordContext();

    plat::Label* lblBookTitle;
    plat::PictureBox* picExit;
    std::array<plat::Label*, kTopics> lblTopic{};
    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label4;
    std::array<plat::Label*, kLessons> lblLessonNo{};

    // The worksheet's lesson database and the screen's two results over it, open while the
    // screen is: every click builds through sheetDb (a new connection would read the whole
    // schema and start with nothing cached) and finds its rows in tableworkRs.
    plat::Database sheetDb;
    plat::Recordset topicRs;
    plat::Recordset tableworkRs;

    HoverFlags hover;

  protected:
    void Unloading() override;

  private:
    void FillLessonNumbers(int topic);
    void ShowTopicLessons(int k);
    void Exit();
    void HighlightTopic(int k);
    void HighlightLesson(int k);
    void HighlightExit();
    void ResetButtons();

    QCursor hand_;
};
