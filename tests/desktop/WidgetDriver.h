#pragma once

#include "automation/ScriptDriver.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QWidget;

namespace korvel {
class Program;
}

namespace korvel::desktop {

class FormView;
class ViewRegistry;

// Where a click presses a widget: an option button only reacts on its circle and caption.
QPoint clickPoint(QWidget* widget);

// Performs a script's acts through the real widgets of the desktop binding, with QTest typing,
// clicks and keys, so that a script shows the same through the windows as through korvel-cli.
// Menu items are triggered through their actions, as the menu bar does. An act that no widget
// can take (no view, no widget, one hidden, disabled or behind a modal window) fails the test
// and is not performed: nothing goes to the window logic behind the widgets' back.
class WidgetDriver final : public ScriptDriver {
public:
    explicit WidgetDriver(Program& program);
    ~WidgetDriver() override;

    ViewRegistry& views() { return *views_; }
    // Forms the run loaded that have no view: the run did not go through widgets only.
    QStringList formsWithoutView() const;
    // Told those forms when the driver goes (a script's start makes a new one).
    std::function<void(const QStringList&)> onFinished;

    void set(Control& box, const QString& text) override;
    void click(Control& control) override;
    void clickForm(Form& form) override;
    void dblclick(Control& control) override;
    void key(Form& form, Control* control, const QString& key) override;
    bool close(Form& form) override;

private:
    // Picks `text` from the list of a combo box that takes no typing.
    void choose(Control& box, QComboBox& combo, const QString& text);
    // The widget a person would use for the control, or null after failing the test.
    QWidget* reachable(const Control& control);
    QAction* menuAction(const Control& entry);
    FormView* viewOf(const Form& form);
    // Makes sure the main window is up and the widget's window is the active one, as it is for
    // a person who types into it.
    void activate(QWidget* widget);

    Program& program_;
    std::unique_ptr<ViewRegistry> views_;
};

}  // namespace korvel::desktop
