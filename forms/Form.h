#pragma once

#include "forms/Control.h"

#include <QString>

#include <vector>

namespace korvel {

// A window's logic: its caption, mouse pointer, controls and focus, without any toolkit. Each
// window derives from it, declares its controls as members under their names and sets their
// handlers; the script runner and the desktop binding reach them through this class.
class Form {
public:
    enum class Pointer { Default, Hourglass };

    explicit Form(QString name, QString caption = QString());
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    QString Caption;
    Pointer MousePointer = Pointer::Default;

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const QString& name, int index = -1) const;
    // Controls in tab order.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    Control* focus() const { return focus_; }
    void setFocus(Control* control);
    // The first enabled control of the tab order: where the focus is when the window opens.
    void focusFirst();
    void focusNext();
    // The button that Enter presses from a text box, if any.
    Control* defaultButton() const { return defaultButton_; }

    // A click on the window's own free area.
    virtual void clickForm() {}

protected:
    void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
    void setDefaultButton(Control* button) { defaultButton_ = button; }

private:
    friend class Control;
    void add(Control* control) { controls_.push_back(control); }

    QString name_;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    Control* focus_ = nullptr;
    Control* defaultButton_ = nullptr;
};

}  // namespace korvel
