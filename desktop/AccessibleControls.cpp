/*
 * Gives screen readers the program's own account of its views, picture boxes, option buttons and
 * combo boxes. installAccessibleControls() registers one factory with Qt, which asks it about an
 * object by class name; a null answer leaves the object to Qt's own interfaces. Two dynamic
 * properties set on widgets steer the answers: one drops a widget from its parent's children, the
 * other turns a plain area into a chart. They are read at each question, so they also work on an
 * interface that already exists.
 */
#include "desktop/AccessibleControls.h"

#include "desktop/FormView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace korvel::desktop {

namespace {

const char* const kHidden = "korvelHiddenFromScreenReaders";
const char* const kChart = "korvelChart";

// A widget that never had the property set yields an invalid QVariant, which reads as false, so
// widgets are exposed by default.
bool exposed(const QWidget& widget) {
    return !widget.property(kHidden).toBool();
}

// The nearest view `widget` is drawn in, itself included.
FormView* viewOf(QObject* object) {
    for (QObject* o = object; o; o = o->parent()) {
        // Tested before the window check below, so that a view which is itself a window is still
        // found. The walk then stops at the first window and never reaches a view behind a dialog.
        if (auto* view = qobject_cast<FormView*>(o)) return view;
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) break;
    }
    return nullptr;
}

// A view, or a plain widget of one (a picture box): its children without those left out.
class AccessibleArea final : public QAccessibleWidget {
public:
    explicit AccessibleArea(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::Role role() const override {
        const QWidget* w = widget();
        // Being a window comes first: a window marked as a chart is still announced as a window or
        // dialog.
        if (w->isWindow()) return w->isModal() ? QAccessible::Dialog : QAccessible::Window;
        if (w->property(kChart).toBool()) return QAccessible::Chart;
        return QAccessible::Client;
    }
    // The count, child() and indexOfChild() all go by the same filtered list, so their indexes
    // agree. The list is built anew at each call and follows widgets that are added, removed or
    // hidden from readers.
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = children();
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // An object that is no widget casts to null, which the list never holds, so the answer is
        // -1.
        return int(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // As Qt lists a widget's children, without its windows, menus and focus frames.
    QList<QWidget*> children() const {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w))
                continue;
            // Qt's rubber band is known only by its object name. A widget left out here is merely
            // not listed under its parent.
            if (w->objectName() == QLatin1String("qt_rubberband") || !exposed(*w)) continue;
            list.append(w);
        }
        return list;
    }
};

// An option button: a radio button whichever way its selection is kept.
class AccessibleOption final : public QAccessibleWidget {
public:
    explicit AccessibleOption(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    // The cast holds because the constructor accepts nothing but a QRadioButton.
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                // An accessible name set on the button wins; otherwise its caption is read without
                // the access key mark, "&Years" as "Years".
                if (!button()->accessibleName().isEmpty()) return button()->accessibleName();
                return QString(button()->text()).remove(QLatin1Char('&'));
            case QAccessible::Accelerator:
                return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Set whatever the button's own checkable flag says, so a reader always hears an option as
        // selected or not.
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // A disabled button refuses every action, including those the base class would carry out,
        // such as taking the focus.
        if (!button()->isEnabled()) return;
        // A click, as the mouse makes it: the window logic decides what is selected.
        if (name == toggleAction() || name == pressAction()) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

// A combo box named by its label; what it shows is its value.
class AccessibleCombo final : public QAccessibleWidget {
public:
    explicit AccessibleCombo(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentText();
        // The name comes from the base class, which falls back on the label whose buddy the combo
        // box is.
        return QAccessibleWidget::text(t);
    }
    // The list it drops down, and the line edit of one that takes typing.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    // Index 0 is the list and index 1 the line edit; childCount() and indexOfChild() must keep to
    // the same order.
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* edit = combo()->isEditable() ? combo()->lineEdit() : nullptr;
        // The point is in screen coordinates, so the edit's corner is mapped to the screen first.
        // Anywhere else, the arrow for instance, null means the combo box itself.
        if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(edit);
        return nullptr;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // doAction() asks the same question, so the state announced and the effect of the action,
        // opening or closing, agree.
        s.expanded = combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // Both names do the same thing, open a closed list or close an open one; all other actions
        // go to the base class.
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
        } else if (combo()->view()->isVisible()) {
            combo()->hidePopup();
        } else {
            combo()->showPopup();
        }
    }
};

// The order of the tests matters: option buttons are taken wherever they are, everything else only
// inside a view. Qt keeps the interface returned and deletes it with its object.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked from the most derived class up: the first name is the object's own class.
    if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* option = qobject_cast<QRadioButton*>(widget)) return new AccessibleOption(option);
    FormView* view = viewOf(widget);
    if (!view) return nullptr;
    // Asked before control(), since a view is not one of its own controls.
    if (widget == view) return new AccessibleArea(widget);
    // Only the controls the view draws: Qt's own parts of them keep Qt's account.
    if (!view->control(widget)) return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return new AccessibleCombo(combo);
    // Compares the exact class: a qobject_cast would also match line edits and other widgets,
    // which would then lose the interface Qt has for them.
    if (object->metaObject() == &QWidget::staticMetaObject) return new AccessibleArea(widget);
    return nullptr;
}

}  // namespace

// Call this before anything asks for an interface: Qt caches the one it made for an object and
// would not consult the factory for it again.
void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

// Works through the parent's list, so it has an effect only on a direct child of a view or of a
// plain area in one.
void hideFromScreenReaders(QWidget& widget) {
    widget.setProperty(kHidden, true);
}

// Only a plain area reads this mark; on a combo box or an option button it changes nothing.
void announceAsChart(QWidget& widget) {
    widget.setProperty(kChart, true);
}

}  // namespace korvel::desktop
