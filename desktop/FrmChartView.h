#pragma once

#include "desktop/BalancePlot.h"
#include "desktop/FormView.h"
#include "desktop/PlotCanvas.h"

namespace korvel {
class frmChart;
}

namespace korvel::desktop {

class FrmChartView;

// Paints the chart of the window logic in place of its picture box: the two balance lines over
// the months (a BalancePlot), the yearly bars below them on the same month axis, the legend, and
// a tooltip with the logic's figures of the month (over the bars, of the loan year) under the
// pointer.
class ChartCanvas final : public PlotCanvas {
public:
    ChartCanvas(FrmChartView& view, QWidget* parent);

    // hovered(): the index of the month under the pointer, or -1.

    // Where the parts lie in the widget, for the current size and data.
    struct Areas {
        QRect legend;
        QRect balance;    // the balance lines
        QRect bars;       // the yearly bars
        int axisTop = 0;  // the calendar years below the bars
    };
    Areas areas() const;
    // The x of a position on the month axis (0 the start, i + 1 month i).
    double xOf(double position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The keys of the balance lines and the yearly bars.
    static std::vector<BalancePlot::Key> legendKeys();
    const frmChart* chart() const;
    double months() const;

    FrmChartView& view_;
};

class FrmChartView final : public FormView {
    Q_OBJECT
public:
    FrmChartView(ViewRegistry& registry, frmChart& form, QWidget* parent = nullptr);

    ChartCanvas& canvas() const { return *canvas_; }
    // Draws the chart again whenever the logic has read it again.
    void sync() override;

private:
    ChartCanvas* canvas_ = nullptr;
};

}  // namespace korvel::desktop
