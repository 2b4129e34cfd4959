// The worksheet screen: its topics, the lesson numbers of a topic, hover and sounds, and Exit
// back to the table of contents beneath.

#include "platform/forms.h"
#include "shell/frmTable.h"
#include "shell/routing.h"
#include "worksheet/worksheet_forms.h"
#include "worksheet_fixture.h"

#include <QTimer>

#include <algorithm>

using harness::Click;
using harness::MoveOver;
using harness::Seen;

namespace {

class ScreenTest : public WorksheetTest {
  protected:
    void SetUp() override {
        WorksheetTest::SetUp();
        Pictures();
    }
    static QStringList Shown(const frmWorkSheet& s) {
        QStringList out;
        for (plat::Label* l : s.lblLessonNo)
            if (l->isVisible()) out << l->Caption();
        return out;
    }
    static QColor Back(const plat::Label* l) { return l->palette().color(QPalette::Window); }
    static QColor Ink(const plat::Label* l) { return l->palette().color(QPalette::WindowText); }
    int Touches() const {
        int n = 0;
        for (const harness::PlayedSound& s : Seen().sounds)
            n += s.path.endsWith(QLatin1String("touchit.wav"));
        return n;
    }
};

TEST_F(ScreenTest, LessonNumbersOfATopicInRowsOfEightEightAndSix) {
    Plan(1, 1, 22);
    Sheet(QStringLiteral("UPDATE tablework SET Type='Final' WHERE recordno=14;"
                         "UPDATE tablework SET Type='final' WHERE recordno=20;"
                         "UPDATE tablework SET usedata='NO' WHERE recordno IN (3, 22)"));
    Plan(2, 40, 9);
    frmWorkSheet* s = Open(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblTopic2->Caption(), QStringLiteral("토픽 1"));
    EXPECT_EQ(s->lblTopic[23]->Caption(), QStringLiteral("토픽 24"));
    // "F" only for the Type "Final" exactly.
    QStringList numbers;
    for (int p = 1; p <= 22; ++p)
        numbers << (p == 14 ? QStringLiteral("F") : QString::number(p));
    EXPECT_EQ(Shown(*s), numbers);
    for (int k = 0; k < 22; ++k) {
        const QPoint at = s->lblLessonNo[std::size_t(k)]->pos();
        const int row = k < 8 ? 0 : k < 16 ? 1 : 2;
        const int place = k - (row == 0 ? 0 : row == 1 ? 8 : 16);
        EXPECT_EQ(at, QPoint(plat::Px(3960 + 1080 * place), plat::Px(row == 0   ? 6240
                                                                     : row == 1 ? 6840
                                                                                : 7560)))
            << k;
        const bool red = k == 2 || k == 21;
        EXPECT_EQ(Back(s->lblLessonNo[std::size_t(k)]), red ? QColor(255, 0, 0) : QColor(Qt::white))
            << k;
    }

    // A topic of nine: the surplus hidden, every red cleared, before the new numbers show.
    Click(s->lblTopic[1]);
    EXPECT_EQ(Module().Rec.CurTopicNo, 2);
    EXPECT_EQ(s->lblTopic2->Caption(), QStringLiteral("토픽 2"));
    EXPECT_EQ(Shown(*s), QString::fromLatin1("1 2 3 4 5 6 7 8 9").split(QLatin1Char(' ')));
    EXPECT_EQ(s->lblLessonNo[8]->pos().y(), plat::Px(6840));
    for (plat::Label* l : s->lblLessonNo)
        EXPECT_EQ(Back(l), QColor(Qt::white));

    // Topic label 5 stands for topic 6, whatever it shows; topic 6 has no lessons.
    s->lblTopic[5]->SetCaption(QStringLiteral("Another title"));
    Click(s->lblTopic[5]);
    EXPECT_EQ(Module().Rec.CurTopicNo, 6);
    EXPECT_EQ(s->lblTopic2->Caption(), QStringLiteral("Another title"));
    EXPECT_TRUE(Shown(*s).isEmpty());
    EXPECT_TRUE(Seen().boxes.empty());
}

TEST_F(ScreenTest, OpensOnTheTopicTheTableLeftAndKeepsACaptionWithoutATopicRow) {
    Plan(7, 60, 3);
    Sheet(QStringLiteral("DELETE FROM topic WHERE topicno=7"));
    frmWorkSheet* s = Open(7);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblTopic2->Caption(), QString());
    EXPECT_EQ(s->lblTopic[6]->Caption(), QStringLiteral("토픽 8")); // the rows in topicno order
    EXPECT_EQ(Shown(*s), (QStringList{"1", "2", "3"}));
}

