// A click on a lesson number: the record's kind and templates, the student and teacher
// copies, the records without a worksheet, and templates that are missing or broken.

#include "platform/paths.h"
#include "platform/program.h"
#include "platform/report.h"
#include "worksheet/worksheet_kinds.h"
#include "worksheet_fixture.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using harness::Click;
using harness::Seen;

namespace {

using K = WorksheetKind;
using Kind = plat::ReportCell::Kind;

TEST(WorksheetKinds, EveryRecordUpTo257HasOneKindBut144And167And168And249) {
    struct Case {
        int record;
        K kind;
        const char* student;
        const char* teacher;
    } cases[] = {
        {29, K::NoWorksheet, "", ""},
        {124, K::OneQuestion, "gram4.rpt", "gram4_t.rpt"},
        {254, K::OneQuestion, "gram4.rpt", "gram4_t.rpt"},
        {208, K::TwoQuestions, "gram5.rpt", "gram5_t.rpt"},
        {256, K::TwoQuestions, "gram4.rpt", "gram4_t.rpt"},
        {102, K::PairsQuiz, "gram1.rpt", "gram1_T.rpt"},
        {187, K::PairsQuiz, "gram1.rpt", "gram1_t.rpt"},
        {14, K::RenumberQuiz, "gram2.rpt", "gram2_t.rpt"},
        {145, K::FinalMix, "gram8.rpt", "gram8_t.rpt"},
        {252, K::FinalMix, "gram7.rpt", "gram7_T.rpt"},
        {0, K::None, "", ""},
        {258, K::None, "", ""},
    };
    for (const Case& c : cases) {
        const WorksheetPlan p = WorksheetFor(c.record);
        EXPECT_EQ(p.kind, c.kind) << c.record;
        EXPECT_EQ(p.student, QLatin1String(c.student)) << c.record;
        EXPECT_EQ(p.teacher, QLatin1String(c.teacher)) << c.record;
    }
    // A gap in the table would leave a record printing nothing.
    for (int r = 1; r <= 257; ++r) {
        const bool none = r == 144 || r == 167 || r == 168 || r == 249;
        const WorksheetPlan p = WorksheetFor(r);
        EXPECT_EQ(p.kind == K::None, none) << r;
        EXPECT_EQ(p.student.isEmpty(), none || p.kind == K::NoWorksheet) << r;
    }
}

class BuilderTest : public WorksheetTest {
  protected:
    void SetUp() override {
        WorksheetTest::SetUp();
        Pictures();
    }

    // The click on lesson number `index` of an open screen.
    static void ClickNumber(frmWorkSheet* s, int index) {
        ASSERT_TRUE(s->lblLessonNo[std::size_t(index)]->isVisible()) << index;
        Click(s->lblLessonNo[std::size_t(index)]);
    }

    static QStringList Templates() {
        QStringList names;
        for (const plat::Report& r : Seen().reports)
            names << r.templateFile.section(QLatin1Char('\\'), -1);
        return names;
    }

