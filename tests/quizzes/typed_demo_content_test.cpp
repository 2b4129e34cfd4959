/*
 * Builds the two demo databases into a temporary directory, then checks the typed-quiz items
 * stored for the records that route to each typed form. The plan database supplies the tablework
 * rows: each row's form, topic and quizno. The content database supplies the item rows in
 * parlo1_quiz_data, keyed by recordno. ForEachItem walks one form's records, checks each record's
 * items for topic and numbering, and then runs a per-form lambda on every item row. HasText is the
 * column check those lambdas share.
 */
#include "demo_builder.h"
#include "platform/db.h"
#include "quizzes/typed_rules.h"

#include <QRegularExpression>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// The demo course plan and content as make-demo builds them.
class TypedDemoContent : public ::testing::Test {
  protected:
    // Both files are built before either is opened. A failed build stops the test through
    // ASSERT_TRUE, with the builder's error text attached.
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
    // Closes both databases. dir is declared first, so it outlives plan and content, and
    // QTemporaryDir removes the files afterwards by default.
    void TearDown() override {
        plan.Close();
        content.Close();
    }

    // Runs `check` on every item row of each record routed to `form`, after checking that the
    // record's items are its topic's and numbered 1..quizno.
    template <class Check> void ForEachItem(const QString& form, Check check) {
        // A void helper is needed for ASSERT_FALSE. A form with no records fails and returns, so a
        // form that matches nothing cannot pass on an empty loop.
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
            // A set folds duplicate ordernos together. Its size, together with RecordCount, both
            // against quizno, and its first and last values, prove the items are exactly
            // 1..quizno. For example, quizno 3 with ordernos 1, 1, 3 gives a set size of 2 and
            // fails; 1, 2, 3 passes.
            std::set<int> numbers;
            for (; !items.Eof(); items.MoveNext()) {
                EXPECT_EQ(items.Int16(QStringLiteral("topicno")), topic);
                numbers.insert(items.Int16(QStringLiteral("orderno")));
                check(items);
            }
            EXPECT_EQ(int(numbers.size()), quizno);
            EXPECT_EQ(items.RecordCount(), quizno);
            // Guards begin() and rbegin() on an empty set. In that case the size check above has
            // already failed whenever quizno is above zero.
            if (!numbers.empty()) {
                EXPECT_EQ(*numbers.begin(), 1);
                EXPECT_EQ(*numbers.rbegin(), quizno);
            }
        }
    }

    // A null value always fails. With nonEmpty false, an empty or blank-only string passes, which
    // is how optional columns such as a2 are checked.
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
    // The per-form loops above check the items; this query also bounds every frmQuiz9 and frmQuiz2
    // record's quizno at 15.
    plat::Recordset grids = plan.OpenRecordset(
        QStringLiteral("Select * from tablework where useform='frmQuiz9' or useform='frmQuiz2'"));
    for (; !grids.Eof(); grids.MoveNext())
        EXPECT_LE(grids.Int16(QStringLiteral("quizno")), 15);
}

// Every sentence item has its sentence, and the records that prompt with two lines have both.
TEST_F(TypedDemoContent, SentenceItemsHaveThePromptTheirRecordShows) {
    ForEachItem(QStringLiteral("frmQuiz6"), [](const plat::Recordset& row) {
        HasText(row, "q1");
        HasText(row, "a1");
        HasText(row, "a2", false);
        // SentencePromptFor decides from the record number alone. Only records shown with both
        // lines must also carry q2.
        if (SentencePromptFor(row.Int16(QStringLiteral("recordno"))) == SentencePrompt::BothLines)
            HasText(row, "q2");
    });
}

// A correction sentence has 2 to 14 words, so that it is asked and its chips hold it, and one
// right word in the column its record is judged on.
TEST_F(TypedDemoContent, CorrectionSentencesFitTheChipsAndNameOneWord) {
    ForEachItem(QStringLiteral("frmQuiz4"), [](const plat::Recordset& row) {
        HasText(row, "q1");
        HasText(row, "a2", false);
        const QString q1 = row.Text(QStringLiteral("q1"));
        // SentenceWordCount counts every blank, so q1 must also equal its trimmed self. Otherwise
        // a trailing blank would add a word and could push it past kMaxWordChips.
        EXPECT_GE(SentenceWordCount(q1), 2) << q1.toStdString();
        EXPECT_LE(SentenceWordCount(q1), kMaxWordChips) << q1.toStdString();
        EXPECT_EQ(q1, q1.trimmed());
        // The right word comes from the column this record is judged on. It must be a single
        // non-empty word so that one chip and one box can hold it.
        const CorrectionColumn column = CorrectionColumnFor(row.Int16(QStringLiteral("recordno")));
        const QString right = CorrectionTeacherWord(column, row.Text(QStringLiteral("a1")),
                                                    row.Text(QStringLiteral("a2")));
        EXPECT_FALSE(right.isEmpty()) << q1.toStdString();
        EXPECT_FALSE(right.contains(QLatin1Char(' '))) << q1.toStdString();
    });
}

// A blank-fill item has as many blanks in its sentence as boxes in q3 and words in a1, and a
// Korean line.
TEST_F(TypedDemoContent, BlankFillItemsHaveOneWordPerBlank) {
    // A blank is a run of three or more underscores, so "_____" counts once. It is static so the
    // lambda can use it without a capture.
    static const QRegularExpression blank(QStringLiteral("_{3,}"));
    ForEachItem(QStringLiteral("frmQuiz10"), [](const plat::Recordset& row) {
        HasText(row, "q1");
        HasText(row, "q2");
        HasText(row, "a1");
        HasText(row, "a2", false);
        const QString q1 = row.Text(QStringLiteral("q1"));
        const std::optional<int> boxes = BlankCountOf(row.Text(QStringLiteral("q3")));
        ASSERT_TRUE(boxes) << q1.toStdString();
        const QString a1 = row.Text(QStringLiteral("a1"));
        // a1 is split on single spaces: "did not go" gives 3, which must equal the q3 box count.
        EXPECT_EQ(a1.split(QLatin1Char(' ')).size(), *boxes) << q1.toStdString();
        int blanks = 0;
        // globalMatch counts non-overlapping runs: "I ___ ___ ___ Seoul." gives 3 blanks.
        for (auto m = blank.globalMatch(q1); m.hasNext(); m.next())
            ++blanks;
        EXPECT_EQ(blanks, *boxes) << q1.toStdString();
    });
}

} // namespace
