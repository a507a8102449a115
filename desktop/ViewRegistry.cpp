/*
 * Turns the program's form events into Qt windows and keeps those windows in step with the logic.
 * Loading a form finds its view type by name, creates the view and shows it as a child of the
 * client area or as a dialog; raising and unloading find it again through entries_. Acts travel
 * the other way through forward(), which mirrors the views afterwards. The main form has to load
 * before an MdiChild form, which otherwise opens as a top-level window.
 */
#include "desktop/ViewRegistry.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "desktop/WindowPlacement.h"
#include "forms/WindowNames.h"
#include "mainwindow/MDIForm1.h"
#include "program/Program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

namespace korvel::desktop {

namespace {

// A child of the main window's client area with no title bar, no system menu and no key that
// closes it: only the logic unloads it.
class ChildFrame final : public QMdiSubWindow {
public:
    explicit ChildFrame(QWidget* parent) : QMdiSubWindow(parent, Qt::FramelessWindowHint) {
        setSystemMenu(nullptr);
        setOption(QMdiSubWindow::RubberBandResize, false);
        setOption(QMdiSubWindow::RubberBandMove, false);
    }

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    bool event(QEvent* event) override {
        // Ctrl+F4 and the like belong to sub-windows with a frame.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Close)) {
                // Accepting the override makes Qt deliver the combination as a plain key press
                // instead of running a shortcut; the KeyPress branch below then swallows it.
                key->accept();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Close)) {
            return true;
        }
        return QMdiSubWindow::event(event);
    }
};

}  // namespace

// The callbacks capture this, and the destructor clears them through program_, so the program must
// outlive the registry.
ViewRegistry::ViewRegistry(Program& program) : program_(program), events_(program) {
    program_.onFormLoaded = [this](Form& form) { loaded(form); };
    program_.onFormRaised = [this](Form& form) { raised(form); };
    program_.onFormUnloaded = [this](Form& form) { unloaded(form); };
    program_.onEnded = [this] {
        syncPointer();
        if (onEnded) onEnded();
    };
    program_.onPointerChange = [this](Form&) { syncPointer(); };
}

ViewRegistry::~ViewRegistry() {
    program_.onFormLoaded = nullptr;
    program_.onFormRaised = nullptr;
    program_.onFormUnloaded = nullptr;
    program_.onEnded = nullptr;
    program_.onPointerChange = nullptr;
    for (Entry& e : entries_) {
        e.view->detach();
        leaving_.push_back(e.frame);
    }
    // Emptied before the deletions, so that view() and frame() find nothing while the windows are
    // being destroyed.
    entries_.clear();
    // Top-level views first: they may be parented to the main window.
    std::stable_partition(leaving_.begin(), leaving_.end(), [this](const QPointer<QWidget>& w) {
        return w && w.data() != static_cast<QWidget*>(main_);
    });
    for (QPointer<QWidget>& frame : leaving_) {
        // Hidden first, so that a window that keeps its place keeps the one it has now.
        if (frame) frame->hide();
        // A frame that went with its parent, or by its own deleteLater, reads as null here, and
        // deleting null does nothing.
        delete frame.data();
    }
    if (busyCursor_) QApplication::restoreOverrideCursor();
}

FormView* ViewRegistry::view(const QString& formName) const {
    for (const Entry& e : entries_) {
        if (e.form->name() == formName) return e.view;
    }
    return nullptr;
}

QWidget* ViewRegistry::frame(const QString& formName) const {
    for (const Entry& e : entries_) {
        if (e.form->name() == formName) return e.frame;
    }
    return nullptr;
}

void ViewRegistry::forward(const std::function<void()>& act) {
    act();
    // The act may have loaded or unloaded forms, so the views are mirrored and the year item's
    // view looked up only after it has run.
    syncAll();
    focus_.settle(main_, view(kYearItem));
}

void ViewRegistry::syncAll() {
    // A view may be unloaded while it is mirrored (nothing runs then), but be safe on a copy.
    const std::vector<Entry> entries = entries_;
    // The copied view pointers outlive an unload during the pass because unloaded() defers the
    // deletion. A form loaded during the pass is not in the copy; loaded() syncs it itself.
    for (const Entry& e : entries)
        e.view->sync();
    if (main_) main_->sync();
    syncPointer();
}

