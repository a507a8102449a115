#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace korvel {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    ComboBox,
    CommandButton,
    OptionButton,
    Frame,
    PictureBox,
    Menu,
    MenuItem,
    Component,  // a dialog component that is never visible
};

// One control of a window, under the name it has in the window: its state (text or caption,
// enabled, selected, list) and its event handlers. Toolkit-free; the desktop binding mirrors it.
class Control {
public:
    Control(Form& form, QString name, ControlKind kind, const QString& text = QString(),
            int index = -1);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }  // element of a control array, or -1
    ControlKind kind() const { return kind_; }
    // "p", "e1(3)"
    QString qualifiedName() const;

    bool takesFocus() const;
    bool isMenuEntry() const {
        return kind_ == ControlKind::Menu || kind_ == ControlKind::MenuItem;
    }

    QString text;
    bool enabled = true;
    bool selected = false;
    QStringList list;
    // A combo box whose text is always one of its list's entries: choosing an entry, by the
    // mouse, the keys or a script's `set`, is its click.
    bool listOnly = false;
    QString shortcut;  // for menu items: "Ctrl+N", "F1"
    // Counts the times the logic asked for the box's whole text to be selected; a view selects it
    // when the count has moved on since it last looked.
    unsigned selectAllRequests = 0;

    std::function<void()> onClick;
    std::function<void()> onDblClick;

private:
    Form& form_;
    QString name_;
    int index_;
    ControlKind kind_;
};

// A control array of `form`: N controls of one name and kind, with the indexes 0 to N - 1.
template <std::size_t N>
std::array<std::unique_ptr<Control>, N> controlArray(Form& form, const char* name, ControlKind kind,
                                                     const QString& text = QString()) {
    std::array<std::unique_ptr<Control>, N> controls;
    for (std::size_t i = 0; i < N; ++i)
        controls[i] = std::make_unique<Control>(form, name, kind, text, int(i));
    return controls;
}

}  // namespace korvel
