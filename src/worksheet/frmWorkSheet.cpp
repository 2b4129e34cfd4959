/*
 * Builds and runs the worksheet screen. It has 24 topic labels down the left and up to 22
 * lesson-number labels. Load opens sheetDb, captions the topics from the topic table, shows the
 * numbers of the current topic and opens tableworkRs. Clicking a topic refills the numbers and
 * reopens tableworkRs. Clicking a number hands the screen to BuildWorksheet, which finds its row
 * in tableworkRs and calls back into LoadRecordContext. HoverFlags decide when a move over a label
 * lights it and when a move over the form turns everything back. Unloading closes the two results
 * before the database they came from.
 */
#include "worksheet/frmWorkSheet.h"

#include "platform/services.h"
#include "shell/authoring.h"
#include "shell/finalquiz.h"
#include "shell/loaders.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/sound.h"
#include "worksheet/worksheet_builder.h"

namespace {

// kNoWorksheet is the background given to lessons whose usedata is "NO". LitInk compares a label's
// colour against this exact value.
const QString kKoreanFont = QStringLiteral("맑은 고딕");
const QColor kLightCyan(192, 255, 255);
const QColor kNoWorksheet(255, 0, 0);

// State 1 is the resting picture and 2 the lit one, for example "back2.jpg" in the button folder.
QString BackPicture(int state) {
    return ButtonFolder() + QStringLiteral("back") + QString::number(state) +
           QStringLiteral(".jpg");
}

// A lit lesson number shows red, or white on the red of a lesson without a worksheet, where
// red would vanish.
QColor LitInk(const plat::Label* l) {
    return l->palette().color(QPalette::Window) == kNoWorksheet ? QColor(Qt::white)
                                                                : QColor(Qt::red);
}

// A topic with more records than the screen has numbers: say which cannot be chosen.
void TooManyLessonsNotice(int count) {
    plat::MsgBox(QStringLiteral("이 토픽에는 레슨이 %1개 있습니다. 화면에는 처음 %2개의 번호만 "
                                "나타나며, 나머지 레슨의 WorkSheet는 출력할 수 없습니다.")
                     .arg(count)
                     .arg(frmWorkSheet::kLessons),
                 plat::MsgIcon::Information);
}

} // namespace

// Numbers 0–7 sit at top 6240, 8–15 at 6840 and 16 onward at 7560, with 1080 twips between columns
// starting at 3960. For example, k = 17 gives (5040, 7560).
LessonNumberPlace LessonNumberAt(int k) {
    if (k < 8) return {3960 + 1080 * k, 6240};
    if (k < 16) return {3960 + 1080 * (k - 8), 6840};
    return {3960 + 1080 * (k - 16), 7560};
}

