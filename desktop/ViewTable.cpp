/*
 * Builds the table that ties a form's name to its view class and placement. viewOf() takes the
 * name from the logic class and the factory from makeView(), and ViewRegistry::loaded() searches
 * the result.
 */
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

namespace {

// A view by the name its window's class gives.
template <typename View, typename Logic>
ViewType viewOf(Placement placement) {
    // makeView() casts the form to Logic unchecked, relying on the lookup having matched
    // Logic::kName with the form's name.
    return {Logic::kName, placement, makeView<View, Logic>};
}

}  // namespace

// The views of the windows besides the main window, by form name.
const std::vector<ViewType>& viewTypes() {
    // Built on the first call and kept until exit, so references to it stay valid. A window
    // without a row here is only noted in formsWithoutView().
    static const std::vector<ViewType> types = {
        viewOf<YearItemView, YearItem>(Placement::MdiChild),
        viewOf<InstructionView, Instruction>(Placement::TopLevel),
        viewOf<FrmInfoView, frmInfo>(Placement::TopLevel),
        viewOf<FrmLoanView, frmLoan>(Placement::TopLevel),
        viewOf<FrmPrintView, frmPrint>(Placement::TopLevel),
        viewOf<FrmPreviewView, frmPreview>(Placement::TopLevel),
        viewOf<FrmChartView, frmChart>(Placement::TopLevel),
        viewOf<FrmCompareView, frmCompare>(Placement::TopLevel),
        viewOf<FrmExtraView, frmExtra>(Placement::TopLevel),
    };
    return types;
}

}  // namespace korvel::desktop
