#include "program/LogicActs.h"

#include "forms/Form.h"
#include "mainwindow/MDIForm1.h"
#include "program/Program.h"

#include <QDir>
#include <QFileInfo>

namespace korvel {

void LogicActs::set(Control& box, const QString& text) {
    program_.act([&box, &text] {
        box.form().setFocus(&box);
        box.text = text;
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

bool LogicActs::close(Form& form) {
    bool closed = false;
    program_.act([this, &form, &closed] { closed = program_.close(form); });
    return closed;
}

void LogicActs::openLoanFile(const QString& path) {
    program_.act([this, &path] {
        // Reading a FIFO or a device would wait or never end; a missing file is Open's to handle.
        const QFileInfo file(path);
        QString why;
        if (file.exists() && !file.isFile()) {
            why = QStringLiteral("it is not a regular file.");
        } else if (file.size() > kLargestLoanFile) {
            why = QStringLiteral("it is larger than 64 MB.");
        }
        if (!why.isEmpty()) {
            program_.showMessage(QStringLiteral("Korvel cannot read '%1': %2")
                                     .arg(QDir::toNativeSeparators(path), why));
            return;
        }
        program_.main().openLoanFile(path);
    });
}

}  // namespace korvel
