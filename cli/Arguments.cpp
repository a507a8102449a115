#include "cli/Arguments.h"

#include "cli/Command.h"
#include "cli/Translated.h"
#include "engine/DateText.h"
#include "engine/DecimalNumber.h"

#include <QLocale>

#include <algorithm>

namespace korvel::cli {

int badArgument(std::ostream& err, const QString& command, const QString& message) {
    err << "korvel-cli " << command.toStdString() << ": " << message.toStdString() << '\n';
    return kExitUsage;
}

std::optional<Arguments> Arguments::parse(const QStringList& arguments, const Rules& rules,
                                          std::ostream& err) {
    Arguments result;
    bool onlyOperands = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (onlyOperands || a == u"-" || !a.startsWith(u'-')) {
            if (result.operands_.size() >= rules.maxOperands) {
                badArgument(
                    err, rules.command,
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
        if (a == u"--help" || a == u"-h") {
            result.help_ = true;
            continue;
        }
        QString name = a.startsWith(u"--") ? a.mid(2) : QString();
        QString value;
        bool inlineValue = false;
        if (const qsizetype eq = name.indexOf(u'='); eq >= 0) {
            value = name.mid(eq + 1);
            name.truncate(eq);
            inlineValue = true;
        }
        const bool flag = rules.flags.contains(name);
        if (name.isEmpty() || (!flag && !rules.valueOptions.contains(name))) {
            badArgument(err, rules.command,
                        translated(QT_TRANSLATE_NOOP("korvel-cli", "unknown option '%1'")).arg(a));
            return std::nullopt;
        }
        if (flag && inlineValue) {
            badArgument(
                err, rules.command,
                translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 takes no value")).arg(name));
            return std::nullopt;
        }
        if (!flag && !inlineValue) {
            if (i + 1 >= arguments.size()) {
                badArgument(
                    err, rules.command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 needs a value")).arg(name));
                return std::nullopt;
            }
            value = arguments[++i];
        }
        if (rules.repeatable.contains(name)) {
            result.given_.push_back({name, value});
        } else if (result.values_.contains(name)) {
            badArgument(
                err, rules.command,
                translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 is given twice")).arg(name));
            return std::nullopt;
        }
        result.values_.insert(name, value);
    }
    return result;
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
            if (run == 4) return true;
            run = 0;
        }
    }
    return run == 4;
}

}  // namespace

std::optional<DecimalNumber> plainNumber(const QString& text) {
    // The record syntax is exactly this form; it also takes "5." and ".5", which is harmless.
    if (std::none_of(text.begin(), text.end(), isAsciiDigit)) return std::nullopt;
    return DecimalNumber::parseRecord(text);
}

const QLocale& plainNumberLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

std::optional<QDate> date(const QString& text, const QLocale& locale) {
    // A two-digit year would depend on today's date; an option must not.
    if (!hasFourDigitRun(text)) return std::nullopt;
    return dates::parseTypedDate(text, locale, QDate(2000, 1, 1));
}

}  // namespace values

}  // namespace korvel::cli
