#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace korvel {
class Form;
}

namespace korvel::desktop {

class FormView;
class MainWindow;

// Where the keyboard focus goes when the program opens and closes its windows, so that it is
// never left on nothing:
// - a window that closes hands the focus back to the window that was active when it opened;
// - the yearly window, closed, hands the focus to the year button that opened it, or else to the
//   main window's first control (shown again, its window logic keeps the control that had it).
// The registry tells it of each window as it opens and closes, and settles after each act.
class FocusReturn {
public:
    // Before the view of `form` is made and shown.
    void opening(const Form& form);
    // A year button is being pressed (by the mouse or a key): what it opens, it opened.
    void yearButtonPressed(QWidget* button);
    // Before the frame of `form`'s view is hidden.
    void closing(const Form& form, QWidget* frame);
    // An act of the user's has run: the focus goes where the windows it closed leave it.
    void settle(MainWindow* main, FormView* yearView);

private:
    QHash<QString, QPointer<QWidget>> openers_;  // by form name: the window active at opening
    QPointer<QWidget> returnTo_;                 // the opener of a window that has closed
    QPointer<QWidget> yearButton_;               // the year button that opened the year shown
    QPointer<QWidget> pressedYearButton_;        // pressed in the act now running
    bool yearClosed_ = false;
    bool openedSinceClose_ = false;
};

}  // namespace korvel::desktop