void ViewRegistry::syncPointer() {
    bool busy = false;
    if (!program_.ended()) {
        for (Form* form : program_.loadedForms()) {
            if (form->MousePointer() == Form::Pointer::Hourglass) busy = true;
        }
    }
    // Qt stacks override cursors, so busyCursor_ allows one push at a time. With two forms at the
    // hourglass one cursor is pushed; when the first form resets its pointer busy stays true, and
    // only the second reset restores the cursor.
    if (busy == busyCursor_) return;
    busyCursor_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void ViewRegistry::loaded(Form& form) {
    if (form.name() == MDIForm1::kName) {
        main_ = new MainWindow(*this, static_cast<MDIForm1&>(form));
        entries_.push_back({&form, main_->formView(), main_});
        return;
    }
    const auto& types = viewTypes();
    const auto type = std::find_if(types.begin(), types.end(),
                                   [&form](const ViewType& t) { return t.name == form.name(); });
    if (type == types.end()) {
        // Such a form gets no entry, so raised() and unloaded() pass over it. Its name is listed
        // once, however often it loads.
        if (!withoutView_.contains(form.name())) withoutView_ << form.name();
        return;
    }
    focus_.opening(form);
    FormView* view = type->create(*this, form);
    entries_.push_back({&form, view, view});
    if (type->placement == Placement::MdiChild && main_) {
        view->setMenuShortcutsReach(true);
        // showChild() writes the new frame into this entry, so nothing may be added to entries_
        // until it has done so: growth could move the entry.
        showChild(*view, entries_.back());
    } else {
        showTopLevel(*view, form);
    }
    view->sync();
}

void ViewRegistry::showTopLevel(FormView& view, Form& form) {
    view.setParent(main_, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::WindowSystemMenuHint);
    view.setWindowTitle(form.Caption);
    if (form.isModal()) view.setWindowModality(Qt::ApplicationModal);
    const Twips& client = view.windowLayout().client;
    QScreen* screen = main_ ? main_->screen() : QApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // The window system places windows itself.
    } else if (client.left >= 0 && client.top >= 0) {
        // Layout sizes are in twips, 15 to a pixel: a client.left of 1500 puts the window 100
        // pixels from the left of the available area. A negative left or top centres it instead.
        view.move(available.topLeft() + QPoint(client.left / 15, client.top / 15));
    } else {
        view.move(available.center() - QPoint(view.width() / 2, view.height() / 2));
    }
    // Comes after the move, since a resizable view takes that position as its default, and before
    // show(), since changing window flags hides a visible window.
    placeResizable(view, available);
    view.show();
    view.raise();
    view.activateWindow();
}

void ViewRegistry::showChild(FormView& view, Entry& entry) {
    QMdiArea* area = main_->mdiArea();
    auto* frame = new ChildFrame(area);
    frame->setWidget(&view);
    area->addSubWindow(frame);
    frame->setWindowTitle(entry.form->Caption);
    // It fills the client area; what lies beyond the area's edges is clipped.
    frame->setGeometry(area->viewport()->rect());
    // From here the entry's frame is the sub-window, which owns the view: raised() activates it,
    // and unloaded() removes the view with it.
    entry.frame = frame;
    frame->show();
    area->setActiveSubWindow(frame);
}

void ViewRegistry::raised(Form& form) {
    QWidget* w = frame(form.name());
    if (!w) return;
    if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
        if (main_) main_->mdiArea()->setActiveSubWindow(child);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void ViewRegistry::unloaded(Form& form) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&form](const Entry& e) { return e.form == &form; });
    if (it == entries_.end()) return;
    Entry gone = *it;
    // Erased before detach(), so that a lookup made from there no longer finds the form.
    entries_.erase(it);
    gone.view->detach();
    if (gone.frame == static_cast<QWidget*>(main_)) main_ = nullptr;
    if (!gone.frame) return;
    // Told before the hide, because hiding the active window moves the focus.
    focus_.closing(form, gone.frame);
    // The view may be inside one of its own event handlers: it goes once they have returned.
    gone.frame->hide();
    gone.frame->deleteLater();
    // Remembered so that the destructor can delete the frame if the event loop has not done so by
    // then; frames already gone are dropped to keep the list short.
    leaving_.push_back(gone.frame);
    leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(),
                                  [](const QPointer<QWidget>& w) { return w.isNull(); }),
                   leaving_.end());
}

}  // namespace korvel::desktop
