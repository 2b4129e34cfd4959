/*
 * Maps program paths onto host files. A drive letter becomes a folder under the drives root,
 * backslashes become slashes, and each component is matched against the disk without regard to
 * case. The locations are read from the environment once and cached by Where, whose reference lets
 * callers replace them. HostPath picks the base, then Resolve walks the components, calling
 * MatchComponent only when the path does not exist as written.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace plat {

Locations LocationsFromEnvironment() {
    Locations l;
    const QString home = QDir::homePath();
    l.drivesRoot = qEnvironmentVariable("PARLINO_DRIVES",
                                        home + QStringLiteral("/.local/share/parlino/drives"));
    QString program = qEnvironmentVariable("PARLINO_PROGRAM");
    // Here an empty value is treated the same as an unset one.
    if (program.isEmpty()) program = home + QStringLiteral("/.local/share/parlino/program");
    l.programFolder = QDir::cleanPath(program);
    l.settingsFile = qEnvironmentVariable("PARLINO_SETTINGS");
    return l;
}

Locations& Where() {
    static Locations l = LocationsFromEnvironment();
    return l;
}

namespace {

// Finds `name` inside `dir` without regard to case; an exact match wins.
QString MatchComponent(const QString& dir, const QString& name) {
    // Empty names, "." and ".." pass through unchanged, as does any name in a folder that does not
    // exist, so the rest of the path stays as written.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return name;
    QDir d(dir);
    if (!d.exists()) return name;
    if (QFileInfo::exists(d.filePath(name))) return name;
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // The first entry in listing order that matches without regard to case wins: for
    // "lesson_7.wmv" and an entry "Lesson_7.WMV", the entry is returned.
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return name;
}

QString Resolve(const QString& base, const QStringList& parts) {
    // A path that exists as written is its own exact match at every step: one look at the
    // disk instead of two for each component.
    QString exact = base;
    for (const QString& p : parts)
        if (!p.isEmpty())
            exact = (exact.endsWith(QLatin1Char('/')) ? exact : exact + QLatin1Char('/')) + p;
    if (QFileInfo::exists(exact)) return exact;
    QString path = base;
    for (const QString& p : parts) {
        if (p.isEmpty()) continue;
        path = (path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/')) +
               MatchComponent(path, p);
    }
    return path;
}

} // namespace

QString HostPath(const QString& programPath) {
    QString p = programPath;
    const bool trailing = p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/'));
    QString base;
    if (p.startsWith(QLatin1Char('/'))) {
        base = QStringLiteral("/");
    } else {
        QChar drive = QLatin1Char('C');
        // "d:\Lessons\a.wmv" gives drive 'D' and the rest "\Lessons\a.wmv", which resolves to
        // ".../D/Lessons/a.wmv" under the drives root. A path without a letter goes to drive C.
        if (p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter()) {
            drive = p[0].toUpper();
            p = p.mid(2);
        }
        base = Resolve(Where().drivesRoot, {QString(drive)});
    }
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString host = Resolve(base, p.split(QLatin1Char('/'), Qt::SkipEmptyParts));
    // A trailing separator marks a folder, so "C:\A\Main\" stays ".../C/A/Main/" and file names
    // can be appended to it.
    if (trailing && !host.endsWith(QLatin1Char('/'))) host += QLatin1Char('/');
    return host;
}

qint64 FileLength(const QString& programPath) {
    QFileInfo fi(HostPath(programPath));
    // A directory gives -1, the same as a missing file.
    if (!fi.exists() || !fi.isFile()) return -1;
    return fi.size();
}

// A zero-length file still counts as existing.
bool FileExists(const QString& programPath) { return FileLength(programPath) >= 0; }

} // namespace plat
