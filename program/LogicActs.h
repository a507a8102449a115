#pragma once

#include <QString>

namespace korvel {

class Control;
class Form;
class Program;

// The acts of a person performed on the window logic itself: what korvel-cli does, and what the
// desktop binding turns each event of its widgets into, so that both programs behave the same.
// Each is one act of the program: a window its handlers unload is deleted after it returns.
class LogicActs {
public:
    explicit LogicActs(Program& program) : program_(program) {}

    void set(Control& box, const QString& text);
    void click(Control& control);
    void clickForm(Form& form);
    void dblclick(Control& control);
    // KEY with the focus on `control`, or where it is when `control` is null.
    void key(Form& form, Control* control, const QString& key);
    // The title-bar close; false when the window refused.
    bool close(Form& form);
    // A loan file given to the program as it starts (`korvel FILE`), once it has started: Open
    // of that name. A file that is not a regular one or is too large is refused with a message.
    void openLoanFile(const QString& path);

private:
    Program& program_;
};

}  // namespace korvel
