#include "shell/unitstart.h"

#include "platform/program.h"
#include "shell/finalquiz.h"
#include "shell/frmTable.h"
#include "shell/loaders.h"
#include "shell/module.h"
#include "shell/routing.h"

void StartUnit(frmTable& table) {
    GrammarModule& m = Module();
    plat::Recordset& units = table.UnitList();
    units.FindFirst(QStringLiteral("recordno=%1").arg(m.Rec.CurRecordNo));
    // A row the list does not hold would take the context of whatever row is current and open
    // the wrong page: the learner stays on the table of contents instead.
    if (units.NoMatch()) return;

    for (QString& s : m.StageDone)
        s = QStringLiteral("NO");
    SetContextFromPlanRow(units);

    if (m.Rec.CurKind != QLatin1String("Final")) {
        LoadRecordTables(table.LessonConnection());
        table.Unload();
        ShowVocabularyOrPage();
        return;
    }

    BuildFinalQuiz(table.LessonConnection());
    table.CloseTopicAndUnitLists();
    StartFinalTest(table.LessonConnection());
    table.Unload();
    ShowPageForm();
}

namespace {
void ShowOver(const char* name) {
    if (FormFactory make = FormNamed(QLatin1String(name))) plat::ShowModal(make());
}
} // namespace

void ShowVideoMenu() {
    ShowOver("frmVideo");
}

void ShowWorksheetScreen() {
    ShowOver("frmWorkSheet");
}

void ExitFromTable() {
    GrammarModule& m = Module();
    m.AllWordRs.Close();
    m.DicWordRs.Close();
    m.DictionaryDb.Close();
    plat::EndProgram(0);
}
