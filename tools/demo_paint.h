#pragma once
// What every painter of the demo's media shares.

#include <QFont>
#include <QImage>
#include <QString>

namespace build {

// Sets *error (when given) and returns false, so a failing step reads `return Fail(...)`.
bool Fail(QString* error, const QString& what);
bool SaveJpg(const QImage& img, const QString& path, QString* error);
// The captions' face at a size in pixels, so pictures look the same whatever the screen.
QFont Sans(int pixels, bool bold);

} // namespace build
