// The yardstick of the desktop start: an empty Qt Widgets window that reports its first paint as
// the desktop program does, then quits.

#include "StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    StartupProbe probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
