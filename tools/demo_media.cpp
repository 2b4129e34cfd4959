#include "demo_media.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace build {
namespace {

bool Fail(QString* error, const QString& what) {
    if (error) *error = what;
    return false;
}

void Put16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
void Put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return Fail(error, QStringLiteral("cannot write ") + path);
    return true;
}

} // namespace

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

bool WriteTones(const QString& path, const std::initializer_list<Note>& notes, QString* error) {
    constexpr int rate = 22050;
    QByteArray pcm;
    for (const Note& n : notes) {
        const int count = rate * n.ms / 1000;
        for (int i = 0; i < count; ++i) {
            // A short attack and release keep the tones free of clicks.
            const double t = double(i) / rate;
            const double edge = std::min({1.0, i / (rate * 0.005), (count - i) / (rate * 0.02)});
            const double s = n.hz > 0 ? std::sin(2 * std::numbers::pi * n.hz * t) * 0.6 +
                                            std::sin(4 * std::numbers::pi * n.hz * t) * 0.15
                                      : 0.0;
            Put16(pcm, int(s * edge * 20000));
        }
    }
    QByteArray wav("RIFF");
    Put32(wav, quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    Put32(wav, 16);
    Put16(wav, 1); // PCM
    Put16(wav, 1); // mono
    Put32(wav, rate);
    Put32(wav, rate * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    wav.append("data");
    Put32(wav, quint32(pcm.size()));
    wav.append(pcm);
    return WriteBytes(path, wav, error);
}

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
    const int hotX = 12, hotY = 1;
    // A cursor file: directory (type 2), one entry with the hot spot, a 32-bit DIB with an
    // all-clear AND mask (the alpha channel carries the shape).
    QByteArray dib;
    Put32(dib, 40);
    Put32(dib, size);
    Put32(dib, size * 2);
    Put16(dib, 1);
    Put16(dib, 32);
    Put32(dib, 0);
    Put32(dib, size * size * 4 + size * 4);
    Put32(dib, 0);
    Put32(dib, 0);
    Put32(dib, 0);
    Put32(dib, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            dib.append(char(qBlue(c)));
            dib.append(char(qGreen(c)));
            dib.append(char(qRed(c)));
            dib.append(char(qAlpha(c)));
        }
    dib.append(QByteArray(size * 4, '\0'));
    QByteArray cur;
    Put16(cur, 0);
    Put16(cur, 2);
    Put16(cur, 1);
    cur.append(char(size));
    cur.append(char(size));
    cur.append(char(0));
    cur.append(char(0));
    Put16(cur, hotX);
    Put16(cur, hotY);
    Put32(cur, quint32(dib.size()));
    Put32(cur, 22);
    cur.append(dib);
    return WriteBytes(path, cur, error);
}

} // namespace build
