#pragma once
// Where the worksheet's lesson database and report templates are.

#include <QString>

// The setting "AuthoringFolder" of the per-user settings (section "General Information"),
// by default (also when empty) "C:\Lindhall\Lindvale2013\Parlo1". Without a trailing backslash.
QString AuthoringFolder();
// "parlo.mdb" in AuthoringFolder.
QString AuthoringLessonDbPath();
