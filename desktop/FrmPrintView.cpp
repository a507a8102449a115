/*
 * Hands frmPrint to ReportChoiceView, whose layout and first-show placement it uses unchanged.
 */
#include "desktop/FrmPrintView.h"

#include "printing/frmPrint.h"

namespace korvel::desktop {

FrmPrintView::FrmPrintView(ViewRegistry& registry, frmPrint& form, QWidget* parent)
    : ReportChoiceView(registry, form, parent) {}

}  // namespace korvel::desktop
