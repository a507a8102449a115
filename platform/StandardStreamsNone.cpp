#include "platform/StandardStreams.h"

namespace korvel {

// Where the system gives every program its standard streams, there is nothing to reopen.
ClosedStreams reopenClosedStreams() {
    return {};
}

}  // namespace korvel
