#pragma once

#include <istream>
#include <streambuf>

namespace korvel::cli {

// A stream read to the bound of every file the program reads (kReadLimit): past it the stream
// fails, so the line it cuts is never used. One character at a time, so that a script typed or
// piped line by line runs as each line comes.
class BoundedInput final : public std::streambuf {
public:
    explicit BoundedInput(std::istream& in) : in_(*in.rdbuf()) {}
    bool exceeded() const { return exceeded_; }

private:
    int_type underflow() override;

    std::streambuf& in_;
    long long read_ = 0;
    bool exceeded_ = false;
    char c_ = 0;
};

}  // namespace korvel::cli
