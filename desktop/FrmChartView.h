#pragma once

#include "desktop/FormView.h"

namespace korvel {
class frmChart;
}

namespace korvel::desktop {

class FrmChartView final : public FormView {
    Q_OBJECT
public:
    FrmChartView(ViewRegistry& registry, frmChart& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
