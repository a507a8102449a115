#pragma once

#include "forms/WindowNames.h"
#include "printing/ReportWindow.h"

namespace korvel {

class WindowServices;

// The print dialog's logic: one button per report layout, the two year boxes for the single-year
// layouts, and Cancel. Its year lists are filled from the main window's term and starting date
// when it opens; it keeps no data of its own and closes itself after any print.
class frmPrint : public ReportWindow {
public:
    explicit frmPrint(WindowServices& program);

    static inline const QString kName = kFrmPrint;
    // Where the dialog opens, from the main window's top-left corner, in twips.
    static constexpr int kLeftOffsetTwips = 1620;
    static constexpr int kTopOffsetTwips = 1875;

    // Prints one layout with the hourglass over the dialog, then closes the dialog.
    void printReport(ReportLayout layout);

protected:
    void reportChosen(ReportLayout layout) override { printReport(layout); }
};

}  // namespace korvel
