#pragma once
// The lesson drill engine: a page that shows a record's explanation, its rule lines and a
// grid of word boxes, and drills the record's words. The study view shows every answer;
// Begin empties the boxes; Answer checks them through the scratch table blankno, passes the
// page with 100 or paints the wrong boxes red for a retry that asks only those.
//
// One engine serves every drill form: a form fixes its DrillSettings and lays out its
// controls (txtStory, lblTopic3, lblWord, txtWord, lblAnswer and the page buttons). A form
// without txtStory reads neither the explanation nor the rule lines.

#include "lessons/drill_rules.h"
#include "pages/page_form.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Where the labels beside the boxes take their text.
enum class BaseWordSource { Word1, BasicData2Word, None };

// Which basic_data rows the loader gives word2 := word1, so that the answer is the word shown.
enum class CopyWord1 { No, EveryRow, FromOrderNo14 };

// The defaults are the usual drill (positional check, no hints, word2 expected beside word1,
// pass sound, score saved); each form sets what differs.
struct DrillSettings {
    // The answer boxes txtWord(0) .. txtWord(boxCount - 1): Begin empties them, the check
    // reads them, Enter walks them, whatever the number of words.
    int boxCount = 0;
    // The record's row count is the box count instead (at most boxCount), set by the loader.
    bool boxCountIsRowCount = false;
    // The basic_data column expected in a box; the study view shows it in the box too.
    QString answerField = QStringLiteral("word2");
    CheckMode checkMode = CheckMode::PositionalCheck;
    HintMode hintMode = HintMode::NoHint;
    BaseWordSource baseWordSource = BaseWordSource::Word1;
    CopyWord1 copiesWord1ToWord2 = CopyWord1::No;
    bool playsPassSound = true;                // "Contestbegin.wav" on a pass
    std::optional<std::int16_t> fixedRecordNo; // read in place of CurRecordNo
    bool savesScore = true;                    // a pass saves PageScore 100
    bool clearsWord3 = true;                   // the loader empties word3 of the record's rows
    // Enter on the first pass selects the next box's text (as every retry move does).
    bool firstPassEnterSelects = true;
};

void LessonCompletedNotice();
void WrongWordsNotice();
// A record without drill words cannot be checked (and must never pass).
void NoDrillWordsNotice(int topicNo, int recordNo);

class LessonDrillPage : public PageForm {
    Q_OBJECT
  public:
    LessonDrillPage(const QString& name, PageSettings page, DrillSettings drill);

    void Load() override;

    void LoadLessonPage();
    void BeginDrill();
    void MoveToNextBox(int index, int keyCode);
    void CheckAnswers();

    const DrillSettings& Drill() const { return drill_; }
    // The boxes Begin, the check and the keys work on.
    int BoxCount() const;

    // "NO" until the first check of this showing, then "YES": Begin then asks only the wrong
    // boxes again and Enter skips the right ones.
    QString answerChecked;
    // The record's basic_data rows, counted by the loader.
    int rowCount = 0;

    plat::MemoBox* txtStory = nullptr;
    std::vector<plat::Label*> lblTopic3;
    std::vector<plat::Label*> lblWord;
    std::vector<plat::TextBox*> txtWord;
    plat::Label* lblAnswer = nullptr;

  protected:
    plat::Recordset gramTipRs;
    plat::Recordset gramTip2Rs;
    plat::Recordset basicDataRs;
    plat::Recordset blanknoRs;

  private:
    std::int16_t RecordNo() const;
    QString OfRecord() const; // " where topicno=T and recordno=R"
    plat::Recordset OpenBasicData();
    void FocusBox(int box, bool select = true);
    void SetAnswerButtonShown(bool on);

    DrillSettings drill_;
};
