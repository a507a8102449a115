#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace korvel::desktop {

class FormView;
class MainWindow;
class ViewRegistry;

// The keys that move around the main window and the yearly window inside it:
// - Alt and a letter act on the control that shows that access key in the window holding the
//   keyboard focus (the yearly window's "&Close" closes it); only when that window has none does
//   the menu of that letter open. Both share one window, where Qt would pick the menu.
// - F6 and Shift+F6 move the focus between the yearly window and the main window's controls,
//   which Tab in the yearly window never leaves.
// - F10 opens the first menu, as a lone Alt and then a letter opens the menu of that letter.
class AccessKeys final : public QObject {
    Q_OBJECT
public:
    AccessKeys(MainWindow& window, ViewRegistry& registry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control of the focused window with the access key pressed, if any.
    QWidget* target(const QKeyEvent& key) const;
    void nextPane();
    void openFirstMenu();

    MainWindow& window_;
    ViewRegistry& registry_;
};

// The view holding the keyboard focus (the yearly window's, inside the main window's), or the
// active window's when no control has it.
FormView* focusedView();

}  // namespace korvel::desktop
