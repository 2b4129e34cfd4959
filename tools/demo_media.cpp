/*
 * Makes the demo's generated sounds, cursor and table-of-contents pictures. The sounds are built
 * in memory as 16-bit mono PCM at 22050 Hz and wrapped in a WAV header. The cursor is put together
 * byte by byte as a one-image cursor file around a 32-bit bitmap painted with QPainter. The
 * pictures are painted with QPainter and saved as JPEG. Each writer returns false with *error set
 * at the first failure, and files written before that failure stay on disk.
 */
#include "demo_media.h"
#include "demo_paint.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace build {
namespace {

// Writes the low byte first (little-endian). A negative sample keeps its two's-complement bits,
// for example -1 becomes ff ff, which is what signed 16-bit PCM expects.
void Put16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
void Put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}

// A short write counts as a failure as well as a failed open, so a full disk is reported.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return Fail(error, QStringLiteral("cannot write ") + path);
    return true;
}

} // namespace

// Saves at JPEG quality 90: a teal gradient from top to bottom with one bold caption centred on
// it.
bool WriteMarkerPicture(const QString& path, QString* error) {
    QImage img(320, 200, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 200);
    g.setColorAt(0, QColor(0, 96, 96));
    g.setColorAt(1, QColor(0, 48, 64));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 26, QFont::Bold));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Oakmere"));
    p.end();
    if (!img.save(path, "JPG", 90)) return Fail(error, QStringLiteral("cannot write ") + path);
    return true;
}

