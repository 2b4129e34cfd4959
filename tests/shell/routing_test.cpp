/*
 * Checks routing in two layers. The pure functions are NextRecordNo's skip table, PageKindOf,
 * PlanPage's mapping from a form name and record to an optional video and a page, and
 * FinalAverage's running score. The flows are ShowPageForm, OpenNextRecord and AdvanceFinalTest.
 * Page forms are registered through StandInForm as StandIn objects, so harness::FormsShown() lists
 * the forms a route showed, in order; unregistered names end on frmTable. RoutingTest starts from
 * a standard installation with learner s1 and 24 topics, writes course-plan rows with Unit and
 * reads the learner's score rows with ScoreRow.
 */
#include "demo_builder.h"
#include "demo_media.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/program.h"
#include "shell/frmTable.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

using harness::Seen;

namespace {

// A form standing in for one that routing names.
class StandIn : public plat::Form {
  public:
    // Adds nothing to plat::Form beyond the name routing asked for and a fixed 1500 by 1500 size.
    explicit StandIn(const QString& name) : plat::Form(name, 1500, 1500) {}
};
// The video introduction's stand-in: the learner leaves it at once.
class LeftAtOnce : public StandIn {
  public:
    using StandIn::StandIn;
    // Unload is queued on a zero-delay timer, so it runs after Load returns once events are
    // pumped. The route then moves on from the video to the page.
    void Load() override {
        QTimer::singleShot(0, this, [this] { Unload(); });
    }
};

// Registers factories for the video and for each page the flow tests reach. Other names, such as
// frmQuiz4 or frmLesson9, get no factory, which the tests use for pages with no form.
void StandInPagesAndVideo() {
    StandInForm(QStringLiteral("frmVideo_2014"), [] {
        return static_cast<plat::Form*>(new LeftAtOnce(QStringLiteral("frmVideo_2014")));
    });
    StandInForm(QStringLiteral("frmVoca2"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmVoca2"))); });
    StandInForm(QStringLiteral("frmLesson7"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmLesson7"))); });
    StandInForm(QStringLiteral("frmLesson18"), [] {
        return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmLesson18")));
    });
    StandInForm(QStringLiteral("frmLesson18_2"), [] {
        return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmLesson18_2")));
    });
    StandInForm(QStringLiteral("frmLesson24"), [] {
        return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmLesson24")));
    });
    StandInForm(QStringLiteral("frmLesson3_2"), [] {
        return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmLesson3_2")));
    });
    StandInForm(QStringLiteral("frmQuiz"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz"))); });
    StandInForm(QStringLiteral("frmQuiz10"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz10"))); });
    StandInForm(QStringLiteral("frmQuiz8"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz8"))); });
}

// A course in a fresh installation, with the learner "s1" logged in as start-up leaves it.
class RoutingTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeStandard();
        QString error;
        ASSERT_TRUE(build::WriteTableOfContentsPictures(inst->program(), &error))
            << error.toStdString();
        // The module's learner, program and start date are what a written score row records;
        // VocaEnabled YES lets routing offer the vocabulary form.
        GrammarModule& m = Module();
        m.AppFolder = inst->program() + QStringLiteral("\\");
        m.StudentNo = QStringLiteral("s1");
        m.StudentName = QStringLiteral("Test Learner");
        m.ProgramCode = kProgramCode;
        m.StartDate = QDate(2026, 3, 2);
        m.VocaEnabled = QStringLiteral("YES");
        QStringList topics;
        // Topics 1 to 24 each get a row named 'Topic n'.
        for (int t = 1; t <= 24; ++t)
            topics << QStringLiteral("(%1, 'Topic %1')").arg(t);
        Lesson(QStringLiteral("INSERT INTO topic VALUES ") + topics.join(QLatin1Char(',')));
    }
    void TearDown() override {
        // Clearing the registered forms keeps one test's factories out of the next.
        ClearStandInForms();
        ProgramTest::TearDown();
    }

    void Lesson(const QString& sql) {
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    void Scores(const QString& sql) {
        inst->Sql(inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"), sql);
    }
    // A course-plan row.
    void Unit(int rec, int topic, int page, const QString& type, const QString& form, int words = 0,
              int quizno = 1) {
        // Data is 'L<page>' and the title 'Title <rec>'. In the context the title later reads as
        // title plus page number, so record 101 on page 2 gives 'Title 101 2'.
        Lesson(
            QStringLiteral("INSERT INTO tablework (recordno, topicno, pageno, Type, Title, guide, "
                           "wordno, useform, Data, quizno) VALUES (%1, %2, %3, '%4', 'Title %1', "
                           "'Guide %1', %5, '%6', 'L%3', %7)")
                .arg(rec)
                .arg(topic)
                .arg(page)
                .arg(type)
                .arg(words)
                .arg(form)
                .arg(quizno));
    }
    void ForgetForms() {
        // Unloads every form and clears the harness's lists, so FormsShown reports only what the
        // next run shows.
        plat::UnloadAllForms();
        Seen().forms.clear();
        Seen().unloaded.clear();
    }
    void SetContext(const QString& form, int rec, int topic = 1) {
        // Sets the context ShowPageForm reads: page 2, kind Lesson, and a title built the way
        // routing builds it from Unit's rows.
        RecordContext& c = Module().Rec;
        c.CurUseForm = form;
        c.CurRecordNo = std::int16_t(rec);
        c.CurTopicNo = std::int16_t(topic);
        c.CurPageNo = 2;
        c.CurKind = QStringLiteral("Lesson");
        c.CurTitle = QStringLiteral("Title %1 2").arg(rec);
    }
    int Run(void (*f)()) {
        // Pump(5) lets queued events such as LeftAtOnce's unload run before the shown forms are
        // checked. The result stays RunGuarded's -1 or 1.
        const int ended = plat::RunGuarded(f);
        harness::Pump(5);
        return ended;
    }
    QStringList BoxTexts() const {
        QStringList t;
        for (const auto& b : Seen().boxes)
            t << b.text;
        return t;
    }
    // The learner's score row of a record, as "column=value" for the given columns.
    QString ScoreRow(int rec, const QStringList& columns) {
        // 'none' means the record has no row. A duplicate row adds '(more rows)', so a second
        // write that appends instead of updating fails the comparison.
        plat::Database db =
            plat::Database::Open(inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"));
        plat::Recordset rs =
            db.OpenRecordset(QStringLiteral("Select * from score where recordno=%1").arg(rec));
        if (rs.Eof()) return QStringLiteral("none");
        QStringList out;
        for (const QString& c : columns)
            out << c + QLatin1Char('=') + rs.Field(c).toString();
        if (rs.RecordCount() > 1) out << QStringLiteral("(more rows)");
        return out.join(QLatin1Char(' '));
    }
};

TEST(RecordSkipTable, NextRecordAfterEachRecord) {
    // Most records step by one, but some jump: 64 gives 66, 98 gives 100, 153 gives 156 and 166
    // gives 169. 154 gives 155, 0 gives 1, and 255 and 256 step by one.
    const std::pair<int, int> cases[] = {
        {1, 2},     {63, 64},   {64, 66},   {65, 66},   {98, 100},  {116, 118}, {123, 125},
        {130, 132}, {143, 145}, {149, 151}, {153, 156}, {154, 155}, {166, 169}, {177, 180},
        {199, 201}, {200, 201}, {248, 250}, {255, 256}, {256, 257}, {0, 1},
    };
    for (auto [from, to] : cases)
        EXPECT_EQ(NextRecordNo(std::int16_t(from)), to) << from;
}

TEST(PageKind, OnlyTheExactTypesNameLessonAndFinal) {
    // Only 'Lesson' and 'Final' spelled exactly keep their kind. A case change, a trailing space
    // or the empty string all give 'Quiz'.
    const std::pair<const char*, const char*> cases[] = {
        {"Lesson", "Lesson"}, {"Final", "Final"}, {"Quiz", "Quiz"}, {"quiz", "Quiz"},
        {"final", "Quiz"},    {"LESSON", "Quiz"}, {"", "Quiz"},     {"Final ", "Quiz"},
    };
    for (auto [type, kind] : cases)
        EXPECT_EQ(PageKindOf(QLatin1String(type)), QLatin1String(kind)) << type;
}

TEST(PageRoutes, NameAndRecordGiveTheVideoAndThePage) {
    struct Case {
        const char* form;
        int record;
        bool known, video, videoOnly;
        const char* page;
    } cases[] = {
        {"frmQuiz", 5, true, false, false, "frmQuiz"},
        {"frmQuiz10", 5, true, false, false, "frmQuiz10"},
        {"frmQuiz9", 5, true, false, false, "frmQuiz9"},
        {"frmLesson", 1, true, true, false, "frmLesson"},
        {"frmLesson2", 15, true, true, false, "frmLesson2"},
        {"frmLesson3", 21, true, true, false, "frmLesson3_2"},
        {"frmLesson3", 22, true, true, true, ""},
        {"frmLesson3_2", 40, true, true, false, "frmLesson3_2"},
        {"frmLesson7", 48, true, true, false, "frmLesson7"},
        {"frmLesson11", 115, true, true, false, "frmLesson11"},
        {"frmLesson17", 90, true, true, false, "frmLesson17"},
        {"frmLesson18", 183, true, true, false, "frmLesson18"},
        {"frmLesson18", 184, true, false, false, "frmLesson18"},
        {"frmLesson18_2", 183, true, false, false, "frmLesson18_2"},
        {"frmLesson24", 55, true, false, false, "frmLesson24"},
        {"frmquiz10", 5, false, false, false, ""},
        {"FRMLESSON7", 48, false, false, false, ""},
        {"frmLesson2_2", 15, false, false, false, ""},
        {"frmLesson3 ", 22, false, false, false, ""},
        {"", 5, false, false, false, ""},
    };
    // Names match exactly, case and spacing included. frmLesson3 at 21 plays the video and opens
    // frmLesson3_2, while at 22 it plays only the video and has an empty page. frmLesson18 plays
    // the video at 183 but not at 184. frmLesson18_2, frmLesson24 and the quiz forms play none in
    // these cases.
    for (const Case& c : cases) {
        const PagePlan p = PlanPage(QLatin1String(c.form), c.record);
        EXPECT_EQ(p.known, c.known) << c.form << ' ' << c.record;
        EXPECT_EQ(p.video, c.video) << c.form << ' ' << c.record;
        EXPECT_EQ(p.videoOnly, c.videoOnly) << c.form << ' ' << c.record;
        EXPECT_EQ(p.page, QLatin1String(c.page)) << c.form << ' ' << c.record;
    }
}

TEST(FinalTestAverage, RunningAverageRoundsHalfToEven) {
    struct Case {
        std::vector<int> scores;
        std::vector<int> averages;
    } cases[] = {
        {{100, 50, 75}, {100, 75, 75}},
        {{50, 75}, {50, 62}},
        {{75, 80}, {75, 78}},
        {{0}, {0}},
    };
    for (const Case& c : cases) {
        // The 99s stand in every slot not yet scored, showing that only indexes 1 to n are read.
        std::array<std::int16_t, 21> pages{};
        pages.fill(99); // what an earlier test left must not count
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            // Scores go in from index 1, and each step averages indexes 1 to i + 1. For 50 and 75
            // the mean 62.5 rounds to the even 62; for 75 and 80, 77.5 rounds to 78. For 100, 50
            // and 75 it is 225 / 3 = 75.
            pages[i + 1] = std::int16_t(c.scores[i]);
            EXPECT_EQ(FinalAverage(pages, int(i + 1)), c.averages[i]);
        }
    }
}

TEST(FinalTestAverage, NoPageYetGivesZeroAndPagesPastTwentyReadNoFurther) {
    std::array<std::int16_t, 21> pages{};
    pages.fill(80);
    // A count of 0 or less gives 0. A count of 21 reads only indexes 1 to 20, so twenty 80s
    // average 80.
    pages[0] = 0;
    EXPECT_EQ(FinalAverage(pages, 0), 0);
    EXPECT_EQ(FinalAverage(pages, -1), 0);
    EXPECT_EQ(FinalAverage(pages, 21), 80);
}

TEST_F(RoutingTest, ShowPageFormShowsTheFormsOfTheRouteInOrder) {
    StandInPagesAndVideo();
    struct Case {
        const char* form;
        int record;
        QStringList shown;
    } cases[] = {
        {"frmLesson7", 48, {"frmVideo_2014", "frmLesson7"}},
        {"frmLesson18", 183, {"frmVideo_2014", "frmLesson18"}},
        {"frmLesson18", 186, {"frmLesson18"}},
        {"frmLesson18_2", 184, {"frmLesson18_2"}},
        {"frmLesson24", 55, {"frmLesson24"}},
        {"frmLesson3", 21, {"frmVideo_2014", "frmLesson3_2"}},
        {"frmLesson3_2", 21, {"frmVideo_2014", "frmLesson3_2"}},
        {"frmQuiz", 5, {"frmQuiz"}},
        {"frmQuiz10", 5, {"frmQuiz10"}},
        // Unknown names and forms not built yet lead back to the table of contents.
        {"frmquiz10", 5, {"frmTable"}},
        {"", 5, {"frmTable"}},
        {"frmLesson2_2", 15, {"frmTable"}},
        {"frmQuiz4", 5, {"frmTable"}},
        {"frmLesson9", 60, {"frmVideo_2014", "frmTable"}},
    };
    // Each case starts with no forms shown. Where a route has a video, it is shown and left before
    // the page. frmLesson9 at 60 plays its video but, with no page form, ends on frmTable, as do
    // unknown names and frmQuiz4.
    for (const Case& c : cases) {
        ForgetForms();
        SetContext(QLatin1String(c.form), c.record);
        EXPECT_EQ(Run(ShowPageForm), -1);
        EXPECT_EQ(harness::FormsShown(), c.shown) << c.form << ' ' << c.record;
    }
    // Routing to frmTable shows no message.
    EXPECT_TRUE(Seen().boxes.empty());
}

TEST_F(RoutingTest, AVideoOnlyRecordWritesItsRowAndReturnsToTheTable) {
    StandInPagesAndVideo();
    // Record 22 on frmLesson3 is video-only, so after the video the learner is back on frmTable.
    Unit(22, 2, 2, QStringLiteral("Lesson"), QStringLiteral("frmLesson3"));
    SetContext(QStringLiteral("frmLesson3"), 22, 2);
    EXPECT_EQ(Run(ShowPageForm), -1);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmVideo_2014", "frmTable"}));
    const QStringList cols = {"recordno",  "page2",   "datapage",    "lessontype",
                              "vtitle",    "s1",      "s4",          "S8",
                              "st1",       "st8",     "dayno",       "vDate",
                              "studentno", "program", "studentname", "bookno"};
    // The row written for the video records s4 100, NO in st1 and st8, an empty s1, page2 equal to
    // the record, datapage the page number, and the learner and program from the module.
    EXPECT_EQ(
        ScoreRow(22, cols),
        QStringLiteral("recordno=22 page2=22 datapage=2 lessontype=Lesson vtitle=Title 22 2 s1= "
                       "s4=100 S8= st1=NO st8=NO dayno=2 vDate=2026-03-02 studentno=s1 "
                       "program=Parlo1 studentname=Test Learner bookno=0"));

    // Seen again later: the same row, with the new date and 100; the rest as it was.
    Scores(QStringLiteral("UPDATE score SET s4 = 0, s1 = '80', vDate = '2026-01-01'"));
    // With a later start date the same run must update vDate and s4 in place; ScoreRow would show
    // '(more rows)' had a second row been added.
    Module().StartDate = QDate(2026, 3, 9);
    ForgetForms();
    EXPECT_EQ(Run(ShowPageForm), -1);
    EXPECT_EQ(ScoreRow(22, {"s1", "s4", "vDate"}), QStringLiteral("s1=80 s4=100 vDate=2026-03-09"));
}

TEST_F(RoutingTest, NextMovesByTheSkipTableAndRoutesTheRecord) {
    StandInPagesAndVideo();
    Unit(98, 13, 9, QStringLiteral("Quiz"), QStringLiteral("frmQuiz10"));
    Unit(100, 14, 1, QStringLiteral("Lesson"), QStringLiteral("frmLesson7"), 2);
    Unit(101, 14, 2, QStringLiteral("Quiz"), QStringLiteral("frmQuiz"));
    Lesson(QStringLiteral(
        "INSERT INTO newword VALUES (100, 'go', '가다', 'go'), (100, 'watch', '보다', 'watch')"));
    GrammarModule& m = Module();
    // All four StageDone entries start at NO so the test can see which ones the move marks.
    m.StageDone = {"NO", "NO", "NO", "NO"};

    struct Case {
        int from;
        QString voca;
        QStringList shown;
    } cases[] = {
        {98, "YES", {"frmVoca2"}},
        {98, "NO", {"frmVideo_2014", "frmLesson7"}},
        {100, "YES", {"frmQuiz"}},
    };
    // From 98 the skip table gives 100, which has two words. That sends the learner to frmVoca2
    // when VocaEnabled is YES, and to the video and frmLesson7 when it is NO. From 100 the next
    // record is 101, whose wordno is 0, so it goes straight to frmQuiz even with YES.
    for (const Case& c : cases) {
        ForgetForms();
        m.Rec.CurRecordNo = std::int16_t(c.from);
        m.VocaEnabled = c.voca;
        EXPECT_EQ(Run(OpenNextRecord), -1);
        EXPECT_EQ(harness::FormsShown(), c.shown) << c.from << ' ' << c.voca.toStdString();
    }
    // The last case's context, from record 101's row.
    EXPECT_EQ(m.Rec.CurRecordNo, 101);
    EXPECT_EQ(m.Rec.CurTopicNo, 14);
    EXPECT_EQ(m.Rec.CurPageNo, 2);
    EXPECT_EQ(m.Rec.CurTitle, QStringLiteral("Title 101 2"));
    EXPECT_EQ(m.Rec.CurGuide, QStringLiteral("Guide 101"));
    EXPECT_EQ(m.Rec.CurKind, QStringLiteral("Quiz"));
    // A wordno of 0 reads as 'NO'.
    EXPECT_EQ(m.Rec.CurHasWords, QStringLiteral("NO"));
    // After the moves the first three StageDone entries read YES and the fourth stays NO.
    EXPECT_EQ(m.StageDone, (std::array<QString, 4>{"YES", "YES", "YES", "NO"}));
    EXPECT_TRUE(Seen().boxes.empty());
}

TEST_F(RoutingTest, AfterTheLastRecordOrAMissingOneTheLearnerIsBackOnTheTable) {
    Unit(63, 8, 4, QStringLiteral("Quiz"), QStringLiteral("frmQuiz"));
    Unit(64, 8, 5, QStringLiteral("Quiz"), QStringLiteral("frmQuiz"));
    Unit(70, 9, 1, QStringLiteral("Quiz"), QStringLiteral("frmQuiz"));
    struct Case {
        int from;
        QString notice;
        int recordAfter;
    } cases[] = {
        {70, QStringLiteral("Grammar의 마지막 레슨입니다."), 70},
        {63, QStringLiteral("다음 레슨(64번)을 찾을 수 없습니다. 목차로 돌아갑니다."), -1},
        {64, QStringLiteral("다음 레슨(66번)을 찾을 수 없습니다. 목차로 돌아갑니다."), 66},
    };
    // Record 64 is deleted, so 63's next record is missing. Starting from 64 still works, and its
    // next record, 66, has no row either.
    Lesson(QStringLiteral("DELETE FROM tablework WHERE recordno = 64"));
    for (const Case& c : cases) {
        ForgetForms();
        Seen().boxes.clear();
        Module().Rec.CurRecordNo = std::int16_t(c.from);
        // Record 70 has no next record, so it gets the last-lesson notice and stays at 70. From 63
        // and 64 the notice names the missing next record. Starting from 64 moves the context to
        // 66, while 63's recordAfter of -1 leaves its context unchecked.
        EXPECT_EQ(Run(OpenNextRecord), -1) << c.from;
        EXPECT_EQ(BoxTexts(), QStringList{c.notice});
        // Every notice here is an information box with the same title, and the learner ends on
        // frmTable.
        EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
        EXPECT_EQ(Seen().boxes[0].title, QStringLiteral("Parlino 1"));
        EXPECT_EQ(harness::FormsShown(), QStringList{"frmTable"}) << c.from;
        if (c.recordAfter > 0) {
            EXPECT_EQ(Module().Rec.CurRecordNo, c.recordAfter);
        }
    }
}

TEST_F(RoutingTest, AFinalRecordReachedByNextStartsItsTestWithANotice) {
    StandInPagesAndVideo();
    Unit(30, 3, 2, QStringLiteral("Quiz"), QStringLiteral("frmQuiz10"), 0, 1);
    Unit(31, 3, 3, QStringLiteral("Quiz"), QStringLiteral("frmQuiz8"), 0, 1);
    Unit(32, 3, 4, QStringLiteral("Final"), QStringLiteral("frmQuiz8"), 6);
    GrammarModule& m = Module();
    m.Rec.CurRecordNo = 31;
    // 31's next record is Final 32. A notice announces the final test, then its first page opens:
    // quiz record 30 on frmQuiz10, without the vocabulary form even though 32's wordno is 6.
    EXPECT_EQ(Run(OpenNextRecord), -1);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("다음은 Final Quiz가 진행됩니다.")});
    EXPECT_EQ(harness::FormsShown(), QStringList{"frmQuiz10"}); // no vocabulary, whatever wordno
    // The test covers topic 3's two Quiz records, 30 and 31, and starts on page 1.
    EXPECT_EQ(m.FinalRecordNo, 32);
    EXPECT_EQ(m.FinalPageCount, 2);
    EXPECT_EQ(m.FinalPageNo, 1);
    // The context mixes both rows. Record, topic, form, title and guide come from page record 30,
    // while kind, page number 4 and wordno 6 come from Final record 32; words still read NO.
    EXPECT_EQ(m.Rec.CurRecordNo, 30);
    EXPECT_EQ(m.Rec.CurTopicNo, 3);
    EXPECT_EQ(m.Rec.CurUseForm, QStringLiteral("frmQuiz10"));
    EXPECT_EQ(m.Rec.CurTitle, QStringLiteral("Title 30 2"));
    EXPECT_EQ(m.Rec.CurGuide, QStringLiteral("Guide 30"));
    EXPECT_EQ(m.Rec.CurHasWords, QStringLiteral("NO"));
    EXPECT_EQ(m.Rec.CurKind, QStringLiteral("Final"));
    EXPECT_EQ(m.Rec.CurPageNo, 4);
    EXPECT_EQ(m.Rec.CurWordNo, 6);
}

TEST_F(RoutingTest, EachFinishedFinalPageAdvancesAndTheLastSavesTheAverage) {
    StandInPagesAndVideo();
    Unit(2, 1, 2, QStringLiteral("Quiz"), QStringLiteral("frmQuiz10"), 0, 1);
    Unit(3, 1, 3, QStringLiteral("Quiz"), QStringLiteral("frmQuiz"), 0, 1);
    Unit(4, 1, 4, QStringLiteral("Quiz"), QStringLiteral("frmQuiz8"), 0, 1);
    Unit(5, 1, 5, QStringLiteral("Final"), QStringLiteral("frmQuiz8"));
    GrammarModule& m = Module();
    m.Rec.CurRecordNo = 4;
    // Next from 4 reaches Final 5, whose topic holds three Quiz records (2, 3 and 4), so the test
    // starts on record 2's frmQuiz10.
    EXPECT_EQ(Run(OpenNextRecord), -1);
    ASSERT_EQ(m.FinalPageCount, 3);
    m.ScoreColumn = 4; // as every quiz page's load step sets it

    struct Step {
        int score;
        int average;
        const char* next; // the form shown after the page
    } steps[] = {{100, 100, "frmQuiz"}, {50, 75, "frmQuiz8"}, {75, 75, "frmTable"}};
    int notices = 0;
    // Each finished page passes its score, and PageScore becomes the running average: 100, then
    // (100 + 50) / 2 = 75, then (100 + 50 + 75) / 3 = 75. The first two steps open the next page's
    // form (frmQuiz for record 3, then frmQuiz8 for record 4); the last returns to frmTable.
    for (const Step& s : steps) {
        ForgetForms();
        int left = 0;
        // The first callback counts notices and the second counts leaving the page.
        EXPECT_EQ(plat::RunGuarded([&] {
                      AdvanceFinalTest(
                          std::int16_t(s.score), [&] { ++notices; }, [&] { ++left; });
                  }),
                  -1);
        harness::Pump(5);
        // The page is left once per step.
        EXPECT_EQ(left, 1);
        EXPECT_EQ(m.PageScore, s.average);
        EXPECT_EQ(harness::FormsShown(), QStringList{QLatin1String(s.next)});
    }
    // Over the whole test the notice is given once.
    EXPECT_EQ(notices, 1);
    ASSERT_FALSE(Seen().sounds.empty());
    // The last sound is contestbegin.wav, played without waiting.
    EXPECT_TRUE(Seen().sounds.back().path.endsWith(QStringLiteral("contestbegin.wav")));
    EXPECT_FALSE(Seen().sounds.back().wait);
    // The average is saved once, in the Final record's row with lessontype Final; the pages' own
    // records get no row.
    EXPECT_EQ(ScoreRow(5, {"s4", "lessontype"}), QStringLiteral("s4=75 lessontype=Final"));
    EXPECT_EQ(ScoreRow(4, {"s4"}), QStringLiteral("none"));
}

TEST_F(RoutingTest, AFinalTestWithMoreThanTwentyPagesStopsWithAMessage) {
    // Twenty-one topic-4 quizzes come before Final 22, so there is one page too many.
    for (int r = 1; r <= 21; ++r)
        Unit(r, 4, r, QStringLiteral("Quiz"), QStringLiteral("frmQuiz8"), 0, 1);
    Unit(22, 4, 22, QStringLiteral("Final"), QStringLiteral("frmQuiz8"));
    Module().Rec.CurRecordNo = 21;
    // The move stops the program, and the last message is critical and names the 21 pages.
    EXPECT_EQ(Run(OpenNextRecord), 1);
    ASSERT_FALSE(Seen().boxes.empty());
    EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Critical);
    EXPECT_TRUE(Seen().boxes.back().text.contains(QStringLiteral("21 pages")));
}

} // namespace

namespace {

// The demo course as make-demo builds it: every record the Next button reaches has its row,
// every row names a page that routing knows, wordno counts the record's words, and every final
// test has at most 20 pages.
TEST(DemoCoursePlan, EveryRecordRoutesAndEveryFinalTestFits) {
    // The plan is built in a temporary folder from the schema and the demo data.
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/parlo.mdb");
    QString error;
    ASSERT_TRUE(build::BuildDatabase(file,
                                     {build::SchemaFile(QStringLiteral("parlo.sql")),
                                      build::DataDir() + QStringLiteral("/demo/parlo.sql")},
                                     &error))
        << error.toStdString();
    plat::Database db = plat::Database::Open(file);
    plat::Recordset topics =
        db.OpenRecordset(QStringLiteral("Select * from topic order by topicno"));
    EXPECT_EQ(topics.RecordCount(), 24);
    plat::Recordset plan =
        db.OpenRecordset(QStringLiteral("Select * from tablework order by recordno"));
    ASSERT_FALSE(plan.Eof());
    EXPECT_EQ(plan.Int16(QStringLiteral("recordno")), 1);
    std::map<int, int> quizzesOfTopic;
    std::vector<std::pair<int, int>> finals; // record, topic
    int last = 0;
    // Rows are walked in record order. Each must be the skip table's successor of the one before,
    // and its form must be known to PlanPage for that record.
    for (; !plan.Eof(); plan.MoveNext()) {
        const int rec = plan.Int16(QStringLiteral("recordno"));
        if (last > 0) {
            EXPECT_EQ(rec, NextRecordNo(std::int16_t(last))) << "after " << last;
        }
        last = rec;
        const QString form = plan.Text(QStringLiteral("useform"));
        EXPECT_TRUE(PlanPage(form, rec).known) << rec;
        EXPECT_FALSE(plan.Text(QStringLiteral("Data")).isEmpty()) << rec;
        plat::Recordset words =
            db.OpenRecordset(QStringLiteral("Select * from newword where recordno=%1").arg(rec));
        // wordno must equal the number of newword rows of the record.
        EXPECT_EQ(plan.Int16(QStringLiteral("wordno")), words.RecordCount()) << rec;
        const int topic = plan.Int16(QStringLiteral("topicno"));
        if (plan.Text(QStringLiteral("Type")) == QLatin1String("Quiz")) ++quizzesOfTopic[topic];
        if (plan.Text(QStringLiteral("Type")) == QLatin1String("Final"))
            finals.emplace_back(rec, topic);
    }
    // The walk must reach at least record 256.
    EXPECT_GE(last, 256);
    for (auto [rec, topic] : finals) {
        // Records 14 and 20 take their pages from fixed record ranges rather than their topic's
        // quizzes. Only the other finals must have between 1 and 20 Quiz records in their topic,
        // counted over the whole plan.
        if (rec == 14 || rec == 20) continue;
        EXPECT_GE(quizzesOfTopic[topic], 1) << rec;
        EXPECT_LE(quizzesOfTopic[topic], 20) << rec;
    }
}

} // namespace
