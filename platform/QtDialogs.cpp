#include "platform/QtDialogs.h"

#include "platform/PrinterSystem.h"
#include "platform/SystemLocale.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace korvel {

QtDialogs::QtDialogs() = default;

QPrinter& QtDialogs::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QtDialogs::~QtDialogs() = default;

MessageAnswer QtDialogs::messageBox(const QString& title, const QString& text,
                                    MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
                    title, text, QMessageBox::NoButton, parent_);
    if (buttons == MessageButtons::OK) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    QApplication::restoreOverrideCursor();
    switch (result) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Ok:
            return MessageAnswer::OK;
        default:
            return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::Close;
    }
}

namespace {

constexpr int kFileDialogColumns = 130;  // average characters across
constexpr int kFileDialogLines = 30;

}  // namespace

std::optional<QString> QtDialogs::fileDialog(FileDialogKind kind, const QString& initialName) {
    QFileDialog dialog(parent_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The one file type reads "*.dat" and lists every file.
    dialog.setNameFilter(QStringLiteral("*.dat (*)"));
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);  // the file need not exist
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!initialName.isEmpty() && initialName != QLatin1String("*.*")) {
        dialog.selectFile(initialName);
    }
    // Wide enough for a long name beside its Size, Type and Date Modified columns, and tall
    // enough for a screenful of files; never smaller than the dialog itself asks for.
    dialog.setViewMode(QFileDialog::Detail);
    const QFontMetrics metrics(dialog.font());
    dialog.resize(
        std::max(dialog.sizeHint().width(), metrics.averageCharWidth() * kFileDialogColumns),
        std::max(dialog.sizeHint().height(), metrics.height() * kFileDialogLines));
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QApplication::restoreOverrideCursor();
    if (!accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::printerSetup() {
    // Until a file is chosen here the setup's paper is used by nothing: it offers the paper every
    // other print path uses, so that Print to File gives the same page.
    if (const auto layout = SystemPrinting::documentsLayout(printer(), systemLocale())) {
        printer().setPageLayout(*layout);
    }
    QPrintDialog dialog(&printer(), parent_);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog.exec();
    QApplication::restoreOverrideCursor();
}

PrintResult QtDialogs::printPreview(const QString& title,
                                    const std::function<PrintResult(Printer&)>& render) {
    // Without a system printer a report goes to a PDF on the locale's paper: preview that page on
    // a printer of its own, leaving the setup's printer as it was chosen.
    QPrinter* printer = &this->printer();
    std::unique_ptr<QPrinter> documentsPrinter;
    if (const auto layout = SystemPrinting::documentsLayout(*printer, systemLocale())) {
        documentsPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        documentsPrinter->setPageLayout(*layout);
        printer = documentsPrinter.get();
    }
    QPrintPreviewDialog dialog(printer, parent_);
    dialog.setWindowTitle(title);
    PrintResult last;
    last.printed = true;  // a preview closed before it drew anything failed at nothing
    std::optional<PrintResult> failure;
    // The dialog asks again for each new page setup and for its own print button; each time the
    // whole job is drawn on the printer it hands over, in preview or for real.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        const std::unique_ptr<Printer> job = printerJob(*target);
        last = render(*job);
        if (!last.printed && !failure) failure = last;
    });
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog.exec();
    QApplication::restoreOverrideCursor();
    return failure ? *failure : last;
}

}  // namespace korvel