TEST_F(ScreenTest, ATopicWithMoreLessonsThanNumbersSaysWhichCannotBeChosen) {
    Plan(23, 229, 25);
    frmWorkSheet* s = Open(23);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Shown(*s).size(), 22);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("25개")))
        << Seen().boxes[0].text.toStdString();
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    Click(s->lblTopic[0]);
    Click(s->lblTopic[22]);
    EXPECT_EQ(Seen().boxes.size(), 2u);
}

TEST_F(ScreenTest, OneThingLitUntilThePointerCrossesTheBackground) {
    Plan(1, 1, 5);
    Sheet(QStringLiteral("UPDATE tablework SET usedata='NO' WHERE recordno=3"));
    frmWorkSheet* s = Open(1);
    ASSERT_NE(s, nullptr);
    // Topic labels light silently.
    MoveOver(s->lblTopic[3]);
    EXPECT_EQ(Ink(s->lblTopic[3]), QColor(Qt::red));
    EXPECT_EQ(Touches(), 0);
    MoveOver(s->lblLessonNo[0]); // something is lit: nothing changes
    EXPECT_EQ(Ink(s->lblLessonNo[0]), QColor(Qt::black));
    MoveOver(s);
    EXPECT_EQ(Ink(s->lblTopic[3]), QColor(Qt::black));

    // Lesson numbers play the touch sound; moving straight onto the next one changes nothing.
    MoveOver(s->lblLessonNo[0]);
    EXPECT_EQ(Ink(s->lblLessonNo[0]), QColor(Qt::red));
    EXPECT_EQ(Touches(), 1);
    MoveOver(s->lblLessonNo[1]);
    EXPECT_EQ(Ink(s->lblLessonNo[0]), QColor(Qt::red));
    EXPECT_EQ(Ink(s->lblLessonNo[1]), QColor(Qt::black));
    EXPECT_EQ(Touches(), 1);
    MoveOver(s);
    MoveOver(s); // the background restores once
    EXPECT_EQ(Ink(s->lblLessonNo[0]), QColor(Qt::black));

    // On the red of a lesson without a worksheet the lit number shows white, not red on red.
    MoveOver(s->lblLessonNo[2]);
    EXPECT_EQ(Ink(s->lblLessonNo[2]), QColor(Qt::white));
    MoveOver(s);

    MoveOver(s->picExit);
    EXPECT_EQ(Touches(), 3);
    EXPECT_TRUE(s->picExit->PictureName().endsWith(QLatin1String("back2.jpg")));
    MoveOver(s);
    EXPECT_TRUE(s->picExit->PictureName().endsWith(QLatin1String("back1.jpg")));
}