frmWorkSheet::frmWorkSheet() : plat::Form(QStringLiteral("frmWorkSheet"), 14250, 10500) {
    lblBookTitle =
        new plat::Label(this, plat::Tw(240, 120, 4215, 615), QStringLiteral("Grammar WorkSheet"));
    plat::SetFont(lblBookTitle, QStringLiteral("Tahoma"), 18);
    lblBookTitle->SetForeColor(Qt::white);
    lblBookTitle->setWordWrap(false);

    picExit = new plat::PictureBox(this, plat::Tw(12360, 120, 1695, 495));
    picExit->SetHandCursor(true);
    picExit->SetAutoSize(true);
    picExit->MouseMove = [this](const plat::MouseArgs&) { HighlightExit(); };
    picExit->Click = [this] { Exit(); };

    new plat::Line(this, plat::Px(3480), plat::Px(1680), plat::Px(13920), plat::Px(1680),
                   Qt::black);

    // Label k is taken to be topic number k + 1 when clicked, whatever topicno its caption came
    // from.
    for (int k = 0; k < kTopics; ++k) {
        auto* l = new plat::Label(this, plat::Tw(120, 1680 + 360 * k, 3000, 330));
        plat::SetFont(l, kKoreanFont, 9.75, true);
        l->SetBackColor(k % 2 == 0 ? QColor(Qt::white) : kLightCyan);
        l->SetForeColor(Qt::black);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setWordWrap(false);
        l->MouseMove = [this, k](const plat::MouseArgs&) { HighlightTopic(k); };
        l->Click = [this, k] { ShowTopicLessons(k); };
        lblTopic[std::size_t(k)] = l;
    }

    lblTopic2 = new plat::Label(this, plat::Tw(3960, 3480, 4965, 495));
    plat::SetFont(lblTopic2, kKoreanFont, 12, true);
    lblTopic2->SetBackColor(kLightCyan);
    lblTopic2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblTopic2->setWordWrap(false);

    Label1 = new plat::Label(this, plat::Tw(3960, 4680, 5010, 465), QStringLiteral("Unit No"));
    plat::SetFont(Label1, QStringLiteral("Tahoma"), 14.25);
    Label1->SetBackColor(QColor(255, 255, 128));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Label2 = new plat::Label(this, plat::Tw(3960, 5280, 100, 100),
                             QStringLiteral("아래의 번호를 클릭하면 해당 레슨의 WorkSheet가 "
                                            "출력됩니다. (빨간 색은 제공되지 않습니다.)"));
    Label4 = new plat::Label(this, plat::Tw(3960, 5640, 100, 100),
                             QStringLiteral("<Final>인 경우에는 랜덤으로 데이타가 선정되어 매번 "
                                            "출력문이 다릅니다."));
    // Both notes start at 100 × 100 and are auto-sized to their text. Plain text keeps "<Final>"
    // from being read as a tag.
    for (plat::Label* l : {Label2, Label4}) {
        plat::SetFont(l, QStringLiteral("Tahoma"), 8.25);
        l->setTextFormat(Qt::PlainText);
        l->SetAutoSize(true);
    }

    // Every number starts hidden, and only FillLessonNumbers shows them. Clicking number k asks
    // BuildWorksheet for the row with pageno k + 1.
    for (int k = 0; k < kLessons; ++k) {
        const LessonNumberPlace at = LessonNumberAt(k);
        auto* l = new plat::Label(this, plat::Tw(at.left, at.top, 900, 450));
        plat::SetFont(l, QStringLiteral("Tahoma"), 18);
        l->SetBackColor(Qt::white);
        l->SetForeColor(Qt::black);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setWordWrap(false);
        l->hide();
        l->MouseMove = [this, k](const plat::MouseArgs&) { HighlightLesson(k); };
        l->Click = [this, k] { BuildWorksheet(*this, k); };
        lblLessonNo[std::size_t(k)] = l;
    }

    // A move over the bare form puts lit labels and the exit picture back, once the hover flags
    // allow a reset.
    MouseMove = [this](const plat::MouseArgs&) { ResetButtons(); };
}

void frmWorkSheet::Load() {
    GrammarModule& m = Module();
    // Arms the hover, which HighlightLesson and HighlightExit require before they light anything.
    hover.buttonHoverArmed = 1;
    SetBackgroundPicture(InterfaceFolder() + QStringLiteral("table2011.jpg"));
    picExit->SetPicture(BackPicture(1));
    // The cursor is loaded before it is handed to the labels. Topic labels get it only when a
    // topic row fills them.
    hand_ = plat::LoadCursorFile(m.AppFolder + QStringLiteral("harrow.cur"));
    for (plat::Label* l : lblLessonNo)
        l->setCursor(hand_);
    Label1->setCursor(hand_);

    sheetDb = plat::Database::Open(AuthoringLessonDbPath());
    topicRs = sheetDb.OpenRecordset(QStringLiteral("Select * From topic order by topicno"));
    // The screen has 24 topic labels; further topic rows have no place on it.
    int k = 0;
    for (topicRs.MoveFirst(); !topicRs.Eof() && k < kTopics; topicRs.MoveNext(), ++k) {
        lblTopic[std::size_t(k)]->SetCaption(topicRs.Text(QStringLiteral("Title")));
        lblTopic[std::size_t(k)]->setCursor(hand_);
    }
    // If CurTopicNo has no topic row, lblTopic2 keeps the caption it had.
    topicRs.FindFirst(QStringLiteral("topicno=%1").arg(m.Rec.CurTopicNo));
    if (!topicRs.NoMatch()) lblTopic2->SetCaption(topicRs.Text(QStringLiteral("Title")));
    unsetCursor();
    FillLessonNumbers(m.Rec.CurTopicNo);
    // This unfiltered result is where BuildWorksheet finds the clicked topicno/pageno and
    // LoadRecordContext finds the recordno.
    tableworkRs = sheetDb.OpenRecordset(QStringLiteral("Select * From tablework"));
}

