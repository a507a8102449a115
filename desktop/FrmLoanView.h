#pragma once

#include "desktop/FormView.h"

namespace korvel {
class frmLoan;
}

namespace korvel::desktop {

// The loan calculator drawn at its fixed layout: a window of its own, centred on the screen and
// modeless, so the main window stays usable beside it.
class FrmLoanView final : public FormView {
    Q_OBJECT
public:
    FrmLoanView(ViewRegistry& registry, frmLoan& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
