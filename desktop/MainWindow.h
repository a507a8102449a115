#pragma once

#include "desktop/ApplicationIcon.h"

#include <QMainWindow>

#include <vector>

class QAction;
class QMdiArea;
class QMenu;

namespace korvel {
class Control;
class MDIForm1;
}  // namespace korvel

namespace korvel::desktop {

class FormView;
class MDIForm1View;
class ViewRegistry;

// The main window's frame: the title "Korvel", the menu bar of MDIForm1 with its shortcuts, the
// panel and client area below it, and the fixed size (maximizing returns it to normal, a resize
// snaps back). Closing it asks the logic, which may refuse.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(ViewRegistry& registry, MDIForm1& form);
    ~MainWindow() override;

    FormView* formView() const;
    QMdiArea* mdiArea() const;
    // A menu item or menu by its name (NewLoanCalculation, File, CurrentYear), or null.
    QAction* action(const QString& name) const;

    // Mirrors the title and the menu items' captions and enabled states.
    void sync();
    // Centres the window on its screen.
    void centre();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* addItem(QWidget* menu, Control& item);
    void snapBack();

    ViewRegistry& registry_;
    MDIForm1* form_;
    MDIForm1View* view_;
    std::vector<std::pair<Control*, QAction*>> actions_;
    bool centred_ = false;
};

}  // namespace korvel::desktop
