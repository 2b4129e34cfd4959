/*
 * Wraps every event dispatch in a catch boundary. ProgramEnd begins an orderly end with its
 * status. Any other standard exception shows a critical message, unless an end is already under
 * way, and ends the program with status 1.
 */
#include "platform/application.h"

#include "platform/program.h"
#include "platform/services.h"

#include <exception>

namespace plat {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramEnd& e) {
        detail::BeginEnd(e.status);
    } catch (const std::exception& e) {
        // Never a crash: the failure is named and the program ends.
        if (!ProgramEnding())
            MsgBox(QStringLiteral("The program stopped: %1").arg(QString::fromLocal8Bit(e.what())),
                   MsgIcon::Critical);
        detail::BeginEnd(1);
    }
    return true;
}

} // namespace plat
