#pragma once

#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace korvel {

class FileSystem;
class SystemPrint;

// The desktop program's dialogs: Qt's message boxes, file dialogs, printer dialog and print
// preview, on the one printer object that printing later uses. Each is shown over the window
// that asked for it, and the focus goes back there when it closes.
class QtDialogs final : public Dialogs {
public:
    // Print jobs and their files go through `fileSystem`.
    explicit QtDialogs(FileSystem& fileSystem);
    QtDialogs();
    ~QtDialogs() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // The system's printers are made on first use (a print, a preview, Printer Setup): they load
    // the print system, which the start of the program does not need. The printer object, where
    // the printers are at hand (always, in a program that links them).
    QPrinter& printer();
    // Reports go to the printer that Printer Setup chose; where the printers cannot be loaded,
    // every job fails with the reason.
    PrintService& printing() { return printing_; }

    MessageAnswer messageBox(const QString& title, const QString& text, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<QString> fileDialog(FileDialogKind kind, const QString& initialName) override;
    void printerSetup() override;
    // Qt's preview dialog on the printer of Printer Setup, drawn by the renderer that prints, so
    // what it shows is what prints; its own print button prints the same pages.
    PrintResult printPreview(const QString& title,
                             const std::function<PrintResult(Printer&)>& render) override;

private:
    class Printing final : public PrintService {
    public:
        explicit Printing(QtDialogs& dialogs) : dialogs_(dialogs) {}
        std::unique_ptr<Printer> beginJob() override;
        QString outputFile() override;

    private:
        QtDialogs& dialogs_;
    };

    // The window a dialog is shown over.
    QWidget* opener() const;
    // The system's printers, loaded on the first call; nullptr (and why in `unavailable_`) where
    // they cannot be.
    SystemPrint* systemPrint();

    FileSystem& fs_;
    QWidget* parent_ = nullptr;
    std::unique_ptr<SystemPrint> print_;
    bool printTried_ = false;
    QString unavailable_;
    Printing printing_{*this};
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

}  // namespace korvel
