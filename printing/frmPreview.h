#pragma once

#include "forms/Form.h"
#include "printing/AmortizationReport.h"

namespace korvel {

class Program;

// The print preview window: the print dialog's four reports, each shown on screen as it would
// print, with the same year boxes. It stays open after a preview so another can follow.
class frmPreview : public Form {
public:
    explicit frmPreview(Program& program);

    static inline const QString kName = QStringLiteral("frmPreview");

    void load() override;

    // Shows one layout of the working file in a preview, with the hourglass over the window
    // while it is made; a job that could not be rendered says why. The window stays open.
    void previewReport(ReportLayout layout);

    Control Command2{*this, "Command2", ControlKind::CommandButton,
                     "Preview Entire Loan Based on Anniversary Year"};
    Control Command3{*this, "Command3", ControlKind::CommandButton,
                     "Preview Entire Loan Based on Calendar Year"};
    Control Command5{*this, "Command5", ControlKind::CommandButton,
                     "Preview A Specific Anniversary Year"};
    Control CAYear{*this, "CAYear", ControlKind::ComboBox, "1"};
    Control Command4{*this, "Command4", ControlKind::CommandButton,
                     "Preview A Specific Calendar Year"};
    Control CYear{*this, "CYear", ControlKind::ComboBox};
    Control Command1{*this, "Command1", ControlKind::CommandButton, "Close"};

private:
    Program& program_;
};

}  // namespace korvel
