/*
 * Shows the fixed warranty text in the program's plain message box.
 */
#include "help/Disclaimer.h"

#include "forms/Program.h"

namespace korvel {

void showDisclaimer(Program& program) {
    program.showMessage(
        QStringLiteral("This program is distributed 'as is', without any warranty of any kind."));
}

}  // namespace korvel
