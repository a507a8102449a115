#include "mainwindow/MDIForm1.h"

namespace korvel {

void MDIForm1::openLoanFile() {}

void MDIForm1::saveLoanFile() {}

void MDIForm1::saveLoanFileAs() {}

}  // namespace korvel
