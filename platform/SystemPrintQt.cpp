#include "platform/SystemPrintQt.h"

#include "platform/PrinterSystem.h"
#include "platform/SystemLocale.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

namespace korvel {

namespace {

class QtSystemPrint final : public SystemPrint {
public:
    explicit QtSystemPrint(FileSystem& fileSystem)
        : printing_([this]() -> QPrinter& { return printer(); }, fileSystem) {}

    QPrinter& printer() override {
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }

    PrintService& printing() override { return printing_; }

    void printerSetup(QWidget* opener) override {
        // Until a file is chosen here the setup's paper is used by nothing: it offers the paper
        // every other print path uses, so that Print to File gives the same page.
        if (const auto layout = SystemPrinting::documentsLayout(printer(), systemLocale())) {
            printer().setPageLayout(*layout);
        }
        QPrintDialog dialog(&printer(), opener);
        dialog.exec();
    }

    PrintResult printPreview(QWidget* opener, const QString& title,
                             const std::function<PrintResult(Printer&)>& render) override {
        // Without a system printer a report goes to a PDF on the locale's paper: preview that
        // page on a printer of its own, leaving the setup's printer as it was chosen.
        QPrinter* previewed = &printer();
        std::unique_ptr<QPrinter> documentsPrinter;
        if (const auto layout = SystemPrinting::documentsLayout(*previewed, systemLocale())) {
            documentsPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
            documentsPrinter->setPageLayout(*layout);
            previewed = documentsPrinter.get();
        }
        QPrintPreviewDialog dialog(previewed, opener);
        dialog.setWindowTitle(title);
        PrintResult last;
        last.printed = true;  // a preview closed before it drew anything failed at nothing
        std::optional<PrintResult> failure;
        // The dialog asks again for each new page setup and for its own print button; each time
        // the whole job is drawn on the printer it hands over, in preview or for real.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&](QPrinter* target) {
                             const std::unique_ptr<Printer> job = printerJob(*target);
                             last = render(*job);
                             if (!last.printed && !failure) failure = last;
                         });
        dialog.exec();
        return failure ? *failure : last;
    }

private:
    std::unique_ptr<QPrinter> printer_;
    SystemPrinting printing_;
};

}  // namespace

std::unique_ptr<SystemPrint> makeQtSystemPrint(FileSystem& fileSystem) {
    return std::make_unique<QtSystemPrint>(fileSystem);
}

const SystemPrintModule& qtSystemPrintModule() {
    static const SystemPrintModule module{
        kSystemPrintBuild,
        [](FileSystem& fileSystem) -> SystemPrint* { return new QtSystemPrint(fileSystem); }};
    return module;
}

}  // namespace korvel