    std::vector<QStringList> TitleRows() {
        std::vector<QStringList> rows =
            Rows(sheet, QStringLiteral("Select * from student"), {"Name", "topic", "lessonno"});
        for (const QStringList& g :
             Rows(sheet, QStringLiteral("Select * from guide"), {"recordno", "guide"}))
            rows.push_back(g);
        return rows;
    }
};

TEST_F(BuilderTest, TheStudentCopyThenTheTeacherCopyOnlyForTeacher) {
    // Topic 6: records 120 to 125, record 124 (lesson 5) a one-part question worksheet.
    Plan(6, 120, 6);
    Questions(124, 6, 3);
    for (const char* teacher : {"", "teacher", "Teacher"}) {
        SCOPED_TRACE(teacher);
        Seen().reports.clear();
        Module().TeacherSetting = QString::fromLatin1(teacher);
        frmWorkSheet* s = Open(6);
        ASSERT_NE(s, nullptr);
        ClickNumber(s, 4);
        const bool both = QLatin1String(teacher) == QLatin1String("Teacher");
        EXPECT_EQ(Templates(),
                  both ? QStringList({"gram4.rpt", "gram4_t.rpt"}) : QStringList({"gram4.rpt"}));
        ASSERT_FALSE(Seen().reports.empty());
        // The title block and the lines as the click left them in the tables.
        const plat::Report& student = Seen().reports[0];
        EXPECT_FALSE(student.teacher);
        EXPECT_EQ(student.fields, (std::vector<std::pair<QString, QString>>{
                                      {"Topic", "토픽 6"}, {"Lesson", "5"}, {"Name", "김민지"}}));
        EXPECT_EQ(student.note, QStringLiteral("레코드 124의 문제를 풀어 보세요."));
        ASSERT_EQ(student.lines.size(), 3u);
        EXPECT_EQ(student.lines[2].cells[1].text, QStringLiteral("Q124-3"));
        // The answer after the question, whose one part leaves nothing to print under it; no
        // second answer without a2.
        ASSERT_EQ(student.lines[2].cells.size(), 4u);
        EXPECT_TRUE(student.lines[2].cells[1].below.isEmpty());
        EXPECT_EQ(student.lines[2].cells[2].kind, Kind::Blank);
        EXPECT_EQ(student.lines[2].cells[3].kind, Kind::Text);
        EXPECT_TRUE(student.lines[2].cells[3].text.isEmpty());
        if (both) {
            const plat::Report& key = Seen().reports[1];
            EXPECT_TRUE(key.teacher);
            ASSERT_EQ(key.lines[2].cells.size(), 4u);
            EXPECT_EQ(key.lines[2].cells[2].kind, Kind::Answer);
            EXPECT_EQ(key.lines[2].cells[2].text, QStringLiteral("A124-3"));
            EXPECT_TRUE(key.lines[2].cells[3].text.isEmpty());
        }
        // The click set the record's context and wrote no score.
        EXPECT_EQ(Module().Rec.CurRecordNo, 124);
        EXPECT_EQ(Module().Rec.CurTitle, QStringLiteral("Unit 124 5"));
        EXPECT_EQ(Module().PageScore, 0);
        EXPECT_TRUE(Seen().boxes.empty());
        plat::UnloadAllForms();
    }
}

TEST_F(BuilderTest, ARecordWithoutAWorksheetChangesNoWorksheetTable) {
    // Topic 3: records 28 to 31; record 29 has no worksheet, record 30 is a question sheet.
    Plan(3, 28, 4);
    Sheet(QStringLiteral("UPDATE tablework SET usedata='NO' WHERE recordno=29"));
    Questions(29, 3, 2);
    Questions(30, 3, 4);
    frmWorkSheet* s = Open(3);
    ASSERT_NE(s, nullptr);
    ClickNumber(s, 2);
    const std::vector<QStringList> before = TitleRows();
    ASSERT_EQ(Rows(sheet, QStringLiteral("Select * from tempword"), {"word1"}).size(), 4u);
    Seen().reports.clear();

    // Red, and still a click: the record's tables are refilled, then the notice.
    EXPECT_EQ(s->lblLessonNo[1]->palette().color(QPalette::Window), QColor(255, 0, 0));
    ClickNumber(s, 1);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text,
              QStringLiteral("해당 레슨은 워크시트가 제공되지 않는 레슨입니다."));
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    EXPECT_TRUE(Seen().reports.empty());
    EXPECT_EQ(Module().Rec.CurRecordNo, 29);
    EXPECT_EQ(Rows(sheet, QStringLiteral("Select * from quiz_data_new3"), {"q1"}),
              (std::vector<QStringList>{{"Q29-1"}, {"Q29-2"}}));
    EXPECT_EQ(TitleRows(), before);
    EXPECT_EQ(Rows(sheet, QStringLiteral("Select * from tempword"), {"word1"}).size(), 4u);
}

