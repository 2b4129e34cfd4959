/*
 * Implements the shared page base. The constructor builds the title and the loader timer, and
 * AddButton makes picture buttons kept in PageButton order. Load places the buttons, arms the
 * hover rule and starts TimerGo, whose first tick runs the page's Loader and then reveals the
 * navigation buttons. Hover swaps a button between its state-1 and state-2 pictures under
 * PageHover's alternation. Every way off the page closes the page's data before unloading.
 */
#include "pages/page_form.h"

#include "platform/program.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/scores.h"
#include "shell/sound.h"

// Only an explicit Yes returns true; No or any other answer counts as declining.
bool NextLessonPrompt() {
    return plat::MsgBox(QStringLiteral("다음 레슨을 학습하시겠습니까?"), plat::MsgIcon::Question,
                        plat::MsgButtons::YesNo, QStringLiteral("Parlino")) == plat::MsgAnswer::Yes;
}

void UnfinishedWorkNotice(plat::MsgIcon icon) {
    plat::MsgBox(
        QStringLiteral("현재 학습이 끝나지 않은 데이타가 있습니다.\n\n"
                       "<Back to Table>을 클릭하여 학습이 끝나지 않은 레슨을 학습하십시오."),
        icon);
}

PageForm::PageForm(const QString& name, PageSettings settings)
    : plat::Form(name, kWidthTwips, kHeightTwips), settings_(std::move(settings)) {
    lblTopic = new plat::Label(this, plat::Tw(720, 120, 1000, 375), QStringLiteral("명사"));
    plat::SetFont(lblTopic, QStringLiteral("맑은 고딕"), 15.75, true);
    lblTopic->SetForeColor(Qt::white);
    lblTopic->SetTransparent(true);
    lblTopic->SetAutoSize(true);

    // Moves over the bare form restore the normal pictures, but only as often as hover.OverForm
    // allows.
    MouseMove = [this](const plat::MouseArgs&) { ResetButtons(); };

    TimerGo = new plat::Timer(this, 1, false);
    TimerGo->Tick = [this] { TimerGoTick(); };
}

// The file stem that Picture extends with the state number: Next in state 2 loads ButtonFolder() +
// "next2.jpg".
const char* PageForm::PictureName(PageButton which) {
    switch (which) {
    case PageButton::Exit:
        return "exits";
    case PageButton::Next:
        return "next";
    case PageButton::Pre:
        return "pre";
    case PageButton::Table:
        return "backs";
    case PageButton::Quiz:
        return "quiz";
    case PageButton::Begin:
        return "begin";
    }
    return "";
}

plat::PictureBox* PageForm::AddButton(PageButton which, int leftTwips, int topTwips) {
    auto* box = new plat::PictureBox(this, plat::Tw(leftTwips, topTwips, 1095, 1080));
    box->SetHandCursor(true);
    box->SetAutoSize(true);
    const PictureButton b{which, box, PictureName(which)};
    box->MouseMove = [this, b](const plat::MouseArgs&) { HighlightButton(b); };
    // Exit, Next and Pre fall back to the base's way off the page when the form leaves their hook
    // empty, while Quiz and Begin do nothing without one.
    switch (which) {
    case PageButton::Exit:
        picExit = box;
        box->Click = [this] { OnExit ? OnExit() : ExitProgram(); };
        break;
    case PageButton::Next:
        picNext = box;
        box->Click = [this] { OnNext ? OnNext() : GoToNextPage(); };
        break;
    case PageButton::Pre:
        picPre = box;
        box->Click = [this] { OnPre ? OnPre() : BackToVocaStudy(); };
        break;
    case PageButton::Table:
        picTable = box;
        box->Click = [this] { BackToTable(); };
        break;
    case PageButton::Quiz:
        picQuiz = box;
        box->Click = [this] {
            if (OnQuiz) OnQuiz();
        };
        break;
    case PageButton::Begin:
        picBegin = box;
        box->Click = [this] {
            if (OnBegin) OnBegin();
        };
        break;
    }
    // Next and Voca Quiz appear once the page has loaded, Answer once the drill has begun.
    if (which == PageButton::Next || which == PageButton::Pre || which == PageButton::Quiz)
        box->hide();
    // Keeps buttons_ sorted by PageButton value; a second button of the same kind lands after the
    // first, and Button returns the first.
    auto at = buttons_.begin();
    while (at != buttons_.end() && at->which < which)
        ++at;
    buttons_.insert(at, b);
    return box;
}

plat::PictureBox* PageForm::Button(PageButton which) const {
    for (const PictureButton& b : buttons_)
        if (b.which == which) return b.box;
    return nullptr;
}

QString PageForm::Picture(const PictureButton& b, int state) const {
    return ButtonFolder() + QLatin1String(b.picture) + QString::number(state) +
           QStringLiteral(".jpg");
}

