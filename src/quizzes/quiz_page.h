#pragma once
// The quiz page frame: a page over the current record's rows of quiz_data_new3, asked in a
// random order drawn anew at every load and every Begin, judged, scored and handed to the
// score keeping, or, inside a final test, added to the test's running average before the next
// page of the test follows.
//
// Two shapes share it:
// - Item: one row at a time. The form's answer event asks the frame to CheckQuizAnswer with a
//   judge of the current row; the frame plays the sound, shows the wrong-answer box, marks the
//   row and moves on. After the last row the page scores PercentScore.
// - Grid: every row at once in the form's row controls (at most gridRows of them), checked
//   together by picQuiz. The page passes only when every row is right (100); otherwise the
//   wrong rows show their answers and Begin draws a new order.
//
// A form fixes its QuizSettings, lays out its controls (the frame makes lblSubTopic and the
// four counters; the form makes lblAnswer, lblQuiz and the page buttons it has) and fills the
// hooks below. The frame's steps are public so that a page kind with steps of its own (typed
// answers checked from a button and from Enter, say) can run them in its own order.

#include "pages/page_form.h"
#include "quizzes/quiz_rules.h"

#include <QString>

#include <functional>
#include <optional>

enum class QuizShape { Item, Grid };

// The end of an item page outside a final test.
enum class ItemFinish {
    NoticeAfterSave, // Begin and Next shown, the score saved, then QuizFinishedNotice
    ScoreBoxFirst,   // the page's own score box (OwnScoreBox), then the buttons, then the save
};

// The box after the last page of a final test.
enum class FinalNotice {
    Score,     // "... Completed!" and the average (item pages)
    Completed, // "... Completed!" alone (grid pages)
};

// What Current No shows on a grid page inside a final test, the page's rows being added to
// FinalQuestionNo as it loads.
enum class GridCounter {
    LastOfPage,    // the number of the page's last question
    FirstOfPage,   // the number of its first question
    NextAfterPage, // the number the next page starts from
};

// The defaults are the usual item page; a form sets what differs.
struct QuizSettings {
    QuizShape shape = QuizShape::Item;
    CompareMode compareMode = CompareMode::Exact;
    // A wrong answer (a wrong grid row) sets correct := "NO" on its row.
    bool marksWrongRows = true;
    // lblAnswer, the teacher's line, is shown to a teacher from the load on.
    bool teacherLine = true;
    ItemFinish itemFinish = ItemFinish::NoticeAfterSave;
    FinalNotice finalNotice = FinalNotice::Score;
    plat::MsgIcon finalNoticeIcon = plat::MsgIcon::Information;
    // A grid page that passes outside a final test plays "contestbegin.wav".
    bool playsPassSound = false;
    // The grid's row controls: a record with more rows shows (and is checked on) its first
    // gridRows rows, the same rows in every drawn order.
    int gridRows = 15;
    GridCounter gridCounter = GridCounter::LastOfPage;
    // Added to the item query's condition (" and orderno2 <15"): rows left out are not asked.
    QString itemFilter;
};

// Why an item page shows an item.
enum class ItemShow { AtLoad, AfterAnswer, AtRestart };

// The no-rows message: the record and the table are named.
void NoQuizRowsNotice(int topicNo, int recordNo);

class QuizPage : public PageForm {
    Q_OBJECT
  public:
    // The usual places of a quiz page's buttons: Begin (and, on a grid, Answer) at (872, 344),
    // Next at (872, 456), Voca Quiz at (872, 560), Back to Table and Exit at the top.
    static PageSettings PageFor(QuizShape shape);

    QuizPage(const QString& name, QuizSettings quiz);
    QuizPage(const QString& name, QuizSettings quiz, PageSettings page);

    // Begin hidden and the check button (where the page has one) shown, as every quiz page
    // opens; then the page base's load step.
    void Load() override;

    // The first tick of TimerGo: opens the page's data, draws the order, shows the first item
    // or every row, sets the counters. A record without rows is refused: the no-rows message,
    // then the table of contents.
    void LoadQuizPage();
    // Numbers the page's rows 1..N in a new random order (one transaction) and reopens the item
    // set in that order on its first row. `atLoad` also draws DrawOtherOrders.
    void ShuffleQuizItems(bool atLoad = false);
    // Item shape: the teacher line and the form's controls from the current row.
    void ShowQuizItem(ItemShow why);
    // Grid shape: rows 0 .. GridCount() - 1 from the item set, in the drawn order.
    void FillGrid(bool restart);

    // Item shape: one answer to the current item. `judge` sees the current row; it returns
    // nothing when it refuses the answer (it has shown its own message), and then nothing else
    // happens. Ignored while quizActive is "NO".
    using Judge = std::function<std::optional<QuizVerdict>(const plat::Recordset& row)>;
    void CheckQuizAnswer(const Judge& judge);

    // Grid shape: the click on picQuiz.
    void CheckQuizPage();

    // The end of a page: FinishQuiz outside a final test, AdvanceFinalTest in one.
    void PageDone(int score);
    void FinishQuiz(int score);
    void AdvanceFinalTest(int score);
    // The click on picBegin.
    void RestartQuiz();

    const QuizSettings& Quiz() const { return quiz_; }
    bool InFinalTest() const;
    // The rows the grid shows (itemCount, at most gridRows).
    int GridCount() const;

    // "YES" while answers are taken.
    QString quizActive;
    int rightCount = 0;
    int itemCount = 0;
    int itemNo = 0;

    plat::Label* lblSubTopic;
    plat::Label* lblCurrent2;
    plat::Label* lblCurrent;
    plat::Label* lblTotal2;
    plat::Label* lblTotal;
    // Made by the forms that have them.
    plat::Label* lblAnswer = nullptr;
    plat::Label* lblQuiz = nullptr;

  protected:
    // The item set: the page's rows, in the drawn order once loaded.
    plat::Recordset items;

    // What a form adds; each may stay empty.
    // Item shape: fills the form's controls from the current row of `items`.
    std::function<void(ItemShow)> ShowItem;
    // Grid shape: fills and shows row `row`'s controls from the current row of `items`, at load
    // and at Begin (`restart`: clear its marks too).
    std::function<void(int row, bool restart)> FillRow;
    // Grid shape: compares row `row` with the current row of `items`, shows the right answer
    // where it is wrong, and says whether it is right.
    std::function<bool(int row)> JudgeRow;
    // Grid shape: after the retry box of a failed check.
    std::function<void()> CheckFailed;
    // Grid shape: the retry box; GridRetryText when empty.
    std::function<void()> RetryNotice;
    // Grid shape, a pass outside a final test: the box after the save (with its sound);
    // QuizFinishedNotice when empty.
    std::function<void()> PassNotice;
    // Grid shape: after a pass outside a final test has saved, shown its box and set the
    // buttons.
    std::function<void()> Passed;
    // At load only, inside the shuffle's transaction, after orderno is drawn: another order
    // the page draws once (the matching pages' options).
    std::function<void()> DrawOtherOrders;
    // After the load has shown the first item or the rows.
    std::function<void()> Loaded;
    // ItemFinish::ScoreBoxFirst: the page's own box with the score.
    std::function<void(int score)> OwnScoreBox;
    // Right before the score of a finished page is saved (outside a final test).
    std::function<void()> BeforeSave;

    QString ItemQuery() const;

  private:
    void ShowCounters();
    void LeaveForTable();

    QuizSettings quiz_;
};
