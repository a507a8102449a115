#pragma once

namespace korvel {

class WindowServices;

// The disclaimer box, shown alike from the Help menu and from the about box.
void showDisclaimer(WindowServices& program);

}  // namespace korvel
