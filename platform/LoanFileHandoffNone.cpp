// The loan file handoff where the system has no POSIX local sockets: none. A second program then
// says that another one is using the folder, as it does when no program answers.
#include "platform/LoanFileHandoff.h"

namespace korvel {

QString handoffSocketName(const QString&) {
    return {};
}

struct HandoffListener::Socket {};

HandoffListener::HandoffListener(const QString&, std::function<void(const QString&)>)
    : socket_(std::make_unique<Socket>()) {}

HandoffListener::~HandoffListener() = default;

bool HandoffListener::listening() const {
    return false;
}

bool handOffLoanFile(const QString&, const QString&) {
    return false;
}

}  // namespace korvel
