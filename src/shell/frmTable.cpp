/*
 * Builds and runs the table of contents. The constructor lays out 24 topic labels, twenty unit
 * rows of five labels with a hidden badge and a hidden record number each, and the picture
 * buttons. Load sets the pictures and cursors and starts TimerGo, whose tick (LoadTable) opens the
 * lesson database, fills the topics, picks the starting topic from the score file and shows the
 * first page of units. The topic and unit recordsets stay open on lessonDb_ between calls, and
 * each page change reopens the unit list. Unloading closes both recordsets before the database.
 */
#include "shell/frmTable.h"

#include "platform/services.h"
#include "shell/module.h"
#include "shell/routing.h"
#include "shell/scores.h"
#include "shell/sound.h"
#include "shell/unitstart.h"

#include <QDate>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QString kKoreanFont = QStringLiteral("맑은 고딕");
const QColor kLightCyan(192, 255, 255);

// Even rows are white and odd rows light cyan, so neighbouring rows alternate.
QColor RowBack(int i) {
    return i % 2 == 0 ? QColor(Qt::white) : kLightCyan;
}

// Each unit-row column is built here, so every column of a row shares one background and one
// vertical centring.
plat::Label* RowLabel(QWidget* parent, const plat::Rect& r, int i, plat::Align align) {
    auto* l = new plat::Label(parent, r);
    plat::SetFont(l, kKoreanFont, 9.75, true);
    l->SetBackColor(RowBack(i));
    l->setWordWrap(false);
    l->setAlignment((align == plat::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
                    Qt::AlignVCenter);
    return l;
}

// The learner's date in the system's short date form; a stored text that is not a date
// shows as it stands.
QString ShortDate(const plat::Value& v) {
    const QString text = v.toString();
    // Only the first ten characters are parsed, as an ISO yyyy-MM-dd date, so any time part after
    // them is dropped.
    const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    return d.isValid() ? QLocale::system().toString(d, QLocale::ShortFormat) : text;
}

// Builds a button picture path as ButtonFolder() + name + state + ".jpg"; for example
// Picture("up", 2) ends in "up2.jpg". State 1 is the resting picture and state 2 the lit one.
QString Picture(const char* name, int state) {
    return ButtonFolder() + QLatin1String(name) + QString::number(state) + QStringLiteral(".jpg");
}

} // namespace

// The badge is drawn in code at Px(720) by Px(345), the same size as the lblScore box it covers.
QPixmap ScoreBadgePicture() {
    const int w = plat::Px(720), h = plat::Px(345);
    QPixmap pm(w, h);
    pm.fill(Qt::transparent); // the row's white or light cyan shows around it
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 226, 120));
    g.setColorAt(1, QColor(236, 168, 30));
    p.setPen(QPen(QColor(176, 104, 0), 1));
    p.setBrush(g);
    // The corner radius is half the inner height, so the rounded ends are full half circles.
    p.drawRoundedRect(QRectF(2.5, 1.5, w - 5, h - 3), (h - 3) / 2.0, (h - 3) / 2.0);
    // A small star before the score.
    QPainterPath star;
    const double cx = 11, cy = h / 2.0, outer = 5.2, inner = 2.2;
    for (int i = 0; i < 10; ++i) {
        // The path takes ten points, 36 degrees apart, starting straight up at -pi/2. Even points
        // sit on the outer radius 5.2 and odd points on the inner radius 2.2, which gives a
        // five-pointed star centred at x 11.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? inner : outer;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 40, 20));
    p.drawPath(star);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(120, 30, 10));
    // The text box starts at x 16, to the right of the star.
    p.drawText(QRectF(16, 0, w - 18, h), Qt::AlignCenter, QStringLiteral("100"));
    p.end();
    return pm;
}

PagingButtons PagingFor(int page, int unitCount) {
    // Pages hold 20 units each. Up shows past page 1, and down shows while units lie beyond this
    // page. For example, page 2 of 45 units gives up and down (40 < 45), while page 3 gives up
    // only (60 >= 45).
    return {page > 1, 20 * page < unitCount};
}

QString UnitTitle(const plat::Value& title, const plat::Value& pageno, const plat::Value& type) {
    // For example, Title "Nouns", pageno 3 and a NULL Type give "Nouns 3".
    QStringList parts;
    if (!title.isNull()) parts << title.toString();
    parts << pageno.toString();
    if (!type.isNull()) parts << type.toString();
    return parts.join(QLatin1Char(' '));
}

