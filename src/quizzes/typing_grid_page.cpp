/*
 * Builds a typing-grid page by filling the quiz frame's hooks with its own steps: rows are filled
 * and judged through the items recordset, and each wrong box is kept twice, in wrong_ and in the
 * blankno (or blankno2) table. A check records whether it came from the Answer button or from
 * Enter, empties both lists and hands over to the frame's CheckQuizPage; JudgeRow stores the typed
 * answers and paints each wrong box red with its expected answer. Begin reopens just the boxes
 * whose stored answer was wrong. Enter packs the walk state into a GridWalk and lets GridEnterFrom
 * pick the next box or a check.
 */
#include "quizzes/typing_grid_page.h"

#include "platform/services.h"
#include "quizzes/quiz_look.h"
#include "quizzes/typed_look.h"
#include "shell/module.h"
#include "shell/sound.h"

void WrongTypedAnswersNotice(bool byEnter) {
    plat::MsgBox(WrongTypedAnswersText(byEnter), plat::MsgIcon::Information);
}

// Answers are compared trimmed and case-folded; the frame marks no rows, and JudgeTypedRow paints
// the wrong boxes itself.
QuizSettings TypingGridPage::GridSettings(GridCounter counter) {
    QuizSettings q;
    q.shape = QuizShape::Grid;
    q.compareMode = CompareMode::TrimCaseFold;
    q.marksWrongRows = false;
    q.teacherLine = false;
    q.finalNotice = FinalNotice::Completed;
    q.finalNoticeIcon = plat::MsgIcon::None;
    q.gridCounter = counter;
    return q;
}

TypingGridPage::TypingGridPage(const QString& name, QuizSettings quiz, TypingGridSettings grid)
    : QuizPage(name, std::move(quiz)), grid_(grid) {
    lblTopic->move(plat::Px(840), plat::Px(120));

    // The frame's own start step is kept and run first; each start then sets the walk back to
    // every box and forgets the last check's wrong boxes.
    const auto frameStart = StartState;
    StartState = [this, frameStart] {
        frameStart();
        sequentialEntry = QStringLiteral("YES");
        wrong_ = {};
    };
    // No list of an earlier page may steer this page's Enter walk.
    Loaded = [this] { EmptyLists(); };
    FillRow = [this](int row, bool) { FillTypedRow(row); };
    JudgeRow = [this](int row) { return JudgeTypedRow(row); };
    // checkFrom_ was set by the CheckTypedAnswers that started this check, so a check from Enter
    // gets the other wording.
    RetryNotice = [this] { WrongTypedAnswersNotice(checkFrom_ == CheckFrom::Enter); };
    // Under AfterFailAndBegin a failed check at once turns Enter into a walk over the wrong boxes
    // just listed.
    CheckFailed = [this] {
        if (grid_.walkWrongOnly == WalkWrongOnly::AfterFailAndBegin)
            sequentialEntry = QStringLiteral("NO");
    };
    // A pass reached by Enter in the last box plays a sound and sends the learner on with its own
    // message; a pass from the Answer button shows the usual finished text.
    PassNotice = [this] {
        if (checkFrom_ == CheckFrom::Enter) {
            PlaySoundFile(QStringLiteral("contestbegin.wav"), SoundAppAsync);
            plat::MsgBox(GoodJobNextText(), plat::MsgIcon::Information);
        } else {
            plat::MsgBox(QuizFinishedText(), plat::MsgIcon::Information);
        }
    };
    // Begin is hidden after a pass unless beginAfterPass is set; under AfterPass, Enter from here
    // on walks only the listed boxes.
    Passed = [this] {
        if (!grid_.beginAfterPass && picBegin) picBegin->hide();
        if (grid_.walkWrongOnly == WalkWrongOnly::AfterPass) sequentialEntry = QStringLiteral("NO");
    };
    OnQuiz = [this] { CheckTypedAnswers(CheckFrom::Button); };
    OnBegin = [this] { RetryWrongAnswers(); };
    CloseRecordsets = [this] {
        blanknoRs_.Close();
        blankno2Rs_.Close();
        items.Close();
    };
}

