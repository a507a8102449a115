#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <system_error>

namespace korvel::cli {

// Standard output as the commands write it. Every write is checked and the first failure is kept
// with the system's reason, so that a command whose output was lost cannot end as a success.
class StandardOutput final : public std::streambuf {
public:
    explicit StandardOutput(std::FILE* file) : file_(file) {}
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Flushes and closes the file: the first failure of any write, of the flush or of the close.
    std::error_code close();
    // Every write fails with `why`, as it would on a standard output that was closed when the
    // program started (its descriptor then holds /dev/null). A command that writes nothing to it
    // does not fail.
    void lose(std::error_code why) { lost_ = why; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool failed(bool ok);

    std::FILE* file_;
    std::error_code error_;
    std::error_code lost_;
};

// How korvel-cli ends once its command has run: with `status`, or, when the output could not be
// written, with 1 and "korvel-cli: cannot write the output: REASON" on `err`. A reader that went
// away ends it by SIGPIPE, quietly, as the signal would have at the write itself.
int finishOutput(int status, StandardOutput& output, std::ostream& err);

}  // namespace korvel::cli
