#include "printing/frmPreview.h"

#include "forms/Program.h"

namespace korvel {

frmPreview::frmPreview(Program& program) : Form(kName, "Print Preview"), program_(program) {
    setTabOrder({&Command1, &Command2, &Command3, &Command5, &CAYear, &Command4, &CYear});
    Command2.onClick = [this] { previewReport(ReportLayout::EntireLoanByAnniversaryYear); };
    Command3.onClick = [this] { previewReport(ReportLayout::EntireLoanByCalendarYear); };
    Command4.onClick = [this] { previewReport(ReportLayout::CalendarYear); };
    Command5.onClick = [this] { previewReport(ReportLayout::AnniversaryYear); };
    Command1.onClick = [this] { program_.unload(kName); };
}

void frmPreview::load() {}

void frmPreview::previewReport(ReportLayout) {}

}  // namespace korvel
