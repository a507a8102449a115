#include "help/Instruction.h"

#include "forms/WindowServices.h"

namespace korvel {

Instruction::Instruction(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("Instruction", "Korvel Instruction")), program_(program) {
    setTabOrder({&Command1});
    setCancelButton(&Command1);
    Command1.onClick = [this] { program_.unload(kName); };
}

void Instruction::clickForm() {
    program_.unload(kName);
}

}  // namespace korvel
