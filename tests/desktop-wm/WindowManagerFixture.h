#pragma once

#include "tests/desktop/DesktopFixture.h"

#include <Qt>

#include <functional>

class QWidget;

namespace korvel::testing {

// The desktop fixture on a display with a window manager: a person's clicks and keys go to the
// window the window manager has made active, through the window system interface.
class WindowManagerFixture : public DesktopFixture {
protected:
    // Starts the program, waits until its main window is active and opens year 5 of the
    // fixture's new loan.
    void openYear5();
    desktop::FormView* yearView() const;
    QWidget* yearWidget(const QString& name) const;

    // A click at the control's place in its window, as a person makes it.
    void click(QWidget* widget);
    // A click through the X server itself (xdotool): it carries the server's time, by which the
    // window manager tells a person's act from a program's when it decides what to activate.
    static void serverClick(QWidget* widget);
    // A key pressed in the window that has the keyboard focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

// Runs `answer` once the next modal dialog is up: from inside the act that shows it.
void whenModal(std::function<void(QWidget*)> answer);

// The widget's object name, or "nothing", for a failure message.
std::string nameOf(const QWidget* widget);

}  // namespace korvel::testing
