#pragma once

#include "desktop/FormView.h"

namespace korvel::desktop {

// A window that offers the four reports, as the print dialog and the print preview window do:
// their controls share names, so they share one layout, and both open at the print dialog's fixed
// offset from the main window's top-left corner.
class ReportChoiceView : public FormView {
    Q_OBJECT
public:
    ReportChoiceView(ViewRegistry& registry, Form& form, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

}  // namespace korvel::desktop
