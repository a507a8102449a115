#include "mainwindow/Disclaimer.h"

#include "forms/WindowServices.h"

namespace korvel {

void showDisclaimer(WindowServices& program) {
    program.showMessage(
        QStringLiteral("This program is distributed 'as is', without any warranty of any kind."));
}

}  // namespace korvel
