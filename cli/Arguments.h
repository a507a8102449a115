#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

class QLocale;

namespace korvel {
class DecimalNumber;
}

namespace korvel::cli {

struct CommandLine;

// The options and operands of one command, as its table declares them: `--name VALUE` or
// `--name=VALUE`, a flag `--name`, `--help` or `-h` anywhere, `--` before operands that begin
// with a dash. `-` alone is an operand (standard input).
class Arguments {
public:
    // Writes the first error to `err` and returns no value. An option that is needed is checked,
    // and so is one that takes only its choices, unless --help was given.
    static std::optional<Arguments> parse(const QStringList& arguments, const CommandLine& line,
                                          std::ostream& err);

    bool help() const { return help_; }
    // Whether the option (or flag) was given.
    bool has(const QString& option) const { return values_.contains(option); }
    // Its value; for an option of choices not given, the default.
    QString value(const QString& option) const {
        return values_.value(option, defaults_.value(option));
    }
    // Each option declared in order as given, in the order of the command line: its name and
    // value (empty for a flag).
    struct Given {
        QString option;
        QString value;
    };
    const std::vector<Given>& given() const { return given_; }
    const QStringList& operands() const { return operands_; }

private:
    bool checkDeclared(const CommandLine& line, std::ostream& err) const;

    bool help_ = false;
    QMap<QString, QString> values_;
    QMap<QString, QString> defaults_;
    QStringList operands_;
    std::vector<Given> given_;
};

// The arguments of a command read in one step, or the status it exits with at once: 0 when
// --help was asked for (the help written to `out`), 2 for a bad argument (written to `err`).
struct ParsedArguments {
    std::optional<Arguments> arguments;
    int status = 0;
};
ParsedArguments parseCommandLine(const QStringList& arguments, const CommandLine& line,
                                 std::ostream& out, std::ostream& err);

// Reports a bad argument as "korvel-cli COMMAND: --OPTION ..." and gives the usage status.
int badArgument(std::ostream& err, const QString& command, const QString& message);

// Option values are read in one fixed form, whatever the locale, so a script means the same
// everywhere.
namespace values {

// A plain number with a period for the decimals and an optional exponent: 100000, 7.5, 1e3.
// No grouping, no currency symbol.
std::optional<DecimalNumber> plainNumber(const QString& text);
// The locale that reads a checked plain number as it is (a period, no grouping): for handing one
// to what takes a typed text.
const QLocale& plainNumberLocale();
// yyyy-mm-dd, or the locale's short date form with a four-digit year (en_US: 1/15/1997).
std::optional<QDate> date(const QString& text, const QLocale& locale);

}  // namespace values

}  // namespace korvel::cli
