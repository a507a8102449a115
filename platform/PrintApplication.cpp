#include "platform/PrintApplication.h"

#include <QCoreApplication>

namespace korvel {

namespace {

PrintApplication* current = nullptr;
// An application created for a program that had none stays until the process ends.
QCoreApplication* standalone = nullptr;

void chooseOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
}

}  // namespace

PrintApplication::PrintApplication(int& argc, char** argv)
    : argc_(argc), argv_(argv), app_(std::make_unique<QCoreApplication>(argc, argv)) {
    current = this;
}

PrintApplication::~PrintApplication() {
    app_.reset();
    if (current == this) current = nullptr;
}

bool PrintApplication::ensureGui(MakeGui makeGui) {
    QCoreApplication* running = QCoreApplication::instance();
    // By class name, which needs no Qt Gui to ask.
    if (running && running->inherits("QGuiApplication")) return true;
    chooseOffscreen();
    if (running == nullptr) {
        static int argc = 1;
        static char name[] = "korvel";
        static char* argv[] = {name, nullptr};
        standalone = makeGui(argc, argv);
        return true;
    }
    if (current == nullptr || current->app_.get() != running) return false;
    const QString name = QCoreApplication::applicationName();
    current->app_.reset();
    current->app_.reset(makeGui(current->argc_, current->argv_));
    QCoreApplication::setApplicationName(name);
    return true;
}

}  // namespace korvel
