/*
 * Paints the lesson pages' backgrounds and buttons and saves them as JPEG files in the program
 * folder's interface and button folders. Every background has the same layout, a header band over
 * one rounded card, in one of six tints. Each button is drawn twice, normal and lit, with an
 * optional line glyph above its caption. WritePagePictures creates both folders, writes the
 * backgrounds before the buttons, and stops at the first failed save.
 */
#include "demo_pages_media.h"
#include "demo_paint.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace build {
namespace {

// The page size in pixels (14895 by 10770 twips).
constexpr int kPageW = 993, kPageH = 718;
// The right-hand buttons stand at x 872 with their captions 72 pixels lower; the top ones at
// y 16, Back to Table at x 688 and Exit at x 832.
constexpr int kSideW = 73, kSideH = 72;
// The top buttons' height; the side buttons use kSideW by kSideH.
constexpr int kTopH = 38;


struct Tint {
    QColor page; // around the card
    QColor card; // behind the explanation, the word grid and the buttons
    QColor edge; // the card's border
};

// A calm page: the title band and one card for the lesson.
QImage PageBackground(const Tint& t) {
    // At 15 twips per pixel, 14895 × 10770 twips gives the 993 × 718 canvas used here.
    QImage img(kPageW, kPageH, QImage::Format_RGB32);
    img.fill(t.page);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    HeaderBand(p, kPageW, 62);
    // One card under the whole lesson: the explanation reaches across to the button column,
    // so the buttons stand on the same card.
    p.setPen(QPen(t.edge, 1));
    p.setBrush(t.card);
    // The card runs from x 36.5 to 982.5 and from y 68.5 to 710.5, leaving a margin of the page
    // colour on every side. The half pixels keep the 1 px border sharp.
    p.drawRoundedRect(QRectF(36.5, 68.5, 946, 642), 10, 10);
    p.end();
    return img;
}

enum class Glyph { None, Play, Check, Right, Left };

// The glyph size s is 36% of the shorter side of r. Play is filled, while Check and the arrows are
// round-capped strokes whose width scales with s.
void DrawGlyph(QPainter& p, Glyph g, const QRectF& r, const QColor& ink) {
    const double cx = r.center().x(), cy = r.center().y(),
                 s = std::min(r.width(), r.height()) * 0.36;
    QPainterPath path;
    switch (g) {
    case Glyph::None:
        return;
    case Glyph::Play:
        path.moveTo(cx - s * 0.7, cy - s);
        path.lineTo(cx + s, cy);
        path.lineTo(cx - s * 0.7, cy + s);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(path);
        return;
    case Glyph::Check:
        path.moveTo(cx - s, cy);
        path.lineTo(cx - s * 0.3, cy + s * 0.7);
        path.lineTo(cx + s, cy - s * 0.8);
        p.setPen(QPen(ink, s * 0.42, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        return;
    case Glyph::Right:
    case Glyph::Left: {
        // d flips the same shaft and head for Left. The shaft ends at 0.9 s so its round cap does
        // not poke past the arrow's tip at s.
        const double d = g == Glyph::Right ? 1 : -1;
        path.moveTo(cx - d * s, cy);
        path.lineTo(cx + d * s * 0.9, cy);
        path.moveTo(cx + d * s * 0.2, cy - s * 0.75);
        path.lineTo(cx + d * s, cy);
        path.lineTo(cx + d * s * 0.2, cy + s * 0.75);
        p.setPen(QPen(ink, s * 0.36, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        return;
    }
    }
}

// A picture button: a rounded face on the colour around it, a glyph over its caption; lit is
// warm and bright.
QImage ButtonPicture(int w, int h, const QString& caption, Glyph glyph, bool lit,
                     const QColor& around) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(around);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    if (lit) {
        g.setColorAt(0, QColor(255, 214, 120));
        g.setColorAt(1, QColor(245, 140, 30));
    } else {
        g.setColorAt(0, QColor(62, 150, 160));
        g.setColorAt(1, QColor(28, 104, 116));
    }
    p.setPen(QPen(lit ? QColor(170, 80, 0) : QColor(12, 64, 72), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 70 : 40));
    p.drawRoundedRect(QRectF(3, 2.5, w - 6, h / 2.0 - 2), 6, 6);
    const QColor ink = lit ? QColor(80, 30, 0) : Qt::white;
    QRectF text(0, 0, w, h);
    if (glyph != Glyph::None) {
        // With a glyph, the glyph takes the top 58% of the button, offset 4 px down, and the
        // caption the band below it. For a 73 × 72 side button the glyph rect is 41.76 high, so s
        // ≈ 15.
        DrawGlyph(p, glyph, QRectF(0, 4, w, h * 0.58), ink);
        text = QRectF(0, h * 0.58, w, h * 0.38);
    }
    // Captions under a glyph start at 13 px; plain captions start at 42% of the height (38 × 42 /
    // 100 = 15 px for the top buttons). Either shrinks until it fits within 6 px margins, but not
    // below 8 px.
    int px = glyph == Glyph::None ? h * 42 / 100 : 13;
    QFont f = Sans(px, true);
    while (px > 8 && QFontMetrics(f).horizontalAdvance(caption) > w - 12)
        f = Sans(--px, true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(text, Qt::AlignCenter, caption);
    p.end();
    return img;
}

} // namespace

bool WritePagePictures(const QString& programFolder, QString* error) {
    const QString iface = programFolder + QStringLiteral("/interface/");
    const QString button = programFolder + QStringLiteral("/button/");
    for (const QString& dir : {iface, button})
        if (!QDir().mkpath(dir)) return Fail(error, QStringLiteral("cannot make ") + dir);

    struct Background {
        const char* name;
        Tint tint;
    };
    const Background backgrounds[] = {
        {"Main1", {QColor(226, 236, 232), QColor(244, 248, 245), QColor(188, 204, 198)}},
        {"Main2", {QColor(224, 233, 240), QColor(243, 247, 250), QColor(186, 200, 212)}},
        {"original", {QColor(236, 232, 222), QColor(249, 247, 241), QColor(206, 198, 182)}},
        {"quiz", {QColor(232, 230, 242), QColor(248, 247, 252), QColor(196, 192, 214)}},
        {"Main10", {QColor(230, 232, 242), QColor(246, 247, 252), QColor(192, 196, 216)}},
        {"Original2", {QColor(238, 230, 224), QColor(251, 247, 243), QColor(210, 194, 182)}},
    };
    for (const Background& b : backgrounds)
        if (!SaveJpg(PageBackground(b.tint), iface + QLatin1String(b.name) + QStringLiteral(".jpg"),
                     error))
            return false;

    struct Button {
        const char* name;
        int w, h;
        const char* caption;
        Glyph glyph;
        QColor around;
    };
    // The side buttons' corners take the Main1 card colour, so they blend exactly on that card.
    const QColor side = backgrounds[0].tint.card;
    const Button buttons[] = {
        {"exits", 120, kTopH, "EXIT", Glyph::None, kHeader},
        {"backs", 136, kTopH, "Back to Table", Glyph::None, kHeader},
        {"begin", kSideW, kSideH, "Begin", Glyph::Play, side},
        {"quiz", kSideW, kSideH, "Check", Glyph::Check, side},
        {"next", kSideW, kSideH, "Next", Glyph::Right, side},
        {"pre", kSideW, kSideH, "Pre", Glyph::Left, side},
    };
    // Writes names such as "begin1.jpg" (normal) and "begin2.jpg" (lit), twelve files in all.
    for (const Button& b : buttons)
        for (int state : {1, 2}) {
            const QImage img = ButtonPicture(b.w, b.h, QString::fromUtf8(b.caption), b.glyph,
                                             state == 2, b.around);
            if (!SaveJpg(img,
                         button + QLatin1String(b.name) + QString::number(state) +
                             QStringLiteral(".jpg"),
                         error))
                return false;
        }
    return true;
}

} // namespace build
