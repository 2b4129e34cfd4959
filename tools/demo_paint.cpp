#include "demo_paint.h"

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

} // namespace build
