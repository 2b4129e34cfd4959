/*
 * A scripted learner walks the demo course through its real screens. For each plan row it opens
 * the record from the table of contents, passes the word study, and answers the quiz or drill
 * pages: a wrong answer first on each page form not yet retried, then right answers. It then
 * checks the score row in the student's score database and where Next leads. Answer keys come from
 * quiz_data_new3 and basic_data in the program's parlo.mdb. A 2 ms timer closes video players and
 * leaves intro screens, so a walk never waits on a video. Walk is the per-row entry; it counts
 * walked records and notes in passedOver the records whose forms are not built.
 */
#include "course_learner.h"

#include "harness/harness.h"
#include "lessons/lesson_drill_page.h"
#include "pages/page_form.h"
#include "platform/db.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "quizzes/frmQuiz.h"
#include "quizzes/frmQuiz10.h"
#include "quizzes/frmQuiz3.h"
#include "quizzes/frmQuiz4.h"
#include "quizzes/frmQuiz5.h"
#include "quizzes/frmQuiz6.h"
#include "quizzes/frmQuiz7.h"
#include "quizzes/frmQuiz8.h"
#include "quizzes/matching_quiz.h"
#include "quizzes/quiz_page.h"
#include "quizzes/typed_rules.h"
#include "quizzes/typing_grid_page.h"
#include "shell/frmFrame.h"
#include "shell/frmTable.h"
#include "shell/frmVideo2.h"
#include "shell/frmVideo_2014.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/scores.h"
#include "shell/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using harness::Click;
using harness::Seen;

namespace walk {

namespace {

// Returns the first top-level widget of type F that is still loaded and visible, or null when
// there is none.
template <class F> F* Live() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<F*>(w); f && !f->IsUnloaded() && f->isVisible()) return f;
    return nullptr;
}

std::string Std(const QString& s) { return s.toStdString(); }

