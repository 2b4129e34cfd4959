/*
 * Registers the worksheet screen by name, so a lookup creates a new frmWorkSheet.
 */
#include "worksheet/worksheet_forms.h"

#include "shell/form_registry.h"
#include "worksheet/frmWorkSheet.h"

void RegisterWorksheetForms() {
    RegisterForm(QStringLiteral("frmWorkSheet"),
                 [] { return static_cast<plat::Form*>(new frmWorkSheet()); });
}
