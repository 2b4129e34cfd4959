// The grid shape of the quiz frame, on a bare page whose rows are a question and an answer the
// test writes in, as the grid forms' picks and typed boxes do.
#include "quiz_fixture.h"

#include "quizzes/quiz_look.h"
#include "shell/module.h"

#include <set>

using harness::Click;
using harness::Seen;
using quiztest::Item;

namespace {

// GridPage is a bare page in the Grid shape with fifteen question and answer rows. The frame draws
// and checks those rows through the FillRow and JudgeRow callbacks set here.
class GridPage : public QuizPage {
  public:
    // These flags are static because Settings() reads them in the base initializer, before any
    // member exists. A test sets them before ShowForm, and SetUp puts them back.
    static inline bool passSound = true;
    static inline bool marks = false;

    static QuizSettings Settings() {
        QuizSettings q;
        q.shape = QuizShape::Grid;
        q.marksWrongRows = marks;
        q.teacherLine = false;
        q.finalNotice = FinalNotice::Completed;
        q.finalNoticeIcon = plat::MsgIcon::None;
        q.playsPassSound = passSound;
        return q;
    }

    GridPage() : QuizPage(QStringLiteral("GridPage"), Settings()) {
        // The rows start hidden, each 480 units below the one before. FillRow shows only the rows
        // in use, so a record of four leaves rows 4 to 14 hidden.
        for (int k = 0; k < 15; ++k) {
            question.push_back(quizlook::Question(this, plat::Tw(960, 3000 + 480 * k, 2415, 405)));
            answer.push_back(quizlook::Answered(this, plat::Tw(3840, 3000 + 480 * k, 2415, 405)));
            question.back()->hide();
            answer.back()->hide();
        }
        // Begin and Quiz share one spot; the tests expect only one of them to be visible at a
        // time.
        AddButton(PageButton::Begin, 13080, 5160);
        AddButton(PageButton::Quiz, 13080, 5160);
        lblQuiz = quizlook::ButtonCaption(this, 13080, 6360, QStringLiteral("Answer"));
        AddButton(PageButton::Next, 13080, 6840);
        AddButton(PageButton::Pre, 13080, 8400);
        AddButton(PageButton::Table, 10320, 240);
        AddButton(PageButton::Exit, 12480, 240);
        // Row k takes the q1 of the item current when the frame calls FillRow, and its answer is
        // blanked and set back to black. The restarts counter counts only redraws made with
        // restart set; Begin on four rows makes four.
        FillRow = [this](int k, bool restart) {
            question[std::size_t(k)]->SetCaption(items.Text(QStringLiteral("q1")));
            answer[std::size_t(k)]->SetCaption(QString());
            answer[std::size_t(k)]->SetForeColor(Qt::black);
            question[std::size_t(k)]->show();
            answer[std::size_t(k)]->show();
            if (restart) ++restarts;
        };
        // The answer is compared with a1 under the quiz's compare mode. On a mismatch, the right
        // a1 is written into the row in red and false is returned, which is what a failed check
        // leaves on screen.
        JudgeRow = [this](int k) {
            plat::Label* a = answer[std::size_t(k)];
            const QString a1 = items.Text(QStringLiteral("a1"));
            if (SameAnswer(Quiz().compareMode, a->Caption(), a1)) return true;
            a->SetCaption(a1);
            a->SetForeColor(QColor(255, 0, 0));
            return false;
        };
    }

    // Writes every shown row's answer, right but for the rows in `wrong`.
    void AnswerRows(const std::map<QString, QString>& a1Of, const std::set<int>& wrong = {}) {
        for (int k = 0; k < GridCount(); ++k)
            answer[std::size_t(k)]->SetCaption(wrong.count(k)
                                                   ? QStringLiteral("no")
                                                   : a1Of.at(question[std::size_t(k)]->Caption()));
    }

    std::vector<plat::Label*> question, answer;
    int restarts = 0;
};

// SetUp puts the flags back to their defaults and calls Study for record 61 of topic 8 with the
// GridPage form name.
class GridShapeTest : public quiztest::QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        GridPage::passSound = true;
        GridPage::marks = false;
        Study(61, 8, QStringLiteral("GridPage"));
    }
    // `count` rows of record 61, the answer of "word k" being "WORD k".
    void Rows(int count) {
        std::vector<Item> items;
        for (int k = 1; k <= count; ++k) {
            names.push_back(QStringLiteral("word %1").arg(k).toStdString());
            answers.push_back(QStringLiteral("WORD %1").arg(k).toStdString());
            a1Of[QStringLiteral("word %1").arg(k)] = QStringLiteral("WORD %1").arg(k);
        }
        for (std::size_t k = 0; k < names.size(); ++k)
            items.push_back({names[k].c_str(), "", "", nullptr, nullptr, nullptr, nullptr,
                             answers[k].c_str(), ""});
        Items(61, 8, items);
    }

    std::vector<std::string> names, answers;
    std::map<QString, QString> a1Of;
};

