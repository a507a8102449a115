#pragma once

#include "desktop/FormView.h"

class QMdiArea;

namespace korvel {
class MDIForm1;
}

namespace korvel::desktop {

// What lies inside the main window's frame below its menu bar: the panel Picture1 with the loan
// boxes, the term unit and the 30 year buttons, and under it the client area for child windows.
class MDIForm1View final : public FormView {
    Q_OBJECT
public:
    MDIForm1View(ViewRegistry& registry, MDIForm1& form, QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return mdiArea_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea* mdiArea_;
};

}  // namespace korvel::desktop
