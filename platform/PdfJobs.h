#pragma once

#include "platform/Printer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QCoreApplication;
class QLocale;

namespace korvel {

// What a PDF job needs from Qt Gui: an application with fonts, and the printer that draws. A
// program that links the PDF printer (korvel_print_gui) has them at hand; korvel-cli, which runs
// on Qt Core alone so that it starts quickly, loads them from the print module when its first PDF
// job begins.
struct PdfJobs {
    using Deliver = std::function<PrintResult(const QByteArray& pdf, int pages)>;
    // Both come from one build; a module of another build is refused rather than run.
    const char* build;
    QCoreApplication* (*makeGuiApplication)(int& argc, char** argv);
    // A job on the locale's paper, handed to `deliver` when it ends.
    std::unique_ptr<Printer> (*beginJob)(const QLocale& locale, Deliver deliver);
};

// The build a print module must come from: the program's version, Qt's and this interface's.
extern const char* const kPdfJobsBuild;

// Called by the PDF printer linked into a program, before main: its jobs are drawn there and no
// module is loaded.
void setLinkedPdfJobs(const PdfJobs& jobs);

// Begins a PDF job with Qt Gui running (PrintApplication::ensureGui). nullptr, with the reason in
// `why`, when the print module cannot be loaded or Qt Gui cannot start.
std::unique_ptr<Printer> beginPdfJob(const QLocale& locale, PdfJobs::Deliver deliver, QString& why);

}  // namespace korvel
