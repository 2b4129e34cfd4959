/*
 * Runs one quiz page over the current topic and record's rows of quiz_data_new3. The Loader hook
 * runs LoadQuizPage, which opens the lesson database, refuses a record with no rows, draws a fresh
 * orderno order, and then shows the first item or fills the grid. An item page takes one answer at
 * a time through CheckQuizAnswer, which finds the row whose orderno equals itemNo. A grid page is
 * judged whole by CheckQuizPage. Both end in PageDone, which saves the score or hands it to the
 * final test, and the form's hooks fill and judge the page's own controls along the way.
 */
#include "quizzes/quiz_page.h"

#include "platform/services.h"
#include "quizzes/grid_shuffle.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/scores.h"
#include "shell/shuffle.h"
#include "shell/sound.h"

#include <algorithm>

void NoQuizRowsNotice(int topicNo, int recordNo) {
    plat::MsgBox(NoQuizRowsText(topicNo, recordNo), plat::MsgIcon::Critical);
}

namespace {

// The caption and number helpers share left 872 and one width, so each caption sits centred over
// its number in the button column; only the top and the height differ.
plat::Label* CounterCaption(QWidget* parent, int top, const QString& text) {
    auto* l = new plat::Label(parent, {872, top, plat::Px(1095), plat::Px(255)}, text);
    plat::SetFont(l, QStringLiteral("Tahoma"), 8.25);
    l->SetTransparent(true);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    return l;
}

plat::Label* CounterNumber(QWidget* parent, int top) {
    auto* l =
        new plat::Label(parent, {872, top, plat::Px(1095), plat::Px(375)}, QStringLiteral("0"));
    plat::SetFont(l, QStringLiteral("Tahoma"), 12, true);
    l->SetBackColor(Qt::white);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    return l;
}

} // namespace

PageSettings QuizPage::PageFor(QuizShape shape) {
    PageSettings p;
    p.background = QStringLiteral("quiz");
    p.beginAt = QPoint(872, 344);
    // On a grid the check button takes Begin's place, and Load, CheckQuizPage, FinishQuiz and
    // RestartQuiz swap the two, hiding one as they show the other.
    if (shape == QuizShape::Grid) p.quizAt = QPoint(872, 344);
    p.nextAt = QPoint(872, 456);
    p.preAt = QPoint(872, 560);
    return p;
}

QuizPage::QuizPage(const QString& name, QuizSettings quiz)
    : QuizPage(name, quiz, PageFor(quiz.shape)) {}

QuizPage::QuizPage(const QString& name, QuizSettings quiz, PageSettings page)
    : PageForm(name, std::move(page)), quiz_(std::move(quiz)) {
    lblSubTopic = new plat::Label(this, plat::Tw(840, 1800, 11295, 375));
    lblSubTopic->setTextFormat(Qt::PlainText);
    plat::SetFont(lblSubTopic, QStringLiteral("맑은 고딕"), 12, true);
    lblSubTopic->SetTransparent(true);
    lblSubTopic->setWordWrap(false);

    // In the button column of an item page; a grid page places them and shows them only in a
    // final test.
    lblCurrent2 = CounterCaption(this, 88, QStringLiteral("Current No"));
    lblCurrent = CounterNumber(this, 104);
    lblTotal2 = CounterCaption(this, 144, QStringLiteral("Total No"));
    lblTotal = CounterNumber(this, 160);
    // A grid keeps the counters hidden until ShowCounters shows them, which it does only inside a
    // final test.
    if (quiz_.shape == QuizShape::Grid)
        for (plat::Label* l : {lblCurrent2, lblCurrent, lblTotal2, lblTotal})
            l->hide();

    StartState = [this] {
        quizActive = QStringLiteral("YES");
        rightCount = 0;
        lblSubTopic->SetCaption(Module().Rec.CurGuide);
    };
    Loader = [this] { LoadQuizPage(); };
    OnBegin = [this] { RestartQuiz(); };
    if (quiz_.shape == QuizShape::Grid) OnQuiz = [this] { CheckQuizPage(); };
    CloseRecordsets = [this] { items.Close(); };
}

