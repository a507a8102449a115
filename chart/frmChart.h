#pragma once

#include "forms/Form.h"
#include "forms/WindowNames.h"
#include "outputs/BalanceChart.h"

#include <vector>

namespace korvel {

class WindowServices;

// The balance chart window: the working loan's balance by month with and without its extra
// payments, and the interest and principal paid per loan year. Modeless; it follows the working
// file while it is open. It holds the figures and every text the chart shows; the desktop
// binding only draws them.
class frmChart : public Form {
public:
    explicit frmChart(WindowServices& program);

    static inline const QString kName = kFrmChart;

    void load() override;
    // The working file changed while the window is open: the chart is read again.
    void workFileChanged() override;

    const BalanceChart& chart() const { return chart_; }
    // Counts the readings of the chart, so that a view knows when to draw it again.
    int revision() const { return revision_; }

    // The figures of month i of the chart, one to a line.
    QString monthTip(int month) const;
    // What loan year j of the chart paid.
    QString yearTip(int year) const;
    // The axes: amounts of the balance lines, amounts of the yearly bars, and calendar years
    // along the months; at most about `most` marks each.
    std::vector<AmountTick> balanceTicks(int most) const;
    std::vector<AmountTick> yearAmountTicks(int most) const;
    std::vector<MonthTick> dateTicks(int most) const;

    // The legend's texts and the status of an empty chart, as shown.
    static QString balanceLegend();
    static QString plainLegend();
    static QString interestLegend();
    static QString principalLegend();
    static QString extraLegend();
    static QString noSchedule();

    // The drawing area; the desktop binding paints the chart into it.
    Control Chart{*this, "Chart", ControlKind::PictureBox};
    // Empty while there is a schedule to draw; otherwise says why there is none.
    Control Status{*this, "Status", ControlKind::Label};
    Control Command1{*this, "Command1", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmChart", "&Close")};

private:
    void readChart();
    QString amountText(const std::optional<Currency>& amount) const;

    WindowServices& program_;
    BalanceChart chart_;
    int revision_ = 0;
};

}  // namespace korvel
