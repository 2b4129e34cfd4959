#pragma once
// A learner's run with a quiz record in its working tables, and what the tests read back.

#include "harness/harness.h"
#include "quizzes/quiz_page.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace quiztest {

// One row of quiz_data_new3; q4 .. q7 may be NULL.
struct Item {
    const char* q1 = "";
    const char* q2 = "";
    const char* q3 = "";
    const char* q4 = nullptr;
    const char* q5 = nullptr;
    const char* q6 = nullptr;
    const char* q7 = nullptr;
    const char* a1 = "";
    const char* a2 = "";
};

class QuizTest : public harness::ProgramTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The record being studied, as routing leaves it.
    void Study(int record, int topic, const QString& form, const QString& kind = "Quiz");
    // The record's rows in quiz_data_new3, with orderno 0.
    void Items(int record, int topic, const std::vector<Item>& items);
    // The record's questions in the content database, orderno 1, 2, ...
    void MasterItems(int record, int topic, const std::vector<Item>& items);
    // A course-plan row of the given kind and page form, its pageno the record's number.
    void Plan(int record, int topic, const char* type, const char* form, int quizno) {
        Lesson(QStringLiteral("INSERT INTO tablework (recordno, topicno, pageno, Type, Title, "
                              "guide, wordno, useform, Data, quizno) VALUES (%1, %2, %1, '%3', "
                              "'Title %1', 'Guide %1', 0, '%4', 'Q', %5)")
                   .arg(record)
                   .arg(topic)
                   .arg(QLatin1String(type), QLatin1String(form))
                   .arg(quizno));
    }
    void Lesson(const QString& sql);
    void Content(const QString& sql);
    void Scores(const QString& sql);

    // The learner's s4 of a record, "(none)" without a row.
    QString S4(int record);
    // A column of the record's quiz rows by q1.
    std::map<QString, QString> Column(int record, const char* column);
    // The names of the sounds played since the last call, in order.
    QStringList Sounds();
    QStringList BoxTexts() const;

    // The quiz page on screen, or nullptr.
    static QuizPage* Page();
};

// The colour a label's text is painted in.
QColor Ink(const QWidget* w);

} // namespace quiztest