// A light is possible only while buttonHoverArmed is 1. Lighting sets it to 2, so nothing else
// lights until Reset puts it back to 1, and it arms formResetArmed for that Reset.
bool HoverFlags::Light() {
    if (buttonHoverArmed != 1) return false;
    formResetArmed = 1;
    buttonHoverArmed = 2;
    return true;
}

// Reset is the mirror of Light. It acts only once per light and re-arms lighting. While
// formResetArmed is still 0, as on the table before the first light, a move over the form does
// nothing.
bool HoverFlags::Reset() {
    if (formResetArmed != 1) return false;
    buttonHoverArmed = 1;
    formResetArmed = 2;
    return true;
}

frmTable::frmTable() : plat::Form(QStringLiteral("frmTable"), 14250, 10500) {
    lblBookTitle = new plat::Label(this, plat::Tw(240, 120, 4215, 615),
                                   QStringLiteral("Varozuredod er Izederi"));
    plat::SetFont(lblBookTitle, QStringLiteral("Tahoma"), 18);
    lblBookTitle->SetForeColor(Qt::white);
    lblBookTitle->setWordWrap(false);

    // The label starts at 100 by 100 and takes its real size from SetAutoSize.
    lblMemo =
        new plat::Label(this, plat::Tw(240, 840, 100, 100),
                        QStringLiteral("학습할 문법 제목을 선택하고, 해당 Unit No를 클릭합니다.  "
                                       "<My Zozovuraduz>에 나타난 제목을 클릭하면 학습이 "
                                       "진행됩니다."));
    plat::SetFont(lblMemo, QStringLiteral("Tahoma"), 8.25);
    lblMemo->setTextFormat(Qt::PlainText);
    lblMemo->SetAutoSize(true);

    new plat::Line(this, plat::Px(3480), plat::Px(1680), plat::Px(13920), plat::Px(1680),
                   Qt::black);
    new plat::Line(this, plat::Px(4200), plat::Px(2520), plat::Px(13320), plat::Px(2520),
                   QColor(255, 128, 0));

    // The topic labels stack 360 apart from the top of 1680, one per topic row, in topicno order.
    // Label k selects topic number k + 1.
    for (int k = 0; k < kTopics; ++k) {
        auto* l = new plat::Label(this, plat::Tw(120, 1680 + 360 * k, 3000, 330));
        plat::SetFont(l, kKoreanFont, 9.75, true);
        l->SetBackColor(RowBack(k));
        l->SetAlign(plat::Align::Center);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setWordWrap(false);
        l->MouseMove = [this, k](const plat::MouseArgs&) { HighlightTopic(k); };
        l->Click = [this, k] { SelectTopic(k); };
        lblTopic[std::size_t(k)] = l;
    }

    lblTopic2 = new plat::Label(this, plat::Tw(4200, 1920, 4125, 375));
    plat::SetFont(lblTopic2, kKoreanFont, 12, true);
    lblTopic2->SetBackColor(Qt::white);
    lblTopic2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblTopic2->setWordWrap(false);

    // Row r sits at 2760 + 360 * r. picScore covers lblScore in the same box, and lblAutoNo stays
    // hidden. It only carries the row's recordno for UnitRowClick.
    for (int r = 0; r < kRows; ++r) {
        const int top = 2760 + 360 * r;
        const auto i = std::size_t(r);
        lblRecordNo[i] = RowLabel(this, plat::Tw(4200, top, 570, 345), r, plat::Align::Center);
        lblTitle[i] = RowLabel(this, plat::Tw(4800, top, 4260, 345), r, plat::Align::Left);
        lblLesson[i] = RowLabel(this, plat::Tw(9120, top, 1080, 345), r, plat::Align::Left);
        lblDate[i] = RowLabel(this, plat::Tw(10320, top, 2580, 345), r, plat::Align::Left);
        lblScore[i] = RowLabel(this, plat::Tw(12960, top, 720, 345), r, plat::Align::Center);
        picScore[i] = new plat::PictureBox(this, plat::Tw(12960, top, 720, 345));
        picScore[i]->hide();
        lblAutoNo[i] = new plat::Label(this, plat::Tw(13800, top, 375, 255));
        lblAutoNo[i]->hide();
        // Only the number and title columns light and start the unit; the lesson, date and score
        // columns do not react.
        for (plat::Label* l : {lblRecordNo[i], lblTitle[i]}) {
            l->MouseMove = [this, r](const plat::MouseArgs&) { HighlightUnitRow(r); };
            l->Click = [this, r] { UnitRowClick(r); };
        }
        for (plat::Label* l : {lblRecordNo[i], lblTitle[i], lblLesson[i], lblDate[i], lblScore[i]})
            l->hide();
    }

    picUp = new plat::PictureBox(this, plat::Tw(3600, 4560, 465, 495));
    lblCurrentPage = new plat::Label(this, plat::Tw(3600, 5160, 495, 375));
    plat::SetFont(lblCurrentPage, QStringLiteral("Tahoma"), 14.25);
    lblCurrentPage->SetBackColor(Qt::white);
    lblCurrentPage->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    picDown = new plat::PictureBox(this, plat::Tw(3600, 5640, 465, 510));
    picVideo = new plat::PictureBox(this, plat::Tw(9120, 1800, 1920, 540));
    picRepeat = new plat::PictureBox(this, plat::Tw(10200, 120, 1890, 510));
    picExit = new plat::PictureBox(this, plat::Tw(12360, 120, 1575, 495));

    struct Button {
        plat::PictureBox* box;
        const char* picture;
    };
    // Every picture button lights with its state-2 picture on hover. The Button copy is captured
    // by value, so each lambda keeps its own box and name.
    for (const Button& b :
         {Button{picVideo, "video"}, Button{picRepeat, "worksheet"}, Button{picExit, "exit"},
          Button{picUp, "up"}, Button{picDown, "down"}}) {
        b.box->SetHandCursor(true);
        b.box->SetAutoSize(true);
        b.box->MouseMove = [this, b](const plat::MouseArgs&) {
            HighlightButton(b.box, Picture(b.picture, 2));
        };
    }
    // Paging is ignored until LoadTable has run, because unitRs_ is not open before then. The
    // video, worksheet and exit buttons have no such guard.
    picUp->Click = [this] {
        if (Loaded()) PreviousUnitPage();
    };
    picDown->Click = [this] {
        if (Loaded()) NextUnitPage();
    };
    picVideo->Click = [] { ShowVideoMenu(); };
    picRepeat->Click = [] { ShowWorksheetScreen(); };
    picExit->Click = [] { ExitFromTable(); };

    // Any move over the bare form may restore the resting look through the HoverFlags Reset rule.
    MouseMove = [this](const plat::MouseArgs&) { ResetButtons(); };

    TimerGo = new plat::Timer(this, 1, false);
    TimerGo->Tick = [this] { LoadTable(); };
}

