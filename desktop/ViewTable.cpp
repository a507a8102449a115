#include "desktop/FormView.h"
#include "desktop/FrmInfoView.h"
#include "desktop/InstructionView.h"
#include "desktop/ViewRegistry.h"
#include "help/Instruction.h"
#include "help/frmInfo.h"

namespace korvel::desktop {

// The views of the windows besides the main window, by form name.
const std::vector<ViewType>& viewTypes() {
    static const std::vector<ViewType> types = {
        {"Instruction", Placement::TopLevel, makeView<InstructionView, Instruction>},
        {"frmInfo", Placement::TopLevel, makeView<FrmInfoView, frmInfo>},
    };
    return types;
}

}  // namespace korvel::desktop
