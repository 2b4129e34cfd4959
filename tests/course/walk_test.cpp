// The course walk: a scripted learner starts every record of the demo course from the table of
// contents, in course order, and studies it through the real forms as a learner does (clicks
// on the controls, keys typed into the boxes). The right answers come from the demo databases,
// the way a teacher's answer key would give them; once per page form the learner answers
// wrongly first and retries. After each record the walk reads the learner's score row and
// follows Next to the record it leads to.
//
// Records whose page form is not built are passed over and listed at the end of the run.

#include "all_forms.h"
#include "course_fixture.h"
#include "course_learner.h"
#include "harness/harness.h"
#include "platform/program.h"
#include "platform/report.h"
#include "platform/settings.h"
#include "shell/authoring.h"
#include "shell/frmTable.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/startup.h"
#include "worksheet/frmWorkSheet.h"
#include "worksheet/worksheet_kinds.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using harness::Click;
using harness::Seen;

namespace {

class CourseWalk : public course::DemoCourseTest {
protected:
    void SetUp() override {
        DemoCourseTest::SetUp();
        RegisterAllForms();
    }
    void TearDown() override {
        plat::UnloadAllForms();
        harness::Pump(5);
        DemoCourseTest::TearDown();
    }
};

// The titles of the sections a final-test sheet names, in their order: the rows the click has
// just copied into tablework_final of the worksheet's database.
QStringList NamedSections() {
    QStringList titles;
    plat::Database db = plat::Database::Open(AuthoringLessonDbPath());
    plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from tablework_final"));
    for (; !rs.Eof(); rs.MoveNext())
        titles << rs.Text(QStringLiteral("Title"));
    rs.Close();
    db.Close();
    return titles;
}

// Where a copy's layout breaks a word inside: a laid-out line that starts between two letters,
// two Hangul syllables of one word or two letter boxes. Each as "line n: socce / r".
QStringList BrokenWords(const plat::Report& copy) {
    const auto inWord = [](QChar c) {
        return c.isLetterOrNumber() || c.isMark() || c == QChar(0x25A1);
    };
    QStringList broken;
    const plat::ReportDocument doc(copy);
    for (int line = 0; line < int(copy.lines.size()); ++line)
        for (const auto& cell : doc.Placement(line).blocks)
            for (const plat::ReportDocument::WrappedBlock& b : cell)
                for (const int at : b.lineStarts) {
                    if (at <= 0 || at >= b.text.size() || !inWord(b.text[at - 1]) ||
                        !inWord(b.text[at]))
                        continue;
                    qsizetype from = at, to = at;
                    while (from > 0 && !b.text[from - 1].isSpace()) --from;
                    while (to < b.text.size() && !b.text[to].isSpace()) ++to;
                    broken << QStringLiteral("line %1: %2 / %3")
                                  .arg(line + 1)
                                  .arg(b.text.mid(from, at - from), b.text.mid(at, to - at));
                }
    return broken;
}

// The course plan in course order: topics in order, each topic's records by pageno.
std::vector<walk::PlanRow> CoursePlan() {
    std::vector<walk::PlanRow> plan;
    plat::Database db = plat::Database::Open(walk::ProgramFile("parlo.mdb"));
    plat::Recordset rs =
        db.OpenRecordset(QStringLiteral("Select * from tablework order by recordno"));
    for (; !rs.Eof(); rs.MoveNext())
        plan.push_back({rs.Int16(QStringLiteral("recordno")), rs.Int16(QStringLiteral("topicno")),
                        rs.Int16(QStringLiteral("pageno")), rs.Int16(QStringLiteral("wordno")),
                        PageKindOf(rs.Text(QStringLiteral("Type"))),
                        rs.Text(QStringLiteral("useform"))});
    rs.Close();
    db.Close();
    std::stable_sort(plan.begin(), plan.end(), [](const walk::PlanRow& a, const walk::PlanRow& b) {
        return std::pair(a.topic, a.page) < std::pair(b.topic, b.page);
    });
    return plan;
}

TEST_F(CourseWalk, EveryRecordFromTheTableOfContents) {
#ifdef PARLINO_SANITIZE
    GTEST_SKIP() << "the walk takes minutes under the sanitizers; the soak covers them";
#endif
    const std::vector<walk::PlanRow> plan = CoursePlan();
    ASSERT_GT(plan.size(), 200u);
    walk::Learner learner(plan);
    ASSERT_TRUE(learner.StartProgram());
    for (const walk::PlanRow& row : plan) {
        learner.Walk(row);
        if (::testing::Test::HasFatalFailure()) break;
    }
    learner.Finish();

    std::printf("course walk: %d records walked, %d passed over\n", learner.walked,
                int(learner.passedOver.size()));
    for (const QString& why : learner.passedOver)
        std::printf("  passed over: %s\n", qPrintable(why));
    // Every form on the page table that is built got its wrong-first retry.
    for (const QString& form : learner.formsWithoutRetry())
        ADD_FAILURE() << form.toStdString() << ": no record gave it a wrong answer and a retry";
}

// A teacher at the worksheet screen: every lesson number of every topic prints its student
// and teacher copies, with lines and every line's answer on the teacher's copy, or tells that
// the lesson has no worksheet.
TEST_F(CourseWalk, EveryWorksheetOfEveryTopic) {
    ASSERT_TRUE(plat::SaveSetting(QStringLiteral("Oakmere"), QStringLiteral("General Information"),
                                  QStringLiteral("Teacher"), QStringLiteral("Teacher")));
    walk::Learner teacher(CoursePlan());
    ASSERT_TRUE(teacher.StartProgram());
    frmTable* table = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<frmTable*>(w); t && !t->IsUnloaded()) table = t;
    ASSERT_NE(table, nullptr);

