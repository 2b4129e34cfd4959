#pragma once
// Per-user settings, as the suite's log-in program writes them: application, section, key.
// Stored as an INI file in the user's config folder (or the file PARLINO_SETTINGS names).

#include <QString>

namespace plat {

// The INI file that holds an application's settings.
QString SettingsFile(const QString& application);

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Writes one value, keeping every other line of the file (used by tools and tests).
bool SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

} // namespace plat
