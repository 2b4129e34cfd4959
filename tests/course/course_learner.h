#pragma once
// The scripted learner of the course walk: starts records from the table of contents, works
// the vocabulary steps of records with words, watches the video introductions, answers each
// page form from the demo data as an answer key gives it, and reads back the learner's score
// rows.

#include "course_words.h"
#include "platform/forms.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class PageForm;
class QuizPage;
class LessonDrillPage;
class frmTable;

namespace walk {

// One tablework row of the course plan.
struct PlanRow {
    std::int16_t record, topic, page, words;
    QString kind, form;
};

// A file in the demo's program folder, as a host path.
QString ProgramFile(const char* name);

// Lets the program run until `done` holds (false after `ms`).
bool PumpUntil(const std::function<bool()>& done, int ms = 3000);

// The learner's score row of a record, column by column ("(none)" in s4 without a row).
struct ScoreRow {
    bool found = false;
    QString s1, s2, s3, s4, lessontype;
    int datapage = 0;
};

class Learner {
public:
    explicit Learner(std::vector<PlanRow> plan);
    ~Learner();

    // Main up to the table of contents.
    bool StartProgram();
    // One record from the table of contents to its score row and its Next.
    void Walk(const PlanRow& row);
    // Leaves the program the way its exit button does.
    void Finish();

    int walked = 0;
    QStringList passedOver;
    // The built page forms that never got their wrong-first retry.
    QStringList formsWithoutRetry() const;

private:
    void WalkFinal(const PlanRow& row);
    bool StartFromTable(const PlanRow& row);
    void AnswerQuizPage(QuizPage* page, bool wrongFirst);
    void AnswerDrillPage(LessonDrillPage* page, bool wrongFirst);
    // Answers the item on screen, rightly or not; false when it cannot.
    bool AnswerItem(QuizPage* page, bool right);
    // Fills every row of the grid on screen (the first wrongly unless `right`) and checks it.
    bool FillGrid(QuizPage* page, bool right);
    const QPair<QString, QString>* KeyOf(const QString& question) const;
    void FollowNext(const PlanRow& row, PageForm* page);
    void BackToTable();
    ScoreRow Score(int record) const;
    void CheckScoreRow(const PlanRow& row, const QString& s4);
    const PlanRow* NextInPlan(int record) const;

    static frmTable* Table();
    static PageForm* Page();

    std::vector<PlanRow> plan_;
    // The vocabulary steps, and what they saved for the record being walked.
    WordSteps words_;
    std::optional<WordColumns> wordColumns_;
    QSet<QString> retried_;
    QSet<QString> answered_;
    // The answer key of the record on screen: a1 and a2 by question.
    QMap<QString, QPair<QString, QString>> key_;
    int keyRecord_ = -1;
    void ReadKey(int record);

    // The video introductions: the player closed when it opens, then the back button.
    QTimer watcher_;
    QPointer<plat::Form> intro_;
    bool playerClosed_ = false;
    int introTicks_ = 0;
    int playersClosed_ = 0;
};

} // namespace walk
