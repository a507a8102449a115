#pragma once

#include "YearItemTestSupport.h"

#include "compare/frmCompare.h"
#include "program/LogicActs.h"

#include <stdexcept>

namespace korvel::yeartest {

// A program with a working loan, and what a person does in Compare Scenarios: opens it from the
// View menu, types into a box or picks a kind from a slot's list, presses a button.
class CompareWindowFixture : public YearFixture {
protected:
    frmCompare& openCompare() {
        click(main().CompareScenarios);
        auto* window = program_->window<frmCompare>();
        if (!window) throw std::runtime_error("frmCompare is not loaded");
        return *window;
    }
    void set(Control& control, const QString& text) { LogicActs(*program_).set(control, text); }
    void press(Control& button) { LogicActs(*program_).click(button); }
};

}  // namespace korvel::yeartest
