#pragma once

#include "desktop/FormView.h"

namespace korvel {
class frmExtra;
}

namespace korvel::desktop {

// The extra payment every month drawn at its fixed layout: a small modal dialog centred on the
// screen, OK drawn as its default button.
class FrmExtraView final : public FormView {
    Q_OBJECT
public:
    FrmExtraView(ViewRegistry& registry, frmExtra& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
