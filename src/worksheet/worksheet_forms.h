#pragma once
// The worksheet screen that the table of contents opens by name.

// Registers "frmWorkSheet".
void RegisterWorksheetForms();
