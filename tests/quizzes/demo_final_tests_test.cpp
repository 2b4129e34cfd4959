// Every final test of the demo course, started from the table of contents and answered page by
// page as a learner who knows every answer, runs to its end and saves its average on its own
// record.
#include "quiz_fixture.h"

#include "demo_builder.h"
#include "platform/db.h"
#include "quizzes/choice_rules.h"
#include "quizzes/frmQuiz10.h"
#include "quizzes/frmQuiz2.h"
#include "quizzes/frmQuiz3.h"
#include "quizzes/frmQuiz4.h"
#include "quizzes/frmQuiz5.h"
#include "quizzes/frmQuiz6.h"
#include "quizzes/frmQuiz7.h"
#include "quizzes/frmQuiz8.h"
#include "quizzes/frmQuiz9.h"
#include "quizzes/quiz_forms.h"
#include "quizzes/typed_rules.h"
#include "shell/frmTable.h"
#include "shell/module.h"
#include "shell/routing.h"
// The click grids come with their own branch of work; their drivers join once they are here.
#if __has_include("quizzes/frmQuiz.h")
#include "quizzes/frmQuiz.h"
// Defined only when the two-choice grid header can be included; AddDrivers registers the frmQuiz
// driver only under it.
#define HAVE_TWO_CHOICE_GRID 1
#endif
#if __has_include("quizzes/matching_quiz.h")
#include "quizzes/matching_quiz.h"
// Defined only when the matching quiz header can be included; the frmQuiz11 and frmQuiz12 drivers
// depend on it.
#define HAVE_MATCHING_QUIZ 1
#endif

#include <QPointer>
#include <QTest>

#include <functional>
#include <map>

using harness::Click;
using harness::Seen;

namespace {

// The a1 and a2 columns of one content row, the answers a driver types or picks.
struct Answers {
    QString a1, a2;
};

class DemoFinalTests : public quiztest::QuizTest {
  protected:
    // A fatal ASSERT inside the database loop ends SetUp, and gtest then skips the test body.
    void SetUp() override {
        QuizTest::SetUp();
        RegisterQuizForms();
        // The demo course's plan and content in place of the empty ones.
        for (auto [file, schema] : {std::pair{"/parlo.mdb", "parlo.sql"},
                                    std::pair{"/Parlo_Data.mdb", "parlo_data.sql"}}) {
            QString error;
            // On failure BuildDatabase fills error, which is streamed into the assertion message.
            ASSERT_TRUE(build::BuildDatabase(
                inst->program() + QLatin1String(file),
                build::DemoSqlFiles(QLatin1String(schema), QLatin1String(schema)), &error))
                << error.toStdString();
        }
        // Drivers are added last; they read the module and the built content database when they
        // run, not here.
        AddDrivers();
    }

    // The database is kept in the member rather than a local, so the handle stays open after the
    // returned recordset leaves. The condition is appended raw: " and orderno=3" with topic 4 and
    // record 38 gives "...topicno=4 and recordno=38 and orderno=3".
    plat::Recordset Rows(const QString& condition) {
        lesson = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
        const RecordContext& c = Module().Rec;
        return lesson.OpenRecordset(
            QStringLiteral("Select * from quiz_data_new3 where topicno=%1 and recordno=%2%3")
                .arg(c.CurTopicNo)
                .arg(c.CurRecordNo)
                .arg(condition));
    }
    // The answers of the item an item page is asking.
    Answers Asked(const QuizPage& page) {
        // The page's itemNo is matched against orderno to find the row of the item being asked.
        plat::Recordset row = Rows(QStringLiteral(" and orderno=%1").arg(page.itemNo));
        EXPECT_FALSE(row.Eof());
        return {row.Text(QStringLiteral("a1")), row.Text(QStringLiteral("a2"))};
    }
    // The answers of a grid page's rows by their question, letter case aside.
    std::map<QString, Answers> ByQuestion() {
        // Keys are lower-cased so a grid caption in any letter case finds its row. Rows that share
        // a question keep only the last row's answers.
        std::map<QString, Answers> out;
        for (plat::Recordset rs = Rows(QString()); !rs.Eof(); rs.MoveNext())
            out[rs.Text(QStringLiteral("q1")).toLower()] = {rs.Text(QStringLiteral("a1")),
                                                            rs.Text(QStringLiteral("a2"))};
        return out;
    }

