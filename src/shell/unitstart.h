#pragma once
// What the table of contents starts: a unit from a clicked row, and its three menu buttons.

class frmTable;

// Routes the record CurRecordNo (a row of the table's unit list) to its first page: context,
// working tables (or the final test), then the table unloads and the first page follows. A
// record the list does not hold changes nothing, and the table of contents stays.
void StartUnit(frmTable& table);

// The video menu and the worksheet screen open over the table of contents, which stays as it
// was; a form that is not registered leaves the buttons doing nothing.
void ShowVideoMenu();
void ShowWorksheetScreen();

// Closes the dictionary handles and ends the program at once.
void ExitFromTable();
