/*
 * Hands frmPreview to ReportChoiceView, whose layout and first-show placement it uses unchanged.
 */
#include "desktop/FrmPreviewView.h"

#include "printing/frmPreview.h"

namespace korvel::desktop {

FrmPreviewView::FrmPreviewView(ViewRegistry& registry, frmPreview& form, QWidget* parent)
    : ReportChoiceView(registry, form, parent) {}

}  // namespace korvel::desktop
