/*
 * Reads a command's arguments against its option table, and turns option values into numbers and
 * dates. parseCommandLine is the single step for a command: it runs Arguments::parse, then writes
 * the help or leaves the exit status. parse goes through the list once, stops at the first error,
 * and afterwards checks needed options and choices. The functions in values work on one text at a
 * time and report nothing themselves.
 */
#include "cli/Arguments.h"

#include "cli/Command.h"
#include "cli/OptionTable.h"
#include "cli/Translated.h"
#include "numbers/DateText.h"
#include "numbers/DecimalNumber.h"

#include <QLocale>

#include <algorithm>

namespace korvel::cli {

// Returns the status so that a caller can report and leave in one statement.
int badArgument(std::ostream& err, const QString& command, const QString& message) {
    err << "korvel-cli " << command.toStdString() << ": " << message.toStdString() << '\n';
    return kExitUsage;
}

std::optional<Arguments> Arguments::parse(const QStringList& arguments, const CommandLine& line,
                                          std::ostream& err) {
    const QString command = QLatin1StringView(line.command);
    Arguments result;
    bool onlyOperands = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // After "--" even "--help" is an operand. Before it, "-5" standing alone is taken for an
        // option and refused as unknown.
        if (onlyOperands || a == u"-" || !a.startsWith(u'-')) {
            if (result.operands_.size() >= line.maxOperands) {
                badArgument(
                    err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli", "unexpected argument '%1'")).arg(a));
                return std::nullopt;
            }
            result.operands_ << a;
            continue;
        }
        if (a == u"--") {
            onlyOperands = true;
            continue;
        }
        // Reading goes on after help, so a malformed argument later in the list is still an error.
        if (a == u"--help" || a == u"-h") {
            result.help_ = true;
            continue;
        }
        // A single dash with letters leaves the name empty, which is reported below as an unknown
        // option.
        QString name = a.startsWith(u"--") ? a.mid(2) : QString();
        QString value;
        bool inlineValue = false;
        // Splits at the first equals sign, so the value may hold more of them: "--name=a=b" gives
        // the name "name" and the value "a=b". In "--=x" the name becomes empty and is refused.
        if (const qsizetype eq = name.indexOf(u'='); eq >= 0) {
            value = name.mid(eq + 1);
            name.truncate(eq);
            inlineValue = true;
        }
        const OptionDeclaration* declared = name.isEmpty() ? nullptr : line.option(name);
        if (!declared) {
            badArgument(err, command,
                        translated(QT_TRANSLATE_NOOP("korvel-cli", "unknown option '%1'")).arg(a));
            return std::nullopt;
        }
        // An option declared without a value name is a flag.
        const bool flag = !declared->valueName;
        if (flag && inlineValue) {
            badArgument(
                err, command,
                translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 takes no value")).arg(name));
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like, so "--name -5" gives the value "-5".
        // An option whose value is optional never takes the next argument; its value must come
        // after an equals sign.
        if (!flag && !inlineValue && !declared->valueOptional) {
            if (i + 1 >= arguments.size()) {
                badArgument(
                    err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 needs a value")).arg(name));
                return std::nullopt;
            }
            value = arguments[++i];
        }
        // Options declared in order may repeat: given_ keeps each one, while values_ keeps only
        // the last value.
        if (declared->inOrder) {
            result.given_.push_back({name, value});
        } else if (result.values_.contains(name)) {
            badArgument(
                err, command,
                translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 is given twice")).arg(name));
            return std::nullopt;
        }
        // Flags are stored too, with an empty value, because has looks only at the keys.
        result.values_.insert(name, value);
    }
    // Help must be available without the needed options, so these checks are skipped for it.
    if (!result.help_ && !result.checkDeclared(line, err)) return std::nullopt;
    for (const OptionDeclaration& declared : line.options) {
        if (!declared.choices.empty()) {
            // The first choice is the default. It is kept apart from values_, so value returns it
            // while has still says the option was not given.
            result.defaults_.insert(QLatin1StringView(declared.name),
                                    QLatin1StringView(declared.choices.front().value));
        }
    }
    return result;
}

// What the table says of each option beyond its form: that it is needed, or takes only its
// choices.
bool Arguments::checkDeclared(const CommandLine& line, std::ostream& err) const {
    const QString command = QLatin1StringView(line.command);
    // Needed options are checked in a pass of their own, so a missing one is reported before a bad
    // choice, whatever the table's order.
    for (const OptionDeclaration& declared : line.options) {
        const QString name = QLatin1StringView(declared.name);
        if (declared.required && !has(name)) {
            badArgument(err, command,
                        translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 is needed")).arg(name));
            return false;
        }
    }
    for (const OptionDeclaration& declared : line.options) {
        const QString name = QLatin1StringView(declared.name);
        if (declared.choices.empty() || !has(name)) continue;
        // An option given without its optional value is compared as an empty text, and passes only
        // if the table lists an empty choice.
        const QString given = values_.value(name);
        const bool allowed =
            std::any_of(declared.choices.begin(), declared.choices.end(),
                        [&](const OptionChoice& c) { return given == QLatin1StringView(c.value); });
        if (!allowed) {
            badArgument(err, command, translated(declared.badChoice).arg(given));
            return false;
        }
    }
    return true;
}

ParsedArguments parseCommandLine(const QStringList& arguments, const CommandLine& line,
                                 std::ostream& out, std::ostream& err) {
    ParsedArguments parsed;
    parsed.arguments = Arguments::parse(arguments, line, err);
    if (!parsed.arguments) {
        parsed.status = kExitUsage;
    } else if (parsed.arguments->help()) {
        out << commandHelp(line);
        // Help leaves no arguments, just as an error does, so a caller has one test for stopping
        // and returns the status.
        parsed.arguments.reset();
        parsed.status = kExitOk;
    }
    return parsed;
}

namespace values {

namespace {

// A run of exactly four ASCII digits, alone or between other characters. A plain loop spares every
// command start the compiling of a pattern.
bool hasFourDigitRun(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            ++run;
        } else {
            // Tested where a run ends, not when it reaches four, so "19970115" with its run of
            // eight does not pass.
            if (run == 4) return true;
            run = 0;
        }
    }
    // A run that reaches the end of the text has no character after it to trigger the test: in
    // "1/15/1997" the runs are 1, 2 and 4, and the last is found here.
    return run == 4;
}

}  // namespace

std::optional<DecimalNumber> plainNumber(const QString& text) {
    // The record syntax is exactly this form; it also takes "5." and ".5", which is harmless.
    if (std::none_of(text.begin(), text.end(), isAsciiDigit)) return std::nullopt;
    // A text without a digit never gets here, so an empty text or a lone period is not parsed.
    return DecimalNumber::parseRecord(text);
}

const QLocale& plainNumberLocale() {
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

std::optional<QDate> date(const QString& text, const QLocale& locale) {
    // A two-digit year would depend on today's date; an option must not.
    if (!hasFourDigitRun(text)) return std::nullopt;
    // The fixed date keeps the reading the same on whatever day the command runs.
    return dates::parseTypedDate(text, locale, QDate(2000, 1, 1));
}

}  // namespace values

}  // namespace korvel::cli