TEST_F(BuilderTest, NoTemplateMeansNoRunNotThePreviousClicksTemplate) {
    // Topic 9: records 140 to 145; 144 has no worksheet kind and no template.
    Plan(9, 140, 6);
    Questions(141, 9, 3);
    Questions(144, 9, 3);
    Module().TeacherSetting = QStringLiteral("Teacher");
    frmWorkSheet* s = Open(9);
    ASSERT_NE(s, nullptr);
    ClickNumber(s, 1); // record 141: gram4 and the teacher's gram4_t
    ASSERT_EQ(Templates(), (QStringList{"gram4.rpt", "gram4_t.rpt"}));

    ClickNumber(s, 4); // record 144
    EXPECT_EQ(Seen().reports.size(), 2u) << "a template ran over record 144's data";
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text,
              QStringLiteral("해당 레슨은 워크시트가 제공되지 않는 레슨입니다."));
    // The title rows are rewritten for 144, its lines left empty.
    EXPECT_EQ(TitleRows(), (std::vector<QStringList>{{"김민지", "토픽 9", "5"},
                                                     {"144", "레코드 144의 문제를 풀어 보세요."}}));
    EXPECT_TRUE(Rows(sheet, QStringLiteral("Select * from tempword"), {"word1"}).empty());
}

TEST_F(BuilderTest, ANumberWithoutACoursePlanRowLooksUpNothing) {
    // Topic 4: pagenos 1, 2 and 7: the third number reads "7" but stands for lesson 3.
    Plan(4, 50, 2);
    Sheet(QStringLiteral("INSERT INTO tablework VALUES (52, 4, 7, 'Quiz', 'Unit 52', 'g', 0, "
                         "'frmQuiz8', 'YES', '', 'Quiz', 10, 'guide 52')"));
    Questions(51, 4, 2);
    frmWorkSheet* s = Open(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblLessonNo[2]->Caption(), QStringLiteral("7"));
    ClickNumber(s, 1); // record 51
    Seen().reports.clear();
    Seen().boxes.clear();
    ClickNumber(s, 2);
    // Record 0: the tables are rewritten empty, the previous record stays the context and has
    // its tables refilled, nothing prints.
    EXPECT_EQ(TitleRows(), (std::vector<QStringList>{{"김민지", "토픽 4", "0"}, {"0", ""}}));
    EXPECT_EQ(Module().Rec.CurRecordNo, 51);
    EXPECT_EQ(Rows(sheet, QStringLiteral("Select * from quiz_data_new3"), {"q1"}).size(), 2u);
    EXPECT_TRUE(Seen().reports.empty());
    EXPECT_EQ(Seen().boxes.size(), 1u);
}

TEST_F(BuilderTest, AMissingOrBrokenTemplateIsNamedAndTheClickGoesOn) {
    Plan(6, 120, 6);
    Questions(124, 6, 2);
    Module().TeacherSetting = QStringLiteral("Teacher");
    struct Case {
        const char* spoil; // the template file spoiled, and how
        QByteArray with;   // its new text; empty: the file is removed
        const char* named; // as the click names it
        const char* failure;
        QStringList ran;
    } cases[] = {
        {"gram4.rpt", QByteArray(), "gram4.rpt", "was not found", {"gram4_t.rpt"}},
        {"gram4_T.rpt",
         "title: T\ncell: 10 | x\n",
         "gram4_t.rpt",
         "has no \"lines\"",
         {"gram4.rpt"}},
        {"gram4_T.rpt",
         "title: T\nlines: tempwords\ncell: 10 | x\n",
         "gram4_t.rpt",
         "table \"tempwords\"",
         {"gram4.rpt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoil);
        QString error;
        ASSERT_TRUE(build::WriteWorksheetTemplates(folder, &error));
        const QString file = folder + QLatin1Char('/') + QLatin1String(c.spoil);
        if (c.with.isEmpty())
            QFile::remove(file);
        else
            inst->WriteFile(file, c.with);
        Seen().reports.clear();
        Seen().boxes.clear();
        frmWorkSheet* s = Open(6);
        ASSERT_NE(s, nullptr);
        ClickNumber(s, 4);
        EXPECT_EQ(Templates(), c.ran);
        ASSERT_EQ(Seen().boxes.size(), 1u);
        const harness::ShownBox& box = Seen().boxes[0];
        EXPECT_EQ(box.icon, plat::MsgIcon::Critical);
        EXPECT_TRUE(box.text.contains(QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1\\") +
                                      QLatin1String(c.named)))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QLatin1String(c.failure))) << box.text.toStdString();
        EXPECT_TRUE(Seen().ends.empty());
        EXPECT_TRUE(s->isVisible());
        plat::UnloadAllForms();
    }
}