// Types into a box as a learner does: a click into it, its text selected, the keys.
void TypeInto(QLineEdit* box, const QString& text) {
    // Clicking into the box and pressing Ctrl+A selects any text already in it, so the typed keys
    // replace that text; an empty text becomes a Delete of the selection.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Trims both words and ignores case, so " Much" matches "much".
bool SameWord(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

// Resolves the file inside the programFolder that the fixture sets, which holds the course's
// parlo.mdb.
QString ProgramFile(const char* name) {
    return plat::Where().programFolder + QLatin1Char('/') + QLatin1String(name);
}

// The watcher runs for the learner's whole life, checking the top-level windows every 2 ms.
Learner::Learner(std::vector<PlanRow> plan) : plan_(std::move(plan)) {
    watcher_.setInterval(2);
    QObject::connect(&watcher_, &QTimer::timeout, [this] {
        // A player is closed as soon as it shows. It is counted in playersClosed_, and the flag
        // tells the intro screen that its video was watched.
        if (auto* player = Live<frmVideo2>()) {
            ++playersClosed_;
            playerClosed_ = true;
            player->close();
            return;
        }
        auto* intro = Live<frmVideo_2014>();
        if (!intro) return;
        // A different intro window resets the flag and the tick count, so each intro waits for its
        // own player.
        if (intro != intro_) {
            intro_ = intro;
            playerClosed_ = false;
            introTicks_ = 0;
        }
        // The player opens by itself; once it has been watched (or failed to come up at all),
        // the learner goes back.
        if (playerClosed_ || ++introTicks_ > 500)
            QTest::mouseClick(intro->picExit, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    });
    watcher_.start();
}

// Stops the timer so no tick runs against a learner that is being destroyed.
Learner::~Learner() { watcher_.stop(); }

// Checks done before the clock, so a condition that is already true returns true even with ms 0;
// otherwise it pumps events 2 ms at a time until done holds or ms has passed.
bool PumpUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        harness::Pump(2);
    }
    return true;
}

frmTable* Learner::Table() {
    // A table whose TimerGo is still enabled counts as not showing, so callers that wait on
    // Table() wait until it is ready.
    auto* t = Live<frmTable>();
    // The table fills itself from its own timer once shown.
    return t && !t->TimerGo->Enabled() ? t : nullptr;
}

PageForm* Learner::Page() { return Live<PageForm>(); }

// Clears every form, the backdrop, the module and the end state before Main, so each run starts as
// a fresh program. It then waits up to 10 seconds for the table of contents.
bool Learner::StartProgram() {
    plat::UnloadAllForms();
    ResetBackdrop();
    ResetModule();
    plat::detail::ResetEnd();
    EXPECT_EQ(plat::RunGuarded([] { Main(); }), -1) << "Main ended the program";
    const bool up = PumpUntil([] { return Table() != nullptr; }, 10000);
    EXPECT_TRUE(up) << "no table of contents after Main";
    return up;
}

// Stops the watcher before exiting so it clicks nothing more. Exit from the table must end the
// program exactly once.
void Learner::Finish() {
    watcher_.stop();
    if (frmTable* t = Table()) (void)plat::RunGuarded([t] { Click(t->picExit); });
    harness::Pump(10);
    EXPECT_EQ(Seen().ends.size(), 1u);
}

// Lists the page forms that were answered but never had their wrong-first run, sorted so a report
// reads the same each time.
QStringList Learner::formsWithoutRetry() const {
    QStringList missing;
    for (const QString& form : answered_)
        if (!retried_.contains(form)) missing << form;
    missing.sort();
    return missing;
}

// Picks the smallest record above the given one, whatever the plan's order. With records 5, 12 and
// 9, NextInPlan(9) is 12, and the last record gives null.
const PlanRow* Learner::NextInPlan(int record) const {
    const PlanRow* next = nullptr;
    for (const PlanRow& r : plan_)
        if (r.record > record && (!next || r.record < next->record)) next = &r;
    return next;
}

// Reads the first matching row of the student's score database. When there is no row, found stays
// false and s4 is "(none)", which is what the checks compare against for an unscored record.
ScoreRow Learner::Score(int record) const {
    ScoreRow s;
    plat::Database db = plat::Database::Open(ScoreFilePath());
    plat::Recordset rs = db.OpenRecordset(ScoreRowQuery(record));
    if (!rs.Eof()) {
        s.found = true;
        s.s1 = rs.Text(QStringLiteral("s1"));
        s.s2 = rs.Text(QStringLiteral("s2"));
        s.s3 = rs.Text(QStringLiteral("s3"));
        s.s4 = rs.Text(QStringLiteral("s4"));
        s.lessontype = rs.Text(QStringLiteral("lessontype"));
        s.datapage = rs.Int16(QStringLiteral("datapage"));
    } else {
        s.s4 = QStringLiteral("(none)");
    }
    rs.Close();
    db.Close();
    return s;
}

// What each kind writes: the page score in s4, the record's kind and topic; the vocabulary
// columns what the vocabulary steps saved, "N/A" for a page without words, "0" while its words
// were not studied, empty for a final test and for a record that only shows its video.
void Learner::CheckScoreRow(const PlanRow& row, const QString& s4) {
    SCOPED_TRACE("score row");
    const ScoreRow s = Score(row.record);
    QStringList boxes;
    for (const harness::ShownBox& b : Seen().boxes)
        boxes << b.text;
    // The message boxes and the forms shown are attached so that a missing row can be traced to
    // what the program did.
    ASSERT_TRUE(s.found) << "messages: " << Std(boxes.join(QStringLiteral(" | ")))
                         << "; forms: " << Std(harness::FormsShown().join(QLatin1Char(',')));
    EXPECT_EQ(Std(s.s4), Std(s4));
    EXPECT_EQ(s.datapage, row.topic);
    const bool videoOnly = PlanPage(row.form, row.record).videoOnly;
    // lessontype is checked only for records that do more than show their video.
    if (!videoOnly) EXPECT_EQ(Std(s.lessontype), Std(row.kind));
    if (wordColumns_) {
        SCOPED_TRACE("the vocabulary columns");
        EXPECT_EQ(Std(s.s1), Std(wordColumns_->s1)) << "s1";
        EXPECT_EQ(Std(s.s2), Std(wordColumns_->s2)) << "s2";
        EXPECT_EQ(Std(s.s3), Std(wordColumns_->s3)) << "s3";
        return;
    }
    const QString vocab = row.kind == QLatin1String("Final") || videoOnly ? QString()
                          : row.words > 0                                ? QStringLiteral("0")
                                                                         : QStringLiteral("N/A");
    for (const QString& col : {s.s1, s.s2, s.s3})
        EXPECT_EQ(Std(col), Std(vocab));
}

// Clicks the topic (topic is counted from 1), then looks through up to five screens of rows for
// the one whose number caption is the record, paging with picDown. It fails when picDown is hidden
// before the record is found.
bool Learner::StartFromTable(const PlanRow& row) {
    SCOPED_TRACE("table of contents");
    frmTable* t = Table();
    if (!t) {
        ADD_FAILURE() << "the table of contents is not showing";
        return false;
    }
    Click(t->lblTopic[std::size_t(row.topic - 1)]);
    for (int page = 0; page < 5; ++page) {
        for (int r = 0; r < frmTable::kRows; ++r)
            if (t->lblTitle[std::size_t(r)]->isVisible() &&
                t->lblAutoNo[std::size_t(r)]->Caption() == QString::number(row.record)) {
                Click(t->lblTitle[std::size_t(r)], 20);
                return true;
            }
        if (!t->picDown->isVisible()) break;
        Click(t->picDown);
    }
    ADD_FAILURE() << "no row of the table of contents starts the record";
    return false;
}

// The key is read once per record and cached, and it maps each q1 to its a1 and a2.
void Learner::ReadKey(int record) {
    if (keyRecord_ == record) return;
    key_.clear();
    keyRecord_ = record;
    plat::Database db = plat::Database::Open(ProgramFile("parlo.mdb"));
    plat::Recordset rs = db.OpenRecordset(
        QStringLiteral("Select * from quiz_data_new3 where recordno=%1").arg(record));
    for (; !rs.Eof(); rs.MoveNext())
        key_.insert(rs.Text(QStringLiteral("q1")),
                    {rs.Text(QStringLiteral("a1")), rs.Text(QStringLiteral("a2"))});
    rs.Close();
    db.Close();
}

// Returns true once it has acted on the item. It returns false when the page form is not one it
// knows or when the question on screen has no key. With right false, it deliberately picks or
// types an answer that does not match the key.
bool Learner::AnswerItem(QuizPage* page, bool right) {
    ReadKey(Module().Rec.CurRecordNo);
    // Clicks the first visible choice whose match with a1 equals right, so a wrong answer is any
    // visible choice other than a1.
    const auto choose = [right](const std::vector<plat::Label*>& choices, const QString& a1) {
        for (plat::Label* choice : choices)
            if (choice->isVisible() && SameWord(choice->Caption(), a1) == right) {
                Click(choice);
                return true;
            }
        return false;
    };
    const auto keyOf = [this](const plat::Label* question) { return KeyOf(question->Caption()); };
    if (auto* p = qobject_cast<frmQuiz8*>(page)) {
        if (auto* k = keyOf(p->lblWord)) return choose(p->lblWord2, k->first);
    } else if (auto* p = qobject_cast<frmQuiz7*>(page)) {
        if (auto* k = keyOf(p->lblWord)) return choose(p->lblWord2, k->first);
    } else if (auto* p = qobject_cast<frmQuiz5*>(page)) {
        // The answer key names the word; the buttons show it plainly, in angle brackets, or as
        // "Not Need" for no article.
        if (auto* k = keyOf(p->lblWord)) {
            const QString a1 = k->first;
            for (plat::CommandButton* b : p->cmdOne) {
                if (!b->isVisible()) continue;
                const QString t = b->text();
                // For example, the key word "Blank" matches a button labelled "Not Need", and
                // "the" also matches "<the>".
                const bool match = SameWord(t, a1) || SameWord(t, QLatin1Char('<') + a1 + QLatin1Char('>')) ||
                                   (SameWord(a1, QStringLiteral("Blank")) && t == QLatin1String("Not Need"));
                if (match == right) {
                    Click(b);
                    return true;
                }
            }
        }
    } else if (auto* p = qobject_cast<frmQuiz6*>(page)) {
        // The prompt is English, Korean or both, by record: the question is in one of the two.
        const QPair<QString, QString>* k = keyOf(p->lblWord);
        if (!k) k = keyOf(p->lblKorean);
        if (k) {
            // A wrong answer is always typed as "zzz", and Return submits the box.
            TypeInto(p->txtWord.front(), right ? k->first : QStringLiteral("zzz"));
            QTest::keyClick(p->txtWord.front(), Qt::Key_Return);
            return true;
        }
    } else if (auto* p = qobject_cast<frmQuiz4*>(page)) {
        // Any word may be picked; the typed correction is what is judged.
        if (auto* k = keyOf(p->lblWord)) {
            Click(p->lblWord2.front());
            // The right text is whatever CorrectionTeacherWord derives from the record's
            // correction column and the key's a1 and a2.
            TypeInto(p->txtWord.front(),
                     right ? CorrectionTeacherWord(CorrectionColumnFor(Module().Rec.CurRecordNo),
                                                   k->first, k->second)
                           : QStringLiteral("zzz"));
            QTest::keyClick(p->txtWord.front(), Qt::Key_Return);
            return true;
        }
    } else if (auto* p = qobject_cast<frmQuiz10*>(page)) {
        if (auto* k = keyOf(p->lblWord)) {
            // Each blank gets its word of the split a1 in order; a wrong run spoils only the first
            // blank.
            const auto words = SplitAnswerWords(k->first);
            for (int b = 0; b < p->blankCount; ++b)
                TypeInto(p->txtWord[std::size_t(b)],
                         !right && b == 0 ? QStringLiteral("zzz") : words[std::size_t(b)]);
            Click(p->picQuiz);
            return true;
        }
    } else if (auto* p = qobject_cast<frmQuiz3*>(page)) {
        if (auto* k = keyOf(p->lblWord)) {
            // exact returns whichever of the two labels shows exactly the wanted text, or null. If
            // either a1 or a2 is not found, the item is left unanswered.
            const auto exact = [](plat::Label* a, plat::Label* b, const QString& want) {
                return a->Caption() == want ? a : b->Caption() == want ? b : nullptr;
            };
            plat::Label* first = exact(p->lblWord4, p->lblWord5, k->first);
            plat::Label* second = exact(p->lblWord6, p->lblWord7, k->second);
            if (!first || !second) return false;
            Click(first);
            // A wrong run picks the other label of the second pair, so only the second choice is
            // wrong.
            Click(right ? second : (second == p->lblWord6 ? p->lblWord7 : p->lblWord6));
            Click(p->picQuiz);
            return true;
        }
    }
    return false;
}

// Tries an exact match first, then a case-insensitive scan of all keys. The pointer refers into
// key_ and holds only until ReadKey loads another record.
const QPair<QString, QString>* Learner::KeyOf(const QString& question) const {
    auto it = key_.constFind(question);
    if (it != key_.constEnd()) return &it.value();
    // Some grids show their questions lower-cased.
    for (auto k = key_.constBegin(); k != key_.constEnd(); ++k)
        if (k.key().compare(question, Qt::CaseInsensitive) == 0) return &k.value();
    return nullptr;
}

// Collects the key's answers in the order of the rows on screen. Any row without a key fails the
// test and makes the whole grid return false.
bool Learner::FillGrid(QuizPage* page, bool right) {
    ReadKey(Module().Rec.CurRecordNo);
    const int rows = page->GridCount();
    // The answers of the rows on screen, in their order.
    const auto answersOf = [&](const std::vector<plat::Label*>& questions) {
        std::vector<QPair<QString, QString>> out;
        for (int k = 0; k < rows; ++k) {
            const QPair<QString, QString>* a = KeyOf(questions[std::size_t(k)]->Caption());
            if (!a) {
                ADD_FAILURE() << "no answer for row " << k << ": "
                              << Std(questions[std::size_t(k)]->Caption());
                return std::vector<QPair<QString, QString>>{};
            }
            out.push_back(*a);
        }
        return out;
    };
    if (auto* p = qobject_cast<frmQuiz*>(page)) {
        const auto answers = answersOf(p->lblWord);
        if (answers.empty()) return false;
        for (int k = 0; k < rows; ++k) {
            const auto i = std::size_t(k);
            // The right run clicks whichever label holds a1, and the wrong run flips only row 0.
            // For example, if lblWord2 holds a1 in row 0, a wrong run clicks lblWord3 there.
            const bool first = p->lblWord2[i]->Caption() == answers[i].first;
            Click(first == (right || k > 0) ? p->lblWord2[i] : p->lblWord3[i]);
        }
    } else if (auto* p = qobject_cast<MatchingQuiz*>(page)) {
        const auto answers = answersOf(p->lblWord);
        if (answers.empty()) return false;
        // Each option fills the next slot down; a wrong run swaps the first two rows' options.
        std::vector<int> order(static_cast<std::size_t>(rows));
        for (int k = 0; k < rows; ++k) order[std::size_t(k)] = k;
        // The swap happens only when the first two answers differ, because swapping equal answers
        // would still be right.
        if (!right && rows > 1 && answers[0].first != answers[1].first) std::swap(order[0], order[1]);
        // Remembers the clicked options, so two rows that share an answer take two different
        // labels.
        QSet<plat::Label*> used;
        for (int k : order)
            for (plat::Label* option : p->lblWord3)
                if (option->isVisible() && !used.contains(option) &&
                    option->Caption() == answers[std::size_t(k)].first) {
                    used.insert(option);
                    Click(option);
                    break;
                }
    } else if (auto* p = qobject_cast<TypingGridPage*>(page)) {
        const auto answers = answersOf(p->lblWord);
        if (answers.empty()) return false;
        for (int k = 0; k < rows; ++k) {
            const auto i = std::size_t(k);
            TypeInto(p->txtWord[i], !right && k == 0 ? QStringLiteral("zzz") : answers[i].first);
            // The second box gets a2 in both runs; only the first box of the first row carries the
            // wrong answer.
            if (!p->txtWord2.empty()) TypeInto(p->txtWord2[i], answers[i].second);
        }
    } else {
        return false;
    }
    Click(page->picQuiz);
    return true;
}

// A grid is filled wrong as a whole, must leave no score row and show Begin, and is then filled
// right and must score "100". An item page is answered one item at a time until Begin shows again
// or the page is gone.
void Learner::AnswerQuizPage(QuizPage* page, bool wrongFirst) {
    if (page->Quiz().shape == QuizShape::Grid) {
        if (wrongFirst) {
            SCOPED_TRACE("wrong answer first");
            ASSERT_TRUE(FillGrid(page, false)) << "the learner does not know this grid";
            EXPECT_EQ(Std(Score(Module().Rec.CurRecordNo).s4), "(none)");
            ASSERT_TRUE(page->picBegin->isVisible()) << "a failed check shows no Begin";
            Click(page->picBegin);
        }
        SCOPED_TRACE(wrongFirst ? "the retry" : "right answers");
        ASSERT_TRUE(FillGrid(page, true)) << "the learner does not know this grid";
        EXPECT_EQ(Std(Score(Module().Rec.CurRecordNo).s4), "100") << "the grid did not pass";
        return;
    }
    // The page can be deleted when it finishes, so the QPointer is checked before the page is used
    // again.
    const QPointer<QuizPage> alive(page);
    const auto run = [&](bool firstWrong) {
        for (int item = 0; item < 100; ++item) {
            // Begin comes back when the page is finished.
            if (!alive || page->picBegin->isVisible()) return true;
            SCOPED_TRACE("item " + Std(page->lblCurrent->Caption()));
            if (!AnswerItem(page, !(firstWrong && item == 0))) {
                ADD_FAILURE() << "the answer key has no answer for the item on screen";
                return false;
            }
        }
        ADD_FAILURE() << "the page did not finish";
        return false;
    };
    if (wrongFirst) {
        SCOPED_TRACE("wrong answer first");
        if (!run(true)) return;
        const ScoreRow s = Score(Module().Rec.CurRecordNo);
        // A single wrong item must keep the score below 100, and Begin restarts the page for the
        // retry.
        EXPECT_LT(s.s4.toInt(), 100) << "a wrong answer scored " << Std(s.s4);
        Click(page->picBegin);
        EXPECT_FALSE(page->picBegin->isVisible());
    }
    SCOPED_TRACE(wrongFirst ? "the retry" : "right answers");
    run(false);
}

// The drill words come from basic_data in orderno order, from word2 unless the table names the
// form. Two forms read fixed records, 21 and 16, and not the record being studied.
void Learner::AnswerDrillPage(LessonDrillPage* page, bool wrongFirst) {
    const RecordContext& c = Module().Rec;
    // The answer key: the drill words in order, in the column the page asks; two pages drill
    // the words of a record of their own.
    struct Key {
        const char* form;
        const char* column;
        int record; // 0: the record studied
    };
    static const Key keys[] = {
        {"frmLesson4", "word1", 0},
        {"frmLesson3_2", "word1", 21},
        {"frmLesson2", "word1", 0},
        {"frmLesson2_2", "word1", 16},
    };
    QString column = QStringLiteral("word2");
    int record = c.CurRecordNo;
    for (const Key& k : keys)
        if (page->Name() == QLatin1String(k.form)) {
            column = QLatin1String(k.column);
            if (k.record) record = k.record;
        }
    QStringList answers;
    {
        plat::Database db = plat::Database::Open(ProgramFile("parlo.mdb"));
        plat::Recordset rs = db.OpenRecordset(
            QStringLiteral("Select * from basic_data where recordno=%1 order by orderno").arg(record));
        for (; !rs.Eof(); rs.MoveNext())
            answers << rs.Text(column);
        rs.Close();
        db.Close();
    }
    ASSERT_FALSE(answers.isEmpty()) << "the record has no drill words";
    Click(page->picBegin);
    ASSERT_TRUE(page->picQuiz->isVisible()) << "Begin shows no check button";
    // Only as many boxes as there are words are typed, so extra boxes stay untouched.
    const int boxes = std::min(int(page->txtWord.size()), int(answers.size()));
    // The wrong answer goes into the first box the learner can type in (some pages give words).
    int wrongBox = -1;
    // Locked or hidden boxes are skipped because the learner cannot type there.
    for (int i = 0; i < boxes && wrongBox < 0; ++i)
        if (!page->txtWord[std::size_t(i)]->Locked() && page->txtWord[std::size_t(i)]->isVisible())
            wrongBox = i;
    ASSERT_GE(wrongBox, 0) << "no box takes an answer";
    for (int i = 0; i < boxes; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        TypeInto(page->txtWord[std::size_t(i)],
                 wrongFirst && i == wrongBox ? QStringLiteral("zzz") : answers[i]);
    }
    Click(page->picQuiz);
    if (wrongFirst) {
        SCOPED_TRACE("wrong answer first");
        // Unscored: no row, or the vocabulary steps' row with s4 0.
        EXPECT_EQ(Std(Score(c.CurRecordNo).s4), wordColumns_ ? "0" : "(none)");
        // The retry retypes only the box that was wrong; the other boxes keep the right words from
        // the first run.
        Click(page->picBegin);
        TypeInto(page->txtWord[std::size_t(wrongBox)], answers[wrongBox]);
        Click(page->picQuiz);
    }
}

// Runs only when a later plan row exists and the page shows Next. It checks that Next skips
// exactly the numbers the plan skips and that it opens the next record's first screen.
void Learner::FollowNext(const PlanRow& row, PageForm* page) {
    SCOPED_TRACE("Next");
    const PlanRow* next = NextInPlan(row.record);
    if (!next || !page->picNext || !page->picNext->isVisible()) return;
    // The numbers Next passes over are the course's gaps.
    EXPECT_EQ(NextRecordNo(row.record), next->record);
    Seen().forms.clear();
    Seen().answers.clear(); // Yes to "go on to the next lesson?"
    Click(page->picNext, 30);
    PumpUntil([] { return Page() != nullptr || Table() != nullptr; });
    const GrammarModule& m = Module();
    // A final test sets FinalRecordNo rather than CurRecordNo, so only that number is checked.
    if (next->kind == QLatin1String("Final")) {
        EXPECT_EQ(m.FinalRecordNo, next->record);
        return;
    }
    EXPECT_EQ(m.Rec.CurRecordNo, next->record);
    const PagePlan plan = PlanPage(next->form, next->record);
    // A record with words opens on its word study.
    if (next->words > 0 && m.VocaEnabled == QLatin1String("YES"))
        EXPECT_TRUE(harness::FormsShown().contains(QStringLiteral("frmVoca2")))
            << "Next showed " << Std(harness::FormsShown().join(QLatin1Char(',')));
    else if (plan.known && !plan.videoOnly && FormNamed(plan.page))
        EXPECT_TRUE(harness::FormsShown().contains(plan.page))
            << "Next showed " << Std(harness::FormsShown().join(QLatin1Char(',')));
}

// Makes up to five tries to click the current page's table button, waiting up to a second each
// time, before it gives up.
void Learner::BackToTable() {
    for (int i = 0; i < 5 && !Table(); ++i) {
        if (PageForm* p = Page()) Click(p->picTable, 10);
        PumpUntil([] { return Table() != nullptr; }, 1000);
    }
    ASSERT_NE(Table(), nullptr) << "cannot get back to the table of contents";
}

// Final rows go to WalkFinal. Records whose page is unknown or not built are noted in passedOver
// and skipped without a failure. All other records are started from the table, given their word
// study when enabled, then answered page by page, scored, and followed through Next.
void Learner::Walk(const PlanRow& row) {
    SCOPED_TRACE(QStringLiteral("record %1 (%2, %3)").arg(row.record).arg(row.form, row.kind).toStdString());
    if (row.kind == QLatin1String("Final")) {
        WalkFinal(row);
        return;
    }
    const PagePlan plan = PlanPage(row.form, row.record);
    if (!plan.known) {
        passedOver << QStringLiteral("record %1: %2 is no page form").arg(row.record).arg(row.form);
        return;
    }
    if (!plan.videoOnly && !FormNamed(plan.page)) {
        passedOver << QStringLiteral("record %1: %2 not built").arg(row.record).arg(plan.page);
        return;
    }
    Seen().forms.clear();
    Seen().boxes.clear();
    // Lets the video check require exactly one player closed during this record.
    const int playersBefore = playersClosed_;
    // Cleared so that CheckScoreRow uses the derived vocabulary values unless this record's word
    // study saves its own.
    wordColumns_.reset();
    if (!StartFromTable(row)) return;
    if (row.words > 0 && Module().VocaEnabled == QLatin1String("YES")) {
        const bool through = words_.Walk(row);
        answered_ += words_.worked;
        retried_ += words_.retried;
        if (!through) {
            BackToTable();
            return;
        }
        wordColumns_ = words_.saved;
    }
    PumpUntil([] { return Page() != nullptr || Table() != nullptr; });
    if (plan.video) {
        SCOPED_TRACE("video introduction");
        EXPECT_TRUE(harness::FormsShown().contains(QStringLiteral("frmVideo_2014")));
        EXPECT_EQ(playersClosed_, playersBefore + 1);
    }
    ++walked;
    if (plan.videoOnly) {
        EXPECT_NE(Table(), nullptr) << "a video-only record ends on the table of contents";
        CheckScoreRow(row, QStringLiteral("100"));
        return;
    }

    PageForm* page = Page();
    QStringList boxes;
    for (const harness::ShownBox& b : Seen().boxes)
        boxes << b.text;
    ASSERT_NE(page, nullptr) << "no page after " << Std(harness::FormsShown().join(QLatin1Char(',')))
                             << "; messages: " << Std(boxes.join(QStringLiteral(" | ")));
    ASSERT_EQ(Std(page->Name()), Std(plan.page));
    EXPECT_EQ(Module().Rec.CurRecordNo, row.record);
    // A lesson in two parts saves its score with the second, which its Next opens.
    for (int part = 1;; ++part) {
        SCOPED_TRACE("page " + Std(page->Name()));
        // Only the first time a page form appears in the walk gets a wrong answer first; later
        // records on the same form answer right straight away.
        const bool wrongFirst = !retried_.contains(page->Name());
        answered_.insert(page->Name());
        if (auto* quiz = qobject_cast<QuizPage*>(page))
            AnswerQuizPage(quiz, wrongFirst);
        else if (auto* drill = qobject_cast<LessonDrillPage*>(page))
            AnswerDrillPage(drill, wrongFirst);
        else {
            ADD_FAILURE() << "the learner does not know this page";
            BackToTable();
            return;
        }
        // An ASSERT inside a helper returns only from that helper, so a fatal failure is checked
        // here to stop the walk.
        if (::testing::Test::HasFatalFailure()) return;
        if (wrongFirst) retried_.insert(page->Name());
        auto* drill = qobject_cast<LessonDrillPage*>(page);
        // The loop ends at any page that is not a drill, or at a drill that saves its score. A
        // third part that still saves nothing fails the test.
        if (!drill || drill->Drill().savesScore) break;
        ASSERT_LT(part, 3) << "no part of the lesson saves its score";
        EXPECT_EQ(Std(Score(row.record).s4), wordColumns_ ? "0" : "(none)")
            << "a first part saved the score";
        Click(page->picNext, 20);
        PumpUntil([] { return Page() != nullptr || Table() != nullptr; });
        page = Page();
        ASSERT_NE(page, nullptr) << "Next of the first part showed no second part";
        EXPECT_EQ(Module().Rec.CurRecordNo, row.record);
    }
    CheckScoreRow(row, QStringLiteral("100"));
    FollowNext(row, page);
    BackToTable();
}

// Starts the final test, reads the test's page forms in stored order from tablework_Final in
// parlo.mdb, and skips the test when any form is not built. Otherwise it answers every page right
// and checks the score row.
void Learner::WalkFinal(const PlanRow& row) {
    // The test's pages, as the course plan gives them: the quiz records of its topic (records
    // 2-13 and 16-19 for the first two tests).
    if (!StartFromTable(row)) return;
    PumpUntil([] { return Page() != nullptr || Table() != nullptr; });
    QStringList forms;
    {
        plat::Database db = plat::Database::Open(ProgramFile("parlo.mdb"));
        plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from tablework_Final"));
        for (; !rs.Eof(); rs.MoveNext())
            forms << rs.Text(QStringLiteral("useform"));
        rs.Close();
        db.Close();
    }
    QStringList missing;
    for (const QString& f : forms)
        if (!FormNamed(f) && !missing.contains(f)) missing << f;
    if (!missing.isEmpty()) {
        passedOver << QStringLiteral("final test %1: %2 not built").arg(row.record).arg(missing.join(QStringLiteral(", ")));
        BackToTable();
        return;
    }
    ++walked;
    for (int n = 0; n < forms.size(); ++n) {
        SCOPED_TRACE("final page " + std::to_string(n + 1) + " " + Std(forms[n]));
        auto* page = qobject_cast<QuizPage*>(Page());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Std(page->Name()), Std(forms[n]));
        const QPointer<QuizPage> alive(page);
        if (page->Quiz().shape == QuizShape::Grid)
            ASSERT_TRUE(FillGrid(page, true)) << "the learner does not know this grid";
        else
            for (int item = 0; item < 100 && alive && !page->IsUnloaded(); ++item)
                ASSERT_TRUE(AnswerItem(page, true)) << "no answer for the item on screen";
        harness::Pump(5);
        PumpUntil([] { return Page() != nullptr || Table() != nullptr; });
    }
    EXPECT_NE(Table(), nullptr) << "the test did not end on the table of contents";
    CheckScoreRow(row, QStringLiteral("100"));
}

} // namespace walk
