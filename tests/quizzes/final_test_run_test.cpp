// A final test whose pages are quiz pages, run from its start to the table of contents.
#include "quiz_fixture.h"

#include "platform/program.h"
#include "quizzes/choice_rules.h"
#include "quizzes/frmQuiz3.h"
#include "quizzes/frmQuiz5.h"
#include "quizzes/frmQuiz7.h"
#include "quizzes/frmQuiz8.h"
#include "quizzes/quiz_forms.h"
#include "shell/module.h"
#include "shell/routing.h"

using harness::Click;
using harness::Seen;
using quiztest::Item;

namespace {

// Registers the quiz page forms, then lets each test lay out its own plan and content.
class FinalTestRun : public quiztest::QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        RegisterQuizForms();
    }

    // A record's questions in the content database, kept by q1 for the answers.
    void Master(int record, int topic, const std::vector<Item>& items) {
        MasterItems(record, topic, items);
        for (const Item& i : items) known[QString::fromUtf8(i.q1)] = i;
    }

    // Answers the item on the page on screen, rightly or not.
    void Answer(QuizPage* page, bool right) {
        // Clicks the first visible choice whose case-insensitive match with a1 equals right; with
        // right false, that is the first visible wrong choice. Returns false when no choice
        // qualifies.
        const auto pick = [right](const std::vector<plat::Label*>& choices, const QString& a1) {
            for (plat::Label* choice : choices)
                if (choice->isVisible() &&
                    (choice->Caption().compare(a1, Qt::CaseInsensitive) == 0) == right) {
                    Click(choice);
                    return true;
                }
            return false;
        };
        if (auto* p = qobject_cast<frmQuiz8*>(page)) {
            // If pick finds nothing, control falls out of the chain to the failure at the end.
            if (pick(p->lblWord2, A1(p->lblWord))) return;
        } else if (auto* p = qobject_cast<frmQuiz7*>(page)) {
            if (pick(p->lblWord2, A1(p->lblWord))) return;
        } else if (auto* p = qobject_cast<frmQuiz5*>(page)) {
            // Clicks the first visible button whose judged result under the record's rule equals
            // right.
            const ButtonSet set = ButtonSetFor(Module().Rec.CurRecordNo);
            for (int i = 0; i < int(p->cmdOne.size()); ++i)
                if (p->cmdOne[std::size_t(i)]->isVisible() &&
                    JudgeButton(set.rule, i, p->cmdOne[std::size_t(i)]->text(), A1(p->lblWord))
                            .right == right) {
                    Click(p->cmdOne[std::size_t(i)]);
                    return;
                }
        } else if (auto* p = qobject_cast<frmQuiz3*>(page)) {
            // Only the second blank is ever answered wrongly; the first blank always gets a1.
            const Item& item = known.at(p->lblWord->Caption());
            const auto exact = [](plat::Label* a, plat::Label* b, const char* want) {
                return a->Caption() == QString::fromUtf8(want) ? a : b;
            };
            Click(exact(p->lblWord4, p->lblWord5, item.a1));
            plat::Label* second = exact(p->lblWord6, p->lblWord7, item.a2);
            // A wrong answer takes the other label of the second pair.
            Click(right ? second : (second == p->lblWord6 ? p->lblWord7 : p->lblWord6));
            Click(p->picQuiz);
            return;
        }
        ADD_FAILURE() << "cannot answer on " << page->Name().toStdString();
    }
    // known.at throws if the caption is not a question stored through Master.
    QString A1(const plat::Label* question) const {
        return QString::fromUtf8(known.at(question->Caption()).a1);
    }

    // Starts the final test of record `final` as Next from the record before it does.
    void StartFinal(int before) {
        Module().Rec.CurRecordNo = std::int16_t(before);
        ASSERT_EQ(plat::RunGuarded([] { OpenNextRecord(); }), -1);
        harness::Pump(30);
    }

    std::map<QString, Item> known;
};

// Items of records 36 to 39. The pages below answer 5, 1, 5 and 1 of them, 12 questions in all.
const std::vector<Item> kThisThese = {
    {"___ is my bag.", "This", "These", "Those", nullptr, nullptr, nullptr, "This", ""},
    {"___ are my shoes.", "This", "These", "That", nullptr, nullptr, nullptr, "These", ""},
    {"Look at ___ stars!", "that", "those", "this", nullptr, nullptr, nullptr, "those", ""},
    {"___ is my brother, Tom.", "These", "This", "Those", nullptr, nullptr, nullptr, "This", ""},
    {"Are ___ your pencils?", "this", "that", "these", nullptr, nullptr, nullptr, "these", ""},
    {"I like ___ song.", "these", "those", "this", nullptr, nullptr, nullptr, "this", ""},
};
const std::vector<Item> kThatThose = {
    {"Who is ___ girl over there?", "those", "that", "these", nullptr, nullptr, nullptr, "that",
     ""},
};

