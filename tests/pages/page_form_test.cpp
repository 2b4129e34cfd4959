/*
 * Checks PageForm's behaviour through TestPage, a subclass that adds every kind of button and
 * counts how often its Loader and CloseRecordsets run. The fixture builds a standard program with
 * its pictures and points the module's record context at record 1 on TestPage. It also puts two
 * tablework rows in parlo.mdb, so Next can lead to record 2 on frmQuiz8, which a StandIn form
 * replaces. Each test shows the page the way routing does, through plat::HandOver and an event
 * pump, then sends mouse moves or clicks. It then reads what the harness saw: message boxes,
 * sounds, forms shown and program ends, with answers to boxes queued in Seen().answers before the
 * click that asks.
 */
#include "demo_media.h"
#include "demo_pages_media.h"
#include "harness/harness.h"
#include "pages/page_form.h"
#include "platform/program.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

using harness::Seen;

namespace {

// A page with every button, whose loader and record sets are counted.
class TestPage : public PageForm {
  public:
    // Counts Loader runs over every TestPage. It is static so a test can still read it once the
    // page is unloaded, and so a second page's load adds to the first's; SetUp sets it back to
    // zero for each test.
    static inline int loads = 0;
    // Counts CloseRecordsets calls the same way; the tests that leave the page expect at least
    // one.
    static inline int closes = 0;
    // Read by Settings inside the constructor, so a test must set it before Show for the page to
    // carry it; SetUp restores Information.
    static inline plat::MsgIcon icon = plat::MsgIcon::Information;

    static PageSettings Settings() {
        PageSettings p;
        p.background = QStringLiteral("Main1");
        // Begin and Quiz share one place.
        p.beginAt = p.quizAt = QPoint(872, 344);
        p.nextAt = QPoint(872, 456);
        p.preAt = QPoint(872, 560);
        p.unfinishedIcon = icon;
        return p;
    }

