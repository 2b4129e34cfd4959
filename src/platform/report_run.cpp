/*
 * Runs a report from a template file and a database and shows the result in a print preview.
 * RunReport reads the template from its host path, parses it with ParseReportTemplate, fills it
 * with ReadReport and hands the Report to the process-wide ReportViewer. A viewer put in place by
 * InstallReportViewer is used as given; otherwise the real preview is made on first use. Each
 * failure comes back as a ReportFailure carrying the message and the template path, and nothing is
 * shown for it.
 */
#include "platform/report.h"

#include "platform/paths.h"
#include "platform/services.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace plat {

namespace {

// The print preview: the pages as they will print; its print button opens the system's print
// dialog, with the printers and "print to file" (PDF).
class PreviewViewer final : public ReportViewer {
public:
    // Show blocks in exec() until the preview closes. doc lives on this frame and the paint lambda
    // captures it by reference, which holds because the dialog ends within this call. Every
    // repaint of the preview calls PaintAll on the printer it is given.
    void Show(const Report& report) override {
        const ReportDocument doc(report);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(DefaultReportPage());
        printer.setDocName(report.name);
        printer.setCreator(kProgramTitle);
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(report.title + QStringLiteral(" - ") + report.name);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&doc](QPrinter* p) { doc.PaintAll(*p); });
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect room = s->availableGeometry();
            // The width is at most 980 pixels and the height is the available height less 60: on a
            // 1920 by 1040 available area the dialog is 980 by 980.
            dialog.resize(std::min(room.width() - 40, 980), room.height() - 60);
        }
        dialog.exec();
    }
};

// Holds the process-wide viewer; it stays empty until InstallReportViewer or the first RunReport
// sets it.
std::unique_ptr<ReportViewer>& Installed() {
    static std::unique_ptr<ReportViewer> viewer;
    return viewer;
}

} // namespace

void InstallReportViewer(std::unique_ptr<ReportViewer> viewer) {
    Installed() = std::move(viewer);
}

std::unique_ptr<ReportViewer> RealReportViewer() {
    return std::make_unique<PreviewViewer>();
}

std::optional<ReportFailure> RunReport(const QString& templatePath, const QString& databasePath) {
    QFile file(HostPath(templatePath));
    if (!file.open(QIODevice::ReadOnly))
        return ReportFailure{QStringLiteral("The report template was not found."), templatePath};
    QString error;
    const std::optional<ReportTemplate> t = ParseReportTemplate(QString::fromUtf8(file.readAll()), &error);
    if (!t)
        return ReportFailure{QStringLiteral("The report template cannot be read: ") + error,
                             templatePath};
    std::optional<Report> report = ReadReport(*t, HostPath(databasePath), &error);
    if (!report) return ReportFailure{error, templatePath};
    report->templateFile = templatePath;
    // The name comes from the host file with only its last suffix dropped: a template file
    // class.list.rep gives "class.list".
    report->name = QFileInfo(file.fileName()).completeBaseName();
    if (!Installed()) Installed() = RealReportViewer();
    Installed()->Show(*report);
    return std::nullopt;
}

} // namespace plat
