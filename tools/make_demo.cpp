// make-demo ROOT [--teacher] [--user ID] [--replace]: builds a complete demo installation in
// ROOT. make-demo ROOT --keep [--teacher] [--fresh] [--user ID]: the demo's start, which keeps
// a current installation and its scores.
#include "demo_builder.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    build::DemoOptions o;
    bool usable = true;
    bool keep = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--teacher")) o.teacher = true;
        else if (args[i] == QLatin1String("--keep")) keep = true;
        else if (args[i] == QLatin1String("--fresh")) o.fresh = true;
        else if (args[i] == QLatin1String("--replace")) o.replace = true;
        else if (args[i] == QLatin1String("--user") && i + 1 < args.size()) o.studentNo = args[++i];
        else if (o.root.isEmpty() && !args[i].startsWith(QLatin1Char('-'))) o.root = args[i];
        else usable = false; // never build into a folder named like an option
    }
    // --fresh belongs to the keeping start, --replace to a plain build.
    if (!usable || o.root.isEmpty() || (keep ? o.replace : o.fresh)) {
        std::fprintf(stderr, "usage: make-demo ROOT [--teacher] [--user ID] [--replace]\n"
                             "       make-demo ROOT --keep [--teacher] [--fresh] [--user ID]\n");
        return 2;
    }
    o.root = QDir(o.root).absolutePath();
    QString error;
    QStringList notes;
    o.notes = &notes;
    const bool made = keep ? build::StartDemo(o, &error) : build::MakeDemo(o, &error);
    for (const QString& n : notes)
        std::printf("make-demo: %s\n", qPrintable(n));
    if (!made) {
        std::fprintf(stderr, "make-demo: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("demo installation ready in %s\n", qPrintable(o.root));
    return 0;
}
