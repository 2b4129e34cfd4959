#pragma once
// A learner's run with the worksheet's folder: its lesson database (built from the schema),
// the demo's report templates, and the pictures the worksheet screen shows.

#include "demo_builder.h"
#include "demo_media.h"
#include "demo_video_media.h"
#include "demo_worksheet_media.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "shell/module.h"
#include "worksheet/frmWorkSheet.h"

#include <QStringList>

#include <vector>

class WorksheetTest : public harness::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeStandard();
        GrammarModule& m = Module();
        m.AppFolder = inst->program() + QStringLiteral("\\");
        m.StudentNo = QStringLiteral("s1");
        m.StudentName = QStringLiteral("김민지");
        m.ProgramCode = kProgramCode;
        m.StartDate = QDate(2026, 3, 2);
        QString error;
        folder = inst->drive(QLatin1Char('C')) + QStringLiteral("/Lindhall/Lindvale2013/Parlo1");
        sheet = folder + QStringLiteral("/parlo.mdb");
        content = inst->program() + QStringLiteral("/Parlo_Data.mdb");
        ASSERT_TRUE(build::BuildDatabase(sheet, {build::SchemaFile(QStringLiteral("parlo.sql"))},
                                         &error))
            << qPrintable(error);
        ASSERT_TRUE(build::WriteWorksheetTemplates(folder, &error)) << qPrintable(error);
        QStringList topics;
        for (int t = 1; t <= 24; ++t)
            topics << QStringLiteral("(%1, '토픽 %1')").arg(t);
        Sheet(QStringLiteral("INSERT INTO topic VALUES ") + topics.join(QLatin1Char(',')));
    }

    // What the screens show: the table of contents' and the worksheet screen's pictures, the
    // interface sounds and the hand cursor.
    void Pictures() {
        QString error;
        ASSERT_TRUE(build::WriteTableOfContentsPictures(inst->program(), &error)) << qPrintable(error);
        ASSERT_TRUE(build::WriteInterfaceSounds(inst->program(), &error)) << qPrintable(error);
        ASSERT_TRUE(build::WriteWorksheetPictures(inst->program(), &error)) << qPrintable(error);
        ASSERT_TRUE(build::WriteVideoPictures(inst->program(), &error)) << qPrintable(error);
        ASSERT_TRUE(build::WriteHandCursor(inst->program() + QStringLiteral("/harrow.cur"), &error));
    }

    void Sheet(const QString& sql) { inst->Sql(sheet, sql); }
    void Content(const QString& sql) { inst->Sql(content, sql); }

    // Course-plan rows of a topic: records first, first + 1, ... with pageno 1, 2, ...; the
    // row's Title, guide and guide2 name the record.
    void Plan(int topic, int first, int count, const QString& type = QStringLiteral("Quiz"),
              const QString& usedata = QStringLiteral("YES"), int quizno = 10) {
        QStringList rows;
        for (int i = 0; i < count; ++i)
            rows << QStringLiteral("(%1, %2, %3, '%4', 'Unit %1', 'Guide %1', 0, 'frmQuiz8', "
                                   "'%5', '', 'Quiz', %6, '레코드 %1의 문제를 풀어 보세요.')")
                        .arg(first + i)
                        .arg(topic)
                        .arg(i + 1)
                        .arg(type, usedata)
                        .arg(quizno);
        Sheet(QStringLiteral("INSERT INTO tablework VALUES ") + rows.join(QLatin1Char(',')));
    }

    // Questions 1..count of a record in the content database: q1 "Q<record>-<n>", a1
    // "A<record>-<n>".
    void Questions(int record, int topic, int count) {
        QStringList rows;
        for (int n = 1; n <= count; ++n)
            rows << QStringLiteral("(%1, %2, %3, 'Q%2-%3', 'B%2-%3', 'C%2-%3', 'A%2-%3', '', 1)")
                        .arg(topic)
                        .arg(record)
                        .arg(n);
        Content(QStringLiteral("INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, "
                               "q3, a1, a2, qlevel) VALUES ") +
                rows.join(QLatin1Char(',')));
    }

    // Rows of a query on a database file, the named columns as texts; "null" for NULL.
    static std::vector<QStringList> Rows(const QString& file, const QString& query,
                                         const QStringList& columns) {
        plat::Database db = plat::Database::Open(file);
        plat::Recordset rs = db.OpenRecordset(query);
        std::vector<QStringList> out;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (const QString& c : columns) {
                const plat::Value v = rs.Field(c);
                row << (v.isNull() ? QStringLiteral("null") : v.toString());
            }
            out.push_back(row);
        }
        return out;
    }

    // The worksheet screen, loaded and shown, on topic `topic`.
    frmWorkSheet* Open(int topic) {
        Module().Rec.CurTopicNo = static_cast<std::int16_t>(topic);
        return harness::ShowForm<frmWorkSheet>();
    }

    QString folder, sheet, content;
};
