/*
 * Starts the desktop program on a temporary folder, with a clock set to one date, and fills in a
 * sample loan through its main window. Files the program should find must be written before
 * start(), and window(), newLoan() and widget() need what start() makes.
 */
#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QTest>

namespace korvel::testing {

DesktopFixture::DesktopFixture() {
    clock_.set(QDate(2026, 3, 14));
}

DesktopFixture::~DesktopFixture() {
    // The registry was built on *program_, so it goes while the program still exists.
    views_.reset();
    program_.reset();
}

void DesktopFixture::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void DesktopFixture::start() {
    program_ = std::make_unique<Program>(
        Services{systemFileSystem(), *startDialogs_, clock_, systemLocale(), printing_}, folder());
    views_ = std::make_unique<desktop::ViewRegistry>(*program_);
    views_->onEnded = [this] { ended_ = true; };
    program_->start();
    window().centre();
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
}

void DesktopFixture::newLoan() {
    MDIForm1& m = main();
    // Runs as one forwarded step, with the button last because it calculates from the boxes.
    views_->forward([&m] {
        m.p.text = "100000";
        m.r.text = "7.5";
        m.YM.text = "30";
        m.d.text = "1/15/1997";
        m.NewLoanCalculation.onClick();
    });
}

QWidget* DesktopFixture::widget(const QString& name) {
    QWidget* w = window().formView()->widget(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

}  // namespace korvel::testing
