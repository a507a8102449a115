/*
 * Plays a script against a Program. readLine cuts the stream into lines, and Runner::execute takes
 * the verb off a line and passes the rest to a method that checks the target before the driver
 * acts on it. Answers and file choices go into queues, so a script gives them before the command
 * that raises the dialog. A script error is thrown as ScriptStop and caught in runScript, which
 * adds the line number and returns the status.
 */
#include "automation/ScriptRunner.h"

#include "automation/LogicDriver.h"
#include "automation/ScriptedDialogs.h"
#include "forms/Form.h"
#include "platform/PrintToFile.h"
#include "platform/SystemLocale.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace korvel {

namespace {

// Status 2 marks an error in the script itself. The message carries no line number, because only
// runScript knows it.
[[noreturn]] void scriptError(const std::string& message) {
    throw ScriptStop(2, message);
}

// A script error's text in the user's language; the words of the script language in it (verbs,
// forms, controls, keys) stay as the script writes them.
template <typename... Words>
[[noreturn]] void scriptError(const char* text, const Words&... words) {
    QString message = QCoreApplication::translate("ScriptRunner", text);
    // All words go into one arg() call, which fills the places in a single pass. A %1 inside a
    // word taken from the script is therefore not replaced in turn. A text without words skips the
    // call.
    if constexpr (sizeof...(words) > 0) message = message.arg(words...);
    scriptError(message.toStdString());
}

std::string str(const QString& s) {
    return s.toStdString();
}

// Expects a text with its quotes still on: the loop starts after the first character and stops
// before the last. The caller has checked that both are quotes.
QString unescapeQuoted(const QString& text) {
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash counts as an escape only if a character other than the closing quote
        // follows. In "a\" (4 characters) the backslash is at i = 2, and 2 + 2 < 4 fails, so it is
        // kept as an ordinary character.
        if (c == u'\\' && i + 2 < text.size()) {
            const QChar n = text[++i];
            switch (n.unicode()) {
                case u'\\':
                    out += u'\\';
                    break;
                case u'"':
                    out += u'"';
                    break;
                case u'r':
                    out += u'\r';
                    break;
                case u'n':
                    out += u'\n';
                    break;
                case u't':
                    out += u'\t';
                    break;
                default:
                    scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown escape \\%1"),
                                QString(n));
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The last printer command's setting; a run that has had none stays at Discard.
struct PrinterChoice {
    enum class Kind { Discard, Text, Pdf } kind = Kind::Discard;
    QString path;
};

class Runner {
public:
    Runner(std::ostream& out, QString folder, FileSystem& fs, DriverFactory driverFactory)
        : out_(out),
          folder_(std::move(folder)),
          fs_(fs),
          dialogs_(out),
          driverFactory_(std::move(driverFactory)) {}

    void startProgram() {
        driver_.reset();  // it follows the program it was made for
        // The dialogs, clock and printing belong to the Runner, not to the program. A date, a
        // printer or answers still queued therefore carry over when the script starts the program
        // again.
        program_ = std::make_unique<Program>(
            Services{fs_, dialogs_, clock_, systemLocale(), &printing_}, folder_);
        driver_ =
            driverFactory_ ? driverFactory_(*program_) : std::make_unique<LogicDriver>(*program_);
        program_->start();
        // Cleared so that the end of the new program is printed as well.
        reportedEnd_ = false;
    }

    void execute(const QString& line) {
        const qsizetype space = line.indexOf(u' ');
        const QString verb = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1);

        // today and printer act on the Runner's own objects, so they are accepted even after the
        // program has ended. The verbs below the running check need a live program.
        if (verb == u"today") return setToday(rest.trimmed());
        if (verb == u"printer") return setPrinter(rest.trimmed());
        if (verb == u"start") {
            if (program_ && program_->running())
                scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "start while the program runs"));
            return startProgram();
        }
        if (!program_ || !program_->running()) {
            // Tells a valid command that came too late from a misspelt verb, so the message names
            // the real mistake.
            if (isKnownVerb(verb))
                scriptError(QT_TRANSLATE_NOOP("ScriptRunner",
                                              "the program has ended; only start can follow"));
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown verb %1"), verb);
        }
        // set gets its text untrimmed because it does its own trimming and splitting; the other
        // verbs get a trimmed argument.
        if (verb == u"set") return set(rest);
        if (verb == u"click") return click(rest.trimmed());
        if (verb == u"dblclick") return dblclick(rest.trimmed());
        if (verb == u"key") return key(rest.trimmed());
        if (verb == u"close") return close(rest.trimmed());
        if (verb == u"answer") return answer(rest.trimmed());
        if (verb == u"choose") return choose(rest.trimmed());
        if (verb == u"show") return show(rest.trimmed());
        scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown verb %1"), verb);
    }

