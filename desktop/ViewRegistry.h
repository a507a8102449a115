#pragma once

#include "desktop/FocusReturn.h"
#include "program/LogicActs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace korvel {
class Form;
class Program;
}  // namespace korvel

namespace korvel::desktop {

class FormView;
class MainWindow;
class ViewRegistry;

// Where a window's view is shown.
enum class Placement {
    TopLevel,  // a window of its own over the main window (application-modal if the form is)
    MdiChild,  // a borderless child filling the main window's client area
};

// A kind of view, by the name of the form it draws.
struct ViewType {
    QString name;
    Placement placement;
    std::function<FormView*(ViewRegistry&, Form&)> create;
};
// Every window that has a view, besides the main window: the table in ViewTable.cpp.
const std::vector<ViewType>& viewTypes();

template <typename View, typename Logic>
FormView* makeView(ViewRegistry& registry, Form& form) {
    return new View(registry, static_cast<Logic&>(form));
}

// The views of one running program: follows the program as it loads, raises and unloads its
// forms, creating, raising and destroying their views, and is the one way the views' events
// reach the window logic (forward()).
class ViewRegistry {
public:
    explicit ViewRegistry(Program& program);
    ~ViewRegistry();
    ViewRegistry(const ViewRegistry&) = delete;
    ViewRegistry& operator=(const ViewRegistry&) = delete;

    Program& program() const { return program_; }
    // The acts on the window logic that the views' events become.
    LogicActs& events() { return events_; }

    MainWindow* mainWindow() const { return main_; }
    // The view of a loaded form, or null.
    FormView* view(const QString& formName) const;
    // The window that frames a loaded form's view (the main window, a sub-window of its client
    // area, or the view itself), or null.
    QWidget* frame(const QString& formName) const;

    // Runs an act on the window logic, then mirrors every view and the mouse pointer.
    void forward(const std::function<void()>& act);
    void syncAll();
    FocusReturn& focusReturn() { return focus_; }

    // Forms the program loaded that have no view yet.
    const QStringList& formsWithoutView() const { return withoutView_; }

    // The program has ended: every view is gone.
    std::function<void()> onEnded;

private:
    struct Entry {
        Form* form;
        FormView* view;
        QPointer<QWidget> frame;
    };

    void loaded(Form& form);
    void raised(Form& form);
    void unloaded(Form& form);
    void showTopLevel(FormView& view, Form& form);
    void showChild(FormView& view, Entry& entry);
    void syncPointer();

    Program& program_;
    LogicActs events_;
    MainWindow* main_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<QPointer<QWidget>> leaving_;  // frames handed to deleteLater
    QStringList withoutView_;
    bool busyCursor_ = false;
    FocusReturn focus_;
};

}  // namespace korvel::desktop
