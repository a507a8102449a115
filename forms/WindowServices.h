#pragma once

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "schedule/LoanState.h"
#include "workfile/ProgramPaths.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace korvel {

class Form;

// What a window's logic may ask of the program it runs in: the shared loan variables, the files,
// dialogs, clock and printers, and the other windows, which it shows, finds and unloads by name.
// The running program implements it; a window never names the class that does, nor (apart from
// the main window) another window's class.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    virtual LoanState& state() = 0;
    virtual Files& files() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual const Clock& clock() const = 0;
    virtual PrintService& printing() = 0;
    virtual const QLocale& locale() const = 0;
    // The program folder's own files.
    virtual const ProgramPaths& paths() const = 0;

    // The main window, which every other window stands on.
    virtual Form& mainForm() = 0;
    // The loaded windows, main window first, then in the order they were loaded.
    virtual std::vector<Form*> loadedForms() const = 0;
    Form* loadedForm(const QString& name) const;

    // Shows a window: loads it (running its load) when it is not loaded, else brings it to the
    // front. A name the program has no window for is a fault in the code: a debug build stops,
    // a release build logs it as a critical message and returns nullptr.
    virtual Form* show(const QString& name) = 0;
    // Unloads a window if it is loaded (its unload runs first). It is gone from the program at
    // once; the object itself lives on until the act that asked for it has returned, so that a
    // handler may unload its own window.
    virtual void unload(const QString& name) = 0;
    // The title-bar close of a window; false when it refused.
    virtual bool close(Form& form) = 0;
    virtual bool ended() const = 0;
    // The closing sequence completed: every window goes without any further handler running.
    virtual void end() = 0;

    // Shows "Korvel could not write 'PATH': REASON" when `result` failed (or, for a file it could
    // not read as too large or not a regular file, "Korvel cannot read 'PATH': ..."); returns
    // whether it did.
    bool reportFailure(const FileResult& result);
    // An OK-only message box titled "Korvel" with no icon.
    void showMessage(const QString& text);

    static inline const QString kTitle = QStringLiteral("Korvel");

    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;

protected:
    WindowServices() = default;
};

}  // namespace korvel
