#pragma once

#include "desktop/FormView.h"

namespace korvel {
class frmInfo;
}

namespace korvel::desktop {

// The about box drawn at its fixed layout.
class FrmInfoView final : public FormView {
    Q_OBJECT
public:
    FrmInfoView(ViewRegistry& registry, frmInfo& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
