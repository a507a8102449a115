/*
 * Holds what a chart painted over a picture box needs besides its painting: placement, the hovered
 * month with its tooltip, and repaints limited to real changes.
 */
#include "desktop/PlotCanvas.h"

#include "desktop/AccessibleControls.h"
#include "desktop/FormView.h"

#include <QMouseEvent>
#include <QToolTip>

namespace korvel::desktop {

PlotCanvas::PlotCanvas(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    // Qt no longer clears the background, so a derived canvas must paint every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    if (parent) setGeometry(parent->rect());
    // It draws what its picture box shows, which the screen reader is told of.
    hideFromScreenReaders(*this);
}

QWidget* PlotCanvas::areaIn(FormView& view) {
    QWidget* area = view.widget(QStringLiteral("Chart"));
    return area ? area : &view;
}

bool PlotCanvas::redrawAt(int revision) {
    // drawnRevision_ starts at -1, so a first reading numbered 0 already draws.
    if (revision == drawnRevision_) return false;
    drawnRevision_ = revision;
    update();
    return true;
}

void PlotCanvas::hoverAt(int hovered, const QString& tip, const QMouseEvent& event) {
    // Repaints only when the month changes, while the tip below follows every move.
    if (hovered != hovered_) {
        hovered_ = hovered;
        update();
    }
    if (hovered < 0) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event.globalPosition().toPoint(), tip, this);
}

void PlotCanvas::leaveEvent(QEvent*) {
    QToolTip::hideText();
    if (hovered_ >= 0) {
        hovered_ = -1;
        update();
    }
}

}  // namespace korvel::desktop
