/*
 * Gives the OK button and the free background the same unload by name, and fills the scenario
 * labels from the shared titles and rules.
 */
#include "help/Instruction.h"

#include "forms/WindowServices.h"
#include "whatif/Comparison.h"

#include <utility>

namespace korvel {

Instruction::Instruction(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("Instruction", "Korvel Instruction")), program_(program) {
    setTabOrder({&Command1});
    setCancelButton(&Command1);
    Command1.onClick = [this] { program_.unload(kName); };
    const std::pair<Control*, Scenario::Kind> rules[] = {
        {&Label25, Scenario::Kind::ExtraMonthly}, {&Label26, Scenario::Kind::LumpSum},
        {&Label27, Scenario::Kind::Refinance},    {&Label28, Scenario::Kind::Biweekly},
        {&Label29, Scenario::Kind::Recast},       {&Label30, Scenario::Kind::ExtraYearly},
        {&Label31, Scenario::Kind::BiweeklyPlan},
    };
    // Label26, for example, gets the title of LumpSum, a colon and a space, then its rule.
    for (const auto& [label, kind] : rules)
        label->text = scenarioKindTitle(kind) + QStringLiteral(": ") + scenarioRule(kind);
}

void Instruction::clickForm() {
    program_.unload(kName);
}

}  // namespace korvel
