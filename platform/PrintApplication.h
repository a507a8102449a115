#pragma once

#include <memory>

class QCoreApplication;

namespace korvel {

// The application object of a program that runs on Qt Core and brings up Qt Gui only when a
// print job needs fonts (a PDF). Qt allows one application object at a time, so the core one is
// replaced by a QGuiApplication on the offscreen platform when that moment comes.
class PrintApplication {
public:
    // Makes a QGuiApplication: a function of the code that links Qt Gui, so that this class
    // itself needs Qt Core only.
    using MakeGui = QCoreApplication* (*)(int& argc, char** argv);

    PrintApplication(int& argc, char** argv);
    ~PrintApplication();
    PrintApplication(const PrintApplication&) = delete;
    PrintApplication& operator=(const PrintApplication&) = delete;

    // Makes sure a QGuiApplication runs: the one there is, else one made by `makeGui` in place of
    // this program's core application, else (no application at all, as in a test) a new one.
    // False when some other core application runs that cannot be replaced.
    static bool ensureGui(MakeGui makeGui);
    // The same with the Qt Gui linked into the program; this and makeGui are in
    // korvel_print_gui.
    static bool ensureGui();
    // A new QGuiApplication, owned by the caller.
    static QCoreApplication* makeGui(int& argc, char** argv);

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace korvel
