#pragma once

namespace korvel {

class Program;

// The disclaimer box, shown alike from the Help menu and from the about box.
void showDisclaimer(Program& program);

}  // namespace korvel
