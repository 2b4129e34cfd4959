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
    plat::Recordset to = target.OpenRecordset(QStringLiteral("Select * from ") + table);
    plat::Recordset from = source.OpenRecordset(query);
    for (; !from.Eof(); from.MoveNext()) {
        to.AddNew();
        plat::CopyLeadingColumns(from, to, columns);
        to.Update();
    }
    refill.Commit();
}

void RefillWordBook(plat::Database& words, plat::Database& lesson, int record) {
    plat::Database::Refill refill(words);
    plat::EmptyTable(words, QStringLiteral("word_book"));
    plat::Recordset book = words.OpenRecordset(QStringLiteral("Select * from word_book"));
    plat::Recordset source =
        lesson.OpenRecordset(QStringLiteral("Select * from newword where recordno=%1").arg(record));
    for (; !source.Eof(); source.MoveNext()) {
        book.AddNew();
        book.SetField(QStringLiteral("word"), source.Field(QStringLiteral("word")));
        book.SetField(QStringLiteral("Page"), source.Field(QStringLiteral("recordno")));
        book.SetField(QStringLiteral("korean"), source.Field(QStringLiteral("korean")));
        book.SetField(QStringLiteral("recordno"), source.Field(QStringLiteral("recordno")));
        book.SetField(QStringLiteral("scode"), source.Field(QStringLiteral("scode")));
        book.SetField(QStringLiteral("orderno"), 0);
        book.Update();
    }
    refill.Commit();
}

void RefillBasicData2(plat::Database& lesson, plat::Database& content) {
    plat::Database::Refill refill(lesson);
    plat::EmptyTable(lesson, QStringLiteral("basic_data2"));
    plat::Recordset to = lesson.OpenRecordset(QStringLiteral("Select * from basic_data2"));
    plat::Recordset from =
        content.OpenRecordset(QStringLiteral("Select * from parlo1_BasicData_115 order by autono"));
    for (; !from.Eof(); from.MoveNext()) {
        to.AddNew();
        to.SetField(QStringLiteral("orderno2"), from.Field(QStringLiteral("autono")));
        to.SetField(QStringLiteral("word"), from.Field(QStringLiteral("word")));
        to.Update();
    }
    refill.Commit();
}

// The one loader; the program's lesson database and the worksheet's differ only in the file.
// The content and the word list are always the program's own.
void LoadRecordTablesInto(const QString& lessonDbPath) {
    const GrammarModule& m = Module();
    const int record = m.Rec.CurRecordNo;
    plat::Database content = plat::Database::Open(m.AppFolder + QStringLiteral("Parlo_Data.mdb"));
    plat::Database words = plat::Database::Open(m.AppFolder + QStringLiteral("testword_im.mdb"));
    plat::Database lesson = plat::Database::Open(lessonDbPath);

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
    lesson.Close();
}

} // namespace

void LoadRecordTables() {
    LoadRecordTablesInto(Module().AppFolder + QStringLiteral("parlo.mdb"));
}

void LoadRecordTablesAuthoring() {
    LoadRecordTablesInto(AuthoringLessonDbPath());
}
