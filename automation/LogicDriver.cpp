/*
 * Performs a script's acts by calling the handlers stored on the controls, with no widget or event
 * in between. An act on a control first moves its form's focus there, so the handler runs with the
 * focus a real click would have left. Closing a window goes through the Program.
 */
#include "automation/LogicDriver.h"

#include "forms/Program.h"
#include "mainwindow/MDIForm1.h"

#include <algorithm>
#include <iterator>

namespace korvel {

void LogicDriver::set(Control& box, const QString& text) {
    box.form().setFocus(&box);
    box.text = text;
}

void LogicDriver::click(Control& control) {
    control.form().setFocus(&control);
    if (control.onClick) control.onClick();
}

void LogicDriver::clickForm(Form& form) {
    form.clickForm();
}

void LogicDriver::dblclick(Control& control) {
    control.form().setFocus(&control);
    if (control.onDblClick) control.onDblClick();
}

void LogicDriver::key(Form& form, Control* control, const QString& key) {
    if (control) form.setFocus(control);
    if (key == u"Tab") {
        form.focusNext();
    } else if (key == u"Enter") {
        Control* focus = form.focus();
        if (focus && focus->kind() == ControlKind::CommandButton) {
            if (focus->onClick) focus->onClick();
        } else if (focus && (focus->kind() == ControlKind::TextBox ||
                             focus->kind() == ControlKind::ComboBox)) {
            // Enter in a text or combo box presses the form's default button if it is enabled. The
            // focus is not moved to that button here, unlike in click().
            Control* button = form.defaultButton();
            if (button && button->enabled && button->onClick) button->onClick();
        }
    } else if (isMenuShortcut(key)) {
        // The menu belongs to the main window; its child window YearItem shares it.
        if (form.name() != u"MDIForm1" && form.name() != u"YearItem") return;
        for (Control* c : program_.main().controls()) {
            if (c->shortcut == key) {
                // The first control with the shortcut ends the search even when disabled, so a
                // disabled menu entry swallows the key.
                if (c->enabled && c->onClick) c->onClick();
                return;
            }
        }
    }
}

bool LogicDriver::close(Form& form) {
    return program_.close(form);
}

bool LogicDriver::isMenuShortcut(const QString& key) {
    static const char* keys[] = {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+A", "Ctrl+P", "F1"};
    return std::any_of(std::begin(keys), std::end(keys),
                       [&key](const char* k) { return key == QLatin1String(k); });
}

}  // namespace korvel
