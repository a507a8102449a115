/*
 * Ties the about box's buttons to the shared disclaimer message and to unloading the window by
 * name; the version text is joined from literals at compile time.
 */
#include "help/frmInfo.h"

#include "forms/WindowServices.h"
#include "mainwindow/Disclaimer.h"

namespace korvel {

frmInfo::frmInfo(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("frmInfo", "About")), program_(program) {
    setTabOrder({&Command1, &Command2});
    setCancelButton(&Command1);
    Command2.onClick = [this] { showDisclaimer(program_); };
    Command1.onClick = [this] { program_.unload(kName); };
}

QString frmInfo::versionText() {
    return QStringLiteral("Version " KORVEL_VERSION);
}

}  // namespace korvel
