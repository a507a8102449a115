#pragma once

#include "desktop/BalancePlot.h"
#include "desktop/FormView.h"
#include "desktop/PlotCanvas.h"

namespace korvel {
class frmCompare;
}

namespace korvel::desktop {

class FrmCompareView;

// Paints the comparison's balance curves in place of its picture box, one to a column (the
// working loan and each scenario), as the balance chart draws its balance lines (a BalancePlot),
// with a tooltip of the logic's balances at the month under the pointer.
class CompareCanvas final : public PlotCanvas {
public:
    CompareCanvas(FrmCompareView& view, QWidget* parent);

    // hovered(): the month (1 to the logic's months()) under the pointer, or -1.

    struct Areas {
        QRect legend;
        QRect balance;
        int axisTop = 0;  // the calendar years below the curves
    };
    Areas areas() const;
    // The x of a position on the month axis (0 the start, m the month of payment m).
    double xOf(double position) const;
    // The colour of column `column`'s curve.
    static QColor colourOf(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const frmCompare* logic() const;
    // One key per column, as many rows of them as the width needs.
    std::vector<BalancePlot::Key> legendKeys() const;

    FrmCompareView& view_;
};

class FrmCompareView final : public FormView {
    Q_OBJECT
public:
    FrmCompareView(ViewRegistry& registry, frmCompare& form, QWidget* parent = nullptr);

    CompareCanvas& canvas() const { return *canvas_; }
    // Draws the curves again whenever the logic has compared again.
    void sync() override;

private:
    CompareCanvas* canvas_ = nullptr;
};

}  // namespace korvel::desktop
