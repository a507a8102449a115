#include "mainwindow/MDIForm1.h"

namespace korvel {

void MDIForm1::openYear(int) {}

void MDIForm1::openCurrentYear() {}

}  // namespace korvel
