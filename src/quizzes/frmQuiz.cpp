/*
 * Builds the two-choice grid page on top of QuizPage. The constructor creates four label columns
 * for each of kGridLines rows and hides them, then installs FillRow and JudgeRow, which the base
 * page calls for each row. PickRowChoice marks one choice red and copies it into the row's answer
 * label. CheckRow compares that answer label with the record's a1 and, on a miss, puts a1 there in
 * red.
 */
#include "quizzes/frmQuiz.h"

#include "quizzes/grid_look.h"
#include "quizzes/grid_rules.h"
#include "quizzes/quiz_look.h"

using gridlook::RowPlace;

namespace {
const QColor kRed(255, 0, 0);
} // namespace

QuizSettings frmQuiz::Settings() {
    // Comparison is exact, so the copied caption must match a1 in letter case and spacing.
    QuizSettings q;
    q.shape = QuizShape::Grid;
    q.compareMode = CompareMode::Exact;
    q.marksWrongRows = false;
    q.teacherLine = false;
    q.finalNotice = FinalNotice::Completed;
    q.finalNoticeIcon = plat::MsgIcon::Information;
    q.playsPassSound = true;
    return q;
}

frmQuiz::frmQuiz() : QuizPage(QStringLiteral("frmQuiz"), Settings()) {
    lblTopic->move(plat::Px(840), plat::Px(120));
    plat::Place(lblSubTopic, plat::Tw(960, 1920, 11295, 375));

    Label2 = quizlook::Heading(this, 960, 2640, 2415, QStringLiteral("Question Word"));
    Label3 = quizlook::Heading(this, 3840, 2640, 5295, QStringLiteral("Select Word"));
    Label4 = quizlook::Heading(this, 9600, 2640, 2415, QStringLiteral("Answered Word"));
    // Index i is the same row in all four vectors, and ShowRow, PickRowChoice and CheckRow rely on
    // that.
    for (int i = 0; i < kGridLines; ++i) {
        lblWord.push_back(quizlook::Question(this, RowPlace(960, 2415, i)));
        lblWord2.push_back(quizlook::Choice(this, RowPlace(3840, 2415, i)));
        lblWord3.push_back(quizlook::Choice(this, RowPlace(6720, 2415, i)));
        lblWord4.push_back(quizlook::Answered(this, RowPlace(9600, 2415, i)));
        // Each lambda captures its own i, so a click always acts on the row it was built for.
        lblWord2.back()->Click = [this, i] { PickRowChoice(i, 0); };
        lblWord3.back()->Click = [this, i] { PickRowChoice(i, 1); };
        // Only the record's rows come on screen, as the loader fills them.
        for (plat::Label* l : {lblWord[i], lblWord2[i], lblWord3[i], lblWord4[i]})
            l->hide();
    }

    gridlook::PlaceCounters(*this, 1920);

    AddButton(PageButton::Quiz, 13080, 5160);
    AddButton(PageButton::Begin, 13080, 5160);
    lblQuiz = quizlook::ButtonCaption(this, 13080, 6360, QStringLiteral("Answer"));
    AddButton(PageButton::Next, 13080, 6840);
    Label5 = quizlook::ButtonCaption(this, 13080, 7920, QStringLiteral("Next Lesson"));
    AddButton(PageButton::Pre, 13080, 8400);
    Label6 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    // ShowRow and CheckRow read items at its current position, so the caller must have moved items
    // to the row's record first.
    FillRow = [this](int row, bool restart) { ShowRow(row, restart); };
    JudgeRow = [this](int row) { return CheckRow(row); };
    // Exit here leaves the quiz for the table of contents; the program keeps running.
    OnExit = [this] { BackToTable(); };
}

void frmQuiz::ShowRow(int row, bool restart) {
    const auto k = std::size_t(row);
    lblWord[k]->SetCaption(items.Text(QStringLiteral("q1")));
    lblWord2[k]->SetCaption(items.Text(QStringLiteral("q2")));
    lblWord3[k]->SetCaption(items.Text(QStringLiteral("q3")));
    // The previous answer is always cleared when a row is filled.
    lblWord4[k]->SetCaption(QString());
    // Colours are reset only on restart, so a plain refill keeps a red pick or a red right answer.
    if (restart)
        for (plat::Label* l : {lblWord2[k], lblWord3[k], lblWord4[k]})
            l->SetForeColor(Qt::black);
    for (plat::Label* l : {lblWord[k], lblWord2[k], lblWord3[k], lblWord4[k]})
        l->show();
}

// Picking works in every state, also after a check: the answer keeps its colour, so a wrong
// row's answer stays red until Begin.
void frmQuiz::PickRowChoice(int row, int which) {
    const auto k = std::size_t(row);
    plat::Label* picked = which == 0 ? lblWord2[k] : lblWord3[k];
    plat::Label* other = which == 0 ? lblWord3[k] : lblWord2[k];
    // Setting the other choice back to black keeps at most one red choice per row.
    picked->SetForeColor(kRed);
    other->SetForeColor(Qt::black);
    lblWord4[k]->SetCaption(picked->Caption());
}

bool frmQuiz::CheckRow(int row) {
    const auto k = std::size_t(row);
    const QString a1 = items.Text(QStringLiteral("a1"));
    // A row with no pick has an empty answer, which fails unless a1 is empty too.
    if (SameAnswer(Quiz().compareMode, lblWord4[k]->Caption(), a1)) return true;
    // On a miss both choices go back to black and only the answer label shows red, now holding a1.
    lblWord2[k]->SetForeColor(Qt::black);
    lblWord3[k]->SetForeColor(Qt::black);
    lblWord4[k]->SetCaption(a1);
    lblWord4[k]->SetForeColor(kRed);
    return false;
}