void frmTable::Load() {
    // Only lighting is armed here. formResetArmed stays 0, so the first reset comes after the
    // first light.
    hover.buttonHoverArmed = 1;
    SetBackgroundPicture(InterfaceFolder() + QStringLiteral("table.jpg"));
    hand_ = plat::LoadCursorFile(Module().AppFolder + QStringLiteral("harrow.cur"));
    // With setPointers true, the row labels get the hand cursor loaded just above. That is why
    // hand_ must be loaded before this call.
    ClearRows(true);
    picVideo->SetPicture(Picture("video", 1));
    picRepeat->SetPicture(Picture("worksheet", 1));
    picExit->SetPicture(Picture("exit", 1));
    picUp->SetPicture(Picture("up", 1));
    picDown->SetPicture(Picture("down", 1));
    // One badge is drawn and handed to all twenty picScore boxes.
    const QPixmap badge = ScoreBadgePicture();
    for (plat::PictureBox* box : picScore)
        box->SetKeptPicture(badge);
    // The topic and unit lists open in LoadTable: no click may reach them before.
    LoadStepPending();
    TimerGo->SetEnabled(true);
}

// Empties every caption of every row, including the hidden record number, and hides the badges.
// The labels themselves stay visible; HideRows hides them too.
void frmTable::ClearRows(bool setPointers) {
    for (int r = 0; r < kRows; ++r) {
        const auto i = std::size_t(r);
        if (setPointers)
            for (plat::Label* l : {lblRecordNo[i], lblTitle[i], lblLesson[i], lblDate[i]})
                l->setCursor(hand_);
        for (plat::Label* l :
             {lblRecordNo[i], lblTitle[i], lblLesson[i], lblDate[i], lblScore[i], lblAutoNo[i]})
            l->SetCaption(QString());
        picScore[i]->hide();
    }
}

void frmTable::HideRows() {
    ClearRows(false);
    for (int r = 0; r < kRows; ++r) {
        const auto i = std::size_t(r);
        for (plat::Label* l : {lblRecordNo[i], lblTitle[i], lblLesson[i], lblDate[i], lblScore[i]})
            l->hide();
    }
}

