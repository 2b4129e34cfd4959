/*
 * Shows a splash drawn in code, then hands over to frmTable: Load starts Timer2, and its second
 * tick stops the timer and calls GoClick, which unloads the splash and opens the table form. The
 * small bar picture is cut from the splash itself and laid over it, lighting a dot slot that the
 * big picture leaves empty.
 */
#include "shell/frmLogIn2.h"

#include "shell/frmTable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

plat::PictureBox* KeptPicture(QWidget* parent, const plat::Rect& r, const QPixmap& pm) {
    auto* box = new plat::PictureBox(parent, r);
    box->SetAutoSize(true);
    box->SetKeptPicture(pm);
    return box;
}

} // namespace

QPixmap SplashPicture() {
    QPixmap pm(300, 180);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 180);
    g.setColorAt(0, QColor(18, 92, 104));
    g.setColorAt(0.55, QColor(28, 120, 128));
    g.setColorAt(0.56, QColor(244, 248, 246));
    g.setColorAt(1, QColor(226, 236, 232));
    p.fillRect(pm.rect(), g);
    p.setPen(QPen(QColor(255, 150, 40), 2));
    p.drawLine(0, 100, 300, 100);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 14, 300, 40), Qt::AlignCenter, QStringLiteral("Parlino 1"));
    QFont sub(QStringLiteral("NanumGothic"));
    sub.setPixelSize(13);
    p.setFont(sub);
    p.setPen(QColor(214, 238, 236));
    p.drawText(QRect(0, 52, 300, 20), Qt::AlignCenter, QStringLiteral("English Grammar · 영문법"));
    // A row of quiet dots; the small picture lights the first of them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // The loop starts at 1, leaving the slot of i = 0, at x 112.5, for SplashBarPicture to light.
    for (int i = 1; i < 5; ++i)
        p.drawEllipse(QPointF(112.5 + 19.5 * i, 89), 5, 5);
    p.end();
    return pm;
}

QPixmap SplashBarPicture() {
    // The tile starts at (104, 80), so its dot centre (8.5, 9) lands on (112.5, 89) of the splash,
    // the unpainted slot i = 0.
    QPixmap pm = SplashPicture().copy(104, 80, 17, 18);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 40));
    p.drawEllipse(QPointF(8.5, 9), 7, 7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.5, 9), 2.5, 2.5);
    p.end();
    return pm;
}

frmLogIn2::frmLogIn2() : plat::Form(QStringLiteral("frmLogIn2"), 4470, 2685) {
    picWait = KeptPicture(this, plat::Tw(0, 0, 4500, 2700), SplashPicture());
    picBar = KeptPicture(picWait, plat::Tw(1560, 1200, 255, 270), SplashBarPicture());
    lblShow =
        new plat::Label(picWait, plat::Tw(360, 1920, 3975, 255), QStringLiteral("Please Wait..."));
    plat::SetFont(lblShow, QStringLiteral("Tahoma"), 9.75);
    lblShow->SetForeColor(QColor(40, 70, 72));
    // The hidden Go button leads to the same GoClick as the timer.
    cmdGo = new plat::CommandButton(this, plat::Tw(0, 0, 100, 100), QStringLiteral("Go"));
    cmdGo->hide();
    cmdGo->Click = [this] { GoClick(); };
    Timer2 = new plat::Timer(this, 10, false);
    Timer2->Tick = [this] { Tick(); };
}

void frmLogIn2::Load() {
    // ticks restarts at 0 on each Load, so every showing waits the same two ticks.
    ticks = 0;
    picWait->move(0, 0);
    Timer2->SetEnabled(true);
}

void frmLogIn2::Tick() {
    // A tick arriving after the timer was disabled is ignored, so the timer calls GoClick at most
    // once per Load.
    if (!Timer2->Enabled()) return;
    ++ticks;
    if (ticks == 2) {
        Timer2->SetEnabled(false);
        GoClick();
    }
}

// The splash is unloaded before the table form is handed control.
void frmLogIn2::GoClick() {
    Unload();
    plat::HandOverTo<frmTable>();
}
