#pragma once

#include "forms/Form.h"
#include "forms/WindowNames.h"

namespace korvel {

class WindowServices;

// The extra payment every month: one amount added to the extra payment of each payment from a
// first to a last, applied as Update would apply it year by year, but as one command with one
// backup, so that Undo Update takes all of it back.
class frmExtra : public Form {
public:
    explicit frmExtra(WindowServices& program);

    static inline const QString kName = kFrmExtra;

    // Offers the first payment of the year shown (or 1) and the end of the loan.
    void load() override;
    bool isModal() const override { return true; }
    // OK: checks the boxes, updates the loan from the first year concerned to the last and shows
    // the first of them.
    void apply();
    // The boxes OK checks, a payment number being usable up to the loan's last payment.
    std::vector<TypedBox> typedBoxes() override;
    std::vector<TypedBox> typedBoxes(int last);

    Control Label1{*this, "Label1", ControlKind::Label,
                   QT_TRANSLATE_NOOP("frmExtra", "Extra Payment Every Month ($)")};
    Control XPay{*this, "XPay", ControlKind::TextBox};
    Control Label2{*this, "Label2", ControlKind::Label,
                   QT_TRANSLATE_NOOP("frmExtra", "From Payment Number")};
    Control FirstPay{*this, "FirstPay", ControlKind::TextBox};
    Control Label3{*this, "Label3", ControlKind::Label,
                   QT_TRANSLATE_NOOP("frmExtra", "To Payment Number")};
    Control LastPay{*this, "LastPay", ControlKind::TextBox};
    Control Command1{*this, "Command1", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmExtra", "OK")};
    Control Command2{*this, "Command2", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmExtra", "Cancel")};

private:
    WindowServices& program_;
};

}  // namespace korvel
