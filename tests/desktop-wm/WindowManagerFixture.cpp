/*
 * Drives the program's windows as a person would, sending input to native windows rather than to
 * single widgets. click() and press() use Qt's test events, while serverClick() has xdotool click
 * on the screen. yearView() and yearWidget() need the yearly window open, as openYear5() leaves
 * it. whenModal() is called before the act that shows a dialog, and answers from a timer while
 * that act is still running.
 */
#include "tests/desktop-wm/WindowManagerFixture.h"

#include "desktop/FormView.h"
#include "tests/desktop/WidgetDriver.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace korvel::testing {

void WindowManagerFixture::openYear5() {
    start();
    newLoan();
    click(widget("YearButton5"));
    ASSERT_NE(yearView(), nullptr);
}

desktop::FormView* WindowManagerFixture::yearView() const {
    return views_->view(QStringLiteral("YearItem"));
}

QWidget* WindowManagerFixture::yearWidget(const QString& name) const {
    desktop::FormView* view = yearView();
    // With no yearly window the result is null and the failure is recorded here, so callers need a
    // null check before using it.
    QWidget* w = view ? view->widget(name) : nullptr;
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void WindowManagerFixture::click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QWidget* window = widget->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QPoint at = widget->mapTo(window, desktop::clickPoint(widget));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void WindowManagerFixture::serverClick(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    // The window manager places a new window after it is shown: click where it has settled.
    QPoint at = widget->mapToGlobal(desktop::clickPoint(widget));
    // Three equal readings in a row, 30 ms apart, count as settled, and one move starts the count
    // again.
    for (int settled = 0; settled < 3;) {
        QTest::qWait(30);
        const QPoint now = widget->mapToGlobal(desktop::clickPoint(widget));
        settled = now == at ? settled + 1 : 0;
        at = now;
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                   QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    // The program goes on answering its window system meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }))
        << "xdotool did not end";
    ASSERT_EQ(xdotool.exitCode(), 0) << "xdotool is not installed (scripts/setup.sh installs it)";
    QTest::qWait(50);
}

void WindowManagerFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A menu that closes hands the focus back a moment later.
    (void)QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; });
    // Read after the wait, because the window that gets the focus back may not be the one that had
    // it.
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "no window has the keyboard focus";
    QTest::keyClick(window, key, modifiers);
}

void whenModal(std::function<void(QWidget*)> answer) {
    // Polled: the dialog is shown from inside the act that the test's click or key started.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // Stopped before the answer runs, since the answer may spin the event loop and would
        // otherwise be started again.
        timer->deleteLater();
        timer->stop();
        answer(modal);
    });
    timer->start(20);
}

std::string nameOf(const QWidget* widget) {
    return widget
               ? widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")"
               : std::string("nothing");
}

}  // namespace korvel::testing
