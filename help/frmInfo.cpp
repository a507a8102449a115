#include "help/frmInfo.h"

#include "forms/WindowServices.h"
#include "mainwindow/Disclaimer.h"

namespace korvel {

frmInfo::frmInfo(WindowServices& program)
    : Form(kName, QStringLiteral("About")), program_(program) {
    setTabOrder({&Command1, &Command2});
    Command2.onClick = [this] { showDisclaimer(program_); };
    Command1.onClick = [this] { program_.unload(kName); };
}

}  // namespace korvel
