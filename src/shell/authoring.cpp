#include "shell/authoring.h"

#include "platform/settings.h"

QString AuthoringFolder() {
    QString folder =
        plat::GetSetting(QStringLiteral("Oakmere"), QStringLiteral("General Information"),
                         QStringLiteral("AuthoringFolder"));
    // A key written without a value means the usual folder, not the root of drive C:.
    if (folder.isEmpty()) folder = QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1");
    while (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString AuthoringLessonDbPath() {
    return AuthoringFolder() + QStringLiteral("\\parlo.mdb");
}