// Hiding Begin before the base load makes the page open ready for answers rather than waiting on
// Begin.
void QuizPage::Load() {
    if (picBegin) picBegin->hide();
    if (picQuiz) picQuiz->show();
    if (lblQuiz) lblQuiz->show();
    PageForm::Load();
}

bool QuizPage::InFinalTest() const {
    return Module().Rec.CurKind == QLatin1String("Final");
}

// E.g. 20 rows with gridRows 15 give 15; 7 rows give 7.
int QuizPage::GridCount() const {
    return std::min(itemCount, quiz_.gridRows);
}

// The filter is pasted after the recordno condition as it stands, so it must begin with its own "
// and"; ShuffleQuizItems appends " order by orderno" after it. Topic 3, record 12 gives "... where
// topicno=3 and recordno=12".
QString QuizPage::ItemQuery() const {
    const RecordContext& c = Module().Rec;
    return QStringLiteral("Select * from quiz_data_new3 where topicno=%1 and recordno=%2")
               .arg(c.CurTopicNo)
               .arg(c.CurRecordNo) +
           quiz_.itemFilter;
}

// The page's data is closed and the page unloaded before the table of contents is shown.
void QuizPage::LeaveForTable() {
    ClosePageData();
    Unload();
    BackToTableOfContents();
}

void QuizPage::LoadQuizPage() {
    const RecordContext& c = Module().Rec;
    lessonDb = plat::Database::Open(LessonDbPath());
    items = lessonDb.OpenRecordset(ItemQuery());
    // Nothing to ask: a page without rows would divide by zero at its end, or pass a grid
    // with no row wrong.
    if (items.Eof()) {
        items.Close();
        NoQuizRowsNotice(c.CurTopicNo, c.CurRecordNo);
        LeaveForTable();
        return;
    }
    ShuffleQuizItems(true);
    itemCount = items.RecordCount();
    if (quiz_.teacherLine && lblAnswer && TeacherMode()) lblAnswer->show();

    if (quiz_.shape == QuizShape::Item) {
        itemNo = 1;
        ShowCounters();
        ShowQuizItem(ItemShow::AtLoad);
    } else {
        FillGrid(false);
        // ShowCounters adds the grid's rows to FinalQuestionNo, so it runs once per load;
        // RestartQuiz does not call it for a grid, so a Begin does not count the page's rows a
        // second time.
        if (InFinalTest()) ShowCounters();
    }
    if (Loaded) Loaded();
}

void QuizPage::ShuffleQuizItems(bool atLoad) {
    items = lessonDb.OpenRecordset(ItemQuery());
    {
        // The whole order or none of it: a page never finds two rows with one number.
        plat::Database::Refill draw(lessonDb);
        // A grid draws among the rows it shows, so a long record keeps the same rows on screen
        // from round to round.
        if (quiz_.shape == QuizShape::Grid)
            ShuffleGridOrder(items, QStringLiteral("orderno"), quiz_.gridRows);
        else
            ShuffleOrder(items, QStringLiteral("orderno"));
        // Extra orders are drawn only at load, inside the same transaction, so a Begin redraws
        // orderno alone.
        if (atLoad && DrawOtherOrders) DrawOtherOrders();
        draw.Commit();
    }
    // The set is reopened after the commit so that it reads the new numbers in their order,
    // starting on row 1.
    items = lessonDb.OpenRecordset(ItemQuery() + QStringLiteral(" order by orderno"));
    items.MoveFirst();
}

