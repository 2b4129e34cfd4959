/*
 * Reads and writes one application's settings as an INI-style text file, line by line. ReadLines
 * loads the file as UTF-8 lines, and IsSection and IsKey sort each line into a header, a key line
 * or neither. GetSetting returns the value of the first matching key inside a matching section,
 * comparing both names without regard to case. SaveSetting rewrites that line in place, or inserts
 * a new key line at the end of the section and appends the section if it is absent. It then writes
 * the whole file back through QSaveFile. Both locate the file through SettingsFile.
 */
#include "platform/settings.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace plat {
namespace {

QStringList ReadLines(const QString& file) {
    QFile f(file);
    // A missing or unreadable file gives an empty list, so GetSetting falls back to its default
    // and SaveSetting starts a new file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    // A leading byte-order mark would otherwise become part of the first line and hide a section
    // header there.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A file ending in a newline yields a final empty string, which SaveSetting trims before
    // writing.
    return text.split(QLatin1Char('\n'));
}

bool IsSection(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']'))) return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool IsKey(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const int eq = t.indexOf(QLatin1Char('='));
    // Both -1 (no '=') and 0 (an empty key, as in "=x") are rejected.
    if (eq <= 0) return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

} // namespace

QString SettingsFile(const QString& application) {
    // A non-empty path from Where() takes precedence over the standard location.
    if (!Where().settingsFile.isEmpty()) return Where().settingsFile;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // With no XDG_CONFIG_HOME, application "quiz" resolves to $HOME/.config/quiz/quiz.ini.
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    return config + QLatin1Char('/') + application + QLatin1Char('/') + application +
           QStringLiteral(".ini");
}

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QString current;
    for (const QString& line : ReadLines(SettingsFile(application))) {
        QString name, k, v;
        // Lines before the first header have an empty current section. Only the first matching key
        // is returned, and later duplicates are ignored.
        if (IsSection(line, &name)) current = name;
        else if (current.compare(section, Qt::CaseInsensitive) == 0 && IsKey(line, &k, &v) &&
                 k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return defaultValue;
}

bool SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    const QString file = SettingsFile(application);
    QStringList lines = ReadLines(file);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    QString current;
    int sectionEnd = -1;
    bool written = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString name, k, v;
        if (IsSection(lines[i], &name)) {
            current = name;
            // A header that appears again resets sectionEnd to the line after it, so the later
            // copy of the section receives new keys.
            if (current.compare(section, Qt::CaseInsensitive) == 0) sectionEnd = i + 1;
        } else if (current.compare(section, Qt::CaseInsensitive) == 0) {
            if (IsKey(lines[i], &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
                // The key is written with the caller's spelling, and any spacing around '=' on the
                // old line is lost.
                lines[i] = key + QLatin1Char('=') + value;
                written = true;
                break;
            }
            // New keys land after the section's last non-blank line, comments included. For
            // example, with "[A]", "x=1", a blank line and "[B]", sectionEnd is 2, so the new key
            // goes before the blank line.
            if (!lines[i].trimmed().isEmpty()) sectionEnd = i + 1;
        }
    }
    if (!written) {
        if (sectionEnd < 0) {
            // An existing section is separated from the appended one by a blank line.
            if (!lines.isEmpty()) lines << QString();
            lines << QLatin1Char('[') + section + QLatin1Char(']');
            sectionEnd = int(lines.size());
        }
        lines.insert(sectionEnd, key + QLatin1Char('=') + value);
    }
    // The settings folder may not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // The file on disk is replaced only if commit succeeds, so a failed write leaves the old file
    // in place.
    return out.commit();
}

} // namespace plat