void PageForm::Load() {
    Module().ScoreColumn = settings_.scoreColumn;

    for (const PictureButton& b : buttons_)
        b.box->SetPicture(Picture(b, 1));
    // A button the page never added (null), or one without a configured point, keeps its layout
    // place.
    const auto place = [](plat::PictureBox* box, const std::optional<QPoint>& at) {
        if (box && at) box->move(*at);
    };
    place(picExit, settings_.exitAt);
    place(picTable, settings_.tableAt);
    place(picBegin, settings_.beginAt);
    place(picQuiz, settings_.quizAt);
    place(picNext, settings_.nextAt);
    place(picPre, settings_.preAt);
    // Placing runs after the configured moves, so a form's own placement overrides PageSettings.
    if (Placing) Placing();

    resize(plat::Px(kWidthTwips), plat::Px(kHeightTwips));
    CenterOnScreen();

    hover.Arm();
    if (StartState) StartState();

    lblTopic->SetCaption(Module().Rec.CurTitle);
    lblTopic->adjustSize();

    SetBackgroundPicture(InterfaceFolder() + settings_.background + QStringLiteral(".jpg"));
    // Until the loader has run the page has no data: a click would reach handlers that read it.
    LoadStepPending();
    TimerGo->SetEnabled(true);
}

void PageForm::TimerGoTick() {
    // A tick queued twice must not load twice.
    if (!TimerGo->Enabled()) return;
    if (Loader) Loader();
    // A loader that found nothing to show has left the page already.
    if (IsUnloaded()) {
        TimerGo->SetEnabled(false);
        return;
    }
    const RecordContext& c = Module().Rec;
    // A Final record leaves Next and Pre hidden. Otherwise Next appears, and on pages whose Pre
    // leads to vocabulary, Pre is visible exactly when CurHasWords is "YES".
    if (c.CurKind != QLatin1String("Final")) {
        if (picNext) picNext->show();
        if (picPre && settings_.preLeadsToVocabulary)
            picPre->setVisible(c.CurHasWords == QLatin1String("YES"));
    }
    // A load that unloaded the page returned earlier, so only a page that stays reaches
    // LoadStepDone, pairing the LoadStepPending in Load.
    TimerGo->SetEnabled(false);
    LoadStepDone();
}

// Lights only when OverButton consumes the armed flag: one sound and one state-2 picture per
// crossing, however many move events follow.
void PageForm::HighlightButton(const PictureButton& b) {
    if (!hover.OverButton()) return;
    PlaySoundFile(QStringLiteral("touchit.wav"), SoundAppAsync);
    b.box->SetPicture(Picture(b, 2));
}

void PageForm::AddHoverLabel(plat::Label* label) {
    hoverLabels.push_back(label);
    label->MouseMove = [this, label](const plat::MouseArgs&) { HighlightLabel(label); };
}

void PageForm::HighlightLabel(plat::Label* label) {
    if (!hover.OverButton()) return;
    label->SetForeColor(QColor(255, 0, 0));
}

// Restores every button to state 1 and every hover label to black, only on the first bare-form
// move after something lit.
void PageForm::ResetButtons() {
    if (!hover.OverForm()) return;
    for (const PictureButton& b : buttons_)
        b.box->SetPicture(Picture(b, 1));
    for (plat::Label* l : hoverLabels)
        l->SetForeColor(Qt::black);
}

// The hook runs on every call; the connection closes only while it is open.
void PageForm::ClosePageData() {
    if (CloseRecordsets) CloseRecordsets();
    if (lessonDb.isOpen()) lessonDb.Close();
}

void PageForm::Unloading() {
    // Every way off the page has closed the data already; this covers a form unloaded from
    // outside (a test's clean slate, the end of the run).
    ClosePageData();
}

// No returns to the table of contents. Yes in teacher mode skips the quiz check; otherwise
// QuizzesComplete is reset to "NO", and only a "YES" left by CheckUnfinishedQuizzes moves on.
// Anything else shows the notice and keeps the page, with its data still open.
void PageForm::GoToNextPage() {
    if (!NextLessonPrompt()) {
        ClosePageData();
        Unload();
        BackToTableOfContents();
        return;
    }
    if (!TeacherMode()) {
        Module().QuizzesComplete = QStringLiteral("NO");
        CheckUnfinishedQuizzes();
        if (Module().QuizzesComplete != QLatin1String("YES")) {
            UnfinishedWorkNotice(settings_.unfinishedIcon);
            return;
        }
    }
    ClosePageData();
    Unload();
    OpenNextRecord();
}

void PageForm::BackToVocaStudy() {
    // Without the vocabulary forms registered (a test of pages alone) the button has nowhere
    // to go, and the page stays.
    FormFactory make = FormNamed(QStringLiteral("frmVoca2"));
    if (!make) return;
    ClosePageData();
    Unload();
    plat::HandOver(make);
}

void PageForm::BackToTable() {
    ClosePageData();
    Unload();
    BackToTableOfContents();
}

// Closes the page's data, then the module's shared word record sets before their dictionary
// database, then ends the program with status 0.
void PageForm::ExitProgram() {
    ClosePageData();
    GrammarModule& m = Module();
    m.AllWordRs.Close();
    m.DicWordRs.Close();
    m.DictionaryDb.Close();
    plat::EndProgram(0);
}