TEST_F(BuilderTest, AFinalTestWorksheetWithoutSectionsPrintsNothing) {
    // Topic 12: records 90 to 95, record 94 a final-test worksheet by sections.
    Plan(12, 90, 6);
    Questions(94, 12, 3);
    Sheet(QStringLiteral("INSERT INTO tablework_final (recordno) VALUES (1)"));
    frmWorkSheet* s = Open(12);
    ASSERT_NE(s, nullptr);
    ClickNumber(s, 4);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text,
              QStringLiteral("데이타 오류입니다.  Parlino 프로그램을 재설치하십시오.\n\n"
                             "재설치후 같은 오류인 경우에는 본사로 연락하십시오."));
    EXPECT_TRUE(Seen().reports.empty());
    EXPECT_EQ(TitleRows(), (std::vector<QStringList>{{"김민지", "토픽 12", "5"},
                                                     {"94", "레코드 94의 문제를 풀어 보세요."}}));
    EXPECT_TRUE(Rows(sheet, QStringLiteral("Select * from tablework_final"), {"recordno"}).empty());

    // With its sections it prints them, headed, its questions numbered on.
    Sheet(QStringLiteral(
        "INSERT INTO tablework_final_data VALUES "
        "(91, 12, 2, 'Quiz', 'Part A', 'g', 0, 'frmQuiz8', 'YES', '', 'A', 10, '앞', 93),"
        "(94, 12, 5, 'Quiz', 'Part B', 'g', 0, 'frmQuiz8', 'YES', '', 'B', 10, '뒤', 95)"));
    Seen().boxes.clear();
    ClickNumber(s, 4);
    EXPECT_TRUE(Seen().boxes.empty());
    ASSERT_EQ(Templates(), QStringList{"gram7.rpt"});
    const plat::Report& r = Seen().reports[0];
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].section, QStringLiteral("Part B - 뒤"));
    EXPECT_EQ(r.lines[1].section, QString());
    EXPECT_EQ(r.lines[2].cells[0].text, QStringLiteral("3."));
    EXPECT_EQ(r.lines[2].cells[1].text, QStringLiteral("Q94-3"));
}

// Record 14 is a final test of records 2 to 13: its worksheet prints the drawn questions with
// those of records up to 7 first.
TEST_F(BuilderTest, TheFinalTestOfRecordsTwoToThirteenIsRenumbered) {
    Plan(1, 1, 13);
    Plan(1, 14, 1, QStringLiteral("Final"));
    Sheet(QStringLiteral("UPDATE tablework SET pageno = 14 WHERE recordno = 14"));
    for (int r = 2; r <= 13; ++r)
        Questions(r, 1, 10);
    frmWorkSheet* s = Open(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblLessonNo[13]->Caption(), QStringLiteral("F"));
    ClickNumber(s, 13);
    ASSERT_EQ(Templates(), QStringList{"gram2.rpt"});
    const plat::Report& r = Seen().reports[0];
    ASSERT_EQ(r.lines.size(), 60u); // five drawn from each of twelve records
    bool late = false;
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        EXPECT_EQ(r.lines[i].cells[0].text, QStringLiteral("%1.").arg(i + 1));
        const int record = r.lines[i].cells[1].text.section(QLatin1Char('-'), 0, 0).mid(1).toInt();
        EXPECT_TRUE(record >= 2 && record <= 13) << r.lines[i].cells[1].text.toStdString();
        late = late || record >= 8;
        EXPECT_FALSE(late && record <= 7) << "line " << i + 1 << " of record " << record;
    }
    EXPECT_EQ(Module().Rec.CurKind, QStringLiteral("Final"));
}

