#pragma once

namespace korvel {

// Which of the standard descriptors 0 to 2 the program was started without.
struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null on each of the standard descriptors that is closed, before anything else
// opens a file: the next file opened would otherwise take its number, and output meant for
// standard output would go into it. Called first thing in main; says which were closed.
ClosedStreams reopenClosedStreams();

}  // namespace korvel
