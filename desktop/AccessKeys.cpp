#include "desktop/AccessKeys.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "forms/Form.h"
#include "forms/YearOpening.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>

namespace korvel::desktop {

namespace {

bool usable(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled();
}

// The view a widget belongs to: the innermost, since the yearly window lies inside the main's.
FormView* viewOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<FormView*>(w)) return view;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Where the focus goes in a view: the control its window had it on, else the first one.
QWidget* focusTarget(const FormView& view) {
    const Form* form = view.form();
    if (!form) return nullptr;
    if (const Control* last = form->focus()) {
        if (QWidget* widget = view.widget(*last); usable(widget)) return widget;
    }
    for (const Control* control : form->tabOrder()) {
        if (QWidget* widget = view.widget(*control); usable(widget)) return widget;
    }
    return nullptr;
}

}  // namespace

FormView* focusedView() {
    if (FormView* view = viewOf(QApplication::focusWidget())) return view;
    QWidget* active = QApplication::activeWindow();
    if (auto* main = qobject_cast<MainWindow*>(active)) return main->formView();
    return qobject_cast<FormView*>(active);
}

AccessKeys::AccessKeys(MainWindow& window, ViewRegistry& registry)
    : QObject(&window), window_(window), registry_(registry) {
    // Seen before the shortcut map, which would give the key to the menu bar.
    qApp->installEventFilter(this);
    auto* next = new QShortcut(QKeySequence(Qt::Key_F6), &window);
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), &window);
    auto* menu = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    // Two places: both keys go to the other one.
    connect(next, &QShortcut::activated, this, &AccessKeys::nextPane);
    connect(previous, &QShortcut::activated, this, &AccessKeys::nextPane);
    connect(menu, &QShortcut::activated, this, &AccessKeys::openFirstMenu);
}

QWidget* AccessKeys::target(const QKeyEvent& key) const {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return nullptr;
    const bool letterOrDigit = (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
                               (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
    if (!letterOrDigit) return nullptr;
    FormView* view = focusedView();
    // Only the main window and the yearly window share a menu bar with their controls.
    if (!view || view->window() != &window_ || !view->form()) return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (const Control* control : view->form()->controls()) {
        QWidget* widget = view->widget(*control);
        if (!usable(widget) || QKeySequence::mnemonic(control->text) != pressed) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && !usable(label->buddy())) continue;
        if (label || qobject_cast<QAbstractButton*>(widget)) return widget;
    }
    return nullptr;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    // Keys for an open menu or list, or another window, are theirs.
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || receiver->window() != &window_ || QApplication::activePopupWidget()) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* control = target(*key);
    if (!control) return QObject::eventFilter(watched, event);
    // Taken from the shortcut map; the key press that follows acts on the control.
    key->accept();
    if (type == QEvent::KeyPress) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // As a click would: the button has the focus when it acts.
            if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
    }
    return true;
}

void AccessKeys::nextPane() {
    FormView* year = registry_.view(kYearItem);
    FormView* main = window_.formView();
    if (!year || !year->isVisible()) return;
    FormView* from = focusedView();
    QWidget* to = focusTarget(from == year ? *main : *year);
    if (!to) return;
    window_.setAttribute(Qt::WA_KeyboardFocusChange);
    to->setFocus(Qt::ShortcutFocusReason);
}

void AccessKeys::openFirstMenu() {
    for (QAction* action : window_.menuBar()->actions()) {
        if (action->isVisible() && action->isEnabled() && action->menu()) {
            window_.menuBar()->setActiveAction(action);
            return;
        }
    }
}

}  // namespace korvel::desktop
