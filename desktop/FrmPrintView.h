#pragma once

#include "desktop/ReportChoiceView.h"

namespace korvel {
class frmPrint;
}

namespace korvel::desktop {

// The print dialog: a modeless window of its own at the report choice's layout and place.
class FrmPrintView final : public ReportChoiceView {
    Q_OBJECT
public:
    FrmPrintView(ViewRegistry& registry, frmPrint& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
