/*
 * Implements the matching page shared by frmQuiz11 and frmQuiz12. The constructor builds a hidden
 * question, slot and option label for each grid line, then installs the base page's callbacks.
 * DrawOtherOrders shuffles orderno2 for the options, and FillRow shows each question. Loaded reads
 * the options in orderno2 order and opens the slots, and JudgeRow checks one slot. Option clicks
 * go through answers_ to choose their slot, so answers_ and the slot labels must stay in step.
 * Re-Set and CheckSlot therefore always change both together.
 */
#include "quizzes/matching_quiz.h"

#include "quizzes/grid_look.h"
#include "quizzes/grid_shuffle.h"
#include "quizzes/quiz_look.h"

using gridlook::RowPlace;

namespace {
const QColor kRed(255, 0, 0);

QuizSettings MatchingQuizSettings() {
    QuizSettings q;
    q.shape = QuizShape::Grid;
    q.compareMode = CompareMode::Exact;
    q.finalNotice = FinalNotice::Completed;
    q.finalNoticeIcon = plat::MsgIcon::None;
    return q;
}
} // namespace

MatchingSettings MatchingSettings::Quiz11() {
    MatchingSettings m;
    m.formName = QStringLiteral("frmQuiz11");
    m.quiz = MatchingQuizSettings();
    // Quiz11 leaves wrong rows unmarked, has no teacher line and plays the pass sound; Quiz12 sets
    // all three the other way.
    m.quiz.marksWrongRows = false;
    m.quiz.teacherLine = false;
    m.quiz.playsPassSound = true;
    // The columns run from 960 to 3375 for the questions, 3840 to 6255 for the slots and 6720 to
    // 9135 for the options, in twips.
    m.question = {960, 2415};
    m.slot = {3840, 2415};
    m.option = {6720, 2415};
    m.questionFont = QStringLiteral("맑은 고딕");
    m.questionPoints = 12;
    m.resetAt = QPoint(9600, 2640);
    m.noteLine = QStringLiteral("<Re-Set>을 클릭하면 처음부터 다시 답을 선택할 수 있습니다.");
    m.counterTop = 1920;
    // Only Quiz11 locks option clicks after a failed check, because only there does CheckFailed
    // set quizActive to NO.
    m.optionsWaitForBegin = true;
    return m;
}

MatchingSettings MatchingSettings::Quiz12() {
    MatchingSettings m;
    m.formName = QStringLiteral("frmQuiz12");
    m.quiz = MatchingQuizSettings();
    m.quiz.marksWrongRows = true;
    m.quiz.teacherLine = true;
    m.quiz.playsPassSound = false;
    // A wide question column from 720 to 8295 sits beside a narrow slot column from 8400 to 10500
    // and an option column from 10560 to 12660.
    m.question = {720, 7575};
    m.slot = {8400, 2100};
    m.option = {10560, 2100};
    m.questionCentred = false;
    m.resetAt = QPoint(11520, 1920);
    m.counterTop = 2400;
    return m;
}

