#pragma once

#include "forms/Form.h"
#include "printing/AmortizationReport.h"
#include "printing/ReportWindow.h"

namespace korvel {

class Program;

// The print dialog's logic: one button per report layout, the two year boxes for the single-year
// layouts, and Cancel. Its year lists are filled from the main window's term and starting date
// when it opens; it keeps no data of its own and closes itself after any print.
class frmPrint : public Form {
public:
    explicit frmPrint(Program& program);

    static inline const QString kName = QStringLiteral("frmPrint");
    // Where the dialog opens, from the main window's top-left corner, in twips.
    static constexpr int kLeftOffsetTwips = 1620;
    static constexpr int kTopOffsetTwips = 1875;

    void load() override;

    // Prints one layout with the hourglass over the dialog, then closes the dialog.
    void printReport(ReportLayout layout);

    Control Command2{*this, "Command2", ControlKind::CommandButton,
                     "Print Entire Loan Based on Anniversary Year"};
    Control Command3{*this, "Command3", ControlKind::CommandButton,
                     "Print Entire Loan Based on Calendar Year"};
    Control Command5{*this, "Command5", ControlKind::CommandButton,
                     "Print A Specific Aniversary Year"};
    Control CAYear{*this, "CAYear", ControlKind::ComboBox, "1"};
    Control Command4{*this, "Command4", ControlKind::CommandButton,
                     "Print A Specific Calendar Year"};
    Control CYear{*this, "CYear", ControlKind::ComboBox};
    Control Command1{*this, "Command1", ControlKind::CommandButton, "Cancel"};

private:
    Program& program_;
};

}  // namespace korvel
