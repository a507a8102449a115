#pragma once

#include "platform/Printer.h"
#include "platform/SystemLocale.h"

#include <QLocale>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;

namespace korvel {

class FileSystem;

// A job drawn on `printer` as it is set up: a system printer, the file it was told to print to, or
// a print preview.
std::unique_ptr<Printer> printerJob(QPrinter& printer);

// The desktop program's print jobs: to the printer chosen in Printer Setup (or the system's
// default), one job per report. Where the setup chose "Print to File", or the system has no
// printer at all, the report is written as a PDF instead (in the latter case as
// korvel-report.pdf, korvel-report-2.pdf, … in the user's documents folder) and the job says
// where it went.
class SystemPrinting final : public PrintService {
public:
    // `printer` gives the printer when a job begins, so that one made on first use is not made
    // before.
    SystemPrinting(std::function<QPrinter&()> printer, FileSystem& fileSystem,
                   const QLocale& locale = systemLocale())
        : printer_(std::move(printer)), fs_(fileSystem), locale_(locale) {}
    SystemPrinting(QPrinter& printer, FileSystem& fileSystem,
                   const QLocale& locale = systemLocale())
        : SystemPrinting([&printer]() -> QPrinter& { return printer; }, fileSystem, locale) {}

    std::unique_ptr<Printer> beginJob() override;
    QString outputFile() override;

    // The first of korvel-report.pdf, korvel-report-2.pdf, … that does not exist in `folder`.
    static QString freeReportName(FileSystem& fileSystem, const QString& folder);

    // The page of the PDF a report goes to when the system has no printer and the setup chose no
    // file (the locale's paper, not the printer object's); none when a job prints on `printer` as
    // it is set up.
    static std::optional<QPageLayout> documentsLayout(const QPrinter& printer,
                                                      const QLocale& locale);

private:
    std::unique_ptr<Printer> pdfJob(const QString& path, const QPageLayout& layout);

    std::function<QPrinter&()> printer_;
    FileSystem& fs_;
    QLocale locale_;
};

}  // namespace korvel
