#pragma once
// The lesson drill engine: a page that shows a record's explanation, its rule lines and a
// grid of word boxes, and drills the record's words. The study view shows every answer;
// Begin empties the boxes; Answer checks them through the scratch table blankno, passes the
// page with 100 or paints the wrong boxes red for a retry that asks only those.
//
// Two drills keep a list of the boxes still wrong instead: the once-each drill (any box, each
// word once, first-letter hints, boxes never locked) and the given-word drill (some words
// shown and locked, each asked box checked against its own word until every one is right).
//
// One engine serves every drill form: a form fixes its DrillSettings and lays out its
// controls (txtStory, lblTopic3, lblWord, txtWord, lblAnswer and the page buttons). A form
// without txtStory reads no explanation, one without lblTopic3 no rule lines.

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

// A message of a drill page.
struct DrillNotice {
    QString text;
    plat::MsgIcon icon = plat::MsgIcon::Information;
};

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
    // What a pass and a failed check say, when not LessonCompletedNotice and WrongWordsNotice.
    std::optional<DrillNotice> passNotice;
    std::optional<DrillNotice> failNotice;
};

// A drill whose list is shown, then typed back from memory into any boxes, each word counting
// wherever it is typed; a retry gives the first letter of each missing word. Every word is its
// own answer (word2 := word1).
DrillSettings WordRecallDrill(int boxCount);
// A drill whose list is shown, then completed from each word's first letter in any boxes,
// each word of the list once; boxes are never locked, and a retry shows the words answered
// exactly whole and walks the others by Enter.
DrillSettings OnceEachDrill(int boxCount);

QString LessonCompletedText();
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
    // The right-hand button column: Begin and the check button at beginTop, lblAnswer (hidden
    // until the drill begins) at answerTop, then Next at nextTop and Pre below it, each with
    // its caption; Table and Exit along the top. Gives the Next and Pre captions.
    struct ColumnCaptions {
        plat::Label* next;
        plat::Label* pre;
    };
    ColumnCaptions AddButtonColumn(int beginTop, int answerTop, const QString& answerText,
                                   const QString& preText, int nextTop = 7440);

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
    bool Retrying() const { return answerChecked == QLatin1String("YES"); }
    // The boxes of the blankno rows of a query, in its order.
    std::vector<int> BoxesOf(const QString& query);
    void EmptyBlankno();
    void Passed();
    void Failed();

    // The usual drill: every row in blankno, found or still open.
    void BeginByRows();
    void CheckByRows(plat::Recordset words);
    // The once-each drill (lesson_drill_retry_list.cpp).
    void BeginOnceEach();
    void CheckOnceEach(plat::Recordset words);
    // The given-word drill (lesson_drill_retry_list.cpp).
    void BeginGivenWords();
    void CheckGivenWords();

    DrillSettings drill_;
};
