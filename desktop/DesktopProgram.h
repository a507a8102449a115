#pragma once

#include "program/Program.h"

#include <QStringList>
#include <QTimer>

#include <memory>

namespace korvel {
class HandoffListener;
class ProgramLock;
}  // namespace korvel

namespace korvel::desktop {

class MainWindow;
class ViewRegistry;

// The desktop program on its program folder: it holds the folder's lock, shows the windows, and
// opens the loan files it is given (on its command line, or by a later program started on the
// same folder) as File > Open opens them, once nothing modal stands in the way. What korvel's
// main does between starting Qt and running its event loop.
class DesktopProgram {
public:
    // Takes the folder's lock; only while it holds it does a program run.
    DesktopProgram(Services services, const QString& folder);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    bool holdsFolder() const { return program_ != nullptr; }
    // When another program holds the folder: hands it `file`, if there is one and it answers
    // (exit status 0), else shows why this program cannot run (exit status 4).
    int giveWay(const QString& file);

    // Centres and shows the main window, then opens `file`, if any.
    void show(const QString& file);
    // File > Open of `path`, as soon as no modal window is shown.
    void open(const QString& path);

    Program& program() { return *program_; }
    ViewRegistry& views() { return *views_; }
    MainWindow* mainWindow() const;

    // The closing sequence completed: the program has ended.
    std::function<void()> onEnded;

private:
    void openPending();
    void bringToFront();

    Services services_;
    QString folder_;
    std::unique_ptr<ProgramLock> lock_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<ViewRegistry> views_;
    std::unique_ptr<HandoffListener> listener_;
    QStringList pending_;
    QTimer retry_;
    bool opening_ = false;
};

}  // namespace korvel::desktop
