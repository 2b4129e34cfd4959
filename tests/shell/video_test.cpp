/*
 * Tests for the video forms: the introduction frmVideo_2014, which shows a record's tips and opens
 * the player frmVideo2, the topic menu frmVideo, and routing that passes through the introduction.
 * The fixture builds a fresh installation with video pictures and sets the module folders. A 2 ms
 * timer acts as the learner: on each tick it finds a visible player, counts it, lets `watch`
 * inspect it and closes it. Tips are inserted into parlo1_gram_tip of Parlo_Data.mdb, and each
 * video path that is played is read back from Seen().media. TearDown unregisters the menu and
 * introduction, which some tests register.
 */
#include "demo_video_media.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "shell/form_registry.h"
#include "shell/frmVideo.h"
#include "shell/frmVideo2.h"
#include "shell/frmVideo_2014.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/video_forms.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

using harness::Click;
using harness::MoveOver;
using harness::Seen;

namespace {

// The trailing backslash lets a file name such as Lesson_7.wmv be appended directly.
const QString kVideoFolder = QStringLiteral("D:\\A_Oakmere\\Oak_Program\\Parlo1_Video\\");

// Unlike the table test's lookup, this one also requires the form to be visible, so a player that
// has been closed is no longer found.
template <class F> F* Live() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<F*>(w); f && !f->IsUnloaded() && f->isVisible()) return f;
    return nullptr;
}

// The video forms in a fresh installation. A learner watches each player that opens: `watch`
// sees it, then its close box is clicked.
class VideoTest : public harness::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeStandard();
        QString error;
        ASSERT_TRUE(build::WriteVideoPictures(inst->program(), &error)) << error.toStdString();
        GrammarModule& m = Module();
        m.AppFolder = inst->program() + QStringLiteral("\\");
        m.DataDrive = QStringLiteral("D:");
        m.VideoFolder = kVideoFolder;
        // The short interval closes each player soon after it shows, well within the pumps the
        // tests use.
        learner_.setInterval(2);
        QObject::connect(&learner_, &QTimer::timeout, [this] {
            frmVideo2* player = Live<frmVideo2>();
            if (!player) return;
            ++playersSeen;
            // `watch` runs while the player and the introduction are both up, so it can read the
            // introduction's tips during playback.
            if (watch) watch(*player);
            player->close();
        });
        learner_.start();
    }
    void TearDown() override {
        learner_.stop();
        ClearStandInForms();
        // The other tests of this program know nothing of the video forms.
        RegisterForm(QStringLiteral("frmVideo_2014"), nullptr);
        RegisterForm(QStringLiteral("frmVideo"), nullptr);
        ProgramTest::TearDown();
    }

    void Content(const QString& sql) {
        inst->Sql(inst->program() + QStringLiteral("/Parlo_Data.mdb"), sql);
    }
    void Tip(int topic, int record, int autono, const QString& text) {
        // The tip text goes through plat::Quote. In the tests, the video played is numbered by the
        // autono of the record's first tip, so autono 7 gives Lesson_7.wmv.
        Content(QStringLiteral("INSERT INTO parlo1_gram_tip (topicno, recordno, tips, autono) "
                               "VALUES (%1, %2, %3, %4)")
                    .arg(topic)
                    .arg(record)
                    .arg(plat::Quote(text))
                    .arg(autono));
    }
    void Topics(int count) {
        for (int t = 1; t <= count; ++t)
            inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"),
                      QStringLiteral("INSERT INTO topic VALUES (%1, '토픽 %1')").arg(t));
    }
    void Record(int recordNo, const QString& title) {
        // The record number is narrowed to 16 bits to match the field's type.
        Module().Rec.CurRecordNo = std::int16_t(recordNo);
        Module().Rec.CurTitle = title;
    }

    // The introduction as routing shows it, up to the moment the player has been closed.
    frmVideo_2014* OpenIntroduction() {
        plat::HandOverTo<frmVideo_2014>();
        // Forty pumps are enough for the player to open and for the learner timer to close it.
        harness::Pump(40);
        return Live<frmVideo_2014>();
    }

    static QColor Ink(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

    std::function<void(frmVideo2&)> watch;
    int playersSeen = 0;

private:
    QTimer learner_;
};

