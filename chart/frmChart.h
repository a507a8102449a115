#pragma once

#include "forms/Form.h"

namespace korvel {

class Program;

// The balance chart window: the working loan's balance by month with and without its extra
// payments, and the interest and principal paid per loan year. Modeless; it follows the working
// file while it is open.
class frmChart : public Form {
public:
    explicit frmChart(Program& program);

    static inline const QString kName = QStringLiteral("frmChart");

    void load() override;

    // The drawing area; the desktop binding paints the chart into it.
    Control Chart{*this, "Chart", ControlKind::PictureBox};
    // Empty while there is a schedule to draw; otherwise says why there is none.
    Control Status{*this, "Status", ControlKind::Label};
    Control Command1{*this, "Command1", ControlKind::CommandButton, "&Close"};

private:
    Program& program_;
};

}  // namespace korvel
