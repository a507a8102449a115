#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace korvel {

// A loan file given to a second program on a folder that another program holds goes to that
// program, over a local socket that only the user can reach: in the user's own runtime folder,
// named after the program folder. What arrives is only ever a path, and is checked as input from
// outside: a bounded length, an absolute path, no NUL, from a process of the same user.

// The socket's path for a program folder, or empty where the user has no private runtime folder
// (or the system no such sockets).
QString handoffSocketName(const QString& folder);

// Listens, while the program holds its folder, for the files later programs hand over.
class HandoffListener {
public:
    // `received` is called with each path, from the event loop.
    HandoffListener(const QString& folder, std::function<void(const QString&)> received);
    ~HandoffListener();
    HandoffListener(const HandoffListener&) = delete;
    HandoffListener& operator=(const HandoffListener&) = delete;

    bool listening() const;

private:
    struct Socket;
    std::unique_ptr<Socket> socket_;
};

// Hands `path` (made absolute here: the other program has its own working folder) to the program
// that holds `folder`; true once that program has taken it. Waits a little for a program that is
// still starting; false when none answers.
bool handOffLoanFile(const QString& folder, const QString& path);

namespace handoff {
// The message's bounds and form, for the tests that feed the listener hostile input.
constexpr char kMagic[4] = {'K', 'V', 'O', '1'};
constexpr int kHeaderSize = 8;       // the magic, then the path's length as 4 bytes, big-endian
constexpr int kMaxPathBytes = 4096;  // PATH_MAX
constexpr char kTaken = 'K';
}  // namespace handoff

}  // namespace korvel
