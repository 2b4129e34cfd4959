/*
 * Ends the program by throwing ProgramEnd to the event boundary; Fatal shows its critical box
 * first, unless the end has already begun.
 */
#include "platform/program.h"

#include "platform/services.h"

namespace plat {
bool ProgramEnding() { return detail::EndBegun(); }

void EndProgram(int status) { throw ProgramEnd{status}; }

void Fatal(const QString& failure, const QString& file) {
    QString text = failure;
    if (!file.isEmpty()) text += QStringLiteral("\n\n") + file;
    if (!ProgramEnding()) MsgBox(text, MsgIcon::Critical, MsgButtons::Ok);
    throw ProgramEnd{1};
}

} // namespace plat
