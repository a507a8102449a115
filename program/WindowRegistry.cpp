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

template <typename Window>
WindowType windowType(const QString& name) {
    return {name, [](WindowServices& program) { return std::make_unique<Window>(program); }};
}

}  // namespace

// The windows the program can show besides the main window, by name.
const std::vector<WindowType>& windowTypes() {
    static const std::vector<WindowType> types = {
        windowType<frmPrint>(frmPrint::kName),
        windowType<frmLoan>(frmLoan::kName),
        windowType<Instruction>(QStringLiteral("Instruction")),
        windowType<frmInfo>(QStringLiteral("frmInfo")),
        windowType<frmPreview>(frmPreview::kName),
        windowType<frmChart>(frmChart::kName),
        windowType<frmCompare>(frmCompare::kName),
        windowType<YearItem>(YearItem::kName),
        windowType<frmExtra>(frmExtra::kName),
    };
    return types;
}

}  // namespace korvel