void TypingGridPage::AddRows(const QString& answerHeading) {
    Label2 = quizlook::Heading(this, 960, 2640, 2415, QStringLiteral("Question Word"));
    Label4 = quizlook::Heading(this, 4200, 2640, 2415, answerHeading);
    if (grid_.twoColumns)
        Label1 = quizlook::Heading(this, 7320, 2640, 2415, QStringLiteral("Answered Word (2)"));
    // Rows stand 480 units apart from 3000: row 2 has its top at 3000 + 480 × 2 = 3960, with its
    // question label at x 960 and its answer boxes at 4200 and 7320.
    for (int p = 0; p < Quiz().gridRows; ++p) {
        const int top = 3000 + 480 * p;
        lblWord.push_back(quizlook::Question(this, plat::Tw(960, top, 2415, 405)));
        lblWord.back()->hide();
        for (int column = 0; column < (grid_.twoColumns ? 2 : 1); ++column) {
            plat::TextBox* box =
                typedlook::AnswerBox(this, plat::Tw(column == 0 ? 4200 : 7320, top, 2415, 405));
            box->hide();
            // Each box captures its own column and row, so Enter tells MoveToNextQuizBox where the
            // walk starts; every other key passes through untouched.
            box->KeyDown = [this, column, p](int& keyCode, int) {
                if (keyCode == plat::key::Return) MoveToNextQuizBox({column, p});
            };
            (column == 0 ? txtWord : txtWord2).push_back(box);
        }
    }

    // Quiz and Begin share one spot; RetryWrongAnswers hides picBegin and shows picQuiz there.
    AddButton(PageButton::Quiz, 13080, 5160);
    lblQuiz = quizlook::ButtonCaption(this, 13080, 6240, QStringLiteral("Answer"));
    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    Label3 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);
}

// The row must be below the count AddRows made; any column but 0 picks txtWord2, which holds boxes
// only with two columns.
plat::TextBox* TypingGridPage::Box(GridBox b) const {
    return (b.column == 0 ? txtWord : txtWord2)[std::size_t(b.row)];
}

// With one column the typed answer goes to a2, which that column is not judged against (it is
// judged against a1); with two columns a2 is column 1's expected answer, so the typed answers go
// to q2 and q3.
QString TypingGridPage::TypedColumn(int column) const {
    if (!grid_.twoColumns) return QStringLiteral("a2");
    return column == 0 ? QStringLiteral("q2") : QStringLiteral("q3");
}

void TypingGridPage::OpenLists() {
    blanknoRs_ = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno"));
    if (grid_.twoColumns)
        blankno2Rs_ = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno2"));
}

// The tables are emptied first and the recordsets reopened on them afterwards, so new wrong boxes
// are added to empty lists.
void TypingGridPage::EmptyLists() {
    plat::EmptyTable(lessonDb, QStringLiteral("blankno"));
    if (grid_.twoColumns) plat::EmptyTable(lessonDb, QStringLiteral("blankno2"));
    OpenLists();
}

// The question comes from q1; with teacherFillsBoxes in teacher mode only the first column starts
// with a1, every other box empty. Colour and lock are reset because an earlier check may have left
// the box red and locked.
void TypingGridPage::FillTypedRow(int row) {
    const QString q1 = items.Text(QStringLiteral("q1"));
    lblWord[std::size_t(row)]->SetCaption(grid_.questionLowerCased ? q1.toLower() : q1);
    lblWord[std::size_t(row)]->show();
    const QString first =
        grid_.teacherFillsBoxes && TeacherMode() ? items.Text(QStringLiteral("a1")) : QString();
    for (int column = 0; column < (grid_.twoColumns ? 2 : 1); ++column) {
        plat::TextBox* box = Box({column, row});
        box->SetText(column == 0 ? first : QString());
        box->SetForeColor(Qt::black);
        box->SetLocked(false);
        box->show();
    }
    // The single column's answers go into a2: nothing of an earlier visit may count.
    if (!grid_.twoColumns) {
        items.Edit();
        items.SetField(QStringLiteral("a2"), QString());
        items.Update();
    }
}

// Locking keeps the shown expected answer from being typed over until RetryWrongAnswers unlocks
// the box.
void TypingGridPage::SetWrong(plat::TextBox* box, const QString& expected) {
    box->SetText(expected);
    box->SetForeColor(QColor(255, 0, 0));
    box->SetLocked(true);
}

