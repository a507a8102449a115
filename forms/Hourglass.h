#pragma once

#include "forms/Form.h"

#include <functional>

namespace korvel {

// The hourglass pointer on a window for the length of a command, whichever way it ends.
class Hourglass {
public:
    // Lets the desktop binding show the pointer while the command runs, not only after it.
    static inline std::function<void(Form&)> onChange;

    explicit Hourglass(Form& form) : form_(form) {
        form_.MousePointer = Form::Pointer::Hourglass;
        if (onChange) onChange(form_);
    }
    ~Hourglass() {
        form_.MousePointer = Form::Pointer::Default;
        if (onChange) onChange(form_);
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Form& form_;
};

}  // namespace korvel
