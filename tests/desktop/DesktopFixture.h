#pragma once

#include "automation/ScriptedDialogs.h"
#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "program/Program.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace korvel::testing {

// One run of the desktop program on a fresh program folder, with its main window shown
// offscreen and its dialogs answered from queues.
class DesktopFixture : public ::testing::Test {
protected:
    DesktopFixture();
    ~DesktopFixture() override;

    // Writes a file into the program folder before start().
    void writeFile(const QString& name, const QByteArray& bytes);
    // Starts the program and shows its main window.
    void start();
    // A new loan of 100,000 at 7.5 % over 30 years from 1/15/1997, calculated on the main window.
    void newLoan();

    QString folder() const { return dir_.path(); }
    desktop::MainWindow& window() { return *views_->mainWindow(); }
    MDIForm1& main() { return program_->main(); }
    // A widget of the main window's panel by control name.
    QWidget* widget(const QString& name);
    template <typename T>
    T* widget(const QString& name) {
        return qobject_cast<T*>(widget(name));
    }

    QTemporaryDir dir_;
    std::ostringstream dialogOutput_;
    ScriptedDialogs dialogs_{dialogOutput_};
    // The dialogs the program is started with: the scripted ones unless a test sets others.
    Dialogs* startDialogs_ = &dialogs_;
    ScriptClock clock_;
    // Where the program's print jobs go; none: rendered as text and thrown away.
    PrintService* printing_ = nullptr;
    std::unique_ptr<Program> program_;
    std::unique_ptr<desktop::ViewRegistry> views_;
    bool ended_ = false;
};

}  // namespace korvel::testing