TEST_F(VideoTest, IntroductionShowsTheRecordsTipsAndPlaysTheVideoOfItsFirstTip) {
    // Record 31's tip is mixed in and must not show. Record 30's tips have autono 7, 8 and 9, and
    // video 7 is the one played.
    Tip(3, 30, 7, QStringLiteral("첫째 설명"));
    Tip(3, 30, 8, QStringLiteral("둘째 설명\nwith a line of its own"));
    Tip(3, 31, 5, QStringLiteral("another record's tip"));
    Tip(3, 30, 9, QStringLiteral("셋째 설명"));
    Record(30, QStringLiteral("인칭대명사의 격변화 1"));
    QString tipsWhilePlaying, caption;
    watch = [&](frmVideo2& player) {
        tipsWhilePlaying = Live<frmVideo_2014>()->txtStory->Text();
        caption = player.windowTitle();
    };

    frmVideo_2014* intro = OpenIntroduction();
    ASSERT_NE(intro, nullptr);
    // Each tip is followed by a blank line, including the last. A line break inside a tip is kept
    // as it is.
    const QString tips =
        QStringLiteral("첫째 설명\n\n둘째 설명\nwith a line of its own\n\n셋째 설명\n\n");
    EXPECT_EQ(intro->lblTitle->Caption(), QStringLiteral("인칭대명사의 격변화 1"));
    EXPECT_EQ(tipsWhilePlaying, tips);
    EXPECT_EQ(caption, QStringLiteral("Harwood Parlino Video Lesson"));
    EXPECT_EQ(Module().VideoFile, kVideoFolder + QStringLiteral("Lesson_7.wmv"));
    EXPECT_EQ(Seen().media, std::vector<QString>{kVideoFolder + QStringLiteral("Lesson_7.wmv")});

    // The player has been closed: the tips stay, and the player does not open again.
    harness::Pump(40);
    EXPECT_EQ(playersSeen, 1);
    EXPECT_EQ(intro->txtStory->Text(), tips);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmVideo_2014", "frmVideo2"}));
    EXPECT_EQ(Live<frmVideo_2014>(), intro);

    Click(intro->picExit);
    EXPECT_EQ(Live<frmVideo_2014>(), nullptr);
    // Exit unloads the player before the introduction and leaves the current record unchanged.
    EXPECT_EQ(Seen().unloaded, (std::vector<QString>{"frmVideo2", "frmVideo_2014"}));
    EXPECT_EQ(Module().Rec.CurRecordNo, 30); // the context as it was
}

TEST_F(VideoTest, ARecordWithoutTipsShowsNoTextAndPlaysVideoZero) {
    Tip(3, 31, 5, QStringLiteral("another record's tip"));
    Record(30, QStringLiteral("no tips 1"));
    frmVideo_2014* intro = OpenIntroduction();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->txtStory->Text(), QString());
    // With no tip for the record, the video number falls back to 0.
    EXPECT_EQ(Seen().media, std::vector<QString>{kVideoFolder + QStringLiteral("Lesson_0.wmv")});
    Click(intro->picExit);
}

TEST_F(VideoTest, TwoRecordsInARowOpenOnePlayerEachWithItsOwnVideo) {
    Tip(3, 30, 7, QStringLiteral("a"));
    Tip(5, 41, 12, QStringLiteral("b"));
    for (int record : {30, 41}) {
        Record(record, QStringLiteral("record"));
        frmVideo_2014* intro = OpenIntroduction();
        ASSERT_NE(intro, nullptr);
        Click(intro->picExit);
    }
    // Each introduction opens its own player, and record 41's first tip, autono 12, picks
    // Lesson_12.wmv.
    EXPECT_EQ(playersSeen, 2);
    EXPECT_EQ(Seen().media, (std::vector<QString>{kVideoFolder + QStringLiteral("Lesson_7.wmv"),
                                                  kVideoFolder + QStringLiteral("Lesson_12.wmv")}));
    EXPECT_EQ(harness::FormsShown(),
              (QStringList{"frmVideo_2014", "frmVideo2", "frmVideo_2014", "frmVideo2"}));
}

// The router waits in the introduction until the learner presses its back button.
class StandInPage : public plat::Form {
public:
    StandInPage() : plat::Form(QStringLiteral("frmLesson7"), 1500, 1500) {}
};

