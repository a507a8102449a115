#include "mainwindow/MDIForm1.h"

namespace korvel {

void MDIForm1::undoNewLoanCalculation() {}

void MDIForm1::undoUpdate() {}

}  // namespace korvel
