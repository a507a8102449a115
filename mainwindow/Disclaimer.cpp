/*
 * Looks up the translated warranty text at each call and shows it through the program's message
 * service.
 */
#include "mainwindow/Disclaimer.h"

#include "forms/WindowServices.h"

#include <QCoreApplication>

namespace korvel {

void showDisclaimer(WindowServices& program) {
    program.showMessage(QCoreApplication::translate(
        "Disclaimer", "This program is distributed 'as is', without any warranty of any kind."));
}

}  // namespace korvel
