// The demo course's words as make-demo builds parlo.mdb (the course plan and every companion
// file): each record's wordno counts its words, and every word can be asked.

#include "demo_builder.h"
#include "platform/db.h"
#include "vocabulary/vocabulary_rules.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DemoWords, EveryRecordCountsItsWordsAndEveryWordCanBeAsked) {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/parlo.mdb");
    const QDir demo(build::DataDir() + QStringLiteral("/demo"));
    // BuildDatabase gets its files in list order: the schema file, then the demo's parlo.sql, then
    // each parlo.*.sql companion sorted by name.
    QStringList sql{build::SchemaFile(QStringLiteral("parlo.sql")), demo.filePath("parlo.sql")};
    for (const QString& part : demo.entryList({QStringLiteral("parlo.*.sql")}, QDir::Files, QDir::Name))
        sql << demo.filePath(part);
    QString error;
    ASSERT_TRUE(build::BuildDatabase(file, sql, &error)) << error.toStdString();

    plat::Database db = plat::Database::Open(file);
    int withWords = 0;
    plat::Recordset plan = db.OpenRecordset(QStringLiteral("Select * from tablework order by recordno"));
    for (; !plan.Eof(); plan.MoveNext()) {
        const int rec = plan.Int16(QStringLiteral("recordno"));
        plat::Recordset words =
            db.OpenRecordset(QStringLiteral("Select * from newword where recordno=%1").arg(rec));
        // A record's wordno must equal the number of newword rows that carry its recordno; a
        // mismatch prints the record number.
        EXPECT_EQ(plan.Int16(QStringLiteral("wordno")), words.RecordCount()) << rec;
        // Counts the records that have at least one word, so an empty newword table fails the
        // final check.
        withWords += words.RecordCount() > 0;
        for (; !words.Eof(); words.MoveNext()) {
            const QString word = words.Text(QStringLiteral("word"));
            // Each word must be askable with its own Korean meaning and must fit the letter boxes
            // of the practice rows.
            EXPECT_TRUE(voca::IsAskable(word, words.Text(QStringLiteral("korean"))))
                << rec << " " << word.toStdString();
            EXPECT_TRUE(voca::FitsLetterBoxes(word)) << rec << " " << word.toStdString();
        }
    }
    EXPECT_GT(withWords, 0);
    db.Close();
}

} // namespace
