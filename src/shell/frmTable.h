#pragma once
// The table of contents: the course's 24 topics, the units of one topic twenty at a time with
// the learner's date and score, and the menu buttons. A click on a unit row starts the unit.

#include "platform/db.h"
#include "platform/forms.h"

#include <QString>

#include <array>
#include <cstdint>

// Which buttons the unit-list paging shows.
struct PagingButtons {
    bool up = false;
    bool down = false;
};
// After the list has moved to page `page` (from 1) of a topic with `unitCount` units.
PagingButtons PagingFor(int page, int unitCount);

// The unit title of a course-plan row: Title, pageno and Type joined by blanks, a missing
// (NULL) Title or Type left out with its blank.
QString UnitTitle(const plat::Value& title, const plat::Value& pageno, const plat::Value& type);

// The badge over a score of 100, kept with the table of contents rather than read from a file.
QPixmap ScoreBadgePicture();

// The hover flags of a screen with lit buttons and labels: one thing is lit at a time, and
// the pointer must cross the bare form before the next one lights.
struct HoverFlags {
    std::int16_t buttonHoverArmed = 0; // 1: the next move over a button or label lights it
    std::int16_t formResetArmed = 0;   // 1: the next move over the bare form restores the look
    // A move over a button or label: true when it lights now.
    bool Light();
    // A move over the bare form: true when the normal look comes back now.
    bool Reset();
};

class frmTable : public plat::Form {
    Q_OBJECT
  public:
    static constexpr int kTopics = 24;
    static constexpr int kRows = 20;

    frmTable();
    void Load() override;

    // The table of contents' data, which the unit start reads; Unload() releases it.
    plat::Database& LessonConnection() { return lessonDb_; }
    plat::Recordset& UnitList() { return unitRs_; }
    void CloseTopicAndUnitLists();

    plat::Label* lblBookTitle;
    plat::Label* lblMemo;
    std::array<plat::Label*, kTopics> lblTopic{};
    plat::Label* lblTopic2;
    std::array<plat::Label*, kRows> lblRecordNo{};
    std::array<plat::Label*, kRows> lblTitle{};
    std::array<plat::Label*, kRows> lblLesson{};
    std::array<plat::Label*, kRows> lblDate{};
    std::array<plat::Label*, kRows> lblScore{};
    std::array<plat::PictureBox*, kRows> picScore{};
    std::array<plat::Label*, kRows> lblAutoNo{};
    plat::PictureBox* picUp;
    plat::Label* lblCurrentPage;
    plat::PictureBox* picDown;
    plat::PictureBox* picVideo;
    plat::PictureBox* picRepeat;
    plat::PictureBox* picExit;
    plat::Timer* TimerGo;

    std::int16_t unitPage = 0;
    std::int16_t unitCount = 0;
    HoverFlags hover;

  protected:
    void Unloading() override;

  private:
    // The lists open on the first tick of TimerGo; a click that comes before it (the screen is
    // up at once) has nothing to act on yet.
    bool Loaded() const { return !TimerGo->Enabled(); }
    void LoadTable();
    void FillUnitList();
    void ShowUnitRows(plat::Database& scoreDb);
    void NextUnitPage();
    void PreviousUnitPage();
    void SelectTopic(int k);
    void ClearRows(bool setPointers);
    void HideRows();
    void ShowTopicTitle();
    void OpenUnitList();
    void ShowPaging();

    void HighlightButton(plat::PictureBox* button, const QString& picture);
    void HighlightUnitRow(int r);
    void HighlightTopic(int k);
    void ResetButtons();
    void UnitRowClick(int r);

    plat::Database lessonDb_;
    std::int16_t shownTopic_ = 0; // the topic whose units the list shows
    plat::Recordset topicRs_;
    plat::Recordset unitRs_;
    QCursor hand_;
};
