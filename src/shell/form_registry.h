#pragma once

#include "shell/routing.h"

#include <QString>

// Installs the factory of a form that routing names.
void RegisterForm(const QString& name, FormFactory make);
