#pragma once

#include <memory>

class QCoreApplication;

namespace korvel {

// The application object of a program that runs on Qt Core and brings up Qt Gui only when a
// print job needs fonts (a PDF). Qt allows one application object at a time, so the core one is
// replaced by a QGuiApplication on the offscreen platform when that moment comes.
class PrintApplication {
public:
    PrintApplication(int& argc, char** argv);
    ~PrintApplication();
    PrintApplication(const PrintApplication&) = delete;
    PrintApplication& operator=(const PrintApplication&) = delete;

    // Makes sure a QGuiApplication runs: the one there is, else one in place of this program's
    // core application, else (no application at all, as in a test) a new one. False when some
    // other core application runs that cannot be replaced.
    static bool ensureGui();

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace korvel