// The Exit button is as large as the picture it shows: the layout's box is wider and taller than
// the pictures here, and the strip of it beside the picture neither lights nor exits.
TEST_F(ScreenTest, ExitTakesTheSizeOfItsPictureAndNothingBeside) {
    const QSize normal(90, 28), lit(96, 30);
    inst->WritePicture(inst->program() + QStringLiteral("/button/back1.jpg"), normal);
    inst->WritePicture(inst->program() + QStringLiteral("/button/back2.jpg"), lit);
    Plan(1, 1, 3);
    frmWorkSheet* s = Open(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->picExit->size(), normal);

    // Inside the layout's 113 x 33 box, just right of and just under the picture.
    const QPoint origin = s->picExit->pos();
    for (const QPoint beside : {origin + QPoint(normal.width() + 4, 5),
                                origin + QPoint(5, normal.height() + 2)}) {
        SCOPED_TRACE(::testing::Message() << beside.x() << ", " << beside.y());
        harness::MoveAt(s, beside);
        EXPECT_EQ(Touches(), 0);
        EXPECT_TRUE(s->picExit->PictureName().endsWith(QLatin1String("back1.jpg")));
        QWidget* under = s->childAt(beside);
        QWidget* target = under ? under : s;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(s, beside));
        harness::Pump(5);
        EXPECT_FALSE(s->IsUnloaded());
    }

    // On the picture it lights, takes the lit picture's size, and exits.
    harness::MoveAt(s, origin + QPoint(normal.width() - 3, normal.height() - 3));
    EXPECT_EQ(Touches(), 1);
    EXPECT_EQ(s->picExit->size(), lit);
    harness::MoveAt(s, origin + QPoint(-20, 60));
    EXPECT_EQ(s->picExit->size(), normal);
    Click(s->picExit); // the screen is gone after this
    EXPECT_EQ(std::count(Seen().unloaded.begin(), Seen().unloaded.end(),
                         QStringLiteral("frmWorkSheet")),
              1);
}

// The table of contents beneath: the worksheet screen opens over it from its worksheet button
// and leaves it as it was, while CurTopicNo is the topic last clicked on the screen.
TEST_F(ScreenTest, ExitLeavesTheTableOfContentsAsItWasPagingIncluded) {
    inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"),
              QStringLiteral("INSERT INTO topic VALUES (1, 'First'), (2, 'Second')"));
    QStringList rows;
    for (int i = 1; i <= 25; ++i)
        rows << QStringLiteral("(%1, 1, %1, 'Quiz', 'Unit %1', 'g', 0, 'frmQuiz8', 'YES', '', "
                               "'Quiz %1', 10, 'g2')")
                    .arg(i);
    for (int i = 1; i <= 3; ++i)
        rows << QStringLiteral("(%1, 2, %2, 'Quiz', 'Other %1', 'g', 0, 'frmQuiz8', 'YES', '', "
                               "'Quiz', 10, 'g2')")
                    .arg(100 + i)
                    .arg(i);
    inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"),
              QStringLiteral("INSERT INTO tablework VALUES ") + rows.join(QLatin1Char(',')));
    Plan(2, 101, 3);
    RegisterWorksheetForms();

    frmTable* table = harness::ShowForm<frmTable>();
    ASSERT_NE(table, nullptr);
    harness::Pump(20);
    ASSERT_EQ(table->lblTitle[0]->Caption(), QStringLiteral("Unit 1 1 Quiz"));

    // The screen is modal over the table: click topic 2 on it, then Exit.
    QTimer::singleShot(50, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<frmWorkSheet*>(w); s && !s->IsUnloaded()) {
                EXPECT_EQ(s->lblTopic2->Caption(), QStringLiteral("토픽 1"));
                Click(s->lblTopic[1]);
                Click(s->picExit);
            }
    });
    Click(table->picRepeat, 0);
    EXPECT_EQ(harness::FormsShown(), (QStringList{"frmTable", "frmWorkSheet"}));
    EXPECT_FALSE(table->IsUnloaded());
    EXPECT_EQ(Module().Rec.CurTopicNo, 2);
    EXPECT_EQ(table->lblTopic2->Caption(), QStringLiteral("First"));
    EXPECT_EQ(table->lblTitle[0]->Caption(), QStringLiteral("Unit 1 1 Quiz"));

    // Paging goes on through the units the table shows.
    Click(table->picDown);
    EXPECT_EQ(table->lblTitle[0]->Caption(), QStringLiteral("Unit 21 21 Quiz"));
    EXPECT_EQ(table->lblCurrentPage->Caption(), QStringLiteral("2"));
    Click(table->picUp);
    EXPECT_EQ(table->lblTitle[19]->Caption(), QStringLiteral("Unit 20 20 Quiz"));
    ClearStandInForms();
}

} // namespace