// The notes are placed end to end with no gap; a note with 0 Hz adds silence of its length.
bool WriteTones(const QString& path, const std::initializer_list<Note>& notes, QString* error) {
    constexpr int rate = 22050;
    QByteArray pcm;
    for (const Note& n : notes) {
        // Truncating division, for example 35 ms gives 22050 × 35 / 1000 = 771 samples.
        const int count = rate * n.ms / 1000;
        for (int i = 0; i < count; ++i) {
            // A short attack and release keep the tones free of clicks.
            const double t = double(i) / rate;
            // The gain rises over the first 5 ms (110.25 samples) and falls over the last 20 ms
            // (441 samples). For example, sample 55 plays at about half volume.
            const double edge = std::min({1.0, i / (rate * 0.005), (count - i) / (rate * 0.02)});
            // A tone plus its octave at a quarter of the weight. The peak is at most 0.75, which
            // scales to ±15000 and so stays inside the 16-bit range.
            const double s = n.hz > 0 ? std::sin(2 * std::numbers::pi * n.hz * t) * 0.6 +
                                            std::sin(4 * std::numbers::pi * n.hz * t) * 0.15
                                      : 0.0;
            Put16(pcm, int(s * edge * 20000));
        }
    }
    QByteArray wav("RIFF");
    // 36 is the rest of the header after this field: "WAVE" (4), the fmt chunk header (8) and body
    // (16), and the data chunk header (8).
    Put32(wav, quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    Put32(wav, 16);
    Put16(wav, 1); // PCM
    Put16(wav, 1); // mono
    Put32(wav, rate);
    // Byte rate: one 2-byte sample per frame at 22050 frames a second. The next two fields are the
    // block size (2 bytes) and the sample width (16 bits).
    Put32(wav, rate * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    wav.append("data");
    Put32(wav, quint32(pcm.size()));
    wav.append(pcm);
    return WriteBytes(path, wav, error);
}

// The && chain stops at the first file that fails, so the files after it are not written and
// *error names the failed one.
bool WriteInterfaceSounds(const QString& folder, QString* error) {
    const QString f = folder + QLatin1Char('/');
    return WriteTones(f + QStringLiteral("touchit.wav"), {{1760, 35}}, error) &&
           WriteTones(f + QStringLiteral("correct.wav"), {{880, 90}, {1320, 160}}, error) &&
           WriteTones(f + QStringLiteral("wrongit.wav"), {{220, 140}, {0, 40}, {185, 220}}, error) &&
           WriteTones(f + QStringLiteral("contestbegin.wav"),
                      {{523, 120}, {659, 120}, {784, 120}, {1047, 320}}, error) &&
           WriteTones(f + QStringLiteral("finishsong.wav"),
                      {{784, 150}, {659, 150}, {784, 150}, {1047, 200}, {988, 150}, {1047, 400}},
                      error);
}

bool WriteHandCursor(const QString& path, QString* error) {
    constexpr int size = 32;
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A hand with the index finger pointing up; the fingertip is the hot spot.
        QPainterPath hand;
        // The shapes overlap and simplified() merges them into one outline, so no seams are drawn
        // where finger, palm and thumb meet.
        hand.addRoundedRect(QRectF(9, 1, 6, 16), 3, 3);   // index finger
        hand.addRoundedRect(QRectF(9, 12, 17, 14), 4, 4); // palm and folded fingers
        hand.addRoundedRect(QRectF(3, 14, 8, 7), 3, 3);   // thumb
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(hand.simplified());
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(15.5, 16), QPointF(15.5, 20));
        p.drawLine(QPointF(19.5, 16), QPointF(19.5, 20));
    }
    // The index finger spans x 9 to 15, so x 12 is its centre, and y 1 is its top edge.
    const int hotX = 12, hotY = 1;
    // A cursor file: directory (type 2), one entry with the hot spot, a 32-bit DIB with an
    // all-clear AND mask (the alpha channel carries the shape).
    QByteArray dib;
    // A 40-byte bitmap info header: width, height, one plane, 32 bits per pixel, no compression.
    // The resolution and palette fields are left at zero.
    Put32(dib, 40);
    Put32(dib, size);
    // In cursor files the stated height covers the colour image and the 1-bit AND mask stacked
    // together, so it is twice 32.
    Put32(dib, size * 2);
    Put16(dib, 1);
    Put16(dib, 32);
    Put32(dib, 0);
    // 32 × 32 × 4 bytes of colour plus 32 mask rows of 4 bytes each (32 bits, already a multiple
    // of four).
    Put32(dib, size * size * 4 + size * 4);
    Put32(dib, 0);
    Put32(dib, 0);
    Put32(dib, 0);
    Put32(dib, 0);
    // Bitmap rows run bottom-up and each pixel is stored as blue, green, red, alpha.
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            dib.append(char(qBlue(c)));
            dib.append(char(qGreen(c)));
            dib.append(char(qRed(c)));
            dib.append(char(qAlpha(c)));
        }
    // An all-zero AND mask leaves transparency to the alpha channel alone.
    dib.append(QByteArray(size * 4, '\0'));
    QByteArray cur;
    // Directory header: reserved 0, type 2 for a cursor, one image.
    Put16(cur, 0);
    Put16(cur, 2);
    Put16(cur, 1);
    // Entry: width and height as bytes, no palette, a reserved byte. The next two fields hold the
    // hot spot where an icon entry keeps planes and bit count.
    cur.append(char(size));
    cur.append(char(size));
    cur.append(char(0));
    cur.append(char(0));
    Put16(cur, hotX);
    Put16(cur, hotY);
    Put32(cur, quint32(dib.size()));
    // The bitmap starts right after the 6-byte header and the 16-byte entry.
    Put32(cur, 22);
    cur.append(dib);
    return WriteBytes(path, cur, error);
}

} // namespace build