MatchingQuiz::MatchingQuiz(MatchingSettings settings)
    : QuizPage(settings.formName, settings.quiz), matching_(std::move(settings)) {
    const MatchingSettings& m = matching_;
    lblTopic->move(plat::Px(840), plat::Px(120));
    plat::Place(lblSubTopic, plat::Tw(960, 1920, 11295, 375));
    if (!m.noteLine.isEmpty()) {
        // Under the instruction line, read as its second line.
        lblNote = quizlook::Note(this, plat::Tw(960, 2280, 10215, 255), m.noteLine);
        lblNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    Label2 = quizlook::Heading(this, m.question.left, 2640, m.question.width,
                               QStringLiteral("Question Word"));
    Label4 =
        quizlook::Heading(this, m.slot.left, 2640, m.slot.width, QStringLiteral("Answered Word"));
    Label3 =
        quizlook::Heading(this, m.option.left, 2640, m.option.width, QStringLiteral("Select Word"));
    // All kGridLines rows get their three labels here; the record decides which ones are later
    // shown.
    for (int i = 0; i < kGridLines; ++i) {
        plat::Label* q = quizlook::Question(this, RowPlace(m.question.left, m.question.width, i));
        plat::SetFont(q, m.questionFont, m.questionPoints);
        if (!m.questionCentred) {
            q->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            q->setIndent(plat::Px(60));
        }
        lblWord.push_back(q);
        lblWord2.push_back(quizlook::Answered(this, RowPlace(m.slot.left, m.slot.width, i)));
        lblWord3.push_back(quizlook::Choice(this, RowPlace(m.option.left, m.option.width, i)));
        // A slot click marks and an option click fills; each handler captures its own row index i.
        lblWord2.back()->Click = [this, i] { MarkAnswerSlot(i); };
        lblWord3.back()->Click = [this, i] { FillAnswerSlot(i); };
        // Only the record's rows come on screen, as the loader fills them.
        for (plat::Label* l :
             {lblWord[std::size_t(i)], lblWord2[std::size_t(i)], lblWord3[std::size_t(i)]})
            l->hide();
    }

    cmdReset = new plat::CommandButton(this, plat::Tw(m.resetAt.x(), m.resetAt.y(), 1095, 375),
                                       QStringLiteral("Re-Set"));
    plat::SetFont(cmdReset, QStringLiteral("Tahoma"), 8.25, true);
    cmdReset->Click = [this] { ResetAnswerSlots(); };
    if (m.quiz.teacherLine)
        lblAnswer = quizlook::TeacherLine(this, plat::Tw(720, 10200, 12015, 495));
    gridlook::PlaceCounters(*this, m.counterTop);

    AddButton(PageButton::Quiz, 13080, 5160);
    AddButton(PageButton::Begin, 13080, 5160);
    lblQuiz = quizlook::ButtonCaption(this, 13080, 6360, QStringLiteral("Answer"));
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    Label5 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    DrawOtherOrders = [this] { DrawOptionOrder(); };
    FillRow = [this](int row, bool restart) { ShowQuestion(row, restart); };
    Loaded = [this] { ShowOptions(); };
    JudgeRow = [this](int row) { return CheckSlot(row); };
    CheckFailed = [this] {
        // FillAnswerSlot tests this flag, so on a waiting page option clicks stop until quizActive
        // changes.
        if (matching_.optionsWaitForBegin) quizActive = QStringLiteral("NO");
    };
}

// The options' order is drawn once, at load: Begin asks the questions in a new order and
// leaves the options where they stand.
void MatchingQuiz::DrawOptionOrder() {
    // Rows past Quiz().gridRows keep their place numbers, so the options shown are the answers of
    // the questions shown.
    ShuffleGridOrder(items, QStringLiteral("orderno2"), Quiz().gridRows);
}

void MatchingQuiz::ShowQuestion(int row, bool restart) {
    // This runs once per round. The later rows of the same pass only caption and show their own
    // question.
    if (restart && row == 0) {
        // A new round: empty slots from the top, and the teacher's line on the first question.
        ResetAnswerSlots();
        SetTeacherLine(items);
    }
    lblWord[std::size_t(row)]->SetCaption(items.Text(QStringLiteral("q1")));
    lblWord[std::size_t(row)]->show();
}

void MatchingQuiz::ShowOptions() {
    plat::Recordset options =
        lessonDb.OpenRecordset(ItemQuery() + QStringLiteral(" order by orderno2"));
    const int rows = GridCount();
    // Shows the first option row's answers on the teacher line; ShowQuestion's restart sets the
    // line again from items.
    if (!options.Eof()) SetTeacherLine(options);
    // The loop stops at GridCount() or at the end of the set, whichever comes first, so lines
    // without a row stay hidden.
    for (int i = 0; i < rows && !options.Eof(); ++i, options.MoveNext()) {
        lblWord3[std::size_t(i)]->SetCaption(options.Text(QStringLiteral("a1")));
        lblWord3[std::size_t(i)]->show();
        lblWord2[std::size_t(i)]->show();
    }
    options.Close();
    // The slots open for GridCount() rows, and Open clamps that count to at most kGridLines.
    answers_.Open(rows);
}

void MatchingQuiz::SetTeacherLine(const plat::Recordset& row) {
    // A page without a teacher line has no label here to write into.
    if (!lblAnswer) return;
    lblAnswer->SetCaption(
        TeacherLine(row.Text(QStringLiteral("a1")), row.Text(QStringLiteral("a2"))));
}

void MatchingQuiz::FillAnswerSlot(int option) {
    if (matching_.optionsWaitForBegin && quizActive == QLatin1String("NO")) return;
    const QString text = lblWord3[std::size_t(option)]->Caption();
    const std::optional<int> slot = answers_.Fill(text);
    // When no slot is left, the click changes nothing on screen.
    if (!slot) return;
    plat::Label* box = lblWord2[std::size_t(*slot)];
    box->SetCaption(text);
    // Black undoes any red left on that slot by a mark or a failed check.
    box->SetForeColor(Qt::black);
}

void MatchingQuiz::MarkAnswerSlot(int slot) {
    // Marking colours the slot red and the option on the same row black. It neither empties the
    // slot nor moves the turn.
    lblWord2[std::size_t(slot)]->SetForeColor(kRed);
    lblWord3[std::size_t(slot)]->SetForeColor(Qt::black);
}

// Works in every state; after a failed check it also clears the right answers shown in red.
// The colours stay.
void MatchingQuiz::ResetAnswerSlots() {
    answers_.Reset();
    // Every slot label is emptied, whether or not it is shown.
    for (plat::Label* box : lblWord2)
        box->SetCaption(QString());
}

bool MatchingQuiz::CheckSlot(int row) {
    const QString a1 = items.Text(QStringLiteral("a1"));
    // The text held in answers_ is compared, not the label's caption, which is why every change
    // writes to both.
    if (SameAnswer(Quiz().compareMode, answers_.Text(row), a1)) return true;
    // A wrong slot is overwritten with the right answer in red, in answers_ and on screen alike.
    answers_.Set(row, a1);
    lblWord2[std::size_t(row)]->SetCaption(a1);
    lblWord2[std::size_t(row)]->SetForeColor(kRed);
    return false;
}
