#pragma once

#include "forms/Form.h"

namespace korvel {

// The hourglass pointer on a window for the length of a command, whichever way it ends.
class Hourglass {
public:
    explicit Hourglass(Form& form) : form_(form) {
        form_.setMousePointer(Form::Pointer::Hourglass);
    }
    ~Hourglass() { form_.setMousePointer(Form::Pointer::Default); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Form& form_;
};

}  // namespace korvel