// The marks flag makes a failed check write NO into the correct column for the wrong row. The test
// then checks the retry, the Begin redraw and the scoring pass.
TEST_F(GridShapeTest, AFailedCheckAsksForBeginWhichRedrawsAndAPassSavesOneHundred) {
    GridPage::marks = true;
    Rows(4);
    auto* page = harness::ShowForm<GridPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->itemCount, 4);
    EXPECT_TRUE(page->question[3]->isVisible());
    EXPECT_FALSE(page->question[4]->isVisible());
    EXPECT_FALSE(page->lblCurrent->isVisible());
    EXPECT_TRUE(page->picQuiz->isVisible());
    EXPECT_TRUE(page->lblQuiz->isVisible());
    EXPECT_FALSE(page->picBegin->isVisible());
    EXPECT_TRUE(page->picNext->isVisible());
    // The rows stand in the drawn order.
    const std::map<QString, QString> order = Column(61, "orderno");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(order.at(page->question[std::size_t(k)]->Caption()), QString::number(k + 1));

    page->AnswerRows(a1Of, {2});
    const QString wrongRow = page->question[2]->Caption();
    Sounds();
    Click(page->picQuiz);
    EXPECT_EQ(BoxTexts(), QStringList{GridRetryText()});
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    EXPECT_EQ(page->answer[2]->Caption(), a1Of.at(wrongRow));
    EXPECT_EQ(quiztest::Ink(page->answer[2]), QColor(255, 0, 0));
    EXPECT_FALSE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->lblQuiz->isVisible());
    EXPECT_TRUE(page->picBegin->isVisible());
    // A failed check saves no score and plays no sound.
    EXPECT_EQ(S4(61), QStringLiteral("(none)"));
    EXPECT_TRUE(Sounds().isEmpty());
    for (const auto& [q1, correct] : Column(61, "correct"))
        EXPECT_EQ(correct, q1 == wrongRow ? QStringLiteral("NO") : QString());

    Click(page->picBegin);
    // Begin redraws all four rows with restart set, and they again stand in the order held in the
    // orderno column.
    EXPECT_EQ(page->restarts, 4);
    EXPECT_TRUE(page->picQuiz->isVisible());
    EXPECT_FALSE(page->picBegin->isVisible());
    EXPECT_EQ(page->answer[2]->Caption(), QString());
    const std::map<QString, QString> again = Column(61, "orderno");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(again.at(page->question[std::size_t(k)]->Caption()), QString::number(k + 1));

    Seen().boxes.clear();
    page->AnswerRows(a1Of);
    Click(page->picQuiz);
    // The pass saves 100 and, with passSound set, plays the sound. Begin shows again so the grid
    // can be retried.
    EXPECT_EQ(S4(61), QStringLiteral("100"));
    EXPECT_EQ(Sounds(), QStringList{"contestbegin.wav"});
    EXPECT_EQ(BoxTexts(), QStringList{QuizFinishedText()});
    EXPECT_TRUE(page->picNext->isVisible());
    EXPECT_TRUE(page->picBegin->isVisible());
    EXPECT_FALSE(page->picQuiz->isVisible());
}

// itemCount counts all 17 rows while GridCount caps at 15. Answering just those 15 scores 100, so
// rows 16 and 17 are never judged. With passSound cleared, no sound plays.
TEST_F(GridShapeTest, ARecordLongerThanTheGridShowsAndChecksItsFirstFifteenRows) {
    GridPage::passSound = false;
    Rows(17);
    auto* page = harness::ShowForm<GridPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->itemCount, 17);
    EXPECT_EQ(page->GridCount(), 15);
    EXPECT_TRUE(page->question[14]->isVisible());
    page->AnswerRows(a1Of);
    Sounds();
    Click(page->picQuiz);
    EXPECT_EQ(S4(61), QStringLiteral("100"));
    EXPECT_TRUE(Sounds().isEmpty());
}

// Here the page is page 2 of 2 of final record 66, after a first page that scored 60. This page
// holds questions 6 to 10, so the counter reads 10 and FinalQuestionNo moves by five to 11.
TEST_F(GridShapeTest, InAFinalTestThePagesRowsAreCountedOnceAndAPassEndsTheTest) {
    Rows(5);
    Study(61, 8, QStringLiteral("GridPage"), QStringLiteral("Final"));
    GrammarModule& m = Module();
    m.FinalRecordNo = 66;
    m.FinalPageNo = 2;
    m.FinalPageCount = 2;
    m.FinalPageScores[1] = 60;
    m.FinalQuestionNo = 6;
    m.FinalQuestionCount = 10;
    auto* page = harness::ShowForm<GridPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("10"));
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("10"));
    for (plat::Label* l : {page->lblCurrent2, page->lblCurrent, page->lblTotal2, page->lblTotal})
        EXPECT_TRUE(l->isVisible());
    EXPECT_FALSE(page->picNext->isVisible());
    EXPECT_EQ(m.FinalQuestionNo, 11);

    page->AnswerRows(a1Of, {0});
    Click(page->picQuiz);
    EXPECT_TRUE(page->picBegin->isVisible());
    Click(page->picBegin);
    // The retry through Begin leaves both the question number and the counter as they were.
    EXPECT_EQ(m.FinalQuestionNo, 11);
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("10"));

    Seen().boxes.clear();
    Sounds();
    page->AnswerRows(a1Of);
    Click(page->picQuiz);
    harness::Pump(20);
    EXPECT_EQ(Sounds(), QStringList{"contestbegin.wav"});
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, FinalQuizCompletedText());
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::None);
    // (60 + 100) / 2 = 80 is saved on the final's record 66, and record 61 gets nothing.
    EXPECT_EQ(S4(66), QStringLiteral("80"));
    EXPECT_EQ(S4(61), QStringLiteral("(none)"));
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
}

} // namespace
