#include "calculator/frmLoan.h"
#include "chart/frmChart.h"
#include "compare/frmCompare.h"
#include "forms/Form.h"
#include "help/Instruction.h"
#include "help/frmInfo.h"
#include "printing/frmPreview.h"
#include "printing/frmPrint.h"
#include "program/Program.h"
#include "yearitem/YearItem.h"
#include "yearitem/frmExtra.h"

namespace korvel {

namespace {

// A window by the name its class gives.
template <typename Window>
WindowType windowType() {
    return {Window::kName,
            [](WindowServices& program) { return std::make_unique<Window>(program); }};
}

}  // namespace

// The windows the program can show besides the main window, by name.
const std::vector<WindowType>& windowTypes() {
    static const std::vector<WindowType> types = {
        windowType<frmPrint>(),   windowType<frmLoan>(),    windowType<Instruction>(),
        windowType<frmInfo>(),    windowType<frmPreview>(), windowType<frmChart>(),
        windowType<frmCompare>(), windowType<YearItem>(),   windowType<frmExtra>(),
    };
    return types;
}

}  // namespace korvel
