#pragma once
// The typing grids: every row of a record on one page, a question word beside one or two
// answer boxes, judged together by Answer (trimmed, letter case ignored). The typed answers
// are stored in the rows and the wrong boxes listed in blankno (and blankno2); a failed check
// shows the expected answers in red, and Begin clears only those boxes for another try. Enter
// walks the boxes: every box in row order, or only the listed wrong ones once the page has
// switched to that mode.
//
// One layer serves both grids: a form fixes its TypingGridSettings and lays out its rows with
// AddRows; the frame's grid shape loads, counts and scores the page.

#include "quizzes/quiz_page.h"
#include "quizzes/typed_rules.h"

#include <array>
#include <vector>

// When Enter stops walking every box and walks only the listed wrong ones.
enum class WalkWrongOnly {
    AfterPass,         // once a check passes outside a final test
    AfterFailAndBegin, // once a check fails, and at Begin
};

struct TypingGridSettings {
    // A second answer column, txtWord2, judged against a2 and stored in q3; the first column
    // is then stored in q2. With one column the typed answer is stored in a2.
    bool twoColumns = false;
    bool questionLowerCased = false;
    // A teacher finds every box filled in with a1.
    bool teacherFillsBoxes = false;
    // Enter in the last box checks the page (while Answer is on screen).
    bool lastBoxChecks = false;
    WalkWrongOnly walkWrongOnly = WalkWrongOnly::AfterPass;
    // Begin stays on screen after a pass (Answer again saves 100 again).
    bool beginAfterPass = true;
};

class TypingGridPage : public QuizPage {
    Q_OBJECT
  public:
    // The frame's settings of a typing grid, with the counter of the page's own kind.
    static QuizSettings GridSettings(GridCounter counter);

    TypingGridPage(const QString& name, QuizSettings quiz, TypingGridSettings grid);

    enum class CheckFrom { Button, Enter };
    void CheckTypedAnswers(CheckFrom from);
    // Begin: empties the boxes the last check found wrong and asks for them again.
    void RetryWrongAnswers();
    // Enter in a box.
    void MoveToNextQuizBox(GridBox from);

    const TypingGridSettings& Grid() const { return grid_; }

    // "YES": Enter walks every box; "NO": only the listed wrong ones.
    QString sequentialEntry;

    std::vector<plat::Label*> lblWord;
    std::vector<plat::TextBox*> txtWord;
    std::vector<plat::TextBox*> txtWord2; // with two columns
    plat::Label* Label2 = nullptr;
    plat::Label* Label4 = nullptr;
    plat::Label* Label1 = nullptr; // the second column's heading
    plat::Label* Label3 = nullptr; // "Voca Quiz"

  protected:
    // The 15 rows of controls and their headings; `answerHeading` heads the first column.
    void AddRows(const QString& answerHeading);

  private:
    plat::TextBox* Box(GridBox b) const;
    QString TypedColumn(int column) const;
    QString ExpectedColumn(int column) const {
        return column == 0 ? QStringLiteral("a1") : QStringLiteral("a2");
    }
    void FillTypedRow(int row);
    bool JudgeTypedRow(int row);
    void SetWrong(plat::TextBox* box, const QString& expected);
    void OpenLists();
    void EmptyLists();

    TypingGridSettings grid_;
    CheckFrom checkFrom_ = CheckFrom::Button;
    // The wrong boxes of the last check per column, in row order (as blankno and blankno2
    // list them).
    std::array<std::vector<int>, 2> wrong_;
    plat::Recordset blanknoRs_;
    plat::Recordset blankno2Rs_;
};

// The typing grids' boxes.
void WrongTypedAnswersNotice(bool byEnter);
