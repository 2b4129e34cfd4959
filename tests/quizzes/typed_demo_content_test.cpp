#include "demo_builder.h"
#include "platform/db.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// The demo course plan and content as make-demo builds them.
class TypedDemoContent : public ::testing::Test {
  protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(build::BuildDatabase(
            dir.path() + QStringLiteral("/parlo.mdb"),
            build::DemoSqlFiles(QStringLiteral("parlo.sql"), QStringLiteral("parlo.sql")), &error))
            << error.toStdString();
        ASSERT_TRUE(build::BuildDatabase(
            dir.path() + QStringLiteral("/Parlo_Data.mdb"),
            build::DemoSqlFiles(QStringLiteral("parlo_data.sql"), QStringLiteral("parlo_data.sql")),
            &error))
            << error.toStdString();
        plan = plat::Database::Open(dir.path() + QStringLiteral("/parlo.mdb"));
        content = plat::Database::Open(dir.path() + QStringLiteral("/Parlo_Data.mdb"));
    }
    void TearDown() override {
        plan.Close();
        content.Close();
    }

    // Runs `check` on every item row of each record routed to `form`, after checking that the
    // record's items are its topic's and numbered 1..quizno.
    template <class Check> void ForEachItem(const QString& form, Check check) {
        plat::Recordset records = plan.OpenRecordset(
            QStringLiteral("Select * from tablework where useform=%1 order by recordno")
                .arg(plat::Quote(form)));
        ASSERT_FALSE(records.Eof()) << form.toStdString();
        for (; !records.Eof(); records.MoveNext()) {
            const int rec = records.Int16(QStringLiteral("recordno"));
            const int topic = records.Int16(QStringLiteral("topicno"));
            const int quizno = records.Int16(QStringLiteral("quizno"));
            SCOPED_TRACE(QStringLiteral("%1 record %2").arg(form).arg(rec).toStdString());
            plat::Recordset items = content.OpenRecordset(
                QStringLiteral("Select * from parlo1_quiz_data where recordno=%1 order by orderno")
                    .arg(rec));
            std::set<int> numbers;
            for (; !items.Eof(); items.MoveNext()) {
                EXPECT_EQ(items.Int16(QStringLiteral("topicno")), topic);
                numbers.insert(items.Int16(QStringLiteral("orderno")));
                check(items);
            }
            EXPECT_EQ(int(numbers.size()), quizno);
            EXPECT_EQ(items.RecordCount(), quizno);
            if (!numbers.empty()) {
                EXPECT_EQ(*numbers.begin(), 1);
                EXPECT_EQ(*numbers.rbegin(), quizno);
            }
        }
    }

    static void HasText(const plat::Recordset& row, const char* column, bool nonEmpty = true) {
        const plat::Value v = row.Field(QLatin1String(column));
        EXPECT_FALSE(v.isNull()) << column;
        if (nonEmpty) EXPECT_FALSE(v.toString().trimmed().isEmpty()) << column;
    }

    QTemporaryDir dir;
    plat::Database plan, content;
};

TEST_F(TypedDemoContent, TypingGridsAskAtMostFifteenWordsWithTheirAnswers) {
    ForEachItem(QStringLiteral("frmQuiz9"), [](const plat::Recordset& row) {
        HasText(row, "q1");
        HasText(row, "a1");
        HasText(row, "a2");
    });
    ForEachItem(QStringLiteral("frmQuiz2"), [](const plat::Recordset& row) {
        HasText(row, "q1");
        HasText(row, "a1");
    });
    plat::Recordset grids = plan.OpenRecordset(
        QStringLiteral("Select * from tablework where useform='frmQuiz9' or useform='frmQuiz2'"));
    for (; !grids.Eof(); grids.MoveNext())
        EXPECT_LE(grids.Int16(QStringLiteral("quizno")), 15);
}

} // namespace
