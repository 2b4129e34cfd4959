/*
 * Shared helpers for the demo's painters: error reporting through an optional out-string, JPEG
 * saving at quality 95, fonts sized in pixels, and the header gradient with a 3-pixel warm edge
 * just below the given height.
 */
#include "demo_paint.h"

#include <QLinearGradient>
#include <QPainter>

namespace build {

bool Fail(QString* error, const QString& what) {
    if (error) *error = what;
    return false;
}

bool SaveJpg(const QImage& img, const QString& path, QString* error) {
    if (!img.save(path, "JPG", 95)) return Fail(error, QStringLiteral("cannot write ") + path);
    return true;
}

QFont Sans(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void HeaderBand(QPainter& p, int width, int height) {
    QLinearGradient band(0, 0, 0, height);
    band.setColorAt(0, kHeader.lighter(118));
    band.setColorAt(1, kHeader);
    p.fillRect(QRect(0, 0, width, height), band);
    p.fillRect(QRect(0, height, width, 3), kHeaderEdge);
}

} // namespace build
