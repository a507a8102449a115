/*
 * Holds the table by which a window is made from its name: each entry pairs a name with a function
 * that builds a new window of one class for the Program it is given. Nothing here keeps or shows
 * the window made.
 */
#include "calculator/frmLoan.h"
#include "chart/frmChart.h"
#include "forms/Form.h"
#include "forms/Program.h"
#include "help/Instruction.h"
#include "help/frmInfo.h"
#include "printing/frmPreview.h"
#include "printing/frmPrint.h"
#include "yearitem/YearItem.h"

namespace korvel {

// The windows the program can show besides the main window, by name.
const std::vector<WindowType>& windowTypes() {
    // Built at the first call and kept from then on, so the reference returned stays valid.
    static const std::vector<WindowType> types = {
        {frmPrint::kName, [](Program& program) { return std::make_unique<frmPrint>(program); }},
        {frmLoan::kName, [](Program& program) { return std::make_unique<frmLoan>(program); }},
        {QStringLiteral("Instruction"),
         [](Program& program) { return std::make_unique<Instruction>(program); }},
        {QStringLiteral("frmInfo"),
         [](Program& program) { return std::make_unique<frmInfo>(program); }},
        {frmPreview::kName, [](Program& program) { return std::make_unique<frmPreview>(program); }},
        {frmChart::kName, [](Program& program) { return std::make_unique<frmChart>(program); }},
        {YearItem::kName, [](Program& program) { return std::make_unique<YearItem>(program); }},
    };
    return types;
}

}  // namespace korvel