void frmTable::LoadTable() {
    // The tick only acts while TimerGo is on. The timer is switched off only after the lists are
    // filled, and Loaded() reads that same state, so clicks stay ignored until this finishes.
    if (!TimerGo->Enabled()) return;
    GrammarModule& m = Module();
    lessonDb_ = plat::Database::Open(LessonDbPath());
    topicRs_ = lessonDb_.OpenRecordset(QStringLiteral("Select * From topic order by topicno"));
    // The screen has 24 topic labels; further topic rows have no place on it.
    int k = 0;
    for (topicRs_.MoveFirst(); !topicRs_.Eof() && k < kTopics; topicRs_.MoveNext(), ++k) {
        lblTopic[std::size_t(k)]->SetCaption(topicRs_.Text(QStringLiteral("Title")));
        lblTopic[std::size_t(k)]->setCursor(hand_);
    }
    ClearRows(true);
    {
        plat::HourglassPointer busy;
        // Start on the topic of the learner's highest-numbered record.
        plat::Database scoreDb = plat::Database::Open(ScoreFilePath());
        plat::Recordset rs = scoreDb.OpenRecordset(
            QStringLiteral("Select * from score where studentno=") + plat::Quote(m.StudentNo) +
            QStringLiteral(" and program=") + plat::Quote(m.ProgramCode) +
            QStringLiteral(" order by recordno desc"));
        // The learner's newest score record, by highest recordno, gives the starting topic through
        // its datapage field. A learner with no record starts on topic 1.
        m.Rec.CurTopicNo = rs.Eof() ? std::int16_t(1) : rs.Int16(QStringLiteral("datapage"));
        rs.Close();
        scoreDb.Close();
    }
    ShowTopicTitle();
    FillUnitList();
    TimerGo->SetEnabled(false);
    LoadStepDone();
}

void frmTable::ShowTopicTitle() {
    // If no topic row has that number, lblTopic2 keeps its earlier caption.
    topicRs_.FindFirst(QStringLiteral("topicno=%1").arg(Module().Rec.CurTopicNo));
    if (!topicRs_.NoMatch()) lblTopic2->SetCaption(topicRs_.Text(QStringLiteral("Title")));
}

// The list is filtered by shownTopic_, not CurTopicNo. Every call that reopens it must therefore
// come after FillUnitList has set shownTopic_.
void frmTable::OpenUnitList() {
    unitRs_ = lessonDb_.OpenRecordset(
        QStringLiteral("Select * from tablework where topicno=%1 order by pageno").arg(shownTopic_));
}

void frmTable::ShowPaging() {
    lblCurrentPage->SetCaption(QString::number(unitPage));
    const PagingButtons b = PagingFor(unitPage, unitCount);
    picUp->setVisible(b.up);
    picDown->setVisible(b.down);
}

void frmTable::FillUnitList() {
    // The pages of the list stay with this topic, whatever CurTopicNo becomes meanwhile (the
    // worksheet screen over the table changes it).
    shownTopic_ = Module().Rec.CurTopicNo;
    HideRows();
    plat::HourglassPointer busy;
    plat::Database scoreDb = plat::Database::Open(ScoreFilePath());
    OpenUnitList();
    // The count of units in the topic drives PagingFor. It is read once here and not again when
    // paging.
    unitCount = std::int16_t(unitRs_.RecordCount());
    unitRs_.MoveFirst();
    ShowUnitRows(scoreDb);
    scoreDb.Close();
    unitPage = 1;
    ShowPaging();
}

void frmTable::ShowUnitRows(plat::Database& scoreDb) {
    const GrammarModule& m = Module();
    const QString learner = QStringLiteral("Select * from score where studentno=") +
                            plat::Quote(m.StudentNo) + QStringLiteral(" and program=") +
                            plat::Quote(m.ProgramCode) + QStringLiteral(" and page2=");
    // Fills up to twenty rows from unitRs_'s current position, so the caller positions the
    // recordset first. Rows past the end of the list stay as HideRows left them.
    for (int r = 0; r < kRows && !unitRs_.Eof(); ++r, unitRs_.MoveNext()) {
        const auto i = std::size_t(r);
        const plat::Value pageno = unitRs_.Field(QStringLiteral("pageno"));
        const plat::Value recordno = unitRs_.Field(QStringLiteral("recordno"));
        lblRecordNo[i]->SetCaption(pageno.toString());
        lblTitle[i]->SetCaption(UnitTitle(unitRs_.Field(QStringLiteral("Title")), pageno,
                                          unitRs_.Field(QStringLiteral("Type"))));
        lblLesson[i]->SetCaption(unitRs_.Text(QStringLiteral("Data")));
        lblAutoNo[i]->SetCaption(recordno.toString());

        // Each row makes its own score query, matching the unit's recordno against page2 for this
        // learner and program.
        plat::Recordset score = scoreDb.OpenRecordset(learner + recordno.toString());
        if (!score.Eof()) {
            const plat::Value s4 = score.Field(QStringLiteral("s4"));
            lblDate[i]->SetCaption(ShortDate(score.Field(QStringLiteral("vDate"))));
            lblScore[i]->SetCaption(s4.toString());
            // s4 converts to an optional, so an empty or non-numeric score never equals 100 and
            // the badge stays hidden.
            picScore[i]->setVisible(s4.toInt16() == std::int16_t(100));
            lblDate[i]->show();
            // The date and score show only when the learner has a score row; otherwise they stay
            // hidden.
            lblScore[i]->show();
        }
        score.Close();
        for (plat::Label* l : {lblRecordNo[i], lblTitle[i], lblLesson[i]})
            l->show();
    }
}

