// Final tests whose pages include the click grids, run from their start to the table of
// contents.
#include "quiz_fixture.h"

#include "platform/program.h"
#include "quizzes/frmQuiz.h"
#include "quizzes/frmQuiz8.h"
#include "quizzes/matching_quiz.h"
#include "quizzes/quiz_forms.h"
#include "shell/module.h"
#include "shell/routing.h"

using harness::Click;
using harness::Seen;
using quiztest::Item;

namespace {

// Only q1, q2, q3 and a1 are set; every other field keeps the value of a default-built Item. On a
// two-choice row, q2 and q3 are the choices and a1 repeats the right one. On a matching row, q2
// and q3 stay empty.
Item Row(const char* q1, const char* q2, const char* q3, const char* a1) {
    Item i;
    i.q1 = q1;
    i.q2 = q2;
    i.q3 = q3;
    i.a1 = a1;
    return i;
}

// Topic 12: for or during (six rows, five drawn), at/on/in (an item page), time phrases (a
// matching page).
const std::vector<Item> kForDuring = {
    Row("two hours", "for", "during", "for"),    Row("the summer", "for", "during", "during"),
    Row("the movie", "for", "during", "during"), Row("three days", "for", "during", "for"),
    Row("the night", "for", "during", "during"), Row("ten years", "for", "during", "for"),
};
// These rows are brace-initialized by position: the sentence, its three choices, three nulls, then
// the right choice in the eighth place.
const std::vector<Item> kAtOnIn = {
    {"We met ___ Monday.", "at", "on", "in", nullptr, nullptr, nullptr, "on", ""},
    {"It starts ___ 7 o'clock.", "at", "on", "in", nullptr, nullptr, nullptr, "at", ""},
    {"I was born ___ 2012.", "at", "on", "in", nullptr, nullptr, nullptr, "in", ""},
    {"It is cold ___ winter.", "at", "on", "in", nullptr, nullptr, nullptr, "in", ""},
    {"Owls hunt ___ night.", "at", "on", "in", nullptr, nullptr, nullptr, "at", ""},
};
// Each phrase row needs only a question and its a1, because the matching page offers the a1 texts
// of its rows as its options.
const std::vector<Item> kPhrases = {
    Row("School starts ______.", "", "", "at 8:30"),
    Row("My birthday is ______.", "", "", "in May"),
    Row("Owls hunt ______.", "", "", "at night"),
    Row("I have a test ______.", "", "", "on Friday"),
    Row("It snows ______.", "", "", "in winter"),
};

// Besides the base fixture's data helpers, this fixture keeps a map from each mastered question to
// its a1. The answer helpers use it to find the right choice from the captions on screen alone.
class GridFinalTest : public quiztest::QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        RegisterQuizForms();
    }

    // The map is filled from the same items that MasterItems writes. A later record with the same
    // q1 text overwrites the earlier a1, so the tables here keep their questions distinct.
    void Master(int record, int topic, const std::vector<Item>& items) {
        MasterItems(record, topic, items);
        for (const Item& i : items) a1Of[QString::fromUtf8(i.q1)] = QString::fromUtf8(i.a1);
    }

    // Next from `before` starts the final test after it.
    void StartFinal(int before) {
        // OpenNextRecord moves on from the current record, so setting it to `before` opens the
        // record after that one. The pump lets the opened page finish loading before any check.
        Module().Rec.CurRecordNo = std::int16_t(before);
        ASSERT_EQ(plat::RunGuarded([] { OpenNextRecord(); }), -1);
        harness::Pump(30);
    }

    // Every row of the grid on screen answered, right but for row `wrong`.
    void AnswerGrid(QuizPage* page, int wrong = -1) {
        // On the two-choice grid, row k has its question in lblWord and its choices in lblWord2
        // and lblWord3. The click lands on lblWord2 when "lblWord2 is right" equals "this row
        // should be right". Example: wrong = 2, and row 2's lblWord2 holds the a1. Then true ==
        // false fails, so lblWord3, the wrong choice, is clicked.
        if (auto* p = qobject_cast<frmQuiz*>(page)) {
            for (int k = 0; k < p->GridCount(); ++k) {
                const auto i = std::size_t(k);
                const bool firstRight =
                    p->lblWord2[i]->Caption() == a1Of.at(p->lblWord[i]->Caption());
                Click(firstRight == (k != wrong) ? p->lblWord2[i] : p->lblWord3[i]);
            }
            return;
        }
        // Option clicks fill the matching slots in turn, so the k-th click lands in slot k. Row k
        // takes the first visible option equal to its a1, or, for row `wrong`, the first visible
        // option that differs.
        if (auto* p = qobject_cast<MatchingQuiz*>(page)) {
            for (int k = 0; k < p->GridCount(); ++k) {
                const QString a1 = a1Of.at(p->lblWord[std::size_t(k)]->Caption());
                for (plat::Label* option : p->lblWord3)
                    if (option->isVisible() && (option->Caption() == a1) == (k != wrong)) {
                        Click(option);
                        break;
                    }
            }
            return;
        }
        // Any other page type fails the test at this point but lets it go on.
        ADD_FAILURE() << "no grid on " << page->Name().toStdString();
    }
    // Clicks one choice on the single-question page. The loop in the first test expects each click
    // to move the page on to its next question.
    void AnswerItem(QuizPage* page, bool right) {
        auto* p = qobject_cast<frmQuiz8*>(page);
        ASSERT_NE(p, nullptr);
        const QString a1 = a1Of.at(p->lblWord->Caption());
        for (plat::Label* choice : p->lblWord2)
            if (choice->isVisible() && (choice->Caption() == a1) == right) {
                Click(choice);
                return;
            }
        ADD_FAILURE() << "no such choice for " << p->lblWord->Caption().toStdString();
    }

    // These are the final-test page furniture checks: the counters are shown, Next and Pre are
    // hidden, and Table and Exit are shown.
    static void ExpectCounters(QuizPage* page, int current, int total) {
        EXPECT_EQ(page->lblCurrent->Caption(), QString::number(current));
        EXPECT_EQ(page->lblTotal->Caption(), QString::number(total));
        for (plat::Label* l :
             {page->lblCurrent2, page->lblCurrent, page->lblTotal2, page->lblTotal})
            EXPECT_TRUE(l->isVisible());
        EXPECT_FALSE(page->picNext->isVisible());
        EXPECT_FALSE(page->picPre->isVisible());
        EXPECT_TRUE(page->picTable->isVisible());
        EXPECT_TRUE(page->picExit->isVisible());
    }

    // Maps question text to a1 across every mastered record. The at lookups throw
    // std::out_of_range for a caption that was never mastered.
    std::map<QString, QString> a1Of;
};