// The text of one page of a PDF, as pdftotext reads it back.
QString PdfPage(const QString& pdf, int page) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(BuilderTest, ATwoPageWorksheetPrintsToAPdfWithItsTitleBlockOnEachPage) {
    Plan(6, 120, 6);
    // Long questions that wrap, so that the page break has to fall between wrapped lines.
    QStringList rows;
    for (int n = 1; n <= 24; ++n)
        rows << QStringLiteral("(6, 124, %1, 'Question %1: She ___ to school by bus every "
                               "morning, and her brother walks with their dog.', 'goes', '')")
                    .arg(n);
    Content(QStringLiteral("INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, a2) "
                           "VALUES ") +
            rows.join(QLatin1Char(',')));
    frmWorkSheet* s = Open(6);
    ASSERT_NE(s, nullptr);
    ClickNumber(s, 4);
    ASSERT_EQ(Seen().reports.size(), 1u);
    const plat::ReportDocument doc(Seen().reports[0]);
    ASSERT_EQ(doc.PageCount(), 2);
    const QString pdf = inst->root() + QStringLiteral("/worksheet.pdf");
    ASSERT_TRUE(doc.WritePdf(pdf));
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QString text = PdfPage(pdf, page);
        for (const QString& part :
             {QStringLiteral("Grammar WorkSheet"), QStringLiteral("토픽 6"),
              QStringLiteral("김민지"), QStringLiteral("레코드 124의 문제를 풀어 보세요."),
              QStringLiteral("page %1 / 2").arg(page)})
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        // A question is read whole on one page: its start and its wrapped end together.
        const auto [first, last] = doc.LinesOnPage(page - 1);
        for (int n = 1; n <= 24; ++n) {
            const bool here = n - 1 >= first && n - 1 <= last;
            const QRegularExpression start(QStringLiteral("\\bQuestion %1:").arg(n));
            EXPECT_EQ(text.contains(start), here) << n;
        }
        EXPECT_EQ(text.count(QStringLiteral("dog.")), last - first + 1);
    }
}

} // namespace

namespace {

// Every template make-demo writes reads and runs on the worksheet's lesson database, the
// teacher's copies as teacher's copies.
TEST_F(BuilderTest, EveryDemoTemplateRunsOnTheWorksheetDatabase) {
    const QStringList students = {"gram1.rpt", "gram2.rpt", "gram3.rpt", "gram4.rpt",
                                  "gram5.rpt", "gram6.rpt", "gram7.rpt", "gram8.rpt"};
    const QStringList teachers = {"gram1_T.rpt", "gram2_T.rpt", "gram3_T.rpt", "gram4_T.rpt",
                                  "gram5_t.rpt", "gram6_t.rpt", "gram7_T.rpt", "gram8_t.rpt"};
    for (const QStringList& names : {students, teachers})
        for (const QString& name : names) {
            const std::optional<plat::ReportFailure> failed =
                plat::RunReport(QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1\\") + name,
                                QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1\\parlo.mdb"));
            EXPECT_FALSE(failed) << qPrintable(name) << ": "
                                 << qPrintable(failed ? failed->failure : QString());
        }
    ASSERT_EQ(Seen().reports.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Seen().reports[std::size_t(i)].teacher, i >= 8) << i;
}

} // namespace
