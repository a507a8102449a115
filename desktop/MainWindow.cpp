#include "desktop/MainWindow.h"

#include "desktop/AccessKeys.h"
#include "desktop/MDIForm1View.h"
#include "desktop/ViewRegistry.h"
#include "mainwindow/MDIForm1.h"
#include "program/Program.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace korvel::desktop {

MainWindow::MainWindow(ViewRegistry& registry, MDIForm1& form)
    : registry_(registry), form_(&form), view_(new MDIForm1View(registry, form, this)) {
    setObjectName(form.name());
    setWindowTitle(form.Caption);
    setWindowIcon(applicationIcon());
    setCentralWidget(view_);
    view_->setMenuShortcutsReach(true);
    new AccessKeys(*this, registry_);
    for (const MDIForm1::MenuEntry& entry : form.menuBar()) {
        Control& top = *entry.item;
        if (entry.children.empty()) {
            // "&This-Year": a command on the menu bar itself.
            addItem(menuBar(), top);
            continue;
        }
        QMenu* menu = menuBar()->addMenu(top.text);
        // Two separators with only hidden items between them show as one.
        menu->setSeparatorsCollapsible(true);
        menu->setObjectName(top.name());
        menu->menuAction()->setObjectName(top.name());
        actions_.emplace_back(&top, menu->menuAction());
        for (const MDIForm1::MenuEntry& child : entry.children) {
            if (child.item) {
                addItem(menu, *child.item);
            } else {
                menu->addSeparator();
            }
        }
    }
    // The size is the panel and the client area below the menu bar; the frame is the system's.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    sync();
}

MainWindow::~MainWindow() = default;

FormView* MainWindow::formView() const {
    return view_;
}

QMdiArea* MainWindow::mdiArea() const {
    return view_->mdiArea();
}

QAction* MainWindow::action(const QString& name) const {
    for (const auto& [control, action] : actions_) {
        if (control->name() == name) return action;
    }
    return nullptr;
}

QAction* MainWindow::addItem(QWidget* menu, Control& item) {
    auto* action = new QAction(item.text, menu);
    action->setObjectName(item.name());
    if (!item.shortcut.isEmpty()) action->setShortcut(QKeySequence(item.shortcut));
    menu->addAction(action);
    Control* c = &item;
    connect(action, &QAction::triggered, this, [this, c] {
        if (form_) registry_.forward([this, c] { registry_.events().click(*c); });
    });
    actions_.emplace_back(&item, action);
    return action;
}

void MainWindow::sync() {
    if (!form_ || registry_.program().ended()) return;
    if (windowTitle() != form_->Caption) setWindowTitle(form_->Caption);
    for (const auto& [control, action] : actions_) {
        if (action->text() != control->text) action->setText(control->text);
        // A menu item without a caption (a recent file place with no file) is not shown. Before
        // the enabled state: showing an action again may enable it.
        if (action->isVisible() == control->text.isEmpty())
            action->setVisible(!control->text.isEmpty());
        if (action->isEnabled() != control->enabled) action->setEnabled(control->enabled);
    }
}

void MainWindow::centre() {
    // Some window systems (Wayland) place windows themselves.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(sizeHint());
    move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The closing sequence decides; when it completes the program ends and this window goes.
    event->ignore();
    if (!form_ || registry_.program().ended()) return;
    registry_.forward([this] { registry_.events().close(*form_); });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Centred again when it first becomes active: by then the window system has put its frame
    // around it, which cannot be measured before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !centred_) {
        centred_ = true;
        centre();
    }
    // A fixed-size window refuses full screen as it refuses maximize.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        QTimer::singleShot(0, this, [this] { snapBack(); });
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!(windowState() & Qt::WindowMinimized) && size() != sizeHint()) {
        QTimer::singleShot(0, this, [this] { snapBack(); });
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    // The start-up sequence ran after the window was made: show what it filled in.
    registry_.syncAll();
    QMainWindow::showEvent(event);
}

void MainWindow::snapBack() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        showNormal();
        return;
    }
    if (windowState() & Qt::WindowMinimized) return;
    if (size() != sizeHint()) resize(sizeHint());
}

}  // namespace korvel::desktop