void QuizPage::ShowCounters() {
    GrammarModule& m = Module();
    if (quiz_.shape == QuizShape::Grid) {
        // Only a final test counts the questions of a grid page.
        const auto rows = std::int16_t(GridCount());
        std::int16_t current = m.FinalQuestionNo;
        m.FinalQuestionNo = std::int16_t(m.FinalQuestionNo + rows);
        if (quiz_.gridCounter == GridCounter::LastOfPage)
            current = std::int16_t(m.FinalQuestionNo - 1);
        else if (quiz_.gridCounter == GridCounter::NextAfterPage)
            current = m.FinalQuestionNo;
        lblCurrent->SetCaption(QString::number(current));
        lblTotal->SetCaption(QString::number(m.FinalQuestionCount));
        for (plat::Label* l : {lblCurrent2, lblCurrent, lblTotal2, lblTotal})
            l->show();
        return;
    }
    // An item page inside a final test shows the test's running question number and count;
    // otherwise it shows its own itemNo of itemCount.
    if (InFinalTest()) {
        lblCurrent->SetCaption(QString::number(m.FinalQuestionNo));
        lblTotal->SetCaption(QString::number(m.FinalQuestionCount));
    } else {
        lblCurrent->SetCaption(QString::number(itemNo));
        lblTotal->SetCaption(QString::number(itemCount));
    }
}

void QuizPage::ShowQuizItem(ItemShow why) {
    // Written for every user; only a teacher sees it.
    if (lblAnswer)
        lblAnswer->SetCaption(
            TeacherLine(items.Text(QStringLiteral("a1")), items.Text(QStringLiteral("a2"))));
    if (ShowItem) ShowItem(why);
}

void QuizPage::FillGrid(bool restart) {
    const int rows = GridCount();
    // Rows are filled from the first record; the loop stops at GridCount or at the set's end,
    // whichever comes first, and rewinds so the set is back on its first row.
    items.MoveFirst();
    for (int k = 0; k < rows && !items.Eof(); ++k, items.MoveNext())
        if (FillRow) FillRow(k, restart);
    items.MoveFirst();
}

void QuizPage::CheckQuizAnswer(const Judge& judge) {
    if (quizActive == QLatin1String("NO") || !items.isOpen()) return;
    GrammarModule& m = Module();
    // Seeking by orderno puts the current row on the item being asked, whatever row the cursor was
    // left on.
    items.FindFirst(QStringLiteral("topicno=%1 AND recordno=%2 and orderno=%3")
                        .arg(m.Rec.CurTopicNo)
                        .arg(m.Rec.CurRecordNo)
                        .arg(itemNo));
    if (items.NoMatch()) return;
    const std::optional<QuizVerdict> verdict = judge(items);
    // A refused answer (nullopt) changes nothing: itemNo, the count and the row stay as they were.
    if (!verdict) return;

    if (verdict->right) {
        PlaySoundFile(QStringLiteral("correct.wav"), SoundAppAsync);
        ++rightCount;
    } else {
        if (verdict->wrongSound) PlaySoundFile(QStringLiteral("wrongit.wav"), SoundAppAsync);
        plat::MsgBox(verdict->wrongMessage, plat::MsgIcon::Information);
        if (quiz_.marksWrongRows) {
            items.Edit();
            items.SetField(QStringLiteral("correct"), QStringLiteral("NO"));
            items.Update();
        }
    }

    ++itemNo;
    // In a final test each answered item also advances the test's question number, right or wrong.
    if (InFinalTest()) m.FinalQuestionNo = std::int16_t(m.FinalQuestionNo + 1);
    // E.g. 10 items: the 10th answer makes itemNo 11 and the page ends; earlier answers move to
    // the next row and show it.
    if (itemNo <= itemCount) {
        lblCurrent->SetCaption(QString::number(InFinalTest() ? int(m.FinalQuestionNo) : itemNo));
        items.MoveNext();
        ShowQuizItem(ItemShow::AfterAnswer);
        return;
    }
    // The gate closes before PageDone, so answers given while its boxes are open are ignored.
    quizActive = QStringLiteral("NO");
    PageDone(PercentScore(rightCount, itemCount));
}

