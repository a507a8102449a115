#pragma once

#include "platform/Dialogs.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace korvel::testing {

// Dialogs for tests: remembers every message box, answers Yes/No/Cancel boxes from a queue
// (`unanswered` when it is empty) and file dialogs from another (cancelled when it is empty).
class RecordingDialogs final : public Dialogs {
public:
    explicit RecordingDialogs(MessageAnswer unanswered = MessageAnswer::Cancel)
        : unanswered(unanswered) {}

    QStringList messages;
    QStringList questions;
    std::deque<MessageAnswer> answers;
    std::deque<QString> choices;
    MessageAnswer unanswered;

    MessageAnswer messageBox(const QString&, const QString& text, MessageButtons buttons,
                             MessageIcon) override {
        if (buttons == MessageButtons::OK) {
            messages << text;
            return MessageAnswer::OK;
        }
        questions << text;
        if (answers.empty()) return unanswered;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> fileDialog(FileDialogKind, const QString&) override {
        if (choices.empty()) return std::nullopt;
        QString c = choices.front();
        choices.pop_front();
        return c;
    }
    void printerSetup() override {}
};

class FixedClock final : public Clock {
public:
    FixedClock() = default;
    explicit FixedClock(QDate day) : day(day) {}
    QDate day{2026, 12, 30};
    QDate today() const override { return day; }
};

}  // namespace korvel::testing
