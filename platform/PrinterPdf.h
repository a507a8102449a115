#pragma once

#include "platform/PdfJobs.h"
#include "platform/PrinterPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>

#include <functional>
#include <memory>

class QLocale;
class QPdfWriter;

namespace korvel {

// The in-memory PDF document a PdfPrinter draws on; a base of its own so that it exists before
// the painting base measures text on it.
struct PdfDocument {
    explicit PdfDocument(const QPageLayout& layout);
    ~PdfDocument();
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> writer;
};

// A print job drawn into a PDF document in memory and handed to `deliver` when it ends, so the
// file itself is written like every other file of the program. Needs Qt Gui (fonts).
class PdfPrinter final : private PdfDocument, public PainterPrinter {
public:
    using Deliver = PdfJobs::Deliver;
    PdfPrinter(const QPageLayout& layout, Deliver deliver);
    ~PdfPrinter() override;

    // The paper of the locale (US Letter where the locale measures in inches, else A4), with
    // half-inch margins.
    static QPageLayout defaultLayout(const QLocale& locale);

    // PDF jobs on the default layout with the Qt Gui linked in: what PrintToFile uses in a
    // program that links this printer, and what the print module hands korvel-cli.
    static const PdfJobs& jobs();

protected:
    PrintResult render(const std::vector<PrintedPage>& pages) override;

private:
    Deliver deliver_;
};

}  // namespace korvel
