// The part of PrintApplication that links Qt Gui: the QGuiApplication it brings up.

#include "platform/PrintApplication.h"

#include <QGuiApplication>

namespace korvel {

QCoreApplication* PrintApplication::makeGui(int& argc, char** argv) {
    return new QGuiApplication(argc, argv);
}

bool PrintApplication::ensureGui() {
    return ensureGui(&makeGui);
}

}  // namespace korvel
