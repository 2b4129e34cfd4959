#include "harness/harness.h"
#include "platform/application.h"

#include <gtest/gtest.h>

namespace {
QtMessageHandler g_previous = nullptr;
// The offscreen platform says so whenever a window is raised; that is no news in a test.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    if (g_previous) g_previous(type, context, message);
}
} // namespace

int main(int argc, char** argv) {
    g_previous = qInstallMessageHandler(QuietHandler);
    // Headless everywhere, also when CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::Application app(argc, argv);
    harness::ResetRun();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
