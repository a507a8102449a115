#include "program/LogicActs.h"

#include "forms/Form.h"
#include "program/Program.h"

namespace korvel {

void LogicActs::set(Control& box, const QString& text) {
    program_.act([&box, &text] {
        box.form().setFocus(&box);
        box.text = text;
    });
}

void LogicActs::click(Control& control) {
    program_.act([&control] {
        control.form().setFocus(&control);
        if (control.onClick) control.onClick();
    });
}

void LogicActs::clickForm(Form& form) {
    program_.act([&form] { form.clickForm(); });
}

void LogicActs::dblclick(Control& control) {
    program_.act([&control] {
        control.form().setFocus(&control);
        if (control.onDblClick) control.onDblClick();
    });
}

void LogicActs::key(Form& form, Control* control, const QString& key) {
    program_.act([&form, control, &key] {
        if (control) form.setFocus(control);
        form.pressKey(key);
    });
}

bool LogicActs::close(Form& form) {
    bool closed = false;
    program_.act([this, &form, &closed] { closed = program_.close(form); });
    return closed;
}

}  // namespace korvel
