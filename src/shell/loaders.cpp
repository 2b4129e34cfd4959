#include "shell/loaders.h"

#include "platform/db.h"
#include "platform/services.h"
#include "shell/authoring.h"
#include "shell/module.h"

namespace {

// Empties a working table and fills it with the master rows of a query, copying the leading
// columns by position. One transaction: a failure leaves the table's old rows.
void RefillByPosition(plat::Database& target, const QString& table, plat::Database& source,
                      const QString& query, int columns) {
    plat::Database::Refill refill(target);
    plat::EmptyTable(target, table);
    plat::AppendRows(target, table, source, query, columns);
    refill.Commit();
}

void RefillWordBook(plat::Database& words, plat::Database& lesson, int record) {
    plat::Database::Refill refill(words);
    plat::EmptyTable(words, QStringLiteral("word_book"));
    plat::AppendRows(words, QStringLiteral("word_book"),
                     {QStringLiteral("word"), QStringLiteral("Page"), QStringLiteral("korean"),
                      QStringLiteral("recordno"), QStringLiteral("scode")},
                     lesson, QStringLiteral("Select * from newword where recordno=%1").arg(record),
                     {QStringLiteral("word"), QStringLiteral("recordno"), QStringLiteral("korean"),
                      QStringLiteral("recordno"), QStringLiteral("scode")});
    words.Execute(QStringLiteral("UPDATE word_book SET orderno=0"));
    refill.Commit();
}

void RefillBasicData2(plat::Database& lesson, plat::Database& content) {
    plat::Database::Refill refill(lesson);
    plat::EmptyTable(lesson, QStringLiteral("basic_data2"));
    plat::AppendRows(lesson, QStringLiteral("basic_data2"),
                     {QStringLiteral("orderno2"), QStringLiteral("word")}, content,
                     QStringLiteral("Select * from parlo1_BasicData_115 order by autono"),
                     {QStringLiteral("autono"), QStringLiteral("word")});
    refill.Commit();
}

void LoadRecordTablesFrom(const QString& lessonDbPath) {
    plat::Database lesson = plat::Database::Open(lessonDbPath);
    LoadRecordTables(lesson);
    lesson.Close();
}

} // namespace

// The one loader; the program's lesson database and the worksheet's differ only in the file.
// The content and the word list are always the program's own.
void LoadRecordTables(plat::Database& lesson) {
    const GrammarModule& m = Module();
    const int record = m.Rec.CurRecordNo;
    plat::Database content = plat::Database::Open(m.AppFolder + QStringLiteral("Parlo_Data.mdb"));
    plat::Database words = plat::Database::Open(m.AppFolder + QStringLiteral("testword_im.mdb"));

    RefillWordBook(words, lesson, record);
    words.Close();

    const plat::HourglassPointer hourglass;
    const QString ofRecord = QStringLiteral(" where recordno=%1 order by autono").arg(record);
    RefillByPosition(lesson, QStringLiteral("quiz_data_new3"), content,
                     QStringLiteral("Select * from parlo1_quiz_data") + ofRecord, 17);
    RefillByPosition(lesson, QStringLiteral("gram_tip"), content,
                     QStringLiteral("Select * from parlo1_gram_tip") + ofRecord, 3);
    // Record 15 is the first half of a two-part lesson whose second half reads record 16's
    // drill words from the same load.
    RefillByPosition(lesson, QStringLiteral("basic_data"), content,
                     record == 15 ? QStringLiteral("Select * from parlo1_Basic_Data where "
                                                   "recordno>=15 and recordno<=16 order by autono")
                                  : QStringLiteral("Select * from parlo1_Basic_Data") + ofRecord,
                     8);
    if (record == 115) RefillBasicData2(lesson, content);
    content.Close();
}

void LoadRecordTables() {
    LoadRecordTablesFrom(Module().AppFolder + QStringLiteral("parlo.mdb"));
}

void LoadRecordTablesAuthoring() {
    LoadRecordTablesFrom(AuthoringLessonDbPath());
}
