#pragma once

#include "forms/WindowNames.h"
#include "printing/ReportWindow.h"

namespace korvel {

class WindowServices;

// The print preview window: the print dialog's four reports, each shown on screen as it would
// print, with the same year boxes. It stays open after a preview so another can follow.
class frmPreview : public ReportWindow {
public:
    explicit frmPreview(WindowServices& program);

    static inline const QString kName = kFrmPreview;

    // Shows one layout of the working file in a preview, with the hourglass over the window
    // while it is made; a job that could not be rendered says why. The window stays open.
    void previewReport(ReportLayout layout);

protected:
    void reportChosen(ReportLayout layout) override { previewReport(layout); }
};

}  // namespace korvel
