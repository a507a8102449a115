#include "platform/QtDialogs.h"

#include "platform/FileDialogColumns.h"
#include "platform/FileSystem.h"
#include "platform/PrinterText.h"
#include "platform/SystemPrint.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace korvel {

namespace {

// While a dialog is up: when it closes, the window that was active gets the keyboard focus back,
// on the control that had it, even where the window system would activate another window.
class FocusReturn {
public:
    FocusReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    ~FocusReturn() {
        if (!window_ || !window_->isVisible()) return;
        window_->activateWindow();
        if (focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled()) {
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

}  // namespace

QtDialogs::QtDialogs(FileSystem& fileSystem) : fs_(fileSystem) {}

QtDialogs::QtDialogs() : QtDialogs(systemFileSystem()) {}

QtDialogs::~QtDialogs() = default;

SystemPrint* QtDialogs::systemPrint() {
    if (!printTried_) {
        printTried_ = true;
        print_ = openSystemPrint(fs_, unavailable_);
    }
    return print_.get();
}

QPrinter& QtDialogs::printer() {
    SystemPrint* print = systemPrint();
    if (!print) qFatal("%s", qPrintable(unavailable_));
    return print->printer();
}

std::unique_ptr<Printer> QtDialogs::Printing::beginJob() {
    if (SystemPrint* print = dialogs_.systemPrint()) return print->printing().beginJob();
    // Still a job, so the report runs its course; it ends reporting why nothing came of it.
    return std::make_unique<TextPrinter>([why = dialogs_.unavailable_](const QByteArray&, int) {
        return PrintResult::failure(why);
    });
}

QString QtDialogs::Printing::outputFile() {
    SystemPrint* print = dialogs_.systemPrint();
    return print ? print->printing().outputFile() : QString();
}

MessageAnswer QtDialogs::messageBox(const QString& title, const QString& text,
                                    MessageButtons buttons, MessageIcon icon) {
    const FocusReturn back;
    QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
                    title, text, QMessageBox::NoButton, opener());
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

// Export writes the format its file's extension names; a name typed without one takes the
// chosen type's.
struct ExportType {
    const char* filter;
    const char* suffix;
};
constexpr ExportType kExportTypes[] = {
    {QT_TRANSLATE_NOOP("QtDialogs", "CSV files (*.csv)"), "csv"},
    {QT_TRANSLATE_NOOP("QtDialogs", "JSON files (*.json)"), "json"},
};

QString exportFilter(const ExportType& type) {
    return QCoreApplication::translate("QtDialogs", type.filter);
}

void offerExportTypes(QFileDialog& dialog, const QString& initialName) {
    QStringList filters;
    for (const ExportType& type : kExportTypes)
        filters << exportFilter(type);
    dialog.setNameFilters(filters);
    const ExportType* initial = &kExportTypes[0];
    for (const ExportType& type : kExportTypes) {
        if (initialName.endsWith(u'.' + QLatin1String(type.suffix), Qt::CaseInsensitive))
            initial = &type;
    }
    dialog.selectNameFilter(exportFilter(*initial));
    dialog.setDefaultSuffix(QLatin1String(initial->suffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         for (const ExportType& type : kExportTypes) {
                             if (filter == exportFilter(type))
                                 dialog.setDefaultSuffix(QLatin1String(type.suffix));
                         }
                     });
}

}  // namespace

QWidget* QtDialogs::opener() const {
    // The window that asks: a dialog over a window of the program belongs to that window, and
    // the focus goes back there when it closes.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return parent_;
}

std::optional<QString> QtDialogs::fileDialog(FileDialogKind kind, const QString& initialName) {
    const FocusReturn back;
    QFileDialog dialog(opener());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);  // an Open dialog too: the file need not exist
    // Every save dialog asks before it replaces an existing file: Qt's own question.
    if (kind == FileDialogKind::Export) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        offerExportTypes(dialog, initialName);
    } else {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        // The one file type reads "*.dat" and lists every file.
        dialog.setNameFilter(QStringLiteral("*.dat (*)"));
        if (kind != FileDialogKind::Open) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("dat"));
        }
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
    fitFileDialogColumns(dialog);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QApplication::restoreOverrideCursor();
    if (!accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::printerSetup() {
    SystemPrint* print = systemPrint();
    if (!print) {
        messageBox(QStringLiteral("Korvel"), unavailable_, MessageButtons::OK, MessageIcon::None);
        return;
    }
    const FocusReturn back;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    print->printerSetup(opener());
    QApplication::restoreOverrideCursor();
}

PrintResult QtDialogs::printPreview(const QString& title,
                                    const std::function<PrintResult(Printer&)>& render) {
    SystemPrint* print = systemPrint();
    if (!print) return PrintResult::failure(unavailable_);
    const FocusReturn back;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    PrintResult result = print->printPreview(opener(), title, render);
    QApplication::restoreOverrideCursor();
    return result;
}

}  // namespace korvel
