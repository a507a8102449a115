#include "calculator/frmLoan.h"
#include "chart/frmChart.h"
#include "compare/frmCompare.h"
#include "desktop/FormView.h"
#include "desktop/FrmChartView.h"
#include "desktop/FrmCompareView.h"
#include "desktop/FrmExtraView.h"
#include "desktop/FrmInfoView.h"
#include "desktop/FrmLoanView.h"
#include "desktop/FrmPreviewView.h"
#include "desktop/FrmPrintView.h"
#include "desktop/InstructionView.h"
#include "desktop/ViewRegistry.h"
#include "desktop/YearItemView.h"
#include "help/Instruction.h"
#include "help/frmInfo.h"
#include "printing/frmPreview.h"
#include "printing/frmPrint.h"
#include "yearitem/YearItem.h"
#include "yearitem/frmExtra.h"

namespace korvel::desktop {

// The views of the windows besides the main window, by form name.
const std::vector<ViewType>& viewTypes() {
    static const std::vector<ViewType> types = {
        {"YearItem", Placement::MdiChild, makeView<YearItemView, YearItem>},
        {"Instruction", Placement::TopLevel, makeView<InstructionView, Instruction>},
        {"frmInfo", Placement::TopLevel, makeView<FrmInfoView, frmInfo>},
        {"frmLoan", Placement::TopLevel, makeView<FrmLoanView, frmLoan>},
        {"frmPrint", Placement::TopLevel, makeView<FrmPrintView, frmPrint>},
        {"frmPreview", Placement::TopLevel, makeView<FrmPreviewView, frmPreview>},
        {"frmChart", Placement::TopLevel, makeView<FrmChartView, frmChart>},
        {"frmCompare", Placement::TopLevel, makeView<FrmCompareView, frmCompare>},
        {"frmExtra", Placement::TopLevel, makeView<FrmExtraView, frmExtra>},
    };
    return types;
}

}  // namespace korvel::desktop
