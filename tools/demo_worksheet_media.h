#pragma once
// The demo's worksheet screen and report templates.

#include <QString>

namespace build {

// The worksheet screen's background "interface/table2011.jpg" under the program folder.
bool WriteWorksheetPictures(const QString& programFolder, QString* error);

// The report templates "gram1.rpt" to "gram8.rpt" and their teacher copies, from
// data/demo/worksheet, into a host folder.
bool WriteWorksheetTemplates(const QString& folder, QString* error);

} // namespace build
