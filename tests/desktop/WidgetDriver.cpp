/*
 * Turns a script's acts on controls and forms into Qt events on the widgets that show them. An act
 * on a control first goes through reachable() or menuAction(), which look up the widget or action,
 * bring its window to the front and check that it can be used. A null result means the test
 * failure is already recorded, so callers just return. After typing or choosing, the control's own
 * text is compared with the text asked for, so a widget that does not pass its change on to the
 * form fails too.
 */
#include "tests/desktop/WidgetDriver.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "program/Program.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvel::desktop {

namespace {

// Tab and line feed count as control characters, a space does not: "a b" is typed key by key,
// "a\tb" is committed whole.
bool hasControlCharacters(const QString& text) {
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control) return true;
    }
    return false;
}

// "frmLoan.Command2", for failure messages.
std::string nameOf(const Control& control) {
    return (control.form().name() + u'.' + control.qualifiedName()).toStdString();
}

// Fails the test when a modal window other than the target's own keeps a person from it.
bool behindModal(const QWidget* target, const std::string& what) {
    const QWidget* modal = QApplication::activeModalWidget();
    // A target inside the modal window itself is within reach, so a dialog's own controls pass.
    if (!modal || modal == target->window()) return false;
    ADD_FAILURE() << what << " lies behind the modal window " << modal->objectName().toStdString();
    return true;
}

}  // namespace

QPoint clickPoint(QWidget* widget) {
    // On a button much wider than its caption, the widget's centre can fall outside the rectangle
    // the style accepts clicks in, and a press there would do nothing.
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        return option->style()
            ->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option)
            .center();
    }
    return widget->rect().center();
}

WidgetDriver::WidgetDriver(Program& program)
    : program_(program), views_(std::make_unique<ViewRegistry>(program)) {}

WidgetDriver::~WidgetDriver() {
    // The members are still alive while this body runs, so the registry can be asked before it is
    // destroyed.
    if (onFinished) onFinished(formsWithoutView());
}

QStringList WidgetDriver::formsWithoutView() const {
    return views_->formsWithoutView();
}

FormView* WidgetDriver::viewOf(const Form& form) {
    FormView* view = views_->view(form.name());
    if (!view) ADD_FAILURE() << form.name().toStdString() << " has no view";
    return view;
}

// The checks run in a fixed order: activate() comes before the visibility test because it may be
// what shows the main window, and until then the widgets inside it count as not visible. An empty
// visible region also catches a widget that is shown but entirely clipped or covered.
QWidget* WidgetDriver::reachable(const Control& control) {
    FormView* view = viewOf(control.form());
    if (!view) return nullptr;
    QWidget* w = view->widget(control);
    if (!w) {
        ADD_FAILURE() << nameOf(control) << " has no widget";
        return nullptr;
    }
    activate(w);
    if (!w->isVisible() || w->visibleRegion().isEmpty()) {
        ADD_FAILURE() << nameOf(control) << " is not shown";
        return nullptr;
    }
    // The script only acts on enabled controls: a disabled widget is one the view got wrong.
    if (!w->isEnabled()) {
        ADD_FAILURE() << nameOf(control) << " is enabled but its widget is not";
        return nullptr;
    }
    if (behindModal(w, nameOf(control))) return nullptr;
    return w;
}

QAction* WidgetDriver::menuAction(const Control& entry) {
    MainWindow* main = views_->mainWindow();
    // A missing main window and an entry without an action end in the same failure below.
    QAction* action = main ? main->action(entry.name()) : nullptr;
    if (!action) {
        ADD_FAILURE() << nameOf(entry) << " has no menu action";
        return nullptr;
    }
    activate(main);
    if (!action->isVisible() || !action->isEnabled()) {
        ADD_FAILURE() << nameOf(entry) << " is enabled but its menu action is not";
        return nullptr;
    }
    if (behindModal(main, nameOf(entry))) return nullptr;
    return action;
}

// The main window is shown on the first act that finds it hidden, even when the widget is null. A
// window that is not exposed or activated in time only logs a warning; the caller's own checks
// decide whether the act fails.
void WidgetDriver::activate(QWidget* widget) {
    MainWindow* main = views_->mainWindow();
    if (main && !main->isVisible()) {
        main->centre();
        main->show();
        if (!QTest::qWaitForWindowExposed(main)) qWarning("the main window was not exposed");
    }
    if (!widget) return;
    QWidget* window = widget->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // Not qWaitForWindowActive: a dialog counts as active while its parent is.
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
            qWarning("a window did not become active");
        }
    }
}

