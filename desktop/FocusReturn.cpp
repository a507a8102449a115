#include "desktop/FocusReturn.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "forms/Form.h"
#include "forms/YearOpening.h"

#include <QApplication>

namespace korvel::desktop {

namespace {

bool canTakeFocus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled();
}

void giveFocus(QWidget* widget) {
    // Drawn as a keyboard focus: the keyboard is what follows it.
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::OtherFocusReason);
}

// The first control of the main window's tab order that can take the focus.
QWidget* firstControl(const FormView& view) {
    if (!view.form()) return nullptr;
    for (const Control* control : view.form()->tabOrder()) {
        QWidget* widget = view.widget(*control);
        if (canTakeFocus(widget)) return widget;
    }
    return nullptr;
}

}  // namespace

void FocusReturn::opening(const Form& form) {
    openedSinceClose_ = true;
    if (form.name() != kYearItem) {
        openers_.insert(form.name(), QApplication::activeWindow());
        return;
    }
    // A year button opened it, or a menu command: Update and Undo Update keep the one before.
    if (pressedYearButton_) {
        yearButton_ = pressedYearButton_;
    } else if (!yearClosed_) {
        yearButton_ = nullptr;
    }
    pressedYearButton_ = nullptr;
}

void FocusReturn::yearButtonPressed(QWidget* button) {
    pressedYearButton_ = button;
}

void FocusReturn::closing(const Form& form, QWidget* frame) {
    if (form.name() == kYearItem) {
        yearClosed_ = true;
        // Hidden with the focus in it, the window would pass it on to whatever control follows
        // in the main window.
        QWidget* focused = QApplication::focusWidget();
        if (focused && frame && frame->isAncestorOf(focused)) focused->clearFocus();
        return;
    }
    returnTo_ = openers_.take(form.name());
    openedSinceClose_ = false;
}

void FocusReturn::settle(MainWindow* main, FormView* yearView) {
    if (yearClosed_) {
        yearClosed_ = false;
        // Shown again, it has the focus where its window puts it (on the control that had it).
        if (!yearView && main) {
            QWidget* target =
                canTakeFocus(yearButton_) ? yearButton_.data() : firstControl(*main->formView());
            if (target) giveFocus(target);
        }
    }
    pressedYearButton_ = nullptr;
    // A window that opened after the other closed keeps the focus it was given.
    if (returnTo_ && !openedSinceClose_ && returnTo_->isVisible()) returnTo_->activateWindow();
    returnTo_ = nullptr;
}

}  // namespace korvel::desktop