// All typed answers of the row are written in one Edit/Update before any is judged, so
// RetryWrongAnswers can later judge again from the record. Each wrong box is appended to its
// column's list with orderno set to its place there: wrong boxes in rows 3 and 7 of column 0 give
// blankno records (3, 0) and (7, 1) and wrong_[0] = {3, 7}.
bool TypingGridPage::JudgeTypedRow(int row) {
    const int columns = grid_.twoColumns ? 2 : 1;
    std::array<QString, 2> typed;
    items.Edit();
    for (int column = 0; column < columns; ++column) {
        typed[std::size_t(column)] = Box({column, row})->Text().trimmed();
        items.SetField(TypedColumn(column), typed[std::size_t(column)]);
    }
    items.Update();

    bool right = true;
    for (int column = 0; column < columns; ++column) {
        const plat::Value stored = items.Field(ExpectedColumn(column));
        const std::optional<QString> expected =
            stored.isNull() ? std::nullopt : std::optional<QString>(stored.toString());
        // GridBoxWrong is false when the expected value is null, so *expected below always holds a
        // value.
        if (!GridBoxWrong(typed[std::size_t(column)], expected)) continue;
        right = false;
        SetWrong(Box({column, row}), *expected);
        std::vector<int>& listed = wrong_[std::size_t(column)];
        plat::Recordset& list = column == 0 ? blanknoRs_ : blankno2Rs_;
        list.AddNew();
        list.SetField(QStringLiteral("blankno"), row);
        list.SetField(QStringLiteral("orderno"), int(listed.size()));
        list.Update();
        listed.push_back(row);
    }
    return right;
}

// Nothing happens while items is closed. Both lists are emptied before judging, so they hold only
// this check's wrong boxes.
void TypingGridPage::CheckTypedAnswers(CheckFrom from) {
    if (!items.isOpen()) return;
    checkFrom_ = from;
    wrong_ = {};
    EmptyLists();
    CheckQuizPage();
}

void TypingGridPage::RetryWrongAnswers() {
    if (!items.isOpen()) return;
    const int columns = grid_.twoColumns ? 2 : 1;
    // The answers the last check stored decide, not what the boxes hold now.
    items.MoveFirst();
    // Records and grid rows are walked in step from the first record, stopping after GridCount
    // rows or at the end of items.
    for (int row = 0; row < GridCount() && !items.Eof(); ++row, items.MoveNext())
        for (int column = 0; column < columns; ++column) {
            const plat::Value stored = items.Field(ExpectedColumn(column));
            const std::optional<QString> expected =
                stored.isNull() ? std::nullopt : std::optional<QString>(stored.toString());
            // A box is reopened only when its stored typed answer is wrong; boxes judged right
            // keep their text as it is.
            if (!GridBoxWrong(items.Text(TypedColumn(column)), expected)) continue;
            plat::TextBox* box = Box({column, row});
            box->SetText(QString());
            box->SetForeColor(Qt::black);
            box->SetLocked(false);
        }
    items.MoveFirst();

    // Focus goes to the row of the first record blankno returns; the column-1 list plays no part
    // here, and a row outside txtWord is ignored.
    blanknoRs_ = lessonDb.OpenRecordset(QStringLiteral("Select * from blankno"));
    if (!blanknoRs_.Eof()) {
        const int row = blanknoRs_.Int16(QStringLiteral("blankno"));
        if (row >= 0 && row < int(txtWord.size())) txtWord[std::size_t(row)]->SetFocus();
    }
    if (picBegin) picBegin->hide();
    if (picQuiz) picQuiz->show();
    if (lblQuiz) lblQuiz->show();
    if (grid_.walkWrongOnly == WalkWrongOnly::AfterFailAndBegin)
        sequentialEntry = QStringLiteral("NO");
}

void TypingGridPage::MoveToNextQuizBox(GridBox from) {
    if (!items.isOpen()) return;
    GridWalk walk;
    walk.columns = grid_.twoColumns ? 2 : 1;
    walk.rows = GridCount();
    // Any value other than exactly "YES" walks only the listed boxes.
    walk.sequential = sequentialEntry == QLatin1String("YES");
    walk.lastBoxChecks = grid_.lastBoxChecks;
    // Enter can check only while the Answer picture exists and is on screen.
    walk.checkShown = picQuiz && !picQuiz->isHidden();
    walk.wrong = wrong_;
    const GridEnter step = GridEnterFrom(walk, from);
    if (step.what == GridEnter::Focus)
        Box(step.box)->SetFocus();
    else if (step.what == GridEnter::Check)
        CheckTypedAnswers(CheckFrom::Enter);
}
