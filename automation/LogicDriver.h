#pragma once

#include "automation/ScriptDriver.h"

namespace korvel {

class Program;

// The acts performed on the window logic itself: what korvel-cli does, and where the desktop
// binding forwards each event of its widgets, so that both programs behave the same.
class LogicDriver final : public ScriptDriver {
public:
    explicit LogicDriver(Program& program) : program_(program) {}

    void set(Control& box, const QString& text) override;
    void click(Control& control) override;
    void clickForm(Form& form) override;
    void dblclick(Control& control) override;
    void key(Form& form, Control* control, const QString& key) override;
    bool close(Form& form) override;

    // The keys that run a command of the main window's menu.
    static bool isMenuShortcut(const QString& key);

private:
    Program& program_;
};

}  // namespace korvel
