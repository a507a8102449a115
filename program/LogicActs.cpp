/*
 * Performs a user's actions on windows and controls without any widgets. Each method runs its work
 * inside Program::act, so a handler may unload the window it belongs to and the object still lives
 * until the outermost act ends. The lambdas can capture by reference because act calls them before
 * it returns.
 */
#include "program/LogicActs.h"

#include "forms/Form.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"

namespace korvel {

void LogicActs::set(Control& box, const QString& text) {
    program_.act([&box, &text] {
        box.form().setFocus(&box);
        box.text = text;
        // Picking an entry in a list-only box counts as a click, and its handler must find the new
        // text already in place.
        if (box.listOnly && box.onClick) box.onClick();
    });
}

void LogicActs::click(Control& control) {
    program_.act([&control] {
        control.form().setFocus(&control);
        if (control.onClick) control.onClick();
    });
}

void LogicActs::clickForm(Form& form) {
    program_.act([&form] { form.clickForm(); });
}

void LogicActs::dblclick(Control& control) {
    program_.act([&control] {
        control.form().setFocus(&control);
        if (control.onDblClick) control.onDblClick();
    });
}

void LogicActs::key(Form& form, Control* control, const QString& key) {
    program_.act([&form, control, &key] {
        if (control) form.setFocus(control);
        form.pressKey(key);
    });
}

// After true, a window other than the main one is unloaded and, unless an outer act is running,
// already deleted: do not use `form` again.
bool LogicActs::close(Form& form) {
    bool closed = false;
    program_.act([this, &form, &closed] { closed = program_.close(form); });
    return closed;
}

void LogicActs::openLoanFile(const QString& path) {
    program_.act([this, &path] {
        // Refused before the save question, with the reads' own bound and text: reading a FIFO or
        // a device would wait or never end. A missing file is Open's to handle.
        FileSystem::FileInfo info;
        // Stays empty when inspection fails, so that path goes on to Open. A size of exactly
        // kReadLimit is still accepted.
        std::error_code refused;
        if (!program_.files().fs().inspect(path, info, true)) {
            if (info.kind != FileSystem::FileInfo::Kind::Regular) {
                refused = FileError::NotRegular;
            } else if (info.size > kReadLimit) {
                refused = FileError::TooLarge;
            }
        }
        if (refused) return program_.showMessage(refusedReadMessage(path, refused));
        program_.main().openLoanFile(path);
    });
}

}  // namespace korvel