    // Answers every item of the page on screen rightly.
    void AddDrivers() {
        // The last answer hands the page over, and the page is freed while the click settles:
        // ask a guard whether it is still there before reading it.
        const auto eachItem = [](QuizPage* page, const std::function<void()>& answer) {
            // QPointer turns null once the page object is deleted. The loop stops then, or on
            // unload, or once quizActive is no longer "YES". The cap of 30 answers ends a page
            // that never finishes.
            const QPointer<QuizPage> live(page);
            for (int guard = 0;
                 guard < 30 && live && !live->IsUnloaded() && live->quizActive == QLatin1String("YES");
                 ++guard)
                answer();
        };
        // Clicks the first visible choice that JudgeMultipleChoice, given the record number and
        // both answers, counts right.
        drivers[QStringLiteral("frmQuiz8")] = [this, eachItem](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz8*>(page);
            eachItem(p, [&] {
                const Answers a = Asked(*p);
                for (plat::Label* choice : p->lblWord2)
                    if (choice->isVisible() &&
                        JudgeMultipleChoice(Module().Rec.CurRecordNo, choice->Caption(), a.a1, a.a2)
                            .right)
                        return Click(choice);
                // When no choice is right, the page is unloaded after the failure is recorded, so
                // eachItem stops instead of repeating the same item 30 times.
                ADD_FAILURE() << "no right choice for " << p->lblWord->Caption().toStdString();
                page->Unload();
            });
        };
        // Judges every choice against a1 alone, whether it is visible or not.
        drivers[QStringLiteral("frmQuiz7")] = [this, eachItem](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz7*>(page);
            eachItem(p, [&] {
                const Answers a = Asked(*p);
                for (plat::Label* choice : p->lblWord2)
                    if (JudgeTwoChoice(choice->Caption(), a.a1).right) return Click(choice);
                ADD_FAILURE() << "no right choice for " << p->lblWord->Caption().toStdString();
                page->Unload();
            });
        };
        // The record number picks the button set, and its rule judges each visible button by its
        // index and text against a1.
        drivers[QStringLiteral("frmQuiz5")] = [this, eachItem](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz5*>(page);
            eachItem(p, [&] {
                const Answers a = Asked(*p);
                const ButtonSet set = ButtonSetFor(Module().Rec.CurRecordNo);
                for (int i = 0; i < int(p->cmdOne.size()); ++i) {
                    plat::CommandButton* b = p->cmdOne[std::size_t(i)];
                    if (b->isVisible() && JudgeButton(set.rule, i, b->text(), a.a1).right)
                        return Click(b);
                }
                ADD_FAILURE() << "no right button for " << p->lblWord->Caption().toStdString();
                page->Unload();
            });
        };
        // Picks by exact caption: the first-blank label equal to a1, otherwise the other one, and
        // likewise for a2 on the second blank. It then submits both picks together.
        drivers[QStringLiteral("frmQuiz3")] = [this, eachItem](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz3*>(page);
            eachItem(p, [&] {
                const Answers a = Asked(*p);
                Click(p->lblWord4->Caption() == a.a1 ? p->lblWord4 : p->lblWord5);
                Click(p->lblWord6->Caption() == a.a2 ? p->lblWord6 : p->lblWord7);
                Click(p->picQuiz);
            });
        };
        // Types a1 into the first text box; Return submits it.
        drivers[QStringLiteral("frmQuiz6")] = [this, eachItem](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz6*>(page);
            eachItem(p, [&] {
                p->txtWord.front()->SetText(Asked(*p).a1);
                QTest::keyClick(p->txtWord.front(), Qt::Key_Return);
            });
        };
        // Clicks the first lblWord2 before typing. The typed word is the correction computed from
        // the record's correction column and both answers.
        drivers[QStringLiteral("frmQuiz4")] = [this, eachItem](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz4*>(page);
            eachItem(p, [&] {
                const Answers a = Asked(*p);
                Click(p->lblWord2[0]);
                p->txtWord.front()->SetText(CorrectionTeacherWord(
                    CorrectionColumnFor(Module().Rec.CurRecordNo), a.a1, a.a2));
                QTest::keyClick(p->txtWord.front(), Qt::Key_Return);
            });
        };
        // a1 is split into words, and the k-th word goes into the k-th of the page's blankCount
        // boxes before submitting.
        drivers[QStringLiteral("frmQuiz10")] = [this, eachItem](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz10*>(page);
            eachItem(p, [&] {
                const auto words = SplitAnswerWords(Asked(*p).a1);
                for (int k = 0; k < p->blankCount; ++k)
                    p->txtWord[std::size_t(k)]->SetText(words[std::size_t(k)]);
                Click(p->picQuiz);
            });
        };
        // Grid pages are answered in a single pass over all rows followed by one submit, not item
        // by item. std::map::at throws if a row's question has no row in the content database.
        const auto typingGrid = [this](QuizPage* page) {
            auto* p = qobject_cast<TypingGridPage*>(page);
            const auto answers = ByQuestion();
            for (int k = 0; k < p->GridCount(); ++k) {
                const Answers& a = answers.at(p->lblWord[std::size_t(k)]->Caption().toLower());
                p->txtWord[std::size_t(k)]->SetText(a.a1);
                // The second answer is typed only on grids that have a second column of boxes.
                if (!p->txtWord2.empty()) p->txtWord2[std::size_t(k)]->SetText(a.a2);
            }
            Click(p->picQuiz);
        };
        drivers[QStringLiteral("frmQuiz9")] = typingGrid;
        drivers[QStringLiteral("frmQuiz2")] = typingGrid;
#ifdef HAVE_TWO_CHOICE_GRID
        // For each row, clicks whichever of its two choices equals that row's a1 exactly, then
        // submits the grid.
        drivers[QStringLiteral("frmQuiz")] = [this](QuizPage* page) {
            auto* p = qobject_cast<frmQuiz*>(page);
            const auto answers = ByQuestion();
            for (int k = 0; k < p->GridCount(); ++k) {
                const auto i = std::size_t(k);
                const QString a1 = answers.at(p->lblWord[i]->Caption().toLower()).a1;
                Click(p->lblWord2[i]->Caption() == a1 ? p->lblWord2[i] : p->lblWord3[i]);
            }
            Click(p->picQuiz);
        };
#endif
#ifdef HAVE_MATCHING_QUIZ
        // For each row, clicks the first visible option whose caption equals the row's a1, then
        // submits.
        const auto matching = [this](QuizPage* page) {
            auto* p = qobject_cast<MatchingQuiz*>(page);
            const auto answers = ByQuestion();
            for (int k = 0; k < p->GridCount(); ++k) {
                const QString a1 = answers.at(p->lblWord[std::size_t(k)]->Caption().toLower()).a1;
                for (plat::Label* option : p->lblWord3)
                    if (option->isVisible() && option->Caption() == a1) {
                        Click(option);
                        break;
                    }
            }
            Click(p->picQuiz);
        };
        drivers[QStringLiteral("frmQuiz11")] = matching;
        drivers[QStringLiteral("frmQuiz12")] = matching;
#endif
    }