const std::vector<Item> kArticles = {
    {"I have ___ umbrella.", "", "", nullptr, nullptr, nullptr, nullptr, "an", ""},
    {"She is ___ doctor.", "", "", nullptr, nullptr, nullptr, nullptr, "a", ""},
    {"___ sun rises in the east.", "", "", nullptr, nullptr, nullptr, nullptr, "The", ""},
    {"I like ___ music.", "", "", nullptr, nullptr, nullptr, nullptr, "Blank", ""},
    {"He ate ___ apple.", "", "", nullptr, nullptr, nullptr, nullptr, "an", ""},
};
const std::vector<Item> kTwoBlanks = {
    {"이것들은 내 책이고, 저것은 네 책이다.", "___ are my books,", "and ___ is your book.", "This",
     "These", "that", "those", "These", "that"},
};

// A final test of the four click quizzes: its question numbers run on from page to page, each
// page's score joins the running average, and the last page saves it on the test's record.
TEST_F(FinalTestRun, CountersRunAcrossPagesAndTheAverageIsSavedOnTheFinalRecord) {
    Plan(36, 4, "Quiz", "frmQuiz8", 6);
    Plan(37, 4, "Quiz", "frmQuiz7", 1);
    Plan(38, 4, "Quiz", "frmQuiz5", 5);
    Plan(39, 4, "Quiz", "frmQuiz3", 1);
    // The final's own record; it has no items and only receives the saved average.
    Plan(40, 4, "Final", "frmQuiz8", 0);
    Master(36, 4, kThisThese);
    Master(37, 4, kThatThose);
    Master(38, 4, kArticles);
    Master(39, 4, kTwoBlanks);
    StartFinal(39);
    GrammarModule& m = Module();
    ASSERT_EQ(m.FinalPageCount, 4);
    // 5 + 1 + 5 + 1 questions across the four pages.
    ASSERT_EQ(m.FinalQuestionCount, 12);

    // average is the running mean of page scores after this page.
    struct Step {
        const char* form;
        int record;
        std::vector<bool> answers;
        // Page scores 80, 100, 60 and 0 give running means 80, 90 (180/2), 80 (240/3) and 60
        // (240/4).
        int average; // after the page
    } steps[] = {
        {"frmQuiz8", 36, {true, true, false, true, true}, 80},
        {"frmQuiz7", 37, {true}, 90},
        {"frmQuiz5", 38, {true, false, true, false, true}, 80},
        {"frmQuiz3", 39, {false}, 60},
    };
    // The question number keeps counting across pages instead of starting again at 1.
    int question = 1;
    for (const Step& p : steps) {
        SCOPED_TRACE(p.form);
        QuizPage* page = Page();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Name(), QLatin1String(p.form));
        EXPECT_EQ(m.Rec.CurRecordNo, p.record);
        // During a final the page hides Next and Previous and keeps the table and exit controls.
        EXPECT_FALSE(page->picNext->isVisible());
        EXPECT_FALSE(page->picPre->isVisible());
        EXPECT_TRUE(page->picTable->isVisible());
        EXPECT_TRUE(page->picExit->isVisible());
        for (bool right : p.answers) {
            EXPECT_EQ(page->lblCurrent->Caption(), QString::number(question++));
            EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("12"));
            // Boxes are cleared before each answer, so after the loop they hold only the last
            // answer's boxes.
            Seen().boxes.clear();
            Answer(page, right);
        }
        harness::Pump(30);
        EXPECT_EQ(m.PageScore, p.average);
        // During the final no page's score is saved on its own quiz record.
        for (int record : {36, 37, 38, 39})
            EXPECT_EQ(S4(record), QStringLiteral("(none)"));
    }

    // The last page ended the test: the average on the final test's own record.
    ASSERT_FALSE(Seen().boxes.empty());
    EXPECT_EQ(Seen().boxes.back().text,
              QStringLiteral("Good Job! Grammar Final Quiz Completed!\n\n점수는 60 입니다."));
    // Only the file name is compared; the directory part of the sound path is dropped.
    EXPECT_EQ(Seen().sounds.back().path.section(QLatin1Char('/'), -1),
              QStringLiteral("contestbegin.wav"));
    // 60 is the page-score mean, not the question mean, which would be 8/12.
    EXPECT_EQ(S4(40), QStringLiteral("60"));
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
    EXPECT_EQ(Page(), nullptr);
}

// Two frmQuiz8 pages; leaving for the table partway through must save no score on either page or
// on the final.
TEST_F(FinalTestRun, LeavingInTheMiddleSavesNothing) {
    Plan(36, 4, "Quiz", "frmQuiz8", 6);
    Plan(37, 4, "Quiz", "frmQuiz8", 1);
    Plan(40, 4, "Final", "frmQuiz8", 0);
    Master(36, 4, kThisThese);
    Master(37, 4, kThatThose);
    StartFinal(39);
    QuizPage* page = Page();
    ASSERT_NE(page, nullptr);
    // Five answers finish the first page, as the frmQuiz8 page in the test above finished after
    // five.
    for (int k = 1; k <= 5; ++k)
        Answer(page, true);
    harness::Pump(30);
    page = Page();
    ASSERT_NE(page, nullptr);
    // Leaves from the second page before answering anything on it.
    Click(page->picTable);
    harness::Pump(30);
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
    for (int record : {36, 37, 40})
        EXPECT_EQ(S4(record), QStringLiteral("(none)")) << record;
}

} // namespace
