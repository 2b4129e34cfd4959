// make-demo ROOT [--teacher] [--user ID]: builds a complete demo installation in ROOT.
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
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--teacher")) o.teacher = true;
        else if (args[i] == QLatin1String("--user") && i + 1 < args.size()) o.studentNo = args[++i];
        else if (o.root.isEmpty() && !args[i].startsWith(QLatin1Char('-'))) o.root = args[i];
        else usable = false; // never build into a folder named like an option
    }
    if (!usable || o.root.isEmpty()) {
        std::fprintf(stderr, "usage: make-demo ROOT [--teacher] [--user ID]\n");
        return 2;
    }
    o.root = QDir(o.root).absolutePath();
    QString error;
    QStringList notes;
    o.notes = &notes;
    const bool made = build::MakeDemo(o, &error);
    for (const QString& n : notes)
        std::printf("make-demo: %s\n", qPrintable(n));
    if (!made) {
        std::fprintf(stderr, "make-demo: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("demo installation ready in %s\n", qPrintable(o.root));
    return 0;
}
