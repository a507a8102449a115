#include "desktop/WindowPlacement.h"

#include "desktop/FormView.h"
#include "forms/WindowNames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace korvel::desktop {

namespace {

// What the chart keeps when the window is made small.
constexpr int kSmallestChart = 80;

QString keyOf(const QString& formName, const char* what) {
    return formName + QLatin1Char('/') + QLatin1String(what);
}

QSettings placements() {
    return QSettings(placementFile(), QSettings::IniFormat);
}

// Lays a resizable view's controls out for its current size, and keeps its place when it goes.
class Growth final : public QObject {
public:
    explicit Growth(FormView& view) : QObject(&view), view_(view) { view.installEventFilter(this); }

    QSize layoutSize() const {
        const Twips& client = view_.windowLayout().client;
        return QSize(client.width / 15, client.height / 15);
    }

    // The chart's height in the layout, or 0 without one.
    int chartHeight() const {
        for (const ControlLayout& row : view_.layout()) {
            if (row.name == QLatin1String("Chart") && row.parent.isEmpty())
                return row.geometry.pixels().height();
        }
        return 0;
    }

    // What the controls are laid out on: the view, or what scrolls inside it.
    QWidget& surface() const { return content_ ? *content_ : static_cast<QWidget&>(view_); }

    // On a screen too small for the layout's smallest size the controls scroll inside the
    // window, which keeps within the screen; scroll bars show only when the window is smaller.
    void scrollWithin(const QSize& smallest) {
        if (scroller_) return;
        const QList<QWidget*> controls = view_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        scroller_ = new QScrollArea(&view_);
        scroller_->setObjectName(QStringLiteral("Scroller"));
        scroller_->setFrameShape(QFrame::NoFrame);
        // Tab belongs to the window logic, and a click on the free area to the window.
        scroller_->setFocusPolicy(Qt::NoFocus);
        scroller_->setWidgetResizable(true);
        content_ = new QWidget;
        content_->setMinimumSize(smallest);
        scroller_->setWidget(content_);
        // The view paints the window's colour under everything, as without scrolling.
        content_->setAutoFillBackground(false);
        scroller_->viewport()->setAutoFillBackground(false);
        scroller_->setGeometry(view_.rect());
        // Moved within the same window, so that their stacking and tab order stay.
        for (QWidget* w : controls) {
            const bool hidden = w->isHidden();
            w->setParent(content_);
            if (!hidden) w->show();
        }
        for (QWidget* w : content_->findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
        }
        content_->installEventFilter(this);
        scroller_->show();
    }

    void relayout() {
        const QSize base = layoutSize();
        if (base.isEmpty()) return;
        const QWidget& on = surface();
        // Narrower than the layout (a small screen), the controls keep their places and the
        // window shows what it can of them.
        const double kx = std::max(1.0, double(on.width()) / base.width());
        int chartBottom = -1;
        int dy = 0;
        for (const ControlLayout& row : view_.layout()) {
            if (row.name == QLatin1String("Chart") && row.parent.isEmpty()) {
                const QRect g = row.geometry.pixels();
                chartBottom = g.bottom();
                dy = std::max(kSmallestChart - g.height(), on.height() - base.height());
            }
        }
        for (const ControlLayout& row : view_.layout()) {
            if (!row.parent.isEmpty()) continue;  // it moves with its frame
            QWidget* w = view_.widget(row.name, row.index);
            if (!w) continue;
            const QRect g = row.geometry.pixels();
            const int left = int(std::lround(g.left() * kx));
            const int right = int(std::lround((g.right() + 1) * kx));
            QRect placed(left, g.top(), right - left, g.height());
            if (chartBottom >= 0 && row.name == QLatin1String("Chart")) {
                placed.setHeight(g.height() + dy);
            } else if (chartBottom >= 0 && g.top() > chartBottom) {
                placed.translate(0, dy);
            }
            if (w->geometry() != placed) w->setGeometry(placed);
            // What is painted over the chart fills it.
            if (row.name == QLatin1String("Chart")) {
                for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    child->setGeometry(w->rect());
            }
        }
    }

