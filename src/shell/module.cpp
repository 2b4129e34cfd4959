/*
 * Keeps one run-wide GrammarModule, hands it out by reference, resets it to defaults and derives
 * folder paths from AppFolder.
 */
#include "shell/module.h"

namespace {
GrammarModule g_module;
}

GrammarModule& Module() { return g_module; }

void ResetModule() { g_module = GrammarModule{}; }

bool TeacherMode() { return g_module.TeacherSetting == QLatin1String("Teacher"); }

QString InterfaceFolder() { return g_module.AppFolder + QStringLiteral("interface\\"); }
QString ButtonFolder() { return g_module.AppFolder + QStringLiteral("button\\"); }
