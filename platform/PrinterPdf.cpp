/*
 * Draws a print job into a PDF held in a memory buffer and hands the bytes to a callback when the
 * job ends. The document base opens the buffer and sets up the writer, the painting base draws on
 * that writer, and render passes on either the drawing problem or the callback's result. A static
 * initializer registers these jobs for the program that links them.
 */
#include "platform/PrinterPdf.h"

#include "platform/PrintApplication.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>

namespace korvel {

PdfDocument::PdfDocument(const QPageLayout& layout) {
    buffer.open(QIODevice::WriteOnly);
    writer = std::make_unique<QPdfWriter>(&buffer);
    writer->setCreator(QStringLiteral("Korvel"));
    writer->setTitle(QCoreApplication::translate("Printer", "Loan Amortization"));
    writer->setPageLayout(layout);
}

// Defined here, where QPdfWriter is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
PdfDocument::~PdfDocument() = default;

PdfPrinter::PdfPrinter(const QPageLayout& layout, Deliver deliver)
    : PdfDocument(layout), PainterPrinter(*writer), deliver_(std::move(deliver)) {}

PdfPrinter::~PdfPrinter() = default;

QPageLayout PdfPrinter::defaultLayout(const QLocale& locale) {
    const bool inches = locale.measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

const PdfJobs& PdfPrinter::jobs() {
    static const PdfJobs linked{
        kPdfJobsBuild, &PrintApplication::makeGui,
        [](const QLocale& locale, Deliver deliver) -> std::unique_ptr<Printer> {
            return std::make_unique<PdfPrinter>(defaultLayout(locale), std::move(deliver));
        }};
    return linked;
}

namespace {

// A program that links this printer draws its PDF jobs with it and loads no print module.
[[maybe_unused]] const bool linkedHere = (setLinkedPdfJobs(PdfPrinter::jobs()), true);

}  // namespace

PrintResult PdfPrinter::render(const std::vector<PrintedPage>& pages) {
    const QString problem = paint(pages);
    if (!problem.isEmpty()) return PrintResult::failure(problem);
    return deliver_(buffer.data(), pagesDrawn());
}

}  // namespace korvel