    // Adds all six kinds of button, so every test finds each one it hovers over or clicks.
    TestPage() : PageForm(QStringLiteral("TestPage"), Settings()) {
        AddButton(PageButton::Begin, 13080, 5160);
        AddButton(PageButton::Quiz, 13080, 5160);
        AddButton(PageButton::Next, 13080, 6840);
        AddButton(PageButton::Pre, 13080, 8400);
        AddButton(PageButton::Table, 10320, 240);
        AddButton(PageButton::Exit, 12480, 240);
        // The loader opens the lesson database at the page's own path. DataOpen reports on that
        // handle, which is how the tests tell that the loader has run and that leaving the page
        // closed it.
        Loader = [this] {
            ++loads;
            lessonDb = plat::Database::Open(LessonDbPath());
        };
        // Counting only; leaving the page calls it, which the tests check through closes.
        CloseRecordsets = [] { ++closes; };
    }
    bool DataOpen() const { return lessonDb.isOpen(); }
};

class StandIn : public plat::Form {
  public:
    explicit StandIn(const QString& name) : plat::Form(name, 1500, 1500) {}
};

class PageFormTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeStandard();
        QString error;
        // Both picture sets must be written before any page is shown, because buttons load their
        // pictures by name and the tests compare picture sizes.
        ASSERT_TRUE(build::WriteTableOfContentsPictures(inst->program(), &error))
            << error.toStdString();
        ASSERT_TRUE(build::WritePagePictures(inst->program(), &error)) << error.toStdString();
        // Static members outlive each test, so both counters and the icon are reset here.
        TestPage::loads = TestPage::closes = 0;
        TestPage::icon = plat::MsgIcon::Information;
        GrammarModule& m = Module();
        // AppFolder ends in a backslash, so paths built from it join without adding one.
        m.AppFolder = inst->program() + QStringLiteral("\\");
        m.StudentNo = QStringLiteral("s1");
        m.ProgramCode = kProgramCode;
        m.StartDate = QDate(2026, 3, 2);
        m.VocaEnabled = QStringLiteral("YES");
        // Record 1, topic 1, page 1, a Lesson with words shown on TestPage; the Yes path of Next
        // moves CurRecordNo on to 2.
        RecordContext& c = m.Rec;
        c.CurRecordNo = 1;
        c.CurTopicNo = 1;
        c.CurPageNo = 1;
        // Compared with lblTopic's caption in the first test.
        c.CurTitle = QStringLiteral("명사의 복수형 1");
        c.CurKind = QStringLiteral("Lesson");
        c.CurUseForm = QStringLiteral("TestPage");
        c.CurHasWords = QStringLiteral("YES");
        // Record 2 names frmQuiz8, so a Next that goes on shows that form; one test swaps its
        // factory for TestPage.
        Lesson(QStringLiteral(
            "INSERT INTO tablework (recordno, topicno, pageno, Type, Title, guide, wordno, "
            "useform) VALUES (1, 1, 1, 'Lesson', 'Plurals', '', 0, 'TestPage'), "
            "(2, 1, 2, 'Quiz', 'Quiz', 'Guide', 0, 'frmQuiz8')"));
        StandInForm(QStringLiteral("frmQuiz8"), [] {
            return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmQuiz8")));
        });
    }
    void TearDown() override {
        ClearStandInForms();
        ProgramTest::TearDown();
    }

    // Runs SQL on the program folder's parlo.mdb, the database the page's loader opens.
    void Lesson(const QString& sql) {
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
    }
    // Adds a row for the given record, with s4 0 and vtitle "Unit N", to student s1's score
    // database. With it present, the Next-then-Yes path reports unfinished work and names that
    // vtitle.
    void UnfinishedScore(int record) {
        inst->Sql(
            inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"),
            QStringLiteral(
                "INSERT INTO score (recordno, page2, datapage, s4, vDate, studentno, program, "
                "vtitle) VALUES (%1, %1, 1, 0, '2026-03-01', 's1', 'Parlo1', 'Unit %1')")
                .arg(record));
    }

    // Shows the page as routing does and lets its loader run.
    TestPage* Show() {
        // HandOver builds the page as routing would; the pump lets its deferred loader run, unlike
        // harness::HandOverNow in the drop test.
        plat::HandOver([] { return static_cast<plat::Form*>(new TestPage()); });
        harness::Pump(20);
        // Earlier pages can still be top-level widgets after unloading, so only one not yet
        // unloaded counts; nullptr if none is found.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = dynamic_cast<TestPage*>(w); p && !p->IsUnloaded()) return p;
        return nullptr;
    }
    static void MoveOver(QWidget* w) {
        // A point just inside the widget's corner. sendEvent delivers it at once, so the checks
        // after a move see its effect without pumping.
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void MoveOverBareForm(QWidget* form) {
        // A point on the form itself, away from the buttons and the title label, which the hover
        // test treats as bare form.
        const QPointF at(500, 700);
        QMouseEvent e(QEvent::MouseMove, at, form->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(form, &e);
    }
    static void Click(QWidget* w) { harness::Click(w, 10); }
    static bool Lit(const plat::PictureBox* b) {
        // Lit pictures are the ones named ...2.jpg, as next2.jpg is written in the hover test.
        return b->PictureName().endsWith(QStringLiteral("2.jpg"));
    }
    static int HoverSounds() {
        int n = 0;
        // Only touchit.wav plays that do not wait are counted, in any letter case, so other sounds
        // the harness saw do not add.
        for (const harness::PlayedSound& s : Seen().sounds)
            if (s.path.endsWith(QStringLiteral("touchit.wav"), Qt::CaseInsensitive) && !s.wait) ++n;
        return n;
    }
};

TEST_F(PageFormTest, PrepareAndLoadSetThePageUpOnce) {
    struct Case {
        const char* kind;
        const char* hasWords;
        bool nextShown;
        bool preShown;
    };
    // A Lesson with words shows Next and Pre, a Lesson without words hides Pre, and a Final hides
    // both.
    const Case cases[] = {
        {"Lesson", "YES", true, true},
        {"Lesson", "NO", true, false},
        {"Final", "YES", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " words " + c.hasWords);
        Module().Rec.CurKind = QLatin1String(c.kind);
        Module().Rec.CurHasWords = QLatin1String(c.hasWords);
        // Cleared so the check below proves that preparing the page set it to 4.
        Module().ScoreColumn = 0;
        TestPage::loads = 0;
        TestPage* page = Show();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->size(), QSize(993, 718));
        EXPECT_EQ(Module().ScoreColumn, 4);
        EXPECT_EQ(page->lblTopic->Caption(), QStringLiteral("명사의 복수형 1"));
        EXPECT_EQ(page->picNext->pos(), QPoint(872, 456));
        EXPECT_EQ(page->picExit->pos(), QPoint(832, 16));
        EXPECT_EQ(page->picTable->pos(), QPoint(688, 16));
        EXPECT_FALSE(page->picNext->PictureName().isEmpty());
        // The button takes the size of its picture.
        EXPECT_EQ(page->picNext->size(), plat::LoadPicture(page->picNext->PictureName()).size());
        // Pumping again shows the loader ran once, not once per pump.
        harness::Pump(20);
        EXPECT_EQ(TestPage::loads, 1);
        EXPECT_FALSE(page->TimerGo->Enabled());
        EXPECT_EQ(page->picNext->isVisible(), c.nextShown);
        EXPECT_EQ(page->picPre->isVisible(), c.preShown);
        // Unloads the page so the next case's Show finds the new one.
        plat::UnloadAllForms();
    }
}