void WidgetDriver::set(Control& box, const QString& text) {
    QWidget* w = reachable(box);
    if (!w) return;
    // A list that takes no typing is handled by choose(); an editable combo box falls through and
    // is typed into through its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
        choose(box, *combo, text);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* plain = qobject_cast<QPlainTextEdit*>(w);
    if (!line && !plain) {
        ADD_FAILURE() << nameOf(box) << " has no widget that takes typing";
        return;
    }
    w->setFocus(Qt::MouseFocusReason);
    // With everything selected, the first key typed replaces the old text, so no separate clearing
    // is needed.
    if (line) {
        line->selectAll();
    } else {
        plain->selectAll();
    }
    // Typing nothing would leave the selected text in place, so an empty text needs a Backspace to
    // delete it, sent only if there is something to delete.
    if (text.isEmpty()) {
        const bool hasText = line ? !line->text().isEmpty() : !plain->toPlainText().isEmpty();
        if (hasText) QTest::keyClick(w, Qt::Key_Backspace);
    } else if (hasControlCharacters(text)) {
        // No key types these: the text arrives whole, as from an input method.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(w, &commit);
    } else {
        QTest::keyClicks(w, text);
    }
    // Compares the control's text, not the widget's: this catches a keystroke the widget refused
    // as well as one the view did not pass on.
    if (box.text != text) {
        ADD_FAILURE() << nameOf(box) << " holds \"" << box.text.toStdString()
                      << "\" after typing \"" << text.toStdString() << '"';
    }
}

void WidgetDriver::choose(Control& box, QComboBox& combo, const QString& text) {
    // From the first entry down with the arrow keys, as a person picks from a list by keys.
    const int wanted = combo.findText(text);
    // findText matches whole entries, case included, and gives -1 when there is none.
    if (wanted < 0) {
        ADD_FAILURE() << nameOf(box) << " has no entry \"" << text.toStdString() << '"';
        return;
    }
    combo.setFocus(Qt::TabFocusReason);
    if (combo.currentIndex() != 0) QTest::keyClick(&combo, Qt::Key_Home);
    // To reach entry 2 from entry 1, Home goes to 0 and Down is pressed twice, so the choice
    // passes through the entries between. The test for a negative index ends the loop when the
    // list has no current entry.
    while (combo.currentIndex() >= 0 && combo.currentIndex() < wanted)
        QTest::keyClick(&combo, Qt::Key_Down);
    if (box.text != text) {
        ADD_FAILURE() << nameOf(box) << " holds \"" << box.text.toStdString()
                      << "\" after choosing \"" << text.toStdString() << '"';
    }
}

void WidgetDriver::click(Control& control) {
    if (control.isMenuEntry()) {
        if (QAction* action = menuAction(control)) action->trigger();
        return;
    }
    QWidget* w = reachable(control);
    if (!w) return;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, clickPoint(w));
}

void WidgetDriver::clickForm(Form& form) {
    FormView* view = viewOf(form);
    if (!view) return;
    activate(view);
    if (behindModal(view, form.name().toStdString())) return;
    MainWindow* main = views_->mainWindow();
    // The main window's form is clicked by sending the events straight to the MDI area, which
    // delivers them there whatever lies on top.
    if (main && view == main->formView()) {
        // The client area, though a child window may cover it.
        QWidget* area = main->mdiArea()->viewport();
        const QPointF at(area->width() / 2.0, area->height() / 2.0);
        const QPointF global = area->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The last button argument is the state after the event: no button is held once the left
        // one is released.
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        QApplication::sendEvent(area, &release);
        return;
    }
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->freePoint());
}

void WidgetDriver::dblclick(Control& control) {
    QWidget* w = reachable(control);
    if (!w) return;
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, clickPoint(w));
}

void WidgetDriver::key(Form& form, Control* control, const QString& key) {
    FormView* view = viewOf(form);
    if (!view) return;
    if (control) {
        QWidget* w = reachable(*control);
        if (!w) return;
        w->setFocus(Qt::TabFocusReason);
        // The form's own record of the focus must follow the widget's, because the key below goes
        // to whatever control the form says has it.
        if (control->takesFocus() && form.focus() != control) {
            // Its window is not the active one, or the view does not tell the logic.
            ADD_FAILURE() << nameOf(*control) << " did not take the focus from its widget";
            return;
        }
    } else {
        activate(view);
        if (behindModal(view, form.name().toStdString())) return;
    }
    // Without a focused control, or without a widget for it, the view itself gets the key.
    QWidget* target = form.focus() ? view->widget(*form.focus()) : nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
    if (!target) target = view;
    // QKeySequence reads "Enter" as the keypad key, so the main Return key is named here.
    if (key == u"Enter") {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (key == u"Tab") {
        QTest::keyClick(target, Qt::Key_Tab);
    } else {
        // "Ctrl+N" becomes the key N with the Control modifier; only the first combination of a
        // sequence is sent.
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
}

bool WidgetDriver::close(Form& form) {
    QWidget* frame = views_->frame(form.name());
    if (!frame) {
        ADD_FAILURE() << form.name().toStdString() << " has no window to close";
        return false;
    }
    // The form is gone once the close went through: note what is needed of it first.
    const QString name = form.name();  // NOLINT(performance-unnecessary-copy-initialization)
    const Form* const closing = &form;
    activate(frame);
    frame->close();
    // The main form counts as closed when the program has ended, another form when its name no
    // longer leads to the same object. The old pointer is only compared, not followed, and a form
    // that refused to close gives false.
    if (name == u"MDIForm1") return program_.ended();
    return program_.loadedForm(name) != closing;
}

}  // namespace korvel::desktop
