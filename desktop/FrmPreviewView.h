#pragma once

#include "desktop/ReportChoiceView.h"

namespace korvel {
class frmPreview;
}

namespace korvel::desktop {

// The print preview window at the print dialog's layout and place. The preview itself is the
// platform's dialog.
class FrmPreviewView final : public ReportChoiceView {
    Q_OBJECT
public:
    FrmPreviewView(ViewRegistry& registry, frmPreview& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
