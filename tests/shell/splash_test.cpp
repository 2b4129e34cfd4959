/*
 * Tests the start-up splash. Main shows the backdrop and then a modeless splash, whose 10 ms timer
 * unloads it on its second tick and shows the table of contents modally. SetUp builds a standard
 * installation with table-of-contents pictures and one topic holding one lesson, so the table has
 * something to load. Splash finds the live splash among the top-level widgets and returns null
 * once it has unloaded.
 */
#include "demo_media.h"
#include "harness/harness.h"
#include "platform/program.h"
#include "shell/frmLogIn2.h"
#include "shell/module.h"
#include "shell/startup.h"

#include <QApplication>
#include <QCoreApplication>

using harness::Seen;

namespace {

class SplashTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeStandard();
        QString error;
        ASSERT_TRUE(build::WriteTableOfContentsPictures(inst->program(), &error))
            << error.toStdString();
        inst->Sql(
            inst->program() + QStringLiteral("/parlo.mdb"),
            QStringLiteral(
                "INSERT INTO topic VALUES (1, 'Nouns'); "
                "INSERT INTO tablework (recordno, topicno, pageno, Type, Title, wordno, "
                "useform, Data) VALUES (1, 1, 1, 'Lesson', 'Plurals', 0, 'frmLesson', 'L1')"));
    }
    static frmLogIn2* Splash() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmLogIn2*>(w); f && !f->IsUnloaded()) return f;
        return nullptr;
    }
};

TEST_F(SplashTest, StartUpShowsTheSplashWhichHandsOverOnItsSecondTick) {
    ASSERT_EQ(plat::RunGuarded([] { Main(); }), -1);
    frmLogIn2* splash = Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmFrame", "frmLogIn2"}));
    EXPECT_FALSE(Seen().forms[1].modal);
    EXPECT_TRUE(splash->Timer2->Enabled());
    EXPECT_EQ(splash->Timer2->Interval(), 10);
    EXPECT_EQ(splash->picWait->pos(), QPoint(0, 0));
    EXPECT_EQ(splash->picWait->size(), QSize(300, 180));
    // The form is one pixel narrower and one pixel shorter than its picture.
    EXPECT_EQ(splash->size(), QSize(298, 179));
    EXPECT_FALSE(splash->cmdGo->isVisible());

    // The first tick only counts.
    splash->Timer2->Tick();
    // Posted work only: letting real time pass would let the timer tick by itself.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Splash(), splash);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmFrame", "frmLogIn2"}));

    // The second: the splash is gone before the table of contents is shown and loads.
    splash->Timer2->Tick();
    // Unloading and disabling the timer happen inside the tick, while the table only appears after
    // pumping.
    EXPECT_TRUE(splash->IsUnloaded());
    EXPECT_FALSE(splash->Timer2->Enabled());
    harness::Pump(10);
    EXPECT_EQ(Splash(), nullptr);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmFrame", "frmLogIn2", "frmTable"}));
    EXPECT_TRUE(Seen().forms[2].modal);
    EXPECT_EQ(Seen().unloaded, std::vector<QString>{QStringLiteral("frmLogIn2")});
    // Topic 1 comes from the single topic that SetUp inserted.
    EXPECT_EQ(Module().Rec.CurTopicNo, 1);
}

TEST_F(SplashTest, ItsOwnTimerHandsOverByItself) {
    ASSERT_EQ(plat::RunGuarded([] { Main(); }), -1);
    // Two ticks of 10 ms; a loaded machine may take longer, so wait for the hand-over itself.
    for (int i = 0; i < 200 && (Splash() || harness::FormsShown().size() < 3); ++i)
        harness::Pump(10);
    EXPECT_EQ(Splash(), nullptr);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmFrame", "frmLogIn2", "frmTable"}));
}

TEST_F(SplashTest, ACloseRequestDoesNotStopTheHandOver) {
    ASSERT_EQ(plat::RunGuarded([] { Main(); }), -1);
    frmLogIn2* splash = Splash();
    ASSERT_NE(splash, nullptr);
    // The close request is refused, and the splash stays loaded until its timer hands over.
    EXPECT_FALSE(splash->close());
    EXPECT_FALSE(splash->IsUnloaded());
    for (int i = 0; i < 200 && harness::FormsShown().size() < 3; ++i) harness::Pump(10);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmFrame", "frmLogIn2", "frmTable"}));
}

} // namespace
