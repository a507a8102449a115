#include "tests/desktop/WidgetDriver.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "program/Program.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

namespace korvel::desktop {

namespace {

bool hasControlCharacters(const QString& text) {
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control) return true;
    }
    return false;
}

// Where a click presses a widget: an option button only reacts on its circle and caption.
QPoint clickPoint(QWidget* widget) {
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

}  // namespace

WidgetDriver::WidgetDriver(Program& program)
    : program_(program), views_(std::make_unique<ViewRegistry>(program)) {}

WidgetDriver::~WidgetDriver() {
    if (onFinished) onFinished(formsWithoutView());
}

QStringList WidgetDriver::formsWithoutView() const {
    return views_->formsWithoutView();
}

QWidget* WidgetDriver::widgetOf(const Control& control) {
    FormView* view = views_->view(control.form().name());
    return view ? view->widget(control) : nullptr;
}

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
        if (!QTest::qWaitForWindowActive(window)) qWarning("a window did not become active");
    }
}

void WidgetDriver::set(Control& box, const QString& text) {
    QWidget* w = widgetOf(box);
    activate(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* plain = qobject_cast<QPlainTextEdit*>(w);
    if ((!line && !plain) || hasControlCharacters(text)) {
        // Nothing to type into, or a text no key types: straight to the logic.
        views_->forward([this, &box, &text] { views_->events().set(box, text); });
        return;
    }
    w->setFocus(Qt::MouseFocusReason);
    if (line) {
        line->selectAll();
    } else {
        plain->selectAll();
    }
    if (text.isEmpty()) {
        const bool hasText = line ? !line->text().isEmpty() : !plain->toPlainText().isEmpty();
        if (hasText) QTest::keyClick(w, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(w, text);
    }
}

void WidgetDriver::click(Control& control) {
    if (control.isMenuEntry()) {
        MainWindow* main = views_->mainWindow();
        QAction* action = main ? main->action(control.name()) : nullptr;
        activate(main);
        if (action && !action->menu()) {
            action->trigger();
            return;
        }
    }
    QWidget* w = widgetOf(control);
    if (!w) {
        views_->forward([this, &control] { views_->events().click(control); });
        return;
    }
    activate(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, clickPoint(w));
}

void WidgetDriver::clickForm(Form& form) {
    FormView* view = views_->view(form.name());
    if (!view) {
        views_->forward([this, &form] { views_->events().clickForm(form); });
        return;
    }
    activate(view);
    MainWindow* main = views_->mainWindow();
    if (main && view == main->formView()) {
        // The client area, though a child window may cover it.
        QWidget* area = main->mdiArea()->viewport();
        const QPointF at(area->width() / 2.0, area->height() / 2.0);
        const QPointF global = area->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        QApplication::sendEvent(area, &release);
        return;
    }
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->freePoint());
}

void WidgetDriver::dblclick(Control& control) {
    QWidget* w = widgetOf(control);
    if (!w) {
        views_->forward([this, &control] { views_->events().dblclick(control); });
        return;
    }
    activate(w);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, clickPoint(w));
}

void WidgetDriver::key(Form& form, Control* control, const QString& key) {
    FormView* view = views_->view(form.name());
    if (!view) {
        views_->forward([this, &form, control, &key] { views_->events().key(form, control, key); });
        return;
    }
    if (control) {
        QWidget* target = view->widget(*control);
        activate(target ? target : view);
        if (target) target->setFocus(Qt::TabFocusReason);
        views_->forward([&form, control] { form.setFocus(control); });
    } else {
        activate(view);
    }
    QWidget* target = form.focus() ? view->widget(*form.focus()) : nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
    if (!target) target = view;
    if (key == u"Enter") {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (key == u"Tab") {
        QTest::keyClick(target, Qt::Key_Tab);
    } else {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
}

bool WidgetDriver::close(Form& form) {
    QWidget* frame = views_->frame(form.name());
    if (!frame) return views_->events().close(form);
    // The form is gone once the close went through: note what is needed of it first.
    const QString name = form.name();
    const Form* const closing = &form;
    activate(frame);
    frame->close();
    if (name == u"MDIForm1") return program_.ended();
    return program_.loadedForm(name) != closing;
}

}  // namespace korvel::desktop
