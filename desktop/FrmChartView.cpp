#include "desktop/FrmChartView.h"

#include "chart/frmChart.h"

namespace korvel::desktop {

namespace {

std::vector<ControlLayout> chartLayout() {
    return {
        {.name = "Chart", .geometry = {120, 120, 10800, 6600}},
        {.name = "Status", .geometry = {120, 6840, 8400, 375}, .size = 9.75},
        {.name = "Command1", .geometry = {8760, 6840, 2160, 495}, .size = 9.75},
    };
}

}  // namespace

FrmChartView::FrmChartView(ViewRegistry& registry, frmChart& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 11040, 7455}}, chartLayout(), parent) {}

}  // namespace korvel::desktop
