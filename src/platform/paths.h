#pragma once
// Paths as the program builds them ("C:\A_Oakmere\Main\" + "dicword.mdb") and the host files
// they name. A drive letter maps to a folder under the drives root, a path without a drive to
// drive C:, backslashes to slashes, and every component is matched without regard to case.
// Paths that start with "/" are host paths already (the program folder) and are only matched
// for case.

#include <QString>

namespace plat {

struct Locations {
    QString drivesRoot;    // host folder holding one folder per drive letter: "C", "D", ...
    QString programFolder; // host folder of the program's own files (AppFolder)
    QString settingsFile;  // the per-user INI file; empty: $XDG_CONFIG_HOME/<app>/<app>.ini
};

// Read once from PARLINO_DRIVES, PARLINO_PROGRAM and PARLINO_SETTINGS, with defaults.
Locations LocationsFromEnvironment();
// The locations in force (tests set their own).
Locations& Where();

// The host path a program path names. When a component exists in another case, that one is
// taken; components that do not exist stay as written.
QString HostPath(const QString& programPath);

// The file's length in bytes, or -1 when it cannot be found or read.
qint64 FileLength(const QString& programPath);
bool FileExists(const QString& programPath);

} // namespace plat
