/*
 * Decides where a desktop report goes and creates the job for it. beginJob fetches the printer,
 * then tries in order: a PDF at the path chosen in the setup, a PDF under a free name when the
 * system lists no printer, and a native job on the printer itself. PDF jobs are drawn in memory
 * and reach the disk in one write at delivery.
 */
#include "platform/PrinterSystem.h"

#include "platform/FileSystem.h"
#include "platform/Files.h"
#include "platform/PrinterPainter.h"
#include "platform/PrinterPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace korvel {

namespace {

// A job on the system printer itself.
class QPrinterJob final : public PainterPrinter {
public:
    // Named before the first page is drawn, which starts the job.
    explicit QPrinterJob(QPrinter& printer) : PainterPrinter(printer), printer_(printer) {
        printer_.setDocName(QCoreApplication::translate("Printer", "Korvel: Loan Amortization"));
    }

protected:
    PrintResult render(const std::vector<PrintedPage>& pages) override {
        const QString problem = paint(pages);
        if (!problem.isEmpty()) return PrintResult::failure(problem);
        // Painting can finish without a problem while the device has failed, so the printer's own
        // state is checked before success is reported.
        if (printer_.printerState() == QPrinter::Error) {
            return PrintResult::failure(
                QCoreApplication::translate("Printer", "the printer reported an error"));
        }
        PrintResult result;
        result.printed = true;
        result.pages = pagesDrawn();
        return result;
    }

private:
    QPrinter& printer_;
};

// The setup chose "Print to File".
bool choseFile(const QPrinter& printer) {
    // PDF format with an empty file name does not count as a chosen file.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

}  // namespace

std::unique_ptr<Printer> printerJob(QPrinter& printer) {
    return std::make_unique<QPrinterJob>(printer);
}

QString SystemPrinting::freeReportName(FileSystem& fileSystem, const QString& folder) {
    // With korvel-report.pdf and korvel-report-2.pdf present, n reaches 3 and korvel-report-3.pdf
    // is returned; a gap in the numbers is filled first.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? QStringLiteral("korvel-report.pdf")
                                    : QStringLiteral("korvel-report-%1.pdf").arg(n);
        QString path = QDir(folder).filePath(name);
        if (!fileSystem.exists(path)) return path;
    }
}

std::optional<QPageLayout> SystemPrinting::documentsLayout(const QPrinter& printer,
                                                           const QLocale& locale) {
    if (choseFile(printer) || !QPrinterInfo::availablePrinterNames().isEmpty()) return std::nullopt;
    return PdfPrinter::defaultLayout(locale);
}

std::unique_ptr<Printer> SystemPrinting::pdfJob(const QString& path, const QPageLayout& layout) {
    // The callback captures this reference and a copy of the path, not `this`, so the job may
    // outlive the SystemPrinting but not the file system.
    FileSystem& fs = fs_;
    return std::make_unique<PdfPrinter>(layout, [&fs, path](const QByteArray& pdf, int pages) {
        Files files(fs);
        const FileResult written = files.writeWhole(path, pdf, {false, {}, Files::Owner::User});
        if (written.outcome != FileResult::Outcome::Done) {
            return PrintResult::failure(QString::fromStdString(written.error.message()));
        }
        PrintResult result;
        result.printed = true;
        result.pages = pages;
        result.savedAs = QDir::toNativeSeparators(path);
        return result;
    });
}

QString SystemPrinting::outputFile() {
    QPrinter& printer = printer_();
    return choseFile(printer) ? printer.outputFileName() : QString();
}

std::unique_ptr<Printer> SystemPrinting::beginJob() {
    QPrinter& printer = printer_();
    if (choseFile(printer)) return pdfJob(printer.outputFileName(), printer.pageLayout());
    if (const std::optional<QPageLayout> layout = documentsLayout(printer, locale_)) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The home folder stands in when the documents folder is unknown or does not exist.
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
        return pdfJob(freeReportName(fs_, folder), *layout);
    }
    // No file was chosen and a printer exists here, but the format may still be PDF with an empty
    // name, so native output is set explicitly.
    printer.setOutputFormat(QPrinter::NativeFormat);
    return printerJob(printer);
}

}  // namespace korvel
