/*
 * Connects the loan calculator's controls to the solver. A calculation copies the four boxes and
 * the unit into one input, and writes the answer into the box the result names. The two option
 * buttons and the frame caption change together: a solved term clears both buttons, and they stay
 * cleared until selectUnit runs again.
 */
#include "calculator/frmLoan.h"

#include "calculator/LoanCalculation.h"
#include "forms/WindowServices.h"

#include <QCoreApplication>

namespace korvel {

frmLoan::frmLoan(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("frmLoan", "Loan Calculator")), program_(program) {
    // Set directly rather than through selectUnit, so Frame1 keeps its declared caption at first.
    OptionYear.selected = true;
    setTabOrder({&OptionMonth, &P, &R, &Y, &M, &Command1, &Command2, &Command3, &OptionYear});
    setDefaultButton(&Command2);
    setCancelButton(&Command3);

    OptionYear.onClick = [this] { selectUnit(true); };
    OptionMonth.onClick = [this] { selectUnit(false); };
    Command1.onClick = [this] { clearBoxes(); };
    Command2.onClick = [this] { calculate(); };
    // Nothing may touch this window once it is unloaded.
    Command3.onClick = [this] { program_.unload(kName); };
}

void frmLoan::selectUnit(bool years) {
    OptionYear.selected = years;
    OptionMonth.selected = !years;
    Frame1.text = years ? QCoreApplication::translate("frmLoan", "Years in Loan")
                        : QCoreApplication::translate("frmLoan", "Months in Loan");
}

void frmLoan::calculate() {
    // Only OptionYear is passed on, so with neither button selected the term counts as months.
    const calculator::CalculatorInput input{P.text, R.text, Y.text, M.text, OptionYear.selected};
    if (const auto result = calculator::calculate(input, program_.locale())) {
        switch (result->box) {
            case calculator::CalculatorResult::Box::P:
                P.text = result->text;
                break;
            case calculator::CalculatorResult::Box::Y:
                Y.text = result->text;
                break;
            case calculator::CalculatorResult::Box::M:
                M.text = result->text;
                break;
        }
        // Y now holds a text about years and months or a minimum payment, so neither unit
        // describes it any more.
        if (!result->status.isEmpty()) {
            OptionYear.selected = false;
            OptionMonth.selected = false;
            Frame1.text = result->status;
        }
    }
    // Failed or not, the calculation ends with a Tab keystroke.
    focusNext();
}

void frmLoan::clearBoxes() {
    P.text.clear();
    R.text.clear();
    Y.text.clear();
    M.text.clear();
    // A unit the user picked survives; only the cleared state after a solved term goes back to
    // years, which also replaces the status caption.
    if (!OptionYear.selected && !OptionMonth.selected) selectUnit(true);
}

}  // namespace korvel
