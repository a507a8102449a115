#pragma once

#include "platform/Printer.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace korvel {

enum class MessageButtons { OK, YesNoCancel };
enum class MessageIcon { None, Question };
// Close: the box was closed without a button.
enum class MessageAnswer { OK, Yes, No, Cancel, Close };
// Export is a Save dialog that offers the schedule's two file types.
enum class FileDialogKind { Open, Save, SaveAs, Export };

// The modal dialogs the window logic asks the platform for: the system's own in the desktop
// program, answered from a script's queues in korvel-cli run.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer messageBox(const QString& title, const QString& text,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    // The chosen path, or no value when the dialog was cancelled.
    virtual std::optional<QString> fileDialog(FileDialogKind kind, const QString& initialName) = 0;
    virtual void printerSetup() = 0;
    // Shows a print job on screen as it would print. `render` draws the whole job on the printer
    // it is given and ends it; a preview may call it more than once (to print from the preview
    // too). The outcome is a failed rendering's, if any, else the last one's. Where a platform
    // has no screen to show it on, the job is rendered and thrown away, so that a rendering that
    // fails still says so.
    virtual PrintResult printPreview(const QString& title,
                                     const std::function<PrintResult(Printer&)>& render) {
        (void)title;
        return render(*discardPrinting().beginJob());
    }
};

// Today's date: the system's clock, or the one a script sets.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

}  // namespace korvel
