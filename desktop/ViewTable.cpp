#include "desktop/FormView.h"
#include "desktop/ViewRegistry.h"

namespace korvel::desktop {

// The views of the windows besides the main window, by form name.
const std::vector<ViewType>& viewTypes() {
    static const std::vector<ViewType> types = {};
    return types;
}

}  // namespace korvel::desktop
