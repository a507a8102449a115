// korvel: the desktop program.

#include "desktop/DesktopMain.h"

int main(int argc, char** argv) {
    return korvel::desktop::runDesktop(argc, argv);
}