TEST_F(PageFormTest, OneButtonLitAtATimeAndTheSoundOncePerEntry) {
    // Next's lit picture is larger: the button takes the size of each picture it shows.
    const QSize normal(74, 70), lit(80, 76);
    // Next's two pictures differ in size, so the check on size() shows which one is loaded.
    inst->WritePicture(inst->program() + QStringLiteral("/button/next1.jpg"), normal);
    inst->WritePicture(inst->program() + QStringLiteral("/button/next2.jpg"), lit);
    TestPage* page = Show();
    ASSERT_NE(page, nullptr);
    // Title stands for lblTopic.
    enum Target { Form, Next, Pre, Title };
    struct Step {
        Target over;
        bool nextLit;
        bool preLit;
        int sounds;
        // Expected hover.formResetArmed after the move: 2 after each move over bare form, 1 over a
        // button or the title.
        std::int16_t formResetArmed;
    };
    // The pointer's path, and what shows after each move.
    const Step steps[] = {
        {Form, false, false, 0, 2}, // restores the (normal) pictures once
        {Next, true, false, 1, 1},  // lights and plays
        {Next, true, false, 1, 1},  // moving on within the button: nothing more
        {Pre, true, false, 1, 1},   // straight onto another button: neither changes
        {Title, true, false, 1, 1}, // a label is no bare form
        {Form, false, false, 1, 2}, // the bare form restores Next
        {Form, false, false, 1, 2}, {Pre, false, true, 2, 1}, // re-entering lights Pre
    };
    // The trace index names the failing step.
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        switch (s.over) {
        case Form:
            MoveOverBareForm(page);
            break;
        case Next:
            MoveOver(page->picNext);
            break;
        case Pre:
            MoveOver(page->picPre);
            break;
        case Title:
            MoveOver(page->lblTopic);
            break;
        }
        EXPECT_EQ(Lit(page->picNext), s.nextLit);
        EXPECT_EQ(page->picNext->size(), s.nextLit ? lit : normal);
        EXPECT_EQ(Lit(page->picPre), s.preLit);
        EXPECT_EQ(HoverSounds(), s.sounds);
        EXPECT_EQ(page->hover.formResetArmed, s.formResetArmed);
    }
}

