/*
 * Answers the program's dialogs from two queues, one for message boxes and one for file dialogs,
 * and prints a line for each dialog that comes up. Entries are used in the order they were queued.
 * A dialog that needs an entry and finds its queue empty ends the run with status 3.
 */
#include "automation/ScriptedDialogs.h"

#include <QCoreApplication>

namespace korvel {

std::string quoted(const QString& text) {
    std::string out = "\"";
    // Goes through the UTF-8 bytes one by one. The escaped characters are ASCII, and such bytes
    // never occur inside a longer UTF-8 sequence, so other characters pass through whole.
    for (char c : text.toStdString()) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

namespace {

const char* answerName(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::OK:
            return "OK";
        case MessageAnswer::Yes:
            return "Yes";
        case MessageAnswer::No:
            return "No";
        case MessageAnswer::Cancel:
            return "Cancel";
        case MessageAnswer::Close:
            return "Close";
    }
    return "";
}

const char* kindName(FileDialogKind kind) {
    switch (kind) {
        case FileDialogKind::Open:
            return "Open";
        // A script sees Export's dialog as the Save dialog it has always been.
        case FileDialogKind::Save:
        case FileDialogKind::Export:
            return "Save";
        case FileDialogKind::SaveAs:
            return "SaveAs";
    }
    return "";
}

}  // namespace

MessageAnswer ScriptedDialogs::messageBox(const QString& title, const QString& text,
                                          MessageButtons buttons, MessageIcon icon) {
    const std::string line = "msgbox title=" + quoted(title) + " text=" + quoted(text) +
                             " buttons=" + (buttons == MessageButtons::OK ? "OK" : "YesNoCancel") +
                             " icon=" + (icon == MessageIcon::None ? "none" : "question") + " -> ";
    if (buttons == MessageButtons::OK) {
        MessageAnswer answer = MessageAnswer::OK;
        // A box with only an OK button needs no queued answer. It takes the front entry only if
        // that is OK or Close; with Yes in front it answers OK by itself and leaves Yes for the
        // next question.
        if (!answers_.empty() &&
            (answers_.front() == MessageAnswer::OK || answers_.front() == MessageAnswer::Close)) {
            answer = answers_.front();
            answers_.pop_front();
        }
        out_ << line << answerName(answer) << '\n';
        return answer;
    }
    if (answers_.empty()) {
        out_ << line << "none\n";
        // The unanswered box is printed and flushed before the throw, so the output ends with the
        // dialog that stopped the run.
        out_.flush();
        throw ScriptStop(
            3, QCoreApplication::translate("ScriptRunner",
                                           "a message box came up with no answer queued for it")
                   .toStdString());
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    // OK does not fit a Yes/No/Cancel box, so it is a script error (status 2). Close passes and is
    // returned as it is.
    if (answer == MessageAnswer::OK) {
        throw ScriptStop(
            2, QCoreApplication::translate("ScriptRunner",
                                           "the queued answer OK is not a button of the message "
                                           "box %1")
                   .arg(QString::fromStdString(quoted(text)))
                   .toStdString());
    }
    out_ << line << answerName(answer) << '\n';
    return answer;
}

std::optional<QString> ScriptedDialogs::fileDialog(FileDialogKind kind,
                                                   const QString& initialName) {
    // Written before the queue is checked, so a dialog without a choice still appears in the
    // output, followed by none.
    out_ << "dialog " << kindName(kind) << " filename=" << quoted(initialName) << " -> ";
    if (choices_.empty()) {
        out_ << "none\n";
        out_.flush();
        throw ScriptStop(
            3, QCoreApplication::translate("ScriptRunner",
                                           "a file dialog came up with no choice queued for it")
                   .toStdString());
    }
    // Copied out before pop_front() destroys the entry. An empty value means the dialog was
    // cancelled, and it is returned as such.
    std::optional<QString> choice = choices_.front();
    choices_.pop_front();
    // The chosen path is printed bare, unlike the proposed file name, which is quoted and escaped.
    out_ << (choice ? choice->toStdString() : std::string("cancel")) << '\n';
    return choice;
}

void ScriptedDialogs::printerSetup() {
    out_ << "dialog PrinterSetup\n";
}

// The text rendering, as a run renders every job it does not keep.
PrintResult ScriptedDialogs::printPreview(const QString& title,
                                          const std::function<PrintResult(Printer&)>& render) {
    // The base class does the rendering; this override adds only the line with the page count.
    PrintResult result = Dialogs::printPreview(title, render);
    out_ << "dialog PrintPreview pages=" << result.pages << '\n';
    return result;
}

}  // namespace korvel