    // Prints "ended" once when a command has ended the program.
    void afterCommand() {
        if (program_ && program_->ended() && !reportedEnd_) {
            out_ << "ended\n";
            reportedEnd_ = true;
        }
    }

private:
    static bool isKnownVerb(const QString& verb) {
        static const char* verbs[] = {"set",   "click",  "dblclick", "key",
                                      "close", "answer", "choose",   "show"};
        return std::any_of(std::begin(verbs), std::end(verbs),
                           [&verb](const char* v) { return verb == QLatin1String(v); });
    }

    // A null control means the token named the window itself.
    struct Target {
        Form* form = nullptr;
        Control* control = nullptr;
    };

    // FORM, FORM.CONTROL or FORM.CONTROL(i) of a loaded window.
    Target resolve(const QString& token) {
        // Splits at the first dot. An index of -1 stands for a control named without one.
        const qsizetype dot = token.indexOf(u'.');
        const QString formName = dot < 0 ? token : token.left(dot);
        if (!Program::isKnownForm(formName))
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown form %1"), formName);
        Form* form = program_->loadedForm(formName);
        if (!form)
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "the form %1 is not loaded"), formName);
        Target target{form, nullptr};
        if (dot < 0) return target;
        QString controlName = token.mid(dot + 1);
        int index = -1;
        if (controlName.endsWith(u')')) {
            const qsizetype open = controlName.indexOf(u'(');
            bool ok = false;
            // For "Box(3)", open is 3 and the size 6, so mid(4, 1) yields "3" and the name becomes
            // "Box". An empty name, empty brackets or a non-number leaves ok false and is refused,
            // as is a negative index.
            if (open > 0)
                index = controlName.mid(open + 1, controlName.size() - open - 2).toInt(&ok);
            if (!ok || index < 0)
                scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "bad control index in %1"), token);
            controlName = controlName.left(open);
        }
        target.control = form->find(controlName, index);
        if (!target.control)
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown control %1"), token);
        return target;
    }

    // Turns a token into a control that may be acted on. A bare form name or a disabled control
    // ends the run here, before the driver is called.
    Control& enabledControl(const QString& token) {
        const Target target = resolve(token);
        if (!target.control)
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "a control is needed: %1"), token);
        if (!target.control->enabled)
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "the control %1 is disabled"), token);
        return *target.control;
    }

    void set(const QString& rest) {
        const QString trimmed = rest.trimmed();
        const qsizetype space = trimmed.indexOf(u' ');
        const QString token = space < 0 ? trimmed : trimmed.left(space);
        QString text = space < 0 ? QString() : trimmed.mid(space + 1);
        // Without quotes at both ends the text is taken literally, backslashes included. Since the
        // argument is trimmed, spaces at the ends of a text survive only inside quotes. A lone
        // quote character is too short to match and is typed as it is.
        if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) {
            text = unescapeQuoted(text);
        }
        Control& control = enabledControl(token);
        if (control.kind() != ControlKind::TextBox && control.kind() != ControlKind::ComboBox) {
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "cannot type into %1"), token);
        }
        // A box limited to its list accepts only an exact entry of it, compared after the escapes
        // are resolved.
        if (control.listOnly && !control.list.contains(text)) {
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "%1 is not in the list of %2"), text,
                        token);
        }
        driver_->set(control, text);
    }

    void click(const QString& token) {
        const Target target = resolve(token);
        if (!target.control) {
            driver_->clickForm(*target.form);
            return;
        }
        // The token is resolved a second time to apply the enabled check, which a click on the
        // window itself does not need.
        driver_->click(enabledControl(token));
    }

    void dblclick(const QString& token) { driver_->dblclick(enabledControl(token)); }

    void key(const QString& rest) {
        const qsizetype space = rest.indexOf(u' ');
        if (space < 0)
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "key needs a target and a key"));
        const QString token = rest.left(space);
        const QString name = rest.mid(space + 1).trimmed();
        // The dot decides the target: with one, the control must exist and be enabled; without
        // one, control stays null and the key goes to the window.
        Control* control = token.contains(u'.') ? &enabledControl(token) : nullptr;
        Form& form = control ? control->form() : *resolve(token).form;
        // The key is checked before the driver sees it, so a misspelt shortcut stops the script
        // instead of silently doing nothing.
        if (name != u"Tab" && name != u"Enter" && name != u"Escape" &&
            !program_->mainForm().isMenuShortcut(name)) {
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown key %1"), name);
        }
        driver_->key(form, control, name);
    }

    void close(const QString& token) {
        const Target target = resolve(token);
        if (target.control)
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "close takes a form: %1"), token);
        if (!target.form->hasTitleBar()) {
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "the form %1 has no title bar to close"),
                        target.form->name());
        }
        // A refusal is a result to show, not an error: the script goes on with its next line.
        if (!driver_->close(*target.form)) out_ << "close refused\n";
    }

    // Names must match exactly, including case. The answer only joins the queue here; the box that
    // takes it comes up during a later command.
    void answer(const QString& name) {
        static const std::pair<const char*, MessageAnswer> answers[] = {
            {"Yes", MessageAnswer::Yes},
            {"No", MessageAnswer::No},
            {"Cancel", MessageAnswer::Cancel},
            {"OK", MessageAnswer::OK},
            {"Close", MessageAnswer::Close}};
        for (const auto& [text, value] : answers) {
            if (name == QLatin1String(text)) {
                dialogs_.queueAnswer(value);
                return;
            }
        }
        scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown answer %1"), name);
    }

    void choose(const QString& path) {
        if (path.isEmpty())
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "choose needs a path or cancel"));
        if (path == u"cancel") {
            // An empty optional stands for a cancelled dialog, so a path consisting of just the
            // word cancel cannot be chosen.
            dialogs_.queueChoice(std::nullopt);
        } else {
            dialogs_.queueChoice(path);
        }
    }

    void setToday(const QString& text) {
        // Invalid days such as 2023-02-30 are refused along with other formats.
        const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid()) scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "not a date: %1"), text);
        clock_.set(day);
    }

    void setPrinter(const QString& rest) {
        const qsizetype space = rest.indexOf(u' ');
        const QString kind = space < 0 ? rest : rest.left(space);
        // Everything after the first space is the path, so it may itself contain spaces.
        const QString path = space < 0 ? QString() : rest.mid(space + 1).trimmed();
        if (path.isEmpty() || (kind != u"text" && kind != u"pdf")) {
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "printer needs text or pdf and a path"));
        }
        printer_.kind = kind == u"text" ? PrinterChoice::Kind::Text : PrinterChoice::Kind::Pdf;
        printer_.path = path;
        // The program was given a pointer to printing_, so the new output applies without a
        // restart.
        printing_.setOutput(printer_.kind == PrinterChoice::Kind::Text ? PrintToFile::Output::Text
                                                                       : PrintToFile::Output::Pdf,
                            printer_.path);
    }

    void show(const QString& token) {
        const qsizetype dot = token.indexOf(u'.');
        const QString formName = dot < 0 ? token : token.left(dot);
        if (!Program::isKnownForm(formName))
            scriptError(QT_TRANSLATE_NOOP("ScriptRunner", "unknown form %1"), formName);
        // An unloaded window is a normal answer when only the form is asked for. Asking for one of
        // its controls falls through to resolve(), which treats it as an error.
        if (dot < 0 && !program_->loadedForm(formName)) {
            out_ << str(formName) << ": not loaded\n";
            return;
        }
        const Target target = resolve(token);
        if (target.control) {
            showControl(*target.control);
            return;
        }
        out_ << str(target.form->name()) << " = " << quoted(target.form->Caption);
        if (target.form->MousePointer() == Form::Pointer::Hourglass) out_ << " pointer=hourglass";
        out_ << '\n';
        std::vector<Control*> controls = target.form->controls();
        // Sorts by the bytes of the name and then by the index as a number, so the output depends
        // neither on the locale nor on the order of creation, and index 2 comes before 10.
        std::stable_sort(controls.begin(), controls.end(), [](Control* a, Control* b) {
            const QByteArray an = a->name().toUtf8(), bn = b->name().toUtf8();
            if (an != bn) return an < bn;
            return a->index() < b->index();
        });
        for (Control* c : controls)
            showControl(*c);
    }

    // Prints one line per control: its text in quotes, then only those states that apply. A combo
    // box adds its entries, separated by commas.
    void showControl(const Control& c) {
        out_ << str(c.form().name()) << '.' << str(c.qualifiedName()) << " = " << quoted(c.text);
        if (!c.enabled) out_ << " disabled";
        if (c.selected) out_ << " selected";
        if (c.form().focus() == &c) out_ << " focus";
        if (c.kind() == ControlKind::ComboBox) {
            out_ << " list=[";
            for (qsizetype i = 0; i < c.list.size(); ++i)
                out_ << (i ? "," : "") << quoted(c.list[i]);
            out_ << ']';
        }
        out_ << '\n';
    }

    std::ostream& out_;
    QString folder_;
    FileSystem& fs_;
    ScriptedDialogs dialogs_;
    ScriptClock clock_;
    PrinterChoice printer_;
    // Initialised from fs_, so it must stay declared after it. The callback writes the page count
    // to the run's output.
    PrintToFile printing_{fs_, [this](int pages) { out_ << "printed " << pages << " pages\n"; }};
    DriverFactory driverFactory_;
    // Declared after the dialogs, clock and printing it is built on, so it is destroyed before
    // them.
    std::unique_ptr<Program> program_;
    std::unique_ptr<ScriptDriver> driver_;  // declared after the program: it goes first
    bool reportedEnd_ = false;
};

}  // namespace