    void keep() const {
        if (!kept_) return;
        QSettings settings = placements();
        const QString name = view_.objectName();
        const QWindow* window = view_.windowHandle();
        const bool maximised = view_.isMaximized();
        // The normal place, which a maximised window returns to.
        const QRect normal = maximised ? view_.normalGeometry() : view_.geometry();
        settings.setValue(keyOf(name, "geometry"), normal);
        settings.setValue(keyOf(name, "maximised"), maximised);
        if (window && window->screen())
            settings.setValue(keyOf(name, "screen"), window->screen()->availableGeometry());
    }

    // Kept once the window has been shown: one closed before it was seen has no place.
    bool kept_ = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == content_ && event->type() == QEvent::Resize) {
            relayout();
        } else if (watched == &view_) {
            switch (event->type()) {
                case QEvent::Resize:
                    if (scroller_) {
                        scroller_->setGeometry(view_.rect());
                    } else {
                        relayout();
                    }
                    break;
                case QEvent::Show:
                    kept_ = true;
                    break;
                case QEvent::Hide:
                    keep();
                    break;
                default:
                    break;
            }
        } else if (scroller_ && event->type() == QEvent::FocusIn) {
            // A control the keyboard moves to comes into view; one clicked is already there,
            // and scrolling under the pointer would move it away from the release.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
                if (auto* w = qobject_cast<QWidget*>(watched))
                    scroller_->ensureWidgetVisible(w, kFocusMargin, kFocusMargin);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // How much is shown around a control scrolled to by the keyboard.
    static constexpr int kFocusMargin = 8;

    FormView& view_;
    QScrollArea* scroller_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace

QString placementFile() {
    const QString exeFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exeFolder.isEmpty() && QFileInfo::exists(exeFolder + QStringLiteral("/korvel.portable")))
        return exeFolder + QStringLiteral("/korvel-windows.ini");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korvel/windows.ini");
}

bool isResizable(const QString& formName) {
    return formName == kFrmCompare || formName == kFrmChart || formName == kFrmPreview;
}

bool hasKeptPlacement(const QString& formName) {
    return isResizable(formName) && placements().contains(keyOf(formName, "geometry"));
}

QRect fittedOnScreen(QRect frame, const QRect& available) {
    frame.setWidth(std::min(frame.width(), available.width()));
    frame.setHeight(std::min(frame.height(), available.height()));
    if (frame.right() > available.right()) frame.moveRight(available.right());
    if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
    if (frame.left() < available.left()) frame.moveLeft(available.left());
    if (frame.top() < available.top()) frame.moveTop(available.top());
    return frame;
}

void placeResizable(FormView& view, const QRect& available) {
    const QString name = view.objectName();
    if (!isResizable(name)) return;
    auto* growth = new Growth(view);
    const QSize base = growth->layoutSize();
    // The title bar and borders are the window system's; until the window is shown they are
    // guessed from the main window's, which has them.
    QMargins frameMargins;
    if (const QWidget* main = view.parentWidget()) {
        const QRect outer = main->frameGeometry(), inner = main->geometry();
        frameMargins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QRect room = available.marginsRemoved(frameMargins);
    const int chart = growth->chartHeight();
    const QSize layoutSmallest(base.width(), base.height() - std::max(0, chart - kSmallestChart));
    const QSize smallest = layoutSmallest.boundedTo(room.size());
    if (smallest != layoutSmallest) growth->scrollWithin(layoutSmallest);
    view.setMinimumSize(smallest);
    view.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view.setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    QSettings settings = placements();
    QRect placed(view.pos(), base);
    bool maximised = false;
    if (settings.contains(keyOf(name, "geometry"))) {
        placed = settings.value(keyOf(name, "geometry")).toRect();
        maximised = settings.value(keyOf(name, "maximised")).toBool();
    }
    placed =
        fittedOnScreen(placed.marginsAdded(frameMargins), available).marginsRemoved(frameMargins);
    placed.setSize(placed.size().expandedTo(smallest));
    view.setGeometry(placed);
    growth->relayout();
    if (maximised) view.setWindowState(view.windowState() | Qt::WindowMaximized);
}

}  // namespace korvel::desktop
