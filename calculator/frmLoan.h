#pragma once

#include "forms/Form.h"
#include "forms/WindowNames.h"

namespace korvel {

class WindowServices;

// The loan calculator's logic: solves for one unknown among the amount, the monthly payment and
// the time in loan from the rate and the two others. It holds nothing but its controls, and
// touches neither the loan being managed nor any file.
class frmLoan : public Form {
public:
    explicit frmLoan(WindowServices& program);

    static inline const QString kName = kFrmLoan;

    // Calculate: fills the one empty box, or does nothing when the calculation fails; either
    // way the focus then moves on as after a Tab.
    void calculate();
    // Clear: empties the four boxes and brings back a term unit if there is none.
    void clearBoxes();

    Control Label5{
        *this, "Label5", ControlKind::Label,
        QT_TRANSLATE_NOOP(
            "frmLoan",
            "Calculate one unknown by giving the interest rate and two other known numbers")};
    Control Label1{*this, "Label1", ControlKind::Label,
                   QT_TRANSLATE_NOOP("frmLoan", "Amount of Loan ($)")};
    Control P{*this, "P", ControlKind::TextBox};
    Control Label2{*this, "Label2", ControlKind::Label,
                   QT_TRANSLATE_NOOP("frmLoan", "Interest Rate (%)")};
    Control R{*this, "R", ControlKind::TextBox};
    Control Frame1{*this, "Frame1", ControlKind::Frame,
                   QT_TRANSLATE_NOOP("frmLoan", "Years In Loan")};
    Control OptionYear{*this, "OptionYear", ControlKind::OptionButton,
                       QT_TRANSLATE_NOOP("frmLoan", "Years")};
    Control OptionMonth{*this, "OptionMonth", ControlKind::OptionButton,
                        QT_TRANSLATE_NOOP("frmLoan", "Months")};
    Control Y{*this, "Y", ControlKind::TextBox};  // two lines tall: a time in loan takes two
    Control Label4{*this, "Label4", ControlKind::Label,
                   QT_TRANSLATE_NOOP("frmLoan", "Monthly Payment ($)")};
    Control M{*this, "M", ControlKind::TextBox};
    Control Command1{*this, "Command1", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmLoan", "C&lear")};
    Control Command2{*this, "Command2", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmLoan", "&Calculate")};
    Control Command3{*this, "Command3", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmLoan", "Clos&e")};

private:
    void selectUnit(bool years);

    WindowServices& program_;
};

}  // namespace korvel