// Records 91 to 93 are quizzes of topic 12 and record 94 is its final. Starting after 93 opens the
// final, whose 15 questions are five drawn from the six for/during rows plus five and five.
TEST_F(GridFinalTest, GridThenItemThenMatchingCountsEachQuestionOnceAndEndsWithoutAScore) {
    Plan(91, 12, "Quiz", "frmQuiz", 6);
    Plan(92, 12, "Quiz", "frmQuiz8", 5);
    Plan(93, 12, "Quiz", "frmQuiz12", 5);
    Plan(94, 12, "Final", "frmQuiz8", 0);
    Master(91, 12, kForDuring);
    Master(92, 12, kAtOnIn);
    Master(93, 12, kPhrases);
    StartFinal(93);
    GrammarModule& m = Module();
    ASSERT_EQ(m.FinalPageCount, 3);
    ASSERT_EQ(m.FinalQuestionCount, 15);

    // Page 1, the two-choice grid: questions 1 to 5.
    QuizPage* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Name(), QStringLiteral("frmQuiz"));
    EXPECT_EQ(page->GridCount(), 5);
    ExpectCounters(page, 5, 15);
    // The grid page counts all five of its rows when it shows, so the counter reads 5 and the next
    // question number is already 6.
    EXPECT_EQ(m.FinalQuestionNo, 6);
    // A wrong row keeps the learner on the page until every row is right; Begin counts nothing.
    AnswerGrid(page, 2);
    Click(page->picQuiz);
    EXPECT_EQ(BoxTexts().size(), 2); // the start notice, then the retry box
    EXPECT_TRUE(page->picBegin->isVisible());
    Click(page->picBegin);
    // A retry through Begin does not count the page's questions a second time.
    EXPECT_EQ(m.FinalQuestionNo, 6);
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("5"));
    AnswerGrid(page);
    Click(page->picQuiz, 30);
    // A grid page passed on a later attempt still scores 100.
    EXPECT_EQ(m.PageScore, 100);

    // Page 2, an item page: questions 6 to 10, three right.
    page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Name(), QStringLiteral("frmQuiz8"));
    for (int k = 6; k <= 10; ++k) {
        SCOPED_TRACE(k);
        ExpectCounters(page, k, 15);
        // Questions 7 and 9 are answered wrong, so three of five are right, which gives 60 for
        // this page.
        AnswerItem(page, k != 7 && k != 9);
    }
    harness::Pump(30);
    EXPECT_EQ(m.PageScore, 80); // (100 + 60) / 2

    // Page 3, the matching page, last: questions 11 to 15.
    page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Name(), QStringLiteral("frmQuiz12"));
    // The matching page also counts its five rows at once, so it reads 15 of 15.
    ExpectCounters(page, 15, 15);
    // Clearing the boxes and draining the sound list here means the checks below see only what the
    // final check produced.
    Seen().boxes.clear();
    Sounds();
    AnswerGrid(page);
    Click(page->picQuiz, 30);

    EXPECT_EQ(Sounds(), QStringList{"contestbegin.wav"});
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, QStringLiteral("Good Job! Grammar Final Quiz Completed!"));
    // After a final of several pages the closing box has no icon; the one-page test below expects
    // the information icon instead.
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::None);
    // (100 + 60 + 100) / 3, on the final test's own record only.
    EXPECT_EQ(S4(94), QStringLiteral("87"));
    // The saved 87 comes from 260 / 3 = 86.67, so the mean is rounded rather than cut. The quiz
    // records 91 to 93 get no score from the final.
    for (int record : {91, 92, 93})
        EXPECT_EQ(S4(record), QStringLiteral("(none)")) << record;
    // Passing the last page opens the table of contents and leaves no quiz page open.
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
    EXPECT_EQ(Page(), nullptr);
}

// Only record 91 feeds this final, so its single grid page carries all 5 questions. Its pass alone
// makes the score 100.
TEST_F(GridFinalTest, AOnePageTestOfTheTwoChoiceGridSavesItsHundredWithTheInformationIcon) {
    Plan(91, 12, "Quiz", "frmQuiz", 6);
    Plan(94, 12, "Final", "frmQuiz8", 0);
    Master(91, 12, kForDuring);
    StartFinal(93);
    QuizPage* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Name(), QStringLiteral("frmQuiz"));
    ExpectCounters(page, 5, 5);
    Seen().boxes.clear();
    AnswerGrid(page);
    Click(page->picQuiz, 30);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, QStringLiteral("Good Job! Grammar Final Quiz Completed!"));
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    EXPECT_EQ(S4(94), QStringLiteral("100"));
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
}

} // namespace
