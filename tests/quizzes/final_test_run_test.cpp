// A final test whose pages are quiz pages, run from its start to the table of contents.
#include "quiz_fixture.h"

#include "platform/program.h"
#include "quizzes/frmQuiz8.h"
#include "quizzes/quiz_forms.h"
#include "shell/module.h"
#include "shell/routing.h"

using harness::Click;
using harness::Seen;
using quiztest::Item;

namespace {

class FinalTestRun : public quiztest::QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        RegisterQuizForms();
    }

    // A course-plan row.
    void Plan(int record, int topic, const char* type, const char* form, int quizno) {
        Lesson(QStringLiteral("INSERT INTO tablework (recordno, topicno, pageno, Type, Title, "
                              "guide, wordno, useform, Data, quizno) VALUES (%1, %2, %1, '%3', "
                              "'Title %1', 'Guide %1', 0, '%4', 'Q', %5)")
                   .arg(record)
                   .arg(topic)
                   .arg(QLatin1String(type), QLatin1String(form))
                   .arg(quizno));
    }
    // A record's questions in the content database, orderno 1, 2, ...
    void Master(int record, int topic, const std::vector<Item>& items) {
        int n = 0;
        for (const Item& i : items) {
            Content(QStringLiteral("INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, "
                                   "orderno2, q1, q2, q3, q4, q5, q6, q7, a1, a2, correct) VALUES "
                                   "(%1, %2, %3, 0, %4, %5, %6, %7, %8, %9, %10, %11, %12, '')")
                        .arg(topic)
                        .arg(record)
                        .arg(++n)
                        .arg(Q(i.q1), Q(i.q2), Q(i.q3), Q(i.q4), Q(i.q5), Q(i.q6), Q(i.q7), Q(i.a1),
                             Q(i.a2)));
            known[QString::fromUtf8(i.q1)] = i;
        }
    }
    static QString Q(const char* text) {
        return text ? plat::Quote(QString::fromUtf8(text)) : QStringLiteral("NULL");
    }

    // Answers the item on the page on screen, rightly or not.
    void Answer(QuizPage* page, bool right) {
        if (auto* p = qobject_cast<frmQuiz8*>(page)) {
            const QString a1 = QString::fromUtf8(known.at(p->lblWord->Caption()).a1);
            for (plat::Label* choice : p->lblWord2)
                if (choice->isVisible() &&
                    (choice->Caption().compare(a1, Qt::CaseInsensitive) == 0) == right) {
                    Click(choice);
                    return;
                }
        }
        ADD_FAILURE() << "cannot answer on " << page->Name().toStdString();
    }

    // Starts the final test of record `final` as Next from the record before it does.
    void StartFinal(int before) {
        Module().Rec.CurRecordNo = std::int16_t(before);
        ASSERT_EQ(plat::RunGuarded([] { OpenNextRecord(); }), -1);
        harness::Pump(30);
    }

    std::map<QString, Item> known;
};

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

TEST_F(FinalTestRun, CountersRunAcrossPagesAndTheAverageIsSavedOnTheFinalRecord) {
    Plan(36, 4, "Quiz", "frmQuiz8", 6);
    Plan(37, 4, "Quiz", "frmQuiz8", 1);
    Plan(40, 4, "Final", "frmQuiz8", 0);
    Master(36, 4, kThisThese);
    Master(37, 4, kThatThose);
    StartFinal(39);
    GrammarModule& m = Module();
    ASSERT_EQ(m.FinalPageCount, 2);
    ASSERT_EQ(m.FinalQuestionCount, 6);

    // Page 1: five questions of record 36, four right.
    QuizPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Name(), QStringLiteral("frmQuiz8"));
    EXPECT_EQ(m.Rec.CurRecordNo, 36);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(page->lblCurrent->Caption(), QString::number(k));
        EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("6"));
        EXPECT_FALSE(page->picNext->isVisible());
        EXPECT_FALSE(page->picPre->isVisible());
        EXPECT_TRUE(page->picTable->isVisible());
        EXPECT_TRUE(page->picExit->isVisible());
        Answer(page, k != 3);
    }
    harness::Pump(30);
    EXPECT_EQ(m.PageScore, 80);
    EXPECT_EQ(S4(36), QStringLiteral("(none)"));

    // Page 2: record 37's one question, right: (80 + 100) / 2.
    page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m.Rec.CurRecordNo, 37);
    EXPECT_EQ(page->lblCurrent->Caption(), QStringLiteral("6"));
    EXPECT_EQ(page->lblTotal->Caption(), QStringLiteral("6"));
    EXPECT_FALSE(page->picBegin->isVisible());
    Seen().boxes.clear();
    Sounds();
    Answer(page, true);
    harness::Pump(30);

    EXPECT_EQ(Sounds(), (QStringList{"correct.wav", "contestbegin.wav"}));
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(BoxTexts()[0],
              QStringLiteral("Good Job! Grammar Final Quiz Completed!\n\n점수는 90 입니다."));
    EXPECT_EQ(S4(40), QStringLiteral("90"));
    EXPECT_EQ(S4(37), QStringLiteral("(none)"));
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(FinalTestRun, LeavingInTheMiddleSavesNothing) {
    Plan(36, 4, "Quiz", "frmQuiz8", 6);
    Plan(37, 4, "Quiz", "frmQuiz8", 1);
    Plan(40, 4, "Final", "frmQuiz8", 0);
    Master(36, 4, kThisThese);
    Master(37, 4, kThatThose);
    StartFinal(39);
    QuizPage* page = Page();
    ASSERT_NE(page, nullptr);
    for (int k = 1; k <= 5; ++k)
        Answer(page, true);
    harness::Pump(30);
    page = Page();
    ASSERT_NE(page, nullptr);
    Click(page->picTable);
    harness::Pump(30);
    EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
    for (int record : {36, 37, 40})
        EXPECT_EQ(S4(record), QStringLiteral("(none)")) << record;
}

} // namespace
