#include "desktop/DesktopProgram.h"

#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "platform/LoanFileHandoff.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QFileInfo>

#include <utility>

namespace korvel::desktop {

namespace {

constexpr int kModalRetryMs = 200;

}  // namespace

DesktopProgram::DesktopProgram(Services services, const QString& folder)
    : services_(std::move(services)),
      folder_(folder),
      lock_(std::make_unique<ProgramLock>(folder)) {
    if (!lock_->acquired()) return;
    program_ = std::make_unique<Program>(services_, folder_);
    views_ = std::make_unique<ViewRegistry>(*program_);
    views_->onEnded = [this] {
        pending_.clear();
        if (onEnded) onEnded();
    };
    listener_ = std::make_unique<HandoffListener>(folder_, [this](const QString& path) {
        bringToFront();
        open(path);
    });
    retry_.setSingleShot(true);
    retry_.setInterval(kModalRetryMs);
    QObject::connect(&retry_, &QTimer::timeout, [this] { openPending(); });
    program_->start();
}

DesktopProgram::~DesktopProgram() {
    listener_.reset();
    views_.reset();
    program_.reset();
}

int DesktopProgram::giveWay(const QString& file) {
    // Only another program on the folder can take the file; an unusable folder is not a busy one.
    const bool busy = lock_->heldElsewhere();
    if (busy && !file.isEmpty() && handOffLoanFile(folder_, file)) return 0;
    services_.dialogs.messageBox(QStringLiteral("Korvel"), lock_->message(), MessageButtons::OK,
                                 MessageIcon::None);
    return busy ? 4 : 1;
}

MainWindow* DesktopProgram::mainWindow() const {
    return views_ ? views_->mainWindow() : nullptr;
}

void DesktopProgram::show(const QString& file) {
    MainWindow* window = mainWindow();
    window->centre();
    window->show();
    // As the Open dialog would give it: the working folder may change before it is opened.
    if (!file.isEmpty()) open(QFileInfo(file).absoluteFilePath());
}

void DesktopProgram::open(const QString& path) {
    pending_ << path;
    // From the event loop, as a menu click comes: start-up and the caller have finished.
    retry_.start(0);
}

void DesktopProgram::openPending() {
    if (!program_ || !program_->running() || pending_.isEmpty()) return;
    // A modal window (a message box, the calculator, a file dialog) keeps File > Open out of
    // reach; the file waits until it has gone.
    if (opening_ || QApplication::activeModalWidget()) {
        retry_.start(kModalRetryMs);
        return;
    }
    const QString path = pending_.takeFirst();
    opening_ = true;
    views_->forward([this, &path] { views_->events().openLoanFile(path); });
    opening_ = false;
    if (!pending_.isEmpty()) retry_.start(0);
}

void DesktopProgram::bringToFront() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = mainWindow();
    if (!window) return;
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

}  // namespace korvel::desktop
