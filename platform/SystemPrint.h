#pragma once

#include "platform/Printer.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace korvel {

class FileSystem;

// The system's printers and their dialogs, on one printer object that Printer Setup sets up and
// the jobs print on. They need Qt Print Support, which the desktop program loads from the
// printers module when its first print, preview or Printer Setup begins, so that its start does
// not load it; a program that links korvel_print_system (the tests) has them at hand.
class SystemPrint {
public:
    virtual ~SystemPrint() = default;

    // Made on first use: a printer object loads the print system.
    virtual QPrinter& printer() = 0;
    // The jobs, on that printer (SystemPrinting).
    virtual PrintService& printing() = 0;
    // Qt's printer dialog over `opener`.
    virtual void printerSetup(QWidget* opener) = 0;
    // Qt's preview dialog over `opener`, drawn by the renderer that prints, so what it shows is
    // what prints; its own print button prints the same pages.
    virtual PrintResult printPreview(QWidget* opener, const QString& title,
                                     const std::function<PrintResult(Printer&)>& render) = 0;
};

// A new one, on `fileSystem`: linked in, or from the printers module (loaded on the first call);
// nullptr, with the reason in `why`, when the module is missing, cannot be loaded or comes from
// another build.
std::unique_ptr<SystemPrint> openSystemPrint(FileSystem& fileSystem, QString& why);

// What the printers module hands over. `build` stays first, so that any module can be asked.
struct SystemPrintModule {
    const char* build;
    SystemPrint* (*make)(FileSystem& fileSystem);
};

// The build a printers module must come from: the program's version, Qt's and this interface's.
extern const char* const kSystemPrintBuild;

}  // namespace korvel
