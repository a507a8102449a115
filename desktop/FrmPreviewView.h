#pragma once

#include "desktop/FormView.h"

namespace korvel {
class frmPreview;
}

namespace korvel::desktop {

class FrmPreviewView final : public FormView {
    Q_OBJECT
public:
    FrmPreviewView(ViewRegistry& registry, frmPreview& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
