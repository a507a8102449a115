#include "forms/Form.h"
#include "forms/Program.h"

namespace korvel {

// The windows the program can show besides the main window, by name.
const std::vector<WindowType>& windowTypes() {
    static const std::vector<WindowType> types = {};
    return types;
}

}  // namespace korvel