void frmTable::NextUnitPage() {
    HideRows();
    plat::HourglassPointer busy;
    plat::Database scoreDb = plat::Database::Open(ScoreFilePath());
    OpenUnitList();
    unitRs_.MoveFirst();
    // unitPage is still the old page here. From page 1, Move(20) skips to units 21 to 40, and only
    // afterwards does the page become 2.
    unitRs_.Move(20 * unitPage);
    ShowUnitRows(scoreDb);
    scoreDb.Close();
    unitPage = std::int16_t(unitPage + 1);
    ShowPaging();
}

void frmTable::PreviousUnitPage() {
    HideRows();
    plat::HourglassPointer busy;
    plat::Database scoreDb = plat::Database::Open(ScoreFilePath());
    OpenUnitList();
    // The page number drops before the skip. From page 3 it becomes 2 and Move(20) shows units 21
    // to 40.
    unitPage = std::int16_t(unitPage - 1);
    unitRs_.MoveFirst();
    unitRs_.Move(20 * (unitPage - 1));
    ShowUnitRows(scoreDb);
    scoreDb.Close();
    ShowPaging();
}

void frmTable::SelectTopic(int k) {
    if (!Loaded()) return;
    // Changing the topic always restarts the unit list on page 1, through FillUnitList.
    Module().Rec.CurTopicNo = std::int16_t(k + 1);
    ShowTopicTitle();
    FillUnitList();
}

void frmTable::HighlightButton(plat::PictureBox* button, const QString& picture) {
    // The armed check comes first, so the sound and the lit picture happen once per light.
    // hover.Light() then disarms further lights until a reset.
    if (hover.buttonHoverArmed != 1) return;
    PlaySoundFile(QStringLiteral("touchit.wav"), SoundAppAsync);
    button->SetPicture(picture);
    hover.Light();
}

void frmTable::HighlightUnitRow(int r) {
    // The chosen row's number, title and lesson turn red and those of every other row black.
    if (!hover.Light()) return;
    for (int i = 0; i < kRows; ++i)
        for (plat::Label* l :
             {lblRecordNo[std::size_t(i)], lblTitle[std::size_t(i)], lblLesson[std::size_t(i)]})
            l->SetForeColor(i == r ? Qt::red : Qt::black);
}

void frmTable::HighlightTopic(int k) {
    if (!hover.Light()) return;
    for (int i = 0; i < kTopics; ++i)
        lblTopic[std::size_t(i)]->SetForeColor(i == k ? Qt::red : Qt::black);
}

void frmTable::ResetButtons() {
    // Everything goes back to black and to the state-1 pictures, whichever item was lit.
    if (!hover.Reset()) return;
    for (int r = 0; r < kRows; ++r) {
        const auto i = std::size_t(r);
        for (plat::Label* l : {lblRecordNo[i], lblTitle[i], lblLesson[i], lblDate[i]})
            l->SetForeColor(Qt::black);
    }
    for (plat::Label* l : lblTopic)
        l->SetForeColor(Qt::black);
    picVideo->SetPicture(Picture("video", 1));
    picRepeat->SetPicture(Picture("worksheet", 1));
    picExit->SetPicture(Picture("exit", 1));
    picUp->SetPicture(Picture("up", 1));
    picDown->SetPicture(Picture("down", 1));
}

void frmTable::UnitRowClick(int r) {
    if (!Loaded()) return;
    // The hidden lblAutoNo caption gives the unit's recordno; an empty or non-numeric caption
    // gives 0.
    Module().Rec.CurRecordNo =
        plat::Value(lblAutoNo[std::size_t(r)]->Caption()).toInt16().value_or(0);
    StartUnit(*this);
}

void frmTable::CloseTopicAndUnitLists() {
    topicRs_.Close();
    unitRs_.Close();
}

void frmTable::Unloading() {
    // The recordsets are closed before the database they were opened on.
    CloseTopicAndUnitLists();
    lessonDb_.Close();
}