namespace {

// No command needs a longer line; a longer one is refused before it is held whole.
constexpr std::size_t kLineLimit = 64 * 1024;

// End means nothing was left to read; TooLong leaves the start of the line in raw for the message.
enum class LineRead { Line, End, TooLong };

// One line into `raw`, without its LF; a CR before the LF counts as part of the line break.
LineRead readLine(std::istream& in, std::string& raw) {
    raw.clear();
    bool any = false;
    char c = 0;
    while (in.get(c)) {
        any = true;
        if (c == '\n') return LineRead::Line;
        raw.push_back(c);
        // A line may hold 65536 bytes. One more is let through if it is a CR, which may belong to
        // the line break; any byte but LF after that makes 65538 and is refused. The CR stays in
        // raw until runScript trims the line.
        if (raw.size() > kLineLimit && !(raw.size() == kLineLimit + 1 && c == '\r')) {
            return LineRead::TooLong;
        }
    }
    // A last line without a LF still counts as a line.
    return any ? LineRead::Line : LineRead::End;
}

// "the line is longer than 64 KB: "FIRST 80 CHARACTERS"".
std::string tooLongMessage(const std::string& raw) {
    // A UTF-8 character takes at most 4 bytes, so 320 bytes hold at least 80 of them. A character
    // split by the cut lies beyond those 80.
    const std::size_t bytes = std::min<std::size_t>(raw.size(), 80 * 4);
    // UCS-4 has one element per character, so cutting at 80 cannot halve a surrogate pair.
    const QList<uint> first = QString::fromUtf8(raw.data(), qsizetype(bytes)).toUcs4();
    const QString start = QString::fromUcs4(reinterpret_cast<const char32_t*>(first.constData()),
                                            std::min<qsizetype>(first.size(), 80));
    // Other control bytes as \xHH: a NUL would end the message, an escape would reach the
    // terminal.
    std::string shown;
    for (const char c : quoted(start)) {
        // Where char is signed, the bytes of non-ASCII characters are negative and would pass for
        // control bytes without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            // An escape byte, 0x1b, becomes \x1b: the high half gives 1, the low half 11, which is
            // b.
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            shown += c;
        }
    }
    return QCoreApplication::translate("ScriptRunner", "the line is longer than 64 KB: %1")
        .arg(QString::fromStdString(shown))
        .toStdString();
}

}  // namespace

int runScript(std::istream& script, std::ostream& out, std::ostream& err, const QString& folder,
              FileSystem& fileSystem, const DriverFactory& driver) {
    Runner runner(out, folder, fileSystem, driver);
    int lineNumber = 0;
    std::string raw;
    try {
        runner.startProgram();
        for (LineRead read; (read = readLine(script, raw)) != LineRead::End;) {
            // Blank lines and comments count too, so the number matches the script as an editor
            // shows it.
            ++lineNumber;
            if (read == LineRead::TooLong) scriptError(tooLongMessage(raw));
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            runner.execute(line);
            runner.afterCommand();
        }
    } catch (const ScriptStop& stop) {
        // Flushed first so that what the run printed comes out ahead of the error message.
        out.flush();
        err << QCoreApplication::translate("ScriptRunner", "line %1: %2")
                   .arg(QString::number(lineNumber), QString::fromUtf8(stop.what()))
                   .toStdString()
            << '\n';
        return stop.status;
    }
    out.flush();
    return 0;
}

}  // namespace korvel
