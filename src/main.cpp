#include "platform/application.h"
#include "platform/program.h"
#include "platform/services.h"
#include "all_forms.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    // Qt 6.4's ffmpeg media backend crashes with an audio output and no sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    plat::Application app(argc, argv);
    plat::Install(plat::RealServices());
    RegisterAllForms();
    const int ended = plat::RunGuarded([] { Main(); });
    if (ended >= 0) return ended;
    return app.exec();
}
