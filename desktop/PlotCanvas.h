#pragma once

#include <QString>
#include <QWidget>

class QMouseEvent;

namespace korvel::desktop {

class FormView;

// A chart painted over a window's picture box "Chart": it fills the box, marks the month under
// the pointer and shows the logic's tip for it, and draws again when the logic has read anew.
class PlotCanvas : public QWidget {
public:
    // The month under the pointer, as the chart counts its months, or -1.
    int hovered() const { return hovered_; }
    // Draws again when `revision`, the logic's count of its readings, has moved on; true then.
    bool redrawAt(int revision);

    // Where a view's canvas goes: its picture box "Chart", or the view itself without one.
    static QWidget* areaIn(FormView& view);

protected:
    PlotCanvas(QWidget* parent, const QString& name);

    // The pointer is over `hovered` (-1: over no month): the mark moves there and `tip`, when
    // there is a month, is shown at the pointer.
    void hoverAt(int hovered, const QString& tip, const QMouseEvent& event);
    void leaveEvent(QEvent* event) override;

    int hovered_ = -1;

private:
    int drawnRevision_ = -1;
};

}  // namespace korvel::desktop
