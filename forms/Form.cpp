/*
 * Carries out a window's caption, pointer, focus and key handling on plain objects. Controls enter
 * themselves in their form as they are constructed, and find() searches that list, while Tab walks
 * the separate tab order the window sets. pressKey() turns a key into a focus move or a call of a
 * control's onClick; menu shortcuts go through menuForm() to the form that has the item.
 */
#include "forms/Form.h"

#include "forms/TypedBoxes.h"
#include "platform/Translations.h"

#include <algorithm>

namespace korvel {

namespace {

// A caption a window's header gives in English, as the user reads it; the context is the
// window's name, as its header marks it. Boxes' texts are the user's, never translated.
QString shownCaption(const QString& context, ControlKind kind, const QString& text) {
    if (text.isEmpty() || kind == ControlKind::TextBox || kind == ControlKind::ComboBox)
        return text;
    return shownText(context.toUtf8().constData(), text.toUtf8().constData());
}

}  // namespace

Control::Control(Form& form, QString name, ControlKind kind, const QString& text, int index)
    : text(shownCaption(form.name(), kind, text)),
      form_(form),
      name_(std::move(name)),
      index_(index),
      kind_(kind) {
    // The form keeps a bare pointer and has no way to drop it, so a control must live as long as
    // its form is in use.
    form.add(this);
}

QString Control::qualifiedName() const {
    return index_ < 0 ? name_ : QStringLiteral("%1(%2)").arg(name_).arg(index_);
}

bool Control::takesFocus() const {
    switch (kind_) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
            return true;
        default:
            return false;
    }
}

// Caption is declared before name_, so it is initialized first and reads name before the move
// takes its contents; swapping the two members would lose the translation context.
Form::Form(QString name, const QString& caption)
    : Caption(shownCaption(name, ControlKind::Label, caption)), name_(std::move(name)) {}

Control* Form::find(const QString& name, int index) const {
    for (Control* c : controls_) {
        if (c->name() == name && c->index() == index) return c;
    }
    return nullptr;
}

void Form::setMousePointer(Pointer pointer) {
    if (pointer_ == pointer) return;
    pointer_ = pointer;
    if (onPointerChange) onPointerChange(*this);
}

// A null control, or one that takes no focus such as a label, leaves both the focus and the Tab
// mark as they were.
void Form::setFocus(Control* control) {
    if (control && control->takesFocus()) {
        focus_ = control;
        focusMovedByTab_ = false;
    }
}

void Form::selectAllOf(Control& box) {
    setFocus(&box);
    ++box.selectAllRequests;
}

void Form::focusFirst() {
    focus_ = nullptr;
    focusMovedByTab_ = false;
    for (Control* c : tabOrder_) {
        if (c->enabled) {
            focus_ = c;
            return;
        }
    }
}

void Form::focusNext() {
    if (tabOrder_.empty()) return;
    auto it = std::find(tabOrder_.begin(), tabOrder_.end(), focus_);
    // With the focus nowhere in the order, starting at the last index makes the first step land on
    // index 0. With three controls and the focus on index 2, step 1 gives (2 + 1) % 3 = 0.
    const std::size_t start =
        it == tabOrder_.end() ? tabOrder_.size() - 1 : std::size_t(it - tabOrder_.begin());
    for (std::size_t step = 1; step <= tabOrder_.size(); ++step) {
        Control* c = tabOrder_[(start + step) % tabOrder_.size()];
        if (c->enabled) {
            focus_ = c;
            focusMovedByTab_ = true;
            return;
        }
    }
}

void Form::pressKey(const QString& key) {
    if (key == u"Tab") {
        focusNext();
    } else if (key == u"Enter") {
        Control* focused = focus();
        if (focused && focused->kind() == ControlKind::CommandButton) {
            if (focused->onClick) focused->onClick();
        } else if (focused && (focused->kind() == ControlKind::TextBox ||
                               focused->kind() == ControlKind::ComboBox)) {
            Control* button = defaultButton();
            if (button && button->enabled && button->onClick) button->onClick();
        }
    } else if (key == u"Escape") {
        Control* button = cancelButton();
        if (button && button->enabled && button->onClick) button->onClick();
    } else if (Form* menu = menuForm()) {
        Control* item = menu->menuItemFor(key);
        if (item && item->enabled && item->onClick) item->onClick();
    }
}

bool Form::isMenuShortcut(const QString& key) {
    Form* menu = menuForm();
    return menu && menu->menuItemFor(key);
}

std::vector<TypedBox> Form::typedBoxes() {
    return {};
}

std::vector<Form::ToolTip> Form::toolTips() {
    std::vector<ToolTip> tips;
    for (const TypedBox& typed : typedBoxes()) {
        QString text = typed.hint;
        if (!text.isEmpty()) text[0] = text[0].toUpper();
        // typed.box refers to the window's own control, so its address stays good after the
        // temporary list is gone.
        tips.push_back({&typed.box, text});
    }
    return tips;
}

}  // namespace korvel