TEST_F(VideoTest, RoutingShowsTheRecordsPageOnlyWhenTheLearnerLeavesTheIntroduction) {
    // Registers the video forms by name, which the final check on frmVideo depends on.
    RegisterVideoForms();
    StandInForm(QStringLiteral("frmLesson7"),
                [] { return static_cast<plat::Form*>(new StandInPage()); });
    Tip(6, 48, 7, QStringLiteral("tip"));
    Record(48, QStringLiteral("3인칭 단수 현재형 1"));
    Module().Rec.CurUseForm = QStringLiteral("frmLesson7");
    QStringList shownBeforeLeaving;
    // Once the player is closed, the learner reads the tips and then leaves.
    QTimer leave;
    leave.setInterval(5);
    // The click comes only once a player has been seen and none is visible. By then the
    // introduction holds the tips and the player is gone.
    QObject::connect(&leave, &QTimer::timeout, [&] {
        frmVideo_2014* intro = Live<frmVideo_2014>();
        if (!intro || playersSeen == 0 || Live<frmVideo2>()) return;
        leave.stop();
        shownBeforeLeaving = harness::FormsShown();
        QTest::mouseClick(intro->picExit, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    });
    leave.start();
    // Routing is started from inside the event loop, so the pump below drives the introduction,
    // the player and the leave timer.
    QTimer::singleShot(0, [] { plat::Invoke([] { ShowPageForm(); }); });
    harness::Pump(100);
    EXPECT_EQ(shownBeforeLeaving, (QStringList{"frmVideo_2014", "frmVideo2"}));
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmVideo_2014", "frmVideo2", "frmLesson7"}));

    // The table of contents' video button opens the menu by its name.
    ASSERT_NE(FormNamed(QStringLiteral("frmVideo")), nullptr);
    // FormNamed returns a factory, and the unique_ptr owns the menu it creates.
    std::unique_ptr<plat::Form> menu(FormNamed(QStringLiteral("frmVideo"))());
    EXPECT_NE(dynamic_cast<frmVideo*>(menu.get()), nullptr);
}

TEST_F(VideoTest, EachMenuLabelShowsItsTopicsTipsAndPlaysItsVideo) {
    Topics(24);
    Tip(1, 1, 1, QStringLiteral("nouns 1"));
    Tip(1, 15, 2, QStringLiteral("nouns 2"));
    Tip(2, 21, 3, QStringLiteral("articles"));
    Tip(13, 90, 4, QStringLiteral("prepositions"));
    Tip(24, 229, 5, QStringLiteral("relatives"));
    plat::HandOverTo<frmVideo>();
    harness::Pump(5);
    frmVideo* menu = Live<frmVideo>();
    ASSERT_NE(menu, nullptr);
    // Topic 1 is split over lblTopic[0] and lblTopic2, and both keep their layout text. From
    // lblTopic[1] on, each label shows its topic row's name.
    EXPECT_EQ(menu->lblTopic[0]->Caption(), QStringLiteral("명사 1"));
    EXPECT_EQ(menu->lblTopic2->Caption(), QStringLiteral("명사 2"));
    EXPECT_EQ(menu->lblTopic[1]->Caption(), QStringLiteral("토픽 2"));
    EXPECT_EQ(menu->lblTopic[23]->Caption(), QStringLiteral("토픽 24"));

    struct Case {
        int k;         // -1: lblTopic2
        int left, top; // twips
        const char* tips;
        int video;
    };
    // lblTopic[0] and lblTopic2 both show topic 1's tips but play videos 1 and 2. From then on,
    // lblTopic[k] shows topic k + 1 and plays video k + 2; for example, k = 12 gives topic 13 and
    // Lesson_14.wmv.
    const Case cases[] = {
        {0, 240, 1320, "nouns 1\n\nnouns 2\n\n", 1},
        {-1, 1440, 1320, "nouns 1\n\nnouns 2\n\n", 2},
        {1, 2520, 1320, "articles\n\n", 3},
        {4, 9360, 1320, "", 6}, // a topic without tips still plays
        {6, 240, 1800, "", 8},
        {12, 11640, 2280, "prepositions\n\n", 14}, // the third row runs from right to left
        {17, 240, 2280, "", 19},
        {18, 11640, 2760, "", 20},
        {23, 240, 2760, "relatives\n\n", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        plat::Label* label = c.k < 0 ? menu->lblTopic2 : menu->lblTopic[std::size_t(c.k)];
        // Layout positions are given in twips and converted with plat::Px.
        EXPECT_EQ(label->pos(), QPoint(plat::Px(c.left), plat::Px(c.top)));
        const int before = playersSeen;
        Click(label);
        // Every label click opens exactly one player, even for a topic without tips.
        EXPECT_EQ(playersSeen, before + 1);
        EXPECT_EQ(menu->txtStory->Text(), QString::fromUtf8(c.tips));
        EXPECT_EQ(Seen().media.back(), kVideoFolder + QStringLiteral("Lesson_%1.wmv").arg(c.video));
    }
    Click(menu->picExit);
    EXPECT_EQ(Live<frmVideo>(), nullptr);
}

TEST_F(VideoTest, MenuLabelsWithoutATopicRowKeepTheirLayoutTextAndStillPlay) {
    // Only topics 1 to 3 have rows, so lblTopic[6] keeps its layout caption. It still shows topic
    // 7's tip and plays video 8.
    Topics(3);
    Tip(7, 55, 9, QStringLiteral("numbers"));
    plat::HandOverTo<frmVideo>();
    harness::Pump(5);
    frmVideo* menu = Live<frmVideo>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->lblTopic[2]->Caption(), QStringLiteral("토픽 3"));
    EXPECT_EQ(menu->lblTopic[6]->Caption(), QStringLiteral("의문대명사와 의문형용사"));
    Click(menu->lblTopic[6]);
    EXPECT_EQ(menu->txtStory->Text(), QStringLiteral("numbers\n\n"));
    EXPECT_EQ(Seen().media.back(), kVideoFolder + QStringLiteral("Lesson_8.wmv"));
}

TEST_F(VideoTest, MenuHoverLightsOneThingUntilThePointerCrossesTheBackground) {
    Topics(24);
    // The back button takes the size of each of its pictures.
    const QSize normal(110, 36), lighted(124, 42);
    inst->WritePicture(inst->program() + QStringLiteral("/button/back1.jpg"), normal);
    inst->WritePicture(inst->program() + QStringLiteral("/button/back2.jpg"), lighted);
    plat::HandOverTo<frmVideo>();
    harness::Pump(5);
    frmVideo* menu = Live<frmVideo>();
    ASSERT_NE(menu, nullptr);
    // Both expected paths come from ButtonFolder(), so they match however the form builds picture
    // paths.
    const QString back1 = ButtonFolder() + QStringLiteral("back1.jpg");
    const QString back2 = ButtonFolder() + QStringLiteral("back2.jpg");
    auto lit = [&] {
        QList<int> red;
        for (int k = 0; k < frmVideo::kTopics; ++k)
            if (Ink(menu->lblTopic[std::size_t(k)]) == QColor(Qt::red)) red << k;
        return red;
    };

    MoveOver(menu->lblTopic[3]);
    EXPECT_EQ(lit(), QList<int>{3});
    MoveOver(menu->lblTopic[4]); // straight onto a neighbour: nothing more lights
    EXPECT_EQ(lit(), QList<int>{3});
    // A topic is already lit, so the back button keeps its normal picture and size without
    // crossing the background.
    MoveOver(menu->picExit);
    EXPECT_EQ(menu->picExit->PictureName(), back1);
    EXPECT_EQ(menu->picExit->size(), normal);
    EXPECT_TRUE(Seen().sounds.empty()); // a topic lights without a sound

    // Crossing the background clears every highlight and lets the next thing that the pointer
    // reaches light.
    MoveOver(menu);
    EXPECT_EQ(lit(), QList<int>{});
    MoveOver(menu->lblTopic[4]);
    EXPECT_EQ(lit(), QList<int>{4});

    MoveOver(menu);
    MoveOver(menu->picExit);
    // The lit back picture brings its own size and one sound, played without waiting.
    EXPECT_EQ(menu->picExit->PictureName(), back2);
    EXPECT_EQ(menu->picExit->size(), lighted);
    ASSERT_EQ(Seen().sounds.size(), 1u);
    EXPECT_TRUE(Seen().sounds[0].path.endsWith(QStringLiteral("touchit.wav")));
    EXPECT_FALSE(Seen().sounds[0].wait);
    MoveOver(menu);
    EXPECT_EQ(menu->picExit->PictureName(), back1);
    EXPECT_EQ(menu->picExit->size(), normal);

    MoveOver(menu->lblTopic2); // the second label does not light
    EXPECT_EQ(Ink(menu->lblTopic2), QColor(Qt::black));
    // The pointer left the background for lblTopic2, which does not light. The button hover flag
    // stays at 1.
    EXPECT_EQ(menu->hover.buttonHoverArmed, 1);
}

} // namespace
