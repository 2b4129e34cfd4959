#pragma once
// The matching quiz: every question of the record at once, an empty answer slot beside each,
// and a column of options, the answers of all the rows in an order of their own. Each option
// click fills the next slot from the top down; a click on a slot marks it; Re-Set empties the
// slots; Answer checks every slot against its own row.
//
// frmQuiz11 and frmQuiz12 are this one page with different MatchingSettings: the places of
// the three columns and of Re-Set, the note line, the teacher line (quiz.teacherLine: one
// row's answers under the grid), whether wrong rows are marked in `correct`, the pass sound,
// and whether option clicks wait for Begin after a failed check.

#include "quizzes/grid_rules.h"
#include "quizzes/quiz_page.h"

#include <QPoint>

#include <vector>

struct MatchingSettings {
    struct Column {
        int left = 0, width = 0; // twips
    };
    QString formName;
    QuizSettings quiz;
    Column question, slot, option;
    // The question column's look; the slots and options are always Tahoma 14.25, centred.
    QString questionFont = QStringLiteral("Tahoma");
    double questionPoints = 14.25;
    bool questionCentred = true;
    QPoint resetAt;        // Re-Set, twips
    QString noteLine;      // the line above the grid; none when empty
    int counterTop = 1920; // twips, the top of "Current No"
    // After a failed check option clicks do nothing until Begin.
    bool optionsWaitForBegin = false;

    static MatchingSettings Quiz11();
    static MatchingSettings Quiz12();
};

class MatchingQuiz : public QuizPage {
    Q_OBJECT
  public:
    explicit MatchingQuiz(MatchingSettings settings);

    const MatchingSettings& Matching() const { return matching_; }
    const AnswerSlots& Slots() const { return answers_; }

    // A click on option i, on slot i, on Re-Set.
    void FillAnswerSlot(int option);
    void MarkAnswerSlot(int slot);
    void ResetAnswerSlots();

    plat::Label* Label2;                // "Question Word"
    plat::Label* Label3;                // "Select Word"
    plat::Label* Label4;                // "Answered Word"
    std::vector<plat::Label*> lblWord;  // the questions, in the drawn order
    std::vector<plat::Label*> lblWord2; // the answer slots
    std::vector<plat::Label*> lblWord3; // the options, in their own drawn order
    plat::CommandButton* cmdReset;
    plat::Label* lblNote = nullptr; // the note line, where the page has one
    plat::Label* Label5;            // "Voca Quiz"

  private:
    void DrawOptionOrder();
    void ShowQuestion(int row, bool restart);
    void ShowOptions();
    bool CheckSlot(int row);
    void SetTeacherLine(const plat::Recordset& row);

    MatchingSettings matching_;
    AnswerSlots answers_;
};
