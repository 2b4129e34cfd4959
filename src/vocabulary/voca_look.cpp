/*
 * Provides the look the vocabulary pages share. Helper functions create and style plat::Label
 * widgets, and QPainter draws pixmaps for the title banner, the page badge, the practice panel and
 * the two arrow buttons. FormPicture shows one of these pixmaps unless a picture is named for it.
 * The arrow buttons fill their corners with the panel or diary card colour they sit on.
 */
#include "vocabulary/voca_look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace vocalook {
namespace {
const QString kKorean = QStringLiteral("맑은 고딕");
const QString kTahoma = QStringLiteral("Tahoma");
const QColor kTeal(28, 104, 116);
const QColor kTealLight(62, 150, 160);
const QColor kOrange(245, 140, 30);

const QColor kPanel(250, 246, 232);
const QColor kDiaryCard(252, 250, 243);

// Sizes are in pixels, unlike the point sizes handed to plat::SetFont, so drawn text keeps a fixed
// size inside the fixed-size pixmaps.
QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
} // namespace

plat::Label* Text(QWidget* parent, const plat::Rect& r, const QString& text,
                  const QString& family, double points, bool bold) {
    auto* l = new plat::Label(parent, r);
    // Plain text, so captions holding "<Begin>" or "<Enter>" are shown as typed rather than read
    // as markup.
    l->setTextFormat(Qt::PlainText);
    l->SetCaption(text);
    plat::SetFont(l, family, points, bold);
    return l;
}

plat::Label* Memo(QWidget* parent, int left, int top, const QString& text) {
    // The width 100 is only a start; auto-size fits the label to its text.
    plat::Label* l = Text(parent, {left, top, 100, 14}, text, kTahoma, 8.25);
    l->SetTransparent(true);
    l->SetAutoSize(true);
    return l;
}

void TitleLook(plat::Label* title, int left, int top) {
    plat::SetFont(title, kKorean, 14.25);
    title->SetForeColor(Qt::white);
    title->SetTransparent(true);
    title->move(left, top);
    title->SetAutoSize(true);
}

// Lays out a column at x 824: a heading at 72, the current counter at 88, a heading at 112 and the
// total counter at 128. Both counters start at "0", and only the counters are returned.
Counters AddCounters(QWidget* parent) {
    const auto counter = [parent](int top) {
        plat::Label* l = Text(parent, {824, top, 81, 18}, QStringLiteral("0"), kTahoma, 9.75, true);
        l->SetBackColor(QColor(192, 255, 255));
        l->SetAlign(plat::Align::Center);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    const auto heading = [parent](int top, const char* text) {
        plat::Label* l =
            Text(parent, {824, top, 81, 16}, QLatin1String(text), kTahoma, 8.25, true);
        l->SetTransparent(true);
    };
    heading(72, "Current No.");
    Counters c{counter(88), nullptr};
    heading(112, "Total No.");
    c.total = counter(128);
    return c;
}

plat::Label* ButtonCaption(QWidget* parent, int left, int top, const QString& text) {
    plat::Label* l = Text(parent, {left, top, 73, 17}, text, kTahoma, 8.25);
    l->SetTransparent(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(false);
    return l;
}

QColor PanelColor() {
    return kPanel;
}

QColor DiaryCardColor() {
    return kDiaryCard;
}

QPixmap TitleBanner(const QString& text) {
    const QFont f = PixelFont(kTahoma, 24, true);
    // A little air above the banner, so that it clears the title band's edge.
    constexpr int kTop = 6;
    // The width is the text's advance plus 64 pixels, and the pixmap is 6 pixels taller than the
    // banner: text 200 pixels wide gives a 264 by 54 pixmap.
    const int w = QFontMetrics(f).horizontalAdvance(text) + 64, h = 48;
    QPixmap pm(w, h + kTop);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, kTop);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, kTealLight);
    g.setColorAt(1, kTeal);
    p.setPen(QPen(kTeal.darker(130), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    // The orange bar lies 9 pixels above the banner's bottom, 14 pixels in from each side; the
    // text is centred in the top h - 6 = 42 pixels.
    p.drawRoundedRect(QRectF(14, h - 9, w - 28, 3), 1.5, 1.5);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, w, h - 6), Qt::AlignCenter, text);
    return pm;
}