void QuizPage::CheckQuizPage() {
    if (!items.isOpen()) return;
    // Every shown row is judged without stopping at the first wrong one, so each wrong row gets
    // its right answer shown; if JudgeRow is empty, every row counts as wrong.
    const int rows = GridCount();
    int wrong = 0;
    items.MoveFirst();
    for (int k = 0; k < rows && !items.Eof(); ++k, items.MoveNext()) {
        if (JudgeRow && JudgeRow(k)) continue;
        if (quiz_.marksWrongRows) {
            items.Edit();
            items.SetField(QStringLiteral("correct"), QStringLiteral("NO"));
            items.Update();
        }
        ++wrong;
    }
    items.MoveFirst();
    // Even one wrong row fails the page and swaps the check button back for Begin, whose
    // RestartQuiz redraws the order.
    if (wrong > 0) {
        if (RetryNotice)
            RetryNotice();
        else
            plat::MsgBox(GridRetryText(), plat::MsgIcon::Information);
        if (picQuiz) picQuiz->hide();
        if (lblQuiz) lblQuiz->hide();
        if (picBegin) picBegin->show();
        if (CheckFailed) CheckFailed();
        return;
    }
    PageDone(kAllRightScore);
}

void QuizPage::PageDone(int score) {
    if (InFinalTest())
        AdvanceFinalTest(score);
    else
        FinishQuiz(score);
}

void QuizPage::FinishQuiz(int score) {
    GrammarModule& m = Module();
    if (quiz_.shape == QuizShape::Grid) {
        m.PageScore = std::int16_t(score);
        SaveScore();
        if (picNext) picNext->show();
        if (quiz_.playsPassSound) PlaySoundFile(QStringLiteral("contestbegin.wav"), SoundAppAsync);
        if (PassNotice)
            PassNotice();
        else
            plat::MsgBox(QuizFinishedText(), plat::MsgIcon::Information);
        if (picQuiz) picQuiz->hide();
        if (lblQuiz) lblQuiz->hide();
        if (picBegin) picBegin->show();
        if (Passed) Passed();
        return;
    }
    // With ScoreBoxFirst the page's own score box comes before the buttons change and BeforeSave
    // runs; otherwise the finished box comes after the save.
    const bool boxFirst = quiz_.itemFinish == ItemFinish::ScoreBoxFirst;
    if (boxFirst && OwnScoreBox) OwnScoreBox(score);
    if (picBegin) picBegin->show();
    if (picNext) picNext->show();
    if (picQuiz) picQuiz->hide();
    if (lblQuiz) lblQuiz->hide();
    if (BeforeSave) BeforeSave();
    m.PageScore = std::int16_t(score);
    SaveScore();
    if (!boxFirst) plat::MsgBox(QuizFinishedText(), plat::MsgIcon::Information);
}

void QuizPage::AdvanceFinalTest(int score) {
    // Closes the gate, then hands the score to the shared final-test step with two callbacks: the
    // notice, which reads Module().PageScore when it runs, and a step that closes and unloads this
    // page.
    quizActive = QStringLiteral("NO");
    ::AdvanceFinalTest(
        std::int16_t(score),
        [this] {
            if (quiz_.finalNotice == FinalNotice::Score)
                plat::MsgBox(FinalQuizScoreText(Module().PageScore), plat::MsgIcon::Information);
            else
                plat::MsgBox(FinalQuizCompletedText(), quiz_.finalNoticeIcon);
        },
        [this] {
            ClosePageData();
            Unload();
        });
}

void QuizPage::RestartQuiz() {
    if (!items.isOpen()) return;
    quizActive = QStringLiteral("YES");
    // A grid only swaps the buttons, redraws the order and refills with its marks cleared; its
    // counters and rightCount are left alone.
    if (quiz_.shape == QuizShape::Grid) {
        if (picBegin) picBegin->hide();
        if (picQuiz) picQuiz->show();
        if (lblQuiz) lblQuiz->show();
        ShuffleQuizItems();
        FillGrid(true);
        return;
    }
    ShuffleQuizItems();
    itemNo = 1;
    rightCount = 0;
    ShowCounters();
    ShowQuizItem(ItemShow::AtRestart);
    if (picBegin) picBegin->hide();
    if (picQuiz) picQuiz->show();
    if (lblQuiz) lblQuiz->show();
}
