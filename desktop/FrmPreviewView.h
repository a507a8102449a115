#pragma once

#include "desktop/FormView.h"

namespace korvel {
class frmPreview;
}

namespace korvel::desktop {

// The print preview window drawn at the print dialog's layout: a modeless window of its own,
// opening where the print dialog opens. The preview itself is the platform's dialog.
class FrmPreviewView final : public FormView {
    Q_OBJECT
public:
    FrmPreviewView(ViewRegistry& registry, frmPreview& form, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

}  // namespace korvel::desktop
