#pragma once

#include "forms/Control.h"

#include <QString>

#include <functional>

#include <vector>

namespace korvel {

struct TypedBox;

// A window's logic: its caption, mouse pointer, controls and focus, without any toolkit. Each
// window derives from it, declares its controls as members under their names and sets their
// handlers; the script runner and the desktop binding reach them through this class.
class Form {
public:
    enum class Pointer { Default, Hourglass };

    explicit Form(QString name, const QString& caption = QString());
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    QString Caption;
    Pointer MousePointer() const { return pointer_; }
    // Every change of a window's pointer is announced to the program that loaded the window.
    void setMousePointer(Pointer pointer);
    std::function<void(Form&)> onPointerChange;

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const QString& name, int index = -1) const;
    // Controls in tab order.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    Control* focus() const { return focus_; }
    // Whether the focus got where it is by Tab (a key or the window's own Tab), so that a view
    // moves it as the keyboard does.
    bool focusMovedByTab() const { return focusMovedByTab_; }
    void setFocus(Control* control);
    // The first enabled control of the tab order: where the focus is when the window opens.
    void focusFirst();
    void focusNext();
    // Puts the focus in a box with its whole text selected, as a refused input does.
    void selectAllOf(Control& box);
    // The button that Enter presses from a text box, if any.
    Control* defaultButton() const { return defaultButton_; }
    // The button that Escape presses: the one that closes the window without acting, if any.
    Control* cancelButton() const { return cancelButton_; }

    // A key pressed with the focus where it is: Tab moves the focus on, Enter presses the focused
    // button or, from a text box, the default button, Escape presses the cancel button, and a menu
    // shortcut runs the command of the menu this window shares.
    void pressKey(const QString& key);
    // Whether `key` runs a command of the menu this window shares.
    bool isMenuShortcut(const QString& key);
    // The window whose menu bar this window shows and whose shortcuts it takes, if any.
    virtual Form* menuForm() { return nullptr; }
    // The item of this window's own menu that `key` is the shortcut of, if any.
    virtual Control* menuItemFor(const QString& /*key*/) { return nullptr; }

    // Runs when the window is shown (loaded); the program calls it once per showing.
    virtual void load() {}
    // Runs when the window is about to be unloaded.
    virtual void unload() {}
    // The user closed the window from its title bar; false when the window refused.
    virtual bool closeRequested() { return true; }
    // Windows without a title bar of their own cannot be closed that way.
    virtual bool hasTitleBar() const { return true; }
    // Shown modally: the windows behind it are blocked until it closes.
    virtual bool isModal() const { return false; }
    // A click on the window's own free area.
    virtual void clickForm() {}
    // The working file was rewritten, moved or removed while the window is loaded (in the middle
    // of a command: it may read files, never change them).
    virtual void workFileChanged() {}

    // The boxes the window's commands check before they change anything, in the order they check
    // them, each with how to type it (the longest of the lists where commands differ).
    virtual std::vector<TypedBox> typedBoxes();
    // What a box's tooltip says: how to type it, as its refusal says it, with a capital. Boxes
    // that no command checks have none.
    struct ToolTip {
        const Control* box;
        QString text;
    };
    virtual std::vector<ToolTip> toolTips();

protected:
    void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
    void setDefaultButton(Control* button) { defaultButton_ = button; }
    void setCancelButton(Control* button) { cancelButton_ = button; }

private:
    friend class Control;
    void add(Control* control) { controls_.push_back(control); }

    QString name_;
    Pointer pointer_ = Pointer::Default;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    Control* focus_ = nullptr;
    bool focusMovedByTab_ = false;
    Control* defaultButton_ = nullptr;
    Control* cancelButton_ = nullptr;
};

}  // namespace korvel
