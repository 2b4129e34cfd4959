// The schema files: every table and column the program names, in the order the copies by
// position rely on, with text that compares without regard to case.

#include "demo_builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

namespace {

struct ColumnInfo {
    QString name;
    QString type;
};

// Tables and their columns, read straight from a file built from one schema file.
class SchemaFile {
public:
    // Builds a database from one schema file in a temporary folder, records the result in `built`,
    // then opens it read-write. The EXPECTs let construction finish, so tests check `built`
    // themselves.
    explicit SchemaFile(const QString& schema) {
        EXPECT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(QStringLiteral("x.mdb"));
        QString error;
        built = build::BuildDatabase(path, {build::SchemaFile(schema)}, &error);
        EXPECT_TRUE(built) << qPrintable(error);
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    // Closes the connection in the destructor body, before the member dir_ and its folder are
    // destroyed.
    ~SchemaFile() { sqlite3_close_v2(db_); }

    QStringList Tables() {
        // User tables in name order, with SQLite's own sqlite_ tables left out.
        QStringList out;
        for (const QStringList& r : Rows("SELECT name FROM sqlite_master WHERE type='table' AND "
                                         "name NOT LIKE 'sqlite_%' ORDER BY name"))
            out << r[0];
        return out;
    }
    std::vector<ColumnInfo> Columns(const QString& table) {
        // Columns come in declaration order, which the position checks below rely on.
        std::vector<ColumnInfo> out;
        for (const QStringList& r :
             Rows("SELECT name, type FROM pragma_table_info('" + table.toStdString() + "')"))
            out.push_back({r[0], r[1]});
        return out;
    }
    QStringList Names(const QString& table) {
        QStringList out;
        for (const ColumnInfo& c : Columns(table))
            out << c.name;
        return out;
    }
    std::vector<QStringList> Rows(const std::string& sql) {
        // Every value is read as text; a failed prepare leaves `s` null, so no rows come back, and
        // finalizing a null statement does nothing.
        std::vector<QStringList> out;
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sql;
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
            out.push_back(row);
        }
        sqlite3_finalize(s);
        return out;
    }
    void Exec(const std::string& sql) {
        // A failure reports the statement together with SQLite's message.
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }

