#pragma once

#include "platform/Dialogs.h"

#include <memory>

class QPrinter;
class QWidget;

namespace korvel {

// The desktop program's dialogs: Qt's message boxes, file dialogs, printer dialog and print
// preview, on the one printer object that printing later uses. Each is shown over the window
// that asked for it, and the focus goes back there when it closes.
class QtDialogs final : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // Made on first use (a print, a preview, Printer Setup): a printer object loads the print
    // system, which the start of the program does not need.
    QPrinter& printer();

    MessageAnswer messageBox(const QString& title, const QString& text, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<QString> fileDialog(FileDialogKind kind, const QString& initialName) override;
    void printerSetup() override;
    // Qt's preview dialog on the printer of Printer Setup, drawn by the renderer that prints, so
    // what it shows is what prints; its own print button prints the same pages.
    PrintResult printPreview(const QString& title,
                             const std::function<PrintResult(Printer&)>& render) override;

private:
    // The window a dialog is shown over.
    QWidget* opener() const;

    QWidget* parent_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

}  // namespace korvel
