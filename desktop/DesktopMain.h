#pragma once

namespace korvel::desktop {

// The desktop program: reads its arguments, starts Qt, holds the program folder or hands its
// file to the Korvel that does, and runs the windows until the closing sequence ends.
int runDesktop(int argc, char** argv);

}  // namespace korvel::desktop
