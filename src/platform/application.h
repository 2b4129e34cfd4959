#pragma once
// The program's application object: installs the platform once and keeps the event boundary
// at the top of every event.

#include <QApplication>

namespace plat {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace plat
