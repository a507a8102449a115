#pragma once

#include "automation/ScriptDriver.h"
#include "program/LogicActs.h"

namespace korvel {

// A script's acts performed on the window logic directly, as korvel-cli plays them.
class LogicDriver final : public ScriptDriver {
public:
    explicit LogicDriver(Program& program) : acts_(program) {}

    void set(Control& box, const QString& text) override { acts_.set(box, text); }
    void click(Control& control) override { acts_.click(control); }
    void clickForm(Form& form) override { acts_.clickForm(form); }
    void dblclick(Control& control) override { acts_.dblclick(control); }
    void key(Form& form, Control* control, const QString& key) override {
        acts_.key(form, control, key);
    }
    bool close(Form& form) override { return acts_.close(form); }

private:
    LogicActs acts_;
};

}  // namespace korvel
