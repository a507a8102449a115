#pragma once

#include "desktop/FormView.h"

namespace korvel {
class YearItem;
}

namespace korvel::desktop {

// The yearly details window drawn at its fixed layout, a borderless child of the main window's
// client area.
class YearItemView final : public FormView {
    Q_OBJECT
public:
    YearItemView(ViewRegistry& registry, YearItem& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
