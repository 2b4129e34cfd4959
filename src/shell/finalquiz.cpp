#include "shell/finalquiz.h"

#include "platform/db.h"
#include "platform/program.h"
#include "platform/services.h"
#include "shell/authoring.h"
#include "shell/module.h"
#include "shell/shuffle.h"

#include <QStringList>

#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace {

// FinalPageScores has a slot for each page and no more.
constexpr int kMaxFinalPages = 20;
constexpr int kQuestionsPerPage = 5;

// Two Final records test a fixed range of records; every other one the quiz records of its
// topic.
QString PageQuery(int finalRecord, int topic) {
    const QString head = QStringLiteral("Select * from tablework where ");
    const QString order = QStringLiteral(" order by recordno");
    if (finalRecord == 14) return head + QStringLiteral("recordno>=2 and recordno<=13") + order;
    if (finalRecord == 20) return head + QStringLiteral("recordno>=16 and recordno<=19") + order;
    return head + QStringLiteral("topicno=%1 and Type=").arg(topic) +
           plat::Quote(QStringLiteral("Quiz")) + order;
}

// A page asks five questions drawn from its record's, or its record's single question. Any
// other count gives the page nothing to ask.
bool HasQuestions(std::int16_t quizno) {
    return quizno == 1 || quizno >= kQuestionsPerPage;
}

// Five different question numbers from 1 to quizno, added to the emptied tempword in the
// order drawn.
void DrawQuestionNumbers(plat::Database& lesson, int quizno) {
    plat::Recordset drawn = lesson.OpenRecordset(QStringLiteral("Select * from tempword"));
    for (int k : DrawDistinct(kQuestionsPerPage, quizno)) {
        drawn.AddNew();
        drawn.SetField(QStringLiteral("orderno"), k);
        drawn.Update();
    }
}

void AddQuestion(plat::Recordset& questions, const plat::Recordset& page,
                 const plat::Value& orderno) {
    questions.AddNew();
    questions.SetField(QStringLiteral("topicno"), page.Field(QStringLiteral("topicno")));
    questions.SetField(QStringLiteral("recordno"), page.Field(QStringLiteral("recordno")));
    questions.SetField(QStringLiteral("orderno"), orderno);
    questions.Update();
}

void BuildFinalQuizFrom(const QString& lessonDbPath) {
    plat::Database lesson = plat::Database::Open(lessonDbPath);
    BuildFinalQuiz(lesson);
    lesson.Close();
}

} // namespace

// The one builder; the program's lesson database and the worksheet's differ only in the file.
// The content is always the program's own.
void BuildFinalQuiz(plat::Database& lesson) {
    GrammarModule& m = Module();
    m.FinalQuestionCount = 0;
    const int finalRecord = m.Rec.CurRecordNo;

    plat::Recordset source = lesson.OpenRecordset(PageQuery(finalRecord, m.Rec.CurTopicNo));
    int pageCount = 0;
    for (; !source.Eof(); source.MoveNext())
        if (HasQuestions(source.Int16(QStringLiteral("quizno")))) ++pageCount;
    if (pageCount == 0)
        plat::Fatal(QStringLiteral("The final test of record %1 has no page with questions.")
                        .arg(finalRecord),
                    lesson.name());
    if (pageCount > kMaxFinalPages)
        plat::Fatal(QStringLiteral("The final test of record %1 has %2 pages; a final test has at "
                                   "most %3.")
                        .arg(finalRecord)
                        .arg(pageCount)
                        .arg(kMaxFinalPages),
                    lesson.name());

    // The whole test in one transaction: a failure leaves the previous test as it was.
    plat::Database::Refill refill(lesson);
    plat::EmptyTable(lesson, QStringLiteral("tablework_final"));
    plat::Recordset pages = lesson.OpenRecordset(QStringLiteral("Select * from tablework_final"));
    for (source.MoveFirst(); !source.Eof(); source.MoveNext()) {
        if (!HasQuestions(source.Int16(QStringLiteral("quizno")))) continue;
        pages.AddNew();
        plat::CopyLeadingColumns(source, pages, 12);
        pages.SetField(QStringLiteral("guide2"), source.Field(QStringLiteral("guide2")));
        pages.Update();
    }
    source.Close();
    pages.Close();

    plat::EmptyTable(lesson, QStringLiteral("quiz_data_new3"));
    plat::Recordset questions =
        lesson.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
    pages = lesson.OpenRecordset(QStringLiteral("Select * from tablework_final order by recordno"));
    for (; !pages.Eof(); pages.MoveNext()) {
        plat::EmptyTable(lesson, QStringLiteral("tempword"));
        const std::int16_t quizno = pages.Int16(QStringLiteral("quizno"));
        if (quizno >= kQuestionsPerPage) {
            DrawQuestionNumbers(lesson, quizno);
            plat::Recordset drawn = lesson.OpenRecordset(QStringLiteral("Select * from tempword"));
            for (; !drawn.Eof(); drawn.MoveNext())
                AddQuestion(questions, pages, drawn.Field(QStringLiteral("orderno")));
        } else {
            AddQuestion(questions, pages, 1);
        }
    }

    {
        const plat::HourglassPointer hourglass;
        plat::Database content =
            plat::Database::Open(m.AppFolder + QStringLiteral("Parlo_Data.mdb"));
        // The tested records' rows read once, each drawn question then taking the first row of
        // its record and number in stored order, as a lookup of each would find it. Numbers of
        // another type never equal a whole number in the lookup, so they are left out.
        std::set<std::int16_t> records;
        for (questions.MoveFirst(); !questions.Eof(); questions.MoveNext())
            records.insert(questions.Int16(QStringLiteral("recordno")));
        QStringList numbers;
        for (std::int16_t r : records)
            numbers << QString::number(r);
        plat::Recordset master = content.OpenRecordset(
            QStringLiteral("Select * from parlo1_quiz_data where recordno in (") +
            numbers.join(QLatin1Char(',')) + QLatin1Char(')'));
        std::map<std::pair<std::int64_t, std::int64_t>, int> firstRow;
        for (int row = 0; !master.Eof(); master.MoveNext(), ++row) {
            const plat::Value r = master.Field(QStringLiteral("recordno"));
            const plat::Value o = master.Field(QStringLiteral("orderno"));
            if (r.isInteger() && o.isInteger())
                firstRow.emplace(std::pair{std::get<std::int64_t>(r.raw()),
                                           std::get<std::int64_t>(o.raw())},
                                 row);
        }
        for (questions.MoveFirst(); !questions.Eof(); questions.MoveNext()) {
            const auto found = firstRow.find({questions.Int16(QStringLiteral("recordno")),
                                              questions.Int16(QStringLiteral("orderno"))});
            if (found != firstRow.end()) {
                master.MoveFirst();
                master.Move(found->second);
                questions.Edit();
                plat::CopyLeadingColumns(master, questions, 17);
                questions.Update();
            }
            ++m.FinalQuestionCount;
        }
        master.Close();
        content.Close();
    }
    refill.Commit();
    questions.Close();
    pages.Close();
    m.FinalQuestionNo = 1;
}

void BuildFinalQuiz() {
    BuildFinalQuizFrom(Module().AppFolder + QStringLiteral("parlo.mdb"));
}

void BuildFinalQuizAuthoring() {
    BuildFinalQuizFrom(AuthoringLessonDbPath());
}
