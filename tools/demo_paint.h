#pragma once
// What every painter of the demo's media shares.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

namespace build {

// Sets *error (when given) and returns false, so a failing step reads `return Fail(...)`.
bool Fail(QString* error, const QString& what);
bool SaveJpg(const QImage& img, const QString& path, QString* error);
// The captions' face at a size in pixels, so pictures look the same whatever the screen.
QFont Sans(int pixels, bool bold);

// The screens' colours: a dark header band with light captions over a calm light page.
inline const QColor kHeader{22, 84, 96};
inline const QColor kHeaderEdge{255, 150, 40};
inline const QColor kPage{238, 243, 240};
inline const QColor kPanel{250, 252, 251};
inline const QColor kPanelEdge{196, 210, 206};
inline const QColor kCaption{22, 84, 96};

// The header band across the top of a screen, `height` pixels, with its warm edge under it.
void HeaderBand(QPainter& p, int width, int height);

} // namespace build
