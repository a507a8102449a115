#include "cli/BoundedInput.h"

#include "platform/FileSystem.h"

namespace korvel::cli {

namespace {
struct Exceeded {};
}  // namespace

BoundedInput::int_type BoundedInput::underflow() {
    const int_type c = in_.sbumpc();
    if (traits_type::eq_int_type(c, traits_type::eof())) return c;
    if (++read_ > kReadLimit) {
        exceeded_ = true;
        throw Exceeded{};  // the stream takes it as a read failure
    }
    c_ = traits_type::to_char_type(c);
    setg(&c_, &c_, &c_ + 1);
    return c;
}

}  // namespace korvel::cli
