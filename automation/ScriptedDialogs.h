#pragma once

#include "platform/Dialogs.h"

#include <QDate>
#include <QString>

#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace korvel {

// Ends a script run early: a script error (status 2) or a dialog nobody answered (status 3).
struct ScriptStop : std::runtime_error {
    ScriptStop(int status, const std::string& message)
        : std::runtime_error(message), status(status) {}
    int status;
};

// Dialogs answered from a script's queues, each printed as it comes up.
class ScriptedDialogs final : public Dialogs {
public:
    explicit ScriptedDialogs(std::ostream& out) : out_(out) {}

    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    // No value: cancel the dialog.
    void queueChoice(std::optional<QString> path) { choices_.push_back(std::move(path)); }

    MessageAnswer messageBox(const QString& title, const QString& text, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<QString> fileDialog(FileDialogKind kind, const QString& initialName) override;
    void printerSetup() override;
    // Rendered as text, which gives the page count the line shows; nothing is written anywhere.
    PrintResult printPreview(const QString& title,
                             const std::function<PrintResult(Printer&)>& render) override;

private:
    std::ostream& out_;
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<QString>> choices_;
};

class ScriptClock final : public Clock {
public:
    QDate today() const override { return today_ ? *today_ : QDate::currentDate(); }
    void set(const QDate& day) { today_ = day; }

private:
    std::optional<QDate> today_;
};

// A text in double quotes with \\, \", \r, \n and \t escaped, as the run prints texts.
std::string quoted(const QString& text);

}  // namespace korvel
