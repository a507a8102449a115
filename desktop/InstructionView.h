#pragma once

#include "desktop/FormView.h"

namespace korvel {
class Instruction;
}

namespace korvel::desktop {

// The instruction window drawn at its fixed layout; centred on the screen.
class InstructionView final : public FormView {
    Q_OBJECT
public:
    InstructionView(ViewRegistry& registry, Instruction& form, QWidget* parent = nullptr);
};

}  // namespace korvel::desktop