QPixmap PageBadge(int digit) {
    const int s = 52;
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits up and to the left of the middle; any int is printed, not only a
    // single digit.
    QRadialGradient g(s * 0.4, s * 0.35, s * 0.6);
    g.setColorAt(0, QColor(255, 200, 110));
    g.setColorAt(1, kOrange);
    p.setPen(QPen(QColor(170, 80, 0), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
    p.setFont(PixelFont(kTahoma, 28, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QString::number(digit));
    return pm;
}

QPixmap PracticePanel(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(kPanel);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(206, 190, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 8, 8);
    // A faint guide under each row and its name at the right, so the five steps read apart.
    const char* const names[] = {"따라 쓰기", "따라 쓰기", "모음 채우기", "자음 채우기",
                                 "기억해서 쓰기"};
    p.setFont(PixelFont(kKorean, 11, false));
    // Row r's guide line lies at 16 + 40 r + 37, just under the 35-high boxes at the practice's
    // row tops. With width 600 the names sit between x 496 and 588, clear of the last box, which
    // ends at 48 + 24 * 17 + 25 = 481.
    for (int r = 0; r < 5; ++r) {
        const int top = 16 + 40 * r;
        p.setPen(QPen(QColor(226, 214, 184), 1));
        p.drawLine(44, top + 37, width - 14, top + 37);
        p.setPen(QColor(150, 120, 70));
        p.drawText(QRectF(width - 104, top, 92, 35), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(names[r]));
    }
    return pm;
}

namespace {
QPixmap RoundArrow(int w, int h, bool lit, bool up, const QColor& around) {
    QPixmap pm(w, h);
    // Filled with the colour the button will sit on, so the corners outside the shape blend in.
    pm.fill(around);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, lit ? QColor(255, 214, 120) : kTealLight);
    g.setColorAt(1, lit ? kOrange : kTeal);
    p.setPen(QPen(lit ? QColor(170, 80, 0) : kTeal.darker(130), 1.2));
    p.setBrush(g);
    if (up)
        p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    else
        p.drawEllipse(QRectF(1, 1, w - 2, h - 2));
    // The arrow spans 2 s, where s is 28% of the shorter side: UpButton's 31 by 33 gives s of
    // about 8.7, and GoNextButton's 40 by 40 gives 11.2.
    const double cx = w / 2.0, cy = h / 2.0, s = std::min(w, h) * 0.28;
    QPainterPath a;
    if (up) {
        a.moveTo(cx, cy + s);
        a.lineTo(cx, cy - s);
        a.moveTo(cx - s * 0.8, cy - s * 0.1);
        a.lineTo(cx, cy - s);
        a.lineTo(cx + s * 0.8, cy - s * 0.1);
    } else {
        a.moveTo(cx - s, cy);
        a.lineTo(cx + s, cy);
        a.moveTo(cx + s * 0.1, cy - s * 0.8);
        a.lineTo(cx + s, cy);
        a.lineTo(cx + s * 0.1, cy + s * 0.8);
    }
    p.setPen(QPen(lit ? QColor(80, 30, 0) : Qt::white, s * 0.42, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    return pm;
}
} // namespace

QPixmap UpButton(bool lit) {
    return RoundArrow(31, 33, lit, true, kPanel);
}

QPixmap GoNextButton(bool lit) {
    return RoundArrow(40, 40, lit, false, kDiaryCard);
}

FormPicture::FormPicture(QWidget* parent, const QPixmap& design, int left, int top)
    : plat::PictureBox(parent, {left, top, design.width(), design.height()}), design_(design) {}

void FormPicture::paintEvent(QPaintEvent* e) {
    // When a picture is named, the base box paints it instead of the drawn design.
    if (!PictureName().isEmpty()) {
        plat::PictureBox::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, design_);
}

} // namespace vocalook