TEST_F(PageFormTest, NextBeforeTheNextPageHasLoadedIsDropped) {
    // Record 2's page is a page of the same kind: page hands over to page.
    StandInForm(QStringLiteral("frmQuiz8"), [] { return static_cast<plat::Form*>(new TestPage()); });
    TestPage* first = Show();
    ASSERT_NE(first, nullptr);
    // ClickNow runs the click without pumping, and HandOverNow builds record 2's TestPage at once.
    // Its loader, which needs a pump, has not yet run.
    harness::ClickNow(first->picNext);
    harness::HandOverNow();
    TestPage* second = nullptr;
    // The first page is unloaded by now, so the last living TestPage the loop meets is the second.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<TestPage*>(w); p && !p->IsUnloaded()) second = p;
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(TestPage::loads, 1); // shown, its loader not yet run
    // Boxes from the first page's question are cleared, so the checks below see only the second
    // page's.
    Seen().boxes.clear();

    // Clicked before its loader ran: no question is asked, the page stays, and the program goes
    // on.
    harness::ClickNow(second->picNext);
    EXPECT_TRUE(Seen().boxes.empty());
    EXPECT_FALSE(second->IsUnloaded());
    // The pump runs the second loader, which opens its data.
    harness::Pump(20);
    EXPECT_EQ(TestPage::loads, 2);
    EXPECT_TRUE(second->DataOpen());
    EXPECT_TRUE(Seen().ends.empty());
    // Loaded, the page takes the click: Next asks its question.
    Seen().answers = {plat::MsgAnswer::No};
    harness::ClickNow(second->picNext);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, QStringLiteral("다음 레슨을 학습하시겠습니까?"));
}

TEST_F(PageFormTest, NextThenNoLeavesForTheTableOfContents) {
    TestPage* page = Show();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->DataOpen());
    // QPointer turns null if the page is deleted, so the last check holds whether the page is
    // deleted or only unloaded.
    const QPointer<TestPage> gone(page);
    Seen().answers = {plat::MsgAnswer::No};
    Click(page->picNext);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text, QStringLiteral("다음 레슨을 학습하시겠습니까?"));
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Question);
    EXPECT_EQ(Seen().boxes[0].buttons, plat::MsgButtons::YesNo);
    EXPECT_EQ(Seen().boxes[0].title, QStringLiteral("Parlino"));
    EXPECT_GE(TestPage::closes, 1);
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmTable"));
    EXPECT_TRUE(gone.isNull() || gone->IsUnloaded());
}

