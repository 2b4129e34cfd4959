#include "platform/application.h"
#include "platform/program.h"
#include "platform/services.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    plat::Install(plat::RealServices());
    const int ended = plat::RunGuarded([] { Main(); });
    if (ended >= 0) return ended;
    return app.exec();
}