    const QString none = QStringLiteral("해당 레슨은 워크시트가 제공되지 않는 레슨입니다.");
    int printed = 0, without = 0;
    bool sawScreen = false;
    QObject context;
    // The screen is shown modally from the table's button: the teacher works it from a timer.
    QTimer::singleShot(20, &context, [&] {
        frmWorkSheet* sheet = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmWorkSheet*>(w); f && !f->IsUnloaded()) sheet = f;
        if (!sheet) return;
        sawScreen = true;
        for (int topic = 0; topic < frmWorkSheet::kTopics; ++topic) {
            Click(sheet->lblTopic[std::size_t(topic)]);
            for (int k = 0; k < frmWorkSheet::kLessons; ++k) {
                plat::Label* number = sheet->lblLessonNo[std::size_t(k)];
                if (!number->isVisible()) continue;
                SCOPED_TRACE(QStringLiteral("topic %1, lesson number %2").arg(topic + 1).arg(number->Caption()).toStdString());
                Seen().boxes.clear();
                Seen().reports.clear();
                Click(number);
                if (Seen().reports.empty()) {
                    ASSERT_EQ(Seen().boxes.size(), 1u);
                    EXPECT_EQ(Seen().boxes[0].text.toStdString(), none.toStdString());
                    ++without;
                    continue;
                }
                EXPECT_TRUE(Seen().boxes.empty()) << Seen().boxes[0].text.toStdString();
                ASSERT_EQ(Seen().reports.size(), 2u);
                const plat::Report& studentCopy = Seen().reports[0];
                const plat::Report& teacherCopy = Seen().reports[1];
                EXPECT_FALSE(studentCopy.teacher);
                EXPECT_TRUE(teacherCopy.teacher);
                // A sheet without lines gives the class nothing to do.
                EXPECT_FALSE(studentCopy.lines.empty()) << "the worksheet prints no lines";
                EXPECT_EQ(teacherCopy.lines.size(), studentCopy.lines.size());
                // The teacher's copy is the answer key: every line shows its answer.
                for (std::size_t i = 0; i < teacherCopy.lines.size(); ++i) {
                    const auto& cells = teacherCopy.lines[i].cells;
                    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(),
                                            [](const plat::ReportCell& c) {
                                                return c.kind == plat::ReportCell::Kind::Answer &&
                                                       !c.text.trimmed().isEmpty();
                                            }))
                        << "line " << i + 1 << " of the teacher's copy shows no answer";
                }
                // Both copies as printed: a cell wraps between words, never inside one.
                for (const plat::Report* copy : {&studentCopy, &teacherCopy})
                    for (const QString& word : BrokenWords(*copy))
                        ADD_FAILURE() << "record " << Module().Rec.CurRecordNo << ", the "
                                      << (copy->teacher ? "teacher's" : "student's")
                                      << " copy breaks a word, " << word.toStdString();
                // A final-test sheet prints every section it names, each heading with its lines:
                // a section whose questions the record's load did not leave prints nothing.
                if (WorksheetFor(Module().Rec.CurRecordNo).kind == WorksheetKind::FinalMix) {
                    const QStringList named = NamedSections();
                    EXPECT_FALSE(named.isEmpty());
                    for (const plat::Report* copy : {&studentCopy, &teacherCopy}) {
                        QStringList headed;
                        for (const plat::ReportLine& line : copy->lines)
                            if (!line.section.isEmpty()) headed << line.section;
                        // One heading to a section, and a heading only comes with its lines.
                        EXPECT_EQ(headed.size(), named.size())
                            << "printed headings: "
                            << headed.join(QStringLiteral(" / ")).toStdString()
                            << "; sections named: "
                            << named.join(QStringLiteral(" / ")).toStdString();
                        for (int i = 0; i < named.size(); ++i)
                            EXPECT_TRUE(i < headed.size() && headed[i].startsWith(named[i]))
                                << "section " << named[i].toStdString()
                                << " prints no lines under its heading";
                    }
                }
                ++printed;
            }
        }
        Click(sheet->picExit);
    });
    Click(table->picRepeat, 10);
    EXPECT_TRUE(sawScreen) << "the worksheet screen did not open";
    std::printf("worksheet walk: %d worksheets printed, %d lessons without one\n", printed,
                without);
    EXPECT_GT(printed, 0);
    teacher.Finish();
}

} // namespace