TEST_F(PageFormTest, NextThenYesChecksUnfinishedWorkUnlessTheSettingIsExactlyTeacher) {
    struct Case {
        const char* teacher;
        bool unfinished;
        bool opensNext;
    };
    const Case cases[] = {
        {"Teacher", true, true},  // a teacher skips the check
        {"teacher", true, false}, // the setting is compared case-sensitively
        {"", true, false},
        {"", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("teacher '") + c.teacher + "' unfinished " +
                     (c.unfinished ? "yes" : "no"));
        // Each case starts with an empty score table, so only its own unfinished row counts.
        inst->Sql(inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"),
                  QStringLiteral("DELETE FROM score"));
        if (c.unfinished) UnfinishedScore(7);
        Module().TeacherSetting = QLatin1String(c.teacher);
        // A case whose Next went on left record 2 and frmQuiz8 in the context, so both are put
        // back.
        Module().Rec.CurRecordNo = 1;
        Module().Rec.CurUseForm = QStringLiteral("TestPage");
        Seen().boxes.clear();
        Seen().forms.clear();
        TestPage* page = Show();
        ASSERT_NE(page, nullptr);
        Seen().answers = {plat::MsgAnswer::Yes};
        Click(page->picNext);
        if (c.opensNext) {
            // One box, the question, and then record 2's form.
            EXPECT_EQ(Seen().boxes.size(), 1u);
            EXPECT_EQ(Module().Rec.CurRecordNo, 2);
            EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmQuiz8"));
        } else {
            // The unfinished record's notice, then the page's own; the page stays as it was.
            ASSERT_EQ(Seen().boxes.size(), 3u);
            EXPECT_TRUE(Seen().boxes[1].text.contains(QStringLiteral("Unit 7")));
            EXPECT_EQ(
                Seen().boxes[2].text,
                QStringLiteral(
                    "현재 학습이 끝나지 않은 데이타가 있습니다.\n\n<Back to Table>을 클릭하여 "
                    "학습이 끝나지 않은 레슨을 학습하십시오."));
            EXPECT_EQ(Seen().boxes[2].icon, plat::MsgIcon::Information);
            EXPECT_EQ(Seen().boxes[2].title, plat::kProgramTitle);
            // Refusing to go on marks the quizzes as not complete.
            EXPECT_EQ(Module().QuizzesComplete, QStringLiteral("NO"));
            EXPECT_FALSE(page->IsUnloaded());
            EXPECT_TRUE(page->DataOpen());
            EXPECT_TRUE(page->picNext->isVisible());
        }
        // Unloading and a short pump leave no page for the next case's Show to find.
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(PageFormTest, UnfinishedWorkNoticeTakesThePagesIcon) {
    for (plat::MsgIcon icon : {plat::MsgIcon::Information, plat::MsgIcon::None}) {
        TestPage::icon = icon;
        // Score rows are not cleared between rounds, so the second round has two rows for record 7
        // and still expects three boxes.
        UnfinishedScore(7);
        Seen().boxes.clear();
        TestPage* page = Show();
        ASSERT_NE(page, nullptr);
        Seen().answers = {plat::MsgAnswer::Yes};
        Click(page->picNext);
        ASSERT_EQ(Seen().boxes.size(), 3u);
        // The third box, the page's own notice, carries the icon from the page's settings.
        EXPECT_EQ(Seen().boxes[2].icon, icon);
        plat::UnloadAllForms();
        harness::Pump(5);
    }
}

TEST_F(PageFormTest, VocaQuizGoesToTheWordStudyOnceThereIsOne) {
    TestPage* page = Show();
    ASSERT_NE(page, nullptr);
    // No word study yet: the button leads nowhere and the page stays.
    Click(page->picPre);
    EXPECT_FALSE(page->IsUnloaded());
    EXPECT_TRUE(page->DataOpen());

    // With frmVoca2 registered, Pre shows it; VocaEnabled was set to YES in SetUp.
    StandInForm(QStringLiteral("frmVoca2"),
                [] { return static_cast<plat::Form*>(new StandIn(QStringLiteral("frmVoca2"))); });
    Click(page->picPre);
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmVoca2"));
    EXPECT_GE(TestPage::closes, 1);
}

TEST_F(PageFormTest, BackToTableAndExit) {
    TestPage* page = Show();
    ASSERT_NE(page, nullptr);
    // Back to Table shows frmTable and does not end the program.
    Click(page->picTable);
    EXPECT_EQ(harness::FormsShown().last(), QStringLiteral("frmTable"));
    EXPECT_TRUE(Seen().ends.empty());

    plat::UnloadAllForms();
    harness::Pump(5);
    // An open dictionary database lets the test see that Exit closes it.
    Module().DictionaryDb =
        plat::Database::Open(inst->suiteMain() + QStringLiteral("/dicword.mdb"));
    page = Show();
    ASSERT_NE(page, nullptr);
    Seen().boxes.clear();
    Click(page->picExit);
    // Exit ends the program with status 0 and asks nothing, having closed the dictionary and the
    // page's lesson data.
    EXPECT_EQ(Seen().ends, std::vector<int>{0});
    EXPECT_TRUE(Seen().boxes.empty());
    EXPECT_FALSE(Module().DictionaryDb.isOpen());
    EXPECT_FALSE(page->DataOpen());
}

} // namespace
