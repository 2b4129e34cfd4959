/*
 * Paints the worksheet screen's background and copies the worksheet report templates into a host
 * folder. WorksheetScreen draws the header band, the topic and lesson panels, two leaning paper
 * sheets made by Sheet, and a colour key, then WriteWorksheetPictures saves it as
 * "interface/table2011.jpg". WriteWorksheetTemplates copies each .rpt file from the demo data
 * folder, replacing any copy already there.
 */
#include "demo_worksheet_media.h"
#include "demo_builder.h"
#include "demo_paint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace build {
namespace {

// A sheet of paper with ruled lines and a few answer blanks, leaning a little: what the numbers
// of this screen print.
void Sheet(QPainter& p, const QRectF& r, double angle) {
    // save and restore keep the translation, rotation, pen and brush from leaking into what the
    // caller draws afterwards.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // The sheet is laid out around the origin so that the rotation turns it about its own centre.
    const QRectF s(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    // A translucent black copy offset by (4, 5) is drawn first, as the shadow under the white
    // sheet.
    p.drawRoundedRect(s.translated(4, 5), 4, 4);
    p.setPen(QPen(QColor(180, 192, 188), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(s, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kHeader);
    p.drawRect(QRectF(s.left() + 14, s.top() + 16, s.width() * 0.55, 7));
    p.setBrush(QColor(150, 170, 166));
    p.drawRect(QRectF(s.left() + 14, s.top() + 30, s.width() * 0.35, 4));
    p.setPen(QPen(QColor(200, 210, 206), 1));
    // Each rule is a pale line to 58% of the width and a dark answer blank from 66% to 14 px from
    // the right; for a 162-high sheet the rules fall at -31, -14, 3, 20, 37 and 54, six in all.
    for (double y = s.top() + 50; y < s.bottom() - 12; y += 17) {
        p.drawLine(QPointF(s.left() + 14, y), QPointF(s.left() + s.width() * 0.58, y));
        // The pen is set back to the pale colour at the end of each pass, because the next rule
        // starts with it.
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(s.left() + s.width() * 0.66, y), QPointF(s.right() - 14, y));
        p.setPen(QPen(QColor(200, 210, 206), 1));
    }
    p.restore();
}

QImage WorksheetScreen() {
    QImage img(950, 700, QImage::Format_RGB32);
    img.fill(kPage);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The header band spans the full 950-pixel width and is 52 pixels high.
    HeaderBand(p, 950, 52);

    // The topic column, and the panel of the shown topic with its lesson numbers.
    p.setPen(QPen(kPanelEdge, 1));
    p.setBrush(kPanel);
    // Topic column on the left and topic panel on the right; the lighter box inside the panel
    // holds the lesson numbers.
    p.drawRoundedRect(QRectF(3.5, 104.5, 209, 590), 8, 8);
    p.drawRoundedRect(QRectF(228.5, 104.5, 716, 590), 8, 8);
    p.setBrush(QColor(244, 248, 246));
    p.drawRoundedRect(QRectF(250.5, 400.5, 592, 160), 6, 6);

    p.setFont(Sans(11, true));
    p.setPen(kCaption);
    p.drawText(QRect(8, 84, 200, 18), Qt::AlignCenter, QStringLiteral("Topics"));
    p.drawText(QRect(264, 84, 400, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Print a worksheet"));
    p.setFont(Sans(10, false));
    p.setPen(QColor(90, 110, 108));
    p.drawText(QRect(264, 128, 640, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Pick a topic on the left, then a unit number below."));
    p.drawText(QRect(264, 210, 300, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Topic"));

    // Clear of the topic title, "Unit No" and the two lines of instructions beside them.
    Sheet(p, QRectF(700, 138, 124, 162), -6);
    // The two sheets overlap, tilted -6° and 5°, spanning x 700 to 898 inside the panel, which
    // ends at 944.5.
    Sheet(p, QRectF(774, 150, 124, 162), 5);

    // The key under the numbers: red marks a unit without a worksheet.
    p.setFont(Sans(10, false));
    p.setPen(QColor(90, 110, 108));
    p.setBrush(QColor(255, 0, 0));
    // A red swatch and a white one, each 14 pixels square, explain the two kinds of number.
    p.drawRect(QRectF(264.5, 584.5, 14, 14));
    p.drawText(QRect(286, 583, 400, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("No worksheet for this unit"));
    p.setBrush(Qt::white);
    p.setPen(QColor(160, 170, 168));
    p.drawRect(QRectF(264.5, 608.5, 14, 14));
    p.setPen(QColor(90, 110, 108));
    p.drawText(QRect(286, 607, 400, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Prints the student copy (and the teacher's copy for a teacher)"));
    p.end();
    return img;
}

} // namespace

bool WriteWorksheetPictures(const QString& programFolder, QString* error) {
    const QString iface = programFolder + QStringLiteral("/interface/");
    if (!QDir().mkpath(iface)) return Fail(error, QStringLiteral("cannot make ") + iface);
    return SaveJpg(WorksheetScreen(), iface + QStringLiteral("table2011.jpg"), error);
}

// Copies every *.rpt in the source folder, whatever its name; an empty source fails the call.
bool WriteWorksheetTemplates(const QString& folder, QString* error) {
    if (!QDir().mkpath(folder)) return Fail(error, QStringLiteral("cannot make ") + folder);
    const QDir source(DataDir() + QStringLiteral("/demo/worksheet"));
    const QStringList names = source.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    if (names.isEmpty()) return Fail(error, QStringLiteral("no templates in ") + source.path());
    for (const QString& name : names) {
        const QString to = folder + QLatin1Char('/') + name;
        // QFile::copy will not overwrite, so an older template is removed first.
        QFile::remove(to);
        if (!QFile::copy(source.filePath(name), to))
            return Fail(error, QStringLiteral("cannot write ") + to);
    }
    return true;
}

} // namespace build
