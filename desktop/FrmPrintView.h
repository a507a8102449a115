#pragma once

#include "desktop/FormView.h"

namespace korvel {
class frmPrint;
}

namespace korvel::desktop {

// The print dialog drawn at its fixed layout: a modeless window of its own, placed at a fixed
// offset from the main window's top-left corner.
class FrmPrintView final : public FormView {
    Q_OBJECT
public:
    FrmPrintView(ViewRegistry& registry, frmPrint& form, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

}  // namespace korvel::desktop
