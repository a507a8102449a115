#pragma once

#include <QString>

namespace korvel {

class Control;
class Form;

// The acts of a person at the windows that a script replays: typing into a box, clicks, double
// clicks, keys and title-bar closes. The script runner checks that an act fits its target first
// (the control exists, is enabled, takes typing); a driver only performs it, either on the window
// logic directly (korvel-cli) or through the real widgets (the desktop tests).
class ScriptDriver {
public:
    virtual ~ScriptDriver() = default;

    // Replaces the text of a text box or an editable combo box.
    virtual void set(Control& box, const QString& text) = 0;
    virtual void click(Control& control) = 0;
    // A click on the window's own free area (the main window's client area).
    virtual void clickForm(Form& form) = 0;
    virtual void dblclick(Control& control) = 0;
    // KEY (Enter, Tab or a menu shortcut such as Ctrl+N) with the focus on `control`, or on the
    // window when `control` is null.
    virtual void key(Form& form, Control* control, const QString& key) = 0;
    // The title-bar close; false when the window refused.
    virtual bool close(Form& form) = 0;
};

}  // namespace korvel