    bool built = false;

private:
    QTemporaryDir dir_;
    sqlite3* db_ = nullptr;
};

// Splits a list of names on single spaces.
QStringList Split(const char* names) {
    return QString::fromLatin1(names).split(QLatin1Char(' '));
}

const std::map<QString, std::map<QString, QStringList>>& Expected() {
    // For each schema file, the tables it must build and their columns in order. Names compare
    // exactly, so case matters (for example "S8" and "pVersion").
    static const std::map<QString, std::map<QString, QStringList>> e = {
        {"dicword.sql", {{"allword", Split("word korean")}, {"dicword", Split("word korean")}}},
        {"pversion.sql", {{"pversion", Split("program pVersion")}}},
        {"score.sql",
         {{"score", Split("recordno page2 datapage lessontype vtitle s1 s2 s3 s4 s5 s6 s7 S8 s9 "
                          "s10 s11 s12 st1 st2 st3 st4 st5 st6 st7 st8 dayno vDate studentno "
                          "program studentname bookno")}}},
        {"testword_im.sql", {{"word_book", Split("word Page korean recordno scode orderno")}}},
        {"parlo.sql",
         {{"tablework", Split("recordno topicno pageno Type Title guide wordno useform usedata "
                              "testtype Data quizno guide2")},
          {"topic", Split("topicno Title")},
          {"newword", Split("recordno word korean scode")},
          {"gram_tip2", Split("topicno recordno orderno tip2")},
          {"quiz_data_new3", Split("topicno recordno orderno orderno2 q1 q2 q3 q4 q5 q6 q7 a1 "
                                   "a2 correct qtype qnote qlevel")},
          {"gram_tip", Split("topicno recordno tips")},
          {"basic_data", Split("topicno recordno orderno word1 word2 word3 word4 note")},
          {"basic_data2", Split("orderno2 word")},
          {"tablework_final", Split("recordno topicno pageno Type Title guide wordno useform "
                                    "usedata testtype Data quizno guide2 recordno2")},
          {"tempword", Split("orderno orderno2 recordno vtitle word1 word2 word3 word4 word5 "
                             "word6 word7 word8")},
          {"blankno", Split("blankno orderno word showword")},
          {"blankno2", Split("blankno orderno word showword")},
          {"student", Split("Name topic lessonno")},
          {"guide", Split("recordno guide")},
          {"sample", Split("w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12")},
          {"basic_data3", Split("topicno recordno word1 word2 word3 word4 vtitle")},
          {"tablework_final_data", Split("recordno topicno pageno Type Title guide wordno "
                                         "useform usedata testtype Data quizno guide2 "
                                         "recordno2")}}},
        {"parlo_data.sql",
         {{"parlo1_quiz_data", Split("topicno recordno orderno orderno2 q1 q2 q3 q4 q5 q6 q7 a1 "
                                     "a2 correct qtype qnote qlevel autono")},
          {"parlo1_gram_tip", Split("topicno recordno tips autono")},
          {"parlo1_Basic_Data", Split("topicno recordno orderno word1 word2 word3 word4 note "
                                      "autono")},
          {"parlo1_BasicData_115", Split("autono word")}}},
    };
    return e;
}

TEST(Schema, EveryFileHoldsItsTablesWithTheirColumnsInOrder) {
    // The file's tables must be exactly the expected ones, and each must have exactly the expected
    // column names in order.
    for (const auto& [file, tables] : Expected()) {
        SCOPED_TRACE(qPrintable(file));
        SchemaFile s(file);
        ASSERT_TRUE(s.built);
        QStringList names;
        for (const auto& [table, columns] : tables) {
            names << table;
            EXPECT_EQ(s.Names(table), columns) << qPrintable(table);
        }
        // Both lists are sorted with the same case-sensitive order before comparing, so only the
        // set of names matters.
        names.sort(Qt::CaseSensitive);
        QStringList got = s.Tables();
        got.sort(Qt::CaseSensitive);
        EXPECT_EQ(got, names);
    }
}

TEST(Schema, TextComparesWithoutRegardToCaseAndNumbersAreWhole) {
    // Every column must be declared TEXT, INTEGER or DATE.
    for (const auto& [file, tables] : Expected()) {
        SchemaFile s(file);
        ASSERT_TRUE(s.built);
        for (const auto& [table, unused] : tables) {
            SCOPED_TRACE(qPrintable(file + QLatin1Char(' ') + table));
            std::vector<std::string> text;
            for (const ColumnInfo& c : s.Columns(table)) {
                EXPECT_TRUE(c.type == "TEXT" || c.type == "INTEGER" || c.type == "DATE")
                    << qPrintable(c.name) << " " << qPrintable(c.type);
                if (c.type == "TEXT") text.push_back(c.name.toStdString());
            }
            // Tables without a text column have nothing to check.
            if (text.empty()) continue;
            // One row is inserted with 'Ab' in every TEXT column. Counting rows where a column
            // equals 'aB' gives 1 only if that column compares without regard to case and no
            // earlier row matches.
            std::string cols, values;
            for (const std::string& c : text) {
                if (!cols.empty()) cols += ',', values += ',';
                cols += '"' + c + '"';
                values += "'Ab'";
            }
            s.Exec("INSERT INTO \"" + table.toStdString() + "\" (" + cols + ") VALUES (" + values +
                   ")");
            for (const std::string& c : text) {
                const auto n = s.Rows("SELECT count(*) FROM \"" + table.toStdString() +
                                      "\" WHERE \"" + c + "\"='aB'");
                EXPECT_EQ(n.at(0).at(0), "1") << c;
            }
        }
    }
}

// The refills copy by position, so a working table's columns must be the leading columns of
// its source, with the same types.
TEST(Schema, WorkingTablesAreTheLeadingColumnsOfTheirSources) {
    // Each schema file gets its own database; all the target tables are in the one built from
    // parlo.sql.
    SchemaFile lesson(QStringLiteral("parlo.sql"));
    SchemaFile content(QStringLiteral("parlo_data.sql"));
    struct Pair {
        SchemaFile* sourceFile;
        QString source;
        QString target;
        int n;
    };
    // n is how many leading columns must match by position in both name and type. For example,
    // quiz_data_new3's 17 columns are the first 17 of parlo1_quiz_data, whose 18th, autono, is
    // left out.
    const std::vector<Pair> pairs = {
        {&content, "parlo1_quiz_data", "quiz_data_new3", 17},
        {&content, "parlo1_gram_tip", "gram_tip", 3},
        {&content, "parlo1_Basic_Data", "basic_data", 8},
        {&lesson, "tablework", "tablework_final", 13}, // twelve by position, then guide2
        {&lesson, "tablework_final_data", "tablework_final", 14},
    };
    for (const Pair& p : pairs) {
        // Sources come from their own file, and targets always from the lesson database.
        const auto src = p.sourceFile->Columns(p.source);
        const auto dst = lesson.Columns(p.target);
        // Both tables must have at least n columns before indexing up to n.
        ASSERT_GE(src.size(), static_cast<std::size_t>(p.n)) << qPrintable(p.source);
        ASSERT_GE(dst.size(), static_cast<std::size_t>(p.n)) << qPrintable(p.target);
        for (int i = 0; i < p.n; ++i) {
            EXPECT_EQ(dst[i].name, src[i].name) << qPrintable(p.target) << " " << i;
            EXPECT_EQ(dst[i].type, src[i].type) << qPrintable(p.target) << " " << i;
        }
    }
}

} // namespace