namespace build {
namespace {

enum class Glyph { None, Up, Down };

// A picture button: a rounded face on the colour of what lies around it; lit is warm and bright.
QImage ButtonPicture(int w, int h, const QString& caption, Glyph glyph, bool lit,
                     const QColor& around) {
    // The background is filled with the surrounding colour first so the rounded corners blend in.
    // The lit state swaps the teal gradient, border and ink for warm ones.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(around);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1, 1, w - 2, h - 2);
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
    p.drawRoundedRect(face, 6, 6);
    // A soft highlight on the upper half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 70 : 40));
    p.drawRoundedRect(QRectF(3, 2.5, w - 6, h / 2.0 - 2), 4, 4);
    const QColor ink = lit ? QColor(80, 30, 0) : Qt::white;
    if (glyph == Glyph::None) {
        // The caption starts at 45% of the height and shrinks one pixel at a time until it fits
        // within 7 px margins, but not below 8 px. For example, a 36 px high button starts at 16
        // px.
        int px = h * 45 / 100;
        QFont f = Sans(px, true);
        while (px > 8 && QFontMetrics(f).horizontalAdvance(caption) > w - 14) f = Sans(--px, true);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, caption);
    } else {
        // Up puts the apex above the centre and the base below it (dir -1), and Down mirrors that.
        // For the 31 × 33 "up" button, s = 8.68, the apex is at y 7.8 and the base at y 22.6.
        const double cx = w / 2.0, cy = h / 2.0, s = std::min(w, h) * 0.28;
        QPainterPath tri;
        const double dir = glyph == Glyph::Up ? -1 : 1;
        tri.moveTo(cx, cy + dir * s);
        tri.lineTo(cx - s * 1.15, cy - dir * s * 0.7);
        tri.lineTo(cx + s * 1.15, cy - dir * s * 0.7);
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(tri);
    }
    p.end();
    return img;
}

// The 950 × 700 table-of-contents backdrop: header band, two panels, and only the fixed captions.
// The rows themselves are not painted here.
QImage TablePicture() {
    QImage img(950, 700, QImage::Format_RGB32);
    img.fill(kPage);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Header band under the book title and the top buttons.
    HeaderBand(p, 950, 52);

    // The topic column and the unit panel.
    p.setPen(QPen(QColor(196, 210, 206), 1));
    p.setBrush(kPanel);
    // The .5 offsets put the 1 px border on pixel centres, so it stays sharp with antialiasing.
    // The topic column spans x 3.5 to 212.5 and the unit panel x 228.5 to 944.5.
    p.drawRoundedRect(QRectF(3.5, 104.5, 209, 590), 8, 8);
    p.drawRoundedRect(QRectF(228.5, 104.5, 716, 590), 8, 8);

    // Column captions over the unit rows.
    p.setFont(Sans(11, true));
    p.setPen(QColor(90, 110, 108));
    struct Col {
        int left, width;
        const char* text;
        Qt::Alignment align;
    };
    for (const Col& c : {Col{280, 38, "No.", Qt::AlignHCenter}, Col{320, 284, "Title", Qt::AlignLeft},
                         Col{608, 72, "Lesson", Qt::AlignLeft}, Col{688, 172, "Date", Qt::AlignLeft},
                         Col{864, 48, "Score", Qt::AlignHCenter}})
        p.drawText(QRect(c.left, 169, c.width, 14), c.align | Qt::AlignVCenter,
                   QString::fromUtf8(c.text));

    // Caption of the topic column and of the paging buttons.
    p.setFont(Sans(11, true));
    p.setPen(QColor(22, 84, 96));
    p.drawText(QRect(8, 84, 200, 18), Qt::AlignCenter, QStringLiteral("Topics"));
    p.drawText(QRect(280, 84, 300, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("My Zozovuraduz"));
    p.setFont(Sans(10, false));
    p.setPen(QColor(90, 110, 108));
    p.drawText(QRect(226, 284, 60, 16), Qt::AlignCenter, QStringLiteral("Page"));
    p.end();
    return img;
}

} // namespace

bool WriteTableOfContentsPictures(const QString& programFolder, QString* error) {
    const QString iface = programFolder + QStringLiteral("/interface/");
    const QString button = programFolder + QStringLiteral("/button/");
    for (const QString& dir : {iface, button})
        if (!QDir().mkpath(dir)) return Fail(error, QStringLiteral("cannot make ") + dir);
    if (!SaveJpg(TablePicture(), iface + QStringLiteral("table.jpg"), error)) return false;

    struct Button {
        const char* name;
        int w, h;
        const char* caption;
        Glyph glyph;
        QColor around;
    };
    // Worksheet and exit sit on the header band and the others on a panel. The around colour has
    // to match the backdrop they are placed on.
    const Button buttons[] = {
        {"video", 128, 36, "VIDEO", Glyph::None, kPanel},
        {"worksheet", 126, 34, "WORKSHEET", Glyph::None, kHeader},
        {"exit", 105, 33, "EXIT", Glyph::None, kHeader},
        {"up", 31, 33, "", Glyph::Up, kPanel},
        {"down", 31, 34, "", Glyph::Down, kPanel},
    };
    // Two files per button, for example "video1.jpg" (normal) and "video2.jpg" (lit), giving ten
    // files in all.
    for (const Button& b : buttons)
        for (int state : {1, 2}) {
            const QImage img = ButtonPicture(b.w, b.h, QString::fromUtf8(b.caption), b.glyph,
                                             state == 2, b.around);
            if (!SaveJpg(img, button + QLatin1String(b.name) + QString::number(state) +
                                  QStringLiteral(".jpg"),
                         error))
                return false;
        }
    return true;
}

} // namespace build