// Shows one number per tablework row of the topic, in recordno order. Final rows read "F" and the
// others show their pageno. Rows marked usedata "NO" get the red background. Nothing is hidden or
// turned white again here, so the caller must clear the numbers first.
void frmWorkSheet::FillLessonNumbers(int topic) {
    plat::Recordset rs = sheetDb.OpenRecordset(
        QStringLiteral("Select * from tablework where topicno=%1 order by recordno").arg(topic));
    int k = 0;
    for (; !rs.Eof() && k < kLessons; rs.MoveNext(), ++k) {
        plat::Label* l = lblLessonNo[std::size_t(k)];
        l->SetCaption(rs.Text(QStringLiteral("Type")) == QLatin1String("Final")
                          ? QStringLiteral("F")
                          : rs.Field(QStringLiteral("pageno")).toString());
        l->show();
        if (rs.Text(QStringLiteral("usedata")) == QLatin1String("NO"))
            l->SetBackColor(kNoWorksheet);
    }
    // Lessons past the last number can never be chosen here: the teacher is told so.
    if (const int count = rs.RecordCount(); count > kLessons) TooManyLessonsNotice(count);
}

// All numbers are hidden and turned white first. Otherwise a topic with 5 lessons shown after one
// with 12 would leave numbers 6–12 visible, and old red backgrounds would stay. The topic number
// is stored as a 16-bit value.
void frmWorkSheet::ShowTopicLessons(int k) {
    for (plat::Label* l : lblLessonNo) {
        l->hide();
        l->SetBackColor(Qt::white);
    }
    Module().Rec.CurTopicNo = std::int16_t(k + 1);
    FillLessonNumbers(k + 1);
    tableworkRs =
        sheetDb.OpenRecordset(QStringLiteral("Select * From tablework order by recordno"));
    lblTopic2->SetCaption(lblTopic[std::size_t(k)]->Caption());
}

// If no tablework row has CurRecordNo, the record context is left as it was. The tables are still
// reloaded for the current kind.
void frmWorkSheet::LoadRecordContext() {
    GrammarModule& m = Module();
    tableworkRs.FindFirst(QStringLiteral("recordno=%1").arg(m.Rec.CurRecordNo));
    if (!tableworkRs.NoMatch()) SetContextFromPlanRow(tableworkRs);
    // The worksheet's own lesson database, through the screen's connection to it.
    if (m.Rec.CurKind == QLatin1String("Final"))
        BuildFinalQuiz(sheetDb);
    else
        LoadRecordTables(sheetDb);
}

void frmWorkSheet::Exit() {
    Unload();
}

// The recordsets are closed before sheetDb, the database they read from.
void frmWorkSheet::Unloading() {
    topicRs.Close();
    tableworkRs.Close();
    sheetDb.Close();
}

// Lights only when hover.Light() allows it: the pointed topic turns red and all the others black.
void frmWorkSheet::HighlightTopic(int k) {
    if (!hover.Light()) return;
    for (int i = 0; i < kTopics; ++i)
        lblTopic[std::size_t(i)]->SetForeColor(i == k ? Qt::red : Qt::black);
}

// While armed, every move over a number plays the touch sound again. The pointed number takes
// LitInk, so a red-backed number is lit in white.
void frmWorkSheet::HighlightLesson(int k) {
    if (hover.buttonHoverArmed != 1) return;
    PlaySoundFile(QStringLiteral("touchit.wav"), SoundAppAsync);
    for (int i = 0; i < kLessons; ++i)
        lblLessonNo[std::size_t(i)]->SetForeColor(i == k ? LitInk(lblLessonNo[std::size_t(i)])
                                                         : QColor(Qt::black));
    hover.Light();
}

void frmWorkSheet::HighlightExit() {
    if (hover.buttonHoverArmed != 1) return;
    PlaySoundFile(QStringLiteral("touchit.wav"), SoundAppAsync);
    picExit->SetPicture(BackPicture(2));
    hover.Light();
}

// Only the ink and the exit picture go back. A red background set for a lesson without a worksheet
// stays.
void frmWorkSheet::ResetButtons() {
    if (!hover.Reset()) return;
    for (plat::Label* l : lblTopic)
        l->SetForeColor(Qt::black);
    for (plat::Label* l : lblLessonNo)
        l->SetForeColor(Qt::black);
    picExit->SetPicture(BackPicture(1));
}
