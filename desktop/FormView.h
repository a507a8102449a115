#pragma once

// The desktop binding of the windows: widgets drawn from a layout table that mirror a window's
// logic (korvel::Form) and forward what the user does to it. A view holds no behaviour: every
// click, double click, typed text, Enter, Tab and title-bar close goes to the window logic through
// LogicActs, the same way korvel-cli plays a script, and afterwards every view is brought up to
// date with the logic.
//
// Adding a window's view:
//   1. desktop/FooView.{h,cpp}: `class FooView : public FormView`, whose constructor passes the
//      window's layout (a WindowLayout and a table of ControlLayout, one row per drawn control,
//      containers before what they hold) to FormView. Override sync() only to draw more than the
//      controls show (call the base first).
//   2. One row in viewTypes() in desktop/ViewTable.cpp:
//        viewOf<FooView, Foo>(Placement::TopLevel),
//      Placement::MdiChild for a borderless child of the main window's client area. A form whose
//      isModal() is true is shown application-modal.
// The registry then creates the view when the program loads the form, raises it when the form is
// shown again, and destroys it when the form is unloaded.

#include "desktop/Layout.h"
#include "forms/Form.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace korvel {
class Program;
}

namespace korvel::desktop {

class ViewRegistry;

class FormView : public QWidget {
    Q_OBJECT
public:
    FormView(ViewRegistry& registry, Form& form, WindowLayout window,
             std::vector<ControlLayout> layout, QWidget* parent = nullptr);
    ~FormView() override;

    // The window logic; null once the program has unloaded the form.
    Form* form() const { return form_; }
    ViewRegistry& registry() const { return registry_; }
    Program& program() const;
    const WindowLayout& windowLayout() const { return window_; }
    // The rows the view was drawn from.
    const std::vector<ControlLayout>& layout() const { return layout_; }

    // The widget drawn for a control, or null when it has none.
    QWidget* widget(const Control& control) const;
    QWidget* widget(const QString& name, int index = -1) const;
    // The control a widget is drawn for, or null.
    Control* control(const QObject* widget) const;
    // Layout rows that named no control of the window, or a parent that was not drawn: the view
    // still opens without them, and a test can tell.
    const QStringList& unboundRows() const { return unboundRows_; }

    // Mirrors every control's state into its widget, touching only what differs.
    virtual void sync();
    // The form was unloaded: nothing is mirrored or forwarded any more.
    virtual void detach();

    // Whether the main window's menu shortcuts reach the controls of this view (the main window
    // and its child windows): a text box then leaves those keys to the menu.
    void setMenuShortcutsReach(bool reach) { menuShortcutsReach_ = reach; }

    // Where a click on the window's own free area lands, for a driver that clicks it.
    QPoint freePoint() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound {
        Control* control;
        QWidget* widget;
        const ControlLayout* row;
        unsigned selectAllSeen = 0;  // the control's selectAllRequests when last mirrored
    };

    QWidget* createWidget(const ControlLayout& row, Control& control, QWidget* parent);
    void bindSignals(Control& control, QWidget* widget);
    void syncControl(const Bound& bound);
    // The tips of the boxes, as the window logic words them.
    void syncToolTips();
    // The texts of the window's list boxes, in the order they were drawn.
    QStringList listChoices() const;
    QString accessibleName(const Bound& bound) const;
    QString accessibleOf(const ControlLayout& row) const;
    // The caption a screen reader names another control by (its layout's name when it shows
    // none).
    QString captionOf(const QString& reference) const;
    // Hands a key the window logic knows to it; false for any other key.
    bool forwardKey(const QKeyEvent& key, Control* control);
    void typed(Control& control, const QString& text);

    ViewRegistry& registry_;
    Form* form_;
    WindowLayout window_;
    std::vector<ControlLayout> layout_;
    std::vector<Bound> bound_;
    QStringList unboundRows_;
    const Control* mirroredFocus_ = nullptr;
    bool syncing_ = false;
    bool menuShortcutsReach_ = false;
    // Whether the tips have been set, and the lists' choices they were set for.
    bool tipsSet_ = false;
    QStringList tipChoices_;
};

}  // namespace korvel::desktop