    // Starts record `record` of topic `topic` from the table of contents.
    void StartFromTable(int record, int topic) {
        auto* table = harness::ShowForm<frmTable>();
        ASSERT_NE(table, nullptr);
        // topic is counted from 1, lblTopic from 0.
        Click(table->lblTopic[std::size_t(topic - 1)]);
        // Looks through at most three screens of rows, paging down after each, for the row whose
        // number label equals record.
        for (int page = 0; page < 3; ++page) {
            for (int r = 0; r < frmTable::kRows; ++r)
                if (table->lblTitle[std::size_t(r)]->isVisible() &&
                    table->lblAutoNo[std::size_t(r)]->Caption() == QString::number(record)) {
                    Click(table->lblTitle[std::size_t(r)], 30);
                    return;
                }
            Click(table->picDown);
        }
        // FAIL returns from this function; the caller goes on and fails at its next check on the
        // module.
        FAIL() << "record " << record << " is not on the table of contents";
    }

    // Keyed by page form name; a page whose name has no driver ends that final test's run.
    std::map<QString, std::function<void(QuizPage*)>> drivers;
    plat::Database lesson;
};

// Final records are visited in recordno order, each started afresh from the table of contents.
TEST_F(DemoFinalTests, EveryFinalTestRunsFromTheTableOfContentsToItsSavedAverage) {
    std::vector<std::pair<int, int>> finals; // record, topic
    {
        plat::Database plan = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
        for (plat::Recordset rs = plan.OpenRecordset(
                 QStringLiteral("Select * from tablework where Type='Final' order by recordno"));
             !rs.Eof(); rs.MoveNext())
            finals.emplace_back(rs.Int16(QStringLiteral("recordno")),
                                rs.Int16(QStringLiteral("topicno")));
    }
    ASSERT_FALSE(finals.empty());
    // Built in parallel, the page forms join the program one by one: until every form a final
    // test can draw is registered, the run cannot reach its end.
    QStringList unbuilt;
    {
        // Every form named by a Quiz row must be known to FormNamed; each missing name is listed
        // once, and the test is skipped if any is missing.
        plat::Database plan = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
        for (plat::Recordset rs = plan.OpenRecordset(
                 QStringLiteral("Select * from tablework where Type='Quiz' order by useform"));
             !rs.Eof(); rs.MoveNext()) {
            const QString form = rs.Text(QStringLiteral("useform"));
            if (!FormNamed(form) && !unbuilt.contains(form)) unbuilt << form;
        }
    }
    if (!unbuilt.isEmpty())
        GTEST_SKIP() << "page forms not built yet: " << unbuilt.join(", ").toStdString();

    // Failures are collected rather than asserted, so one final test that stops early does not
    // hide the rest.
    QStringList unfinished; // "record: the page form it stopped on"
    GrammarModule& m = Module();
    for (auto [record, topic] : finals) {
        SCOPED_TRACE(QStringLiteral("final test %1").arg(record).toStdString());
        // Clearing the shown-forms record makes FormsShown().back() refer to this run only.
        plat::UnloadAllForms();
        Seen().forms.clear();
        StartFromTable(record, topic);
        harness::Pump(30);
        // Starting from the table must have made this record the module's running final test.
        ASSERT_EQ(m.FinalRecordNo, record);
        const int pageCount = m.FinalPageCount;
        int pages = 0;
        QString stoppedOn;
        // pages counts driven pages. Once it would pass FinalPageCount (a fifth page when the
        // count is 4), the loop breaks rather than driving on.
        for (QuizPage* page = Page(); page; page = Page()) {
            stoppedOn = page->Name();
            const auto driver = drivers.find(page->Name());
            if (driver == drivers.end() || ++pages > pageCount) break;
            driver->second(page);
            harness::Pump(30);
        }
        // The drivers answer every item rightly, so a completed run must save exactly "100" after
        // driving exactly FinalPageCount pages.
        if (S4(record) != QLatin1String("100") || pages != pageCount) {
            // A page form without a factory sends the learner back to the table.
            if (Page() == nullptr) stoppedOn = m.Rec.CurUseForm;
            unfinished << QStringLiteral("%1 (page %2 of %3: %4)")
                              .arg(record)
                              .arg(m.FinalPageNo)
                              .arg(pageCount)
                              .arg(stoppedOn);
            continue;
        }
        // A completed final returns to the table with no quiz page left.
        EXPECT_EQ(harness::FormsShown().back(), QStringLiteral("frmTable"));
        EXPECT_EQ(Page(), nullptr);
    }
    EXPECT_TRUE(unfinished.isEmpty()) << "final tests that did not run to their saved average: "
                                      << unfinished.join(QStringLiteral(", ")).toStdString();
}

} // namespace
