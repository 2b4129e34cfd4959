/*
 * Sets up each quiz test as a learner's run with vocabulary enabled, and gives tests helpers that
 * write rows into the lesson, content and score databases and read results back. Study fills the
 * module's record context that a page reads when it loads, and Items or MasterItems seed the
 * question rows before the page is shown. S4, Column, Sounds, BoxTexts and Page read back the
 * saved score, a quiz-table column, the played sounds, the shown message boxes and the visible
 * quiz page once the page has acted. Sounds empties the harness's sound log on each call, so
 * successive calls see only new sounds; BoxTexts leaves the box log as it is.
 */
#include "quiz_fixture.h"

#include "platform/db.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QFileInfo>

namespace quiztest {

namespace {
// Turns a null pointer into the SQL keyword NULL and any other text into a quoted literal, so an
// Item's unset q4..q7 are stored as NULL while an empty string is stored as an empty quoted value.
QString Nullable(const char* text) {
    return text ? plat::Quote(QString::fromUtf8(text)) : QStringLiteral("NULL");
}
} // namespace

void QuizTest::SetUp() {
    // The base setup runs first so the learner run and the module exist before they are changed.
    ProgramTest::SetUp();
    MakeLearnerRun();
    Module().VocaEnabled = QStringLiteral("YES");
}

void QuizTest::TearDown() {
    ClearStandInForms();
    ProgramTest::TearDown();
}

void QuizTest::Study(int record, int topic, const QString& form, const QString& kind) {
    RecordContext& c = Module().Rec;
    c.CurRecordNo = std::int16_t(record);
    c.CurTopicNo = std::int16_t(topic);
    // Page, title and guide are fixed values; the page tests compare the topic and guide labels
    // against these exact strings.
    c.CurPageNo = 3;
    c.CurTitle = QStringLiteral("소유대명사 3");
    c.CurGuide = QStringLiteral("보기 중 알맞은 답을 고르세요.");
    c.CurKind = kind;
    c.CurUseForm = form;
    // With NO here, the page test expects picPre to stay hidden.
    c.CurHasWords = QStringLiteral("NO");
}

void QuizTest::Items(int record, int topic, const std::vector<Item>& items) {
    // Every row gets orderno 0 and an empty correct; the page tests then expect orderno to be
    // renumbered on load and correct to be written as answers are judged. The nine-argument
    // QString::arg fills %3..%11 in one pass, so a %-marker inside quoted text is not substituted
    // again.
    for (const Item& i : items)
        Lesson(QStringLiteral("INSERT INTO quiz_data_new3 (topicno, recordno, orderno, orderno2, "
                              "q1, q2, q3, q4, q5, q6, q7, a1, a2, correct) VALUES (%1, %2, 0, 0, "
                              "%3, %4, %5, %6, %7, %8, %9, %10, %11, '')")
                   .arg(topic)
                   .arg(record)
                   .arg(Nullable(i.q1), Nullable(i.q2), Nullable(i.q3), Nullable(i.q4),
                        Nullable(i.q5), Nullable(i.q6), Nullable(i.q7), Nullable(i.a1),
                        Nullable(i.a2)));
}

void QuizTest::MasterItems(int record, int topic, const std::vector<Item>& items) {
    // n numbers rows 1, 2, ... in vector order; because ++n increments before formatting, the
    // first item gets orderno 1.
    int n = 0;
    for (const Item& i : items)
        Content(QStringLiteral("INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, "
                               "orderno2, q1, q2, q3, q4, q5, q6, q7, a1, a2, correct) VALUES "
                               "(%1, %2, %3, 0, %4, %5, %6, %7, %8, %9, %10, %11, %12, '')")
                    .arg(topic)
                    .arg(record)
                    .arg(++n)
                    .arg(Nullable(i.q1), Nullable(i.q2), Nullable(i.q3), Nullable(i.q4),
                         Nullable(i.q5), Nullable(i.q6), Nullable(i.q7), Nullable(i.a1),
                         Nullable(i.a2)));
}

// Lesson and Content write to parlo.mdb and Parlo_Data.mdb in the program folder, while Scores
// writes to DbScore_s1.mdb in the suite's main folder.
void QuizTest::Lesson(const QString& sql) {
    inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), sql);
}
void QuizTest::Content(const QString& sql) {
    inst->Sql(inst->program() + QStringLiteral("/Parlo_Data.mdb"), sql);
}
void QuizTest::Scores(const QString& sql) {
    inst->Sql(inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"), sql);
}

QString QuizTest::S4(int record) {
    plat::Database db = plat::Database::Open(inst->suiteMain() + QStringLiteral("/DbScore_s1.mdb"));
    plat::Recordset rs =
        db.OpenRecordset(QStringLiteral("Select * from score where recordno=%1").arg(record));
    // A missing score row yields "(none)", so tests can tell an unsaved score apart from a saved
    // s4 of 0.
    return rs.Eof() ? QStringLiteral("(none)") : rs.Text(QStringLiteral("s4"));
}

std::map<QString, QString> QuizTest::Column(int record, const char* column) {
    plat::Database db = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
    plat::Recordset rs = db.OpenRecordset(
        QStringLiteral("Select * from quiz_data_new3 where recordno=%1").arg(record));
    std::map<QString, QString> out;
    // Results are keyed by q1, so rows that share a q1 keep only the last one read; values come
    // out as text, for example orderno 3 as "3".
    for (; !rs.Eof(); rs.MoveNext())
        out[rs.Text(QStringLiteral("q1"))] = rs.Field(QLatin1String(column)).toString();
    return out;
}

QStringList QuizTest::Sounds() {
    QStringList names;
    for (const harness::PlayedSound& s : harness::Seen().sounds)
        names << QFileInfo(s.path).fileName() + (s.wait ? QStringLiteral(" (wait)") : QString());
    harness::Seen().sounds.clear();
    return names;
}

QStringList QuizTest::BoxTexts() const {
    QStringList texts;
    for (const harness::ShownBox& b : harness::Seen().boxes)
        texts << b.text;
    return texts;
}

QuizPage* QuizTest::Page() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QuizPage*>(w); p && !p->IsUnloaded() && p->isVisible()) return p;
    return nullptr;
}

// Reads the palette's WindowText colour, which tests compare with red and black to see which label
// is lit.
QColor Ink(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace quiztest
