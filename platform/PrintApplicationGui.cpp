// The part of PrintApplication that links Qt Gui: the QGuiApplication it brings up.

#include "platform/PrintApplication.h"

#include "platform/FontWarmup.h"

#include <QGuiApplication>

namespace korvel {

QCoreApplication* PrintApplication::makeGui(int& argc, char** argv) {
    const FontWarmup fonts;  // joined when Qt Gui is up, before a job's first text
    return new QGuiApplication(argc, argv);
}

bool PrintApplication::ensureGui() {
    return ensureGui(&makeGui);
}

}  // namespace korvel
