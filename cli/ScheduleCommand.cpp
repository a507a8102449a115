#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/LoanOptions.h"
#include "cli/TableOptions.h"
#include "cli/Translated.h"
#include "engine/Currency.h"
#include "engine/DateText.h"
#include "engine/LoanTable.h"
#include "engine/LoanValues.h"
#include "engine/NewLoan.h"
#include "engine/Numbers.h"
#include "platform/SystemLocale.h"

#include <QLocale>

#include <cmath>

namespace korvel::cli {

namespace {

constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "usage: korvel-cli schedule --amount A --rate R (--years Y | --months M) --start DATE\n"
    "                           [--name TEXT] [--format csv|json|text] [--with-loan]\n"
    "                           [--decimal-comma]\n"
    "  Prints the month-by-month schedule of a fixed-rate loan, computed exactly as the\n"
    "  New Loan Calculation computes it. The program folder is not touched.\n"
    "  --amount A        the amount of the loan: 250000, 1234.56\n"
    "  --rate R          the annual interest rate in percent: 7.5; 0 gives equal\n"
    "                    payments of A / n\n"
    "  --years Y         the term in years (2.5 gives 30 payments), or\n"
    "  --months M        the term in months, a whole number\n"
    "  --start DATE      the starting date: 1997-01-15, or the locale's short form with a\n"
    "                    four-digit year (1/15/1997); payment 1 falls a month later\n"
    "  --name TEXT       the loan description\n"
    "  --format F        text (the default), csv or json, the forms of korvel-cli export\n");

constexpr const char* kNumbersHelp =
    QT_TRANSLATE_NOOP("korvel-cli",
                      "  Numbers take a period for decimals and no grouping, whatever the locale.\n"
                      "  Exit status: 0 done, 1 the output cannot be written, 2 a bad argument.\n");

// The straight payment amount ÷ months, to the nearest 0.0001 with ties to even.
Currency straightPayment(Currency amount, int months) {
    const std::int64_t raw = amount.raw();
    std::int64_t quotient = raw / months;
    const std::int64_t twice = 2 * (raw % months);
    if (twice > months || (twice == months && quotient % 2 != 0)) ++quotient;
    return Currency::fromRaw(quotient);
}

class ScheduleCommand : public Command {
public:
    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        const QString command = QStringLiteral("schedule");
        const auto args = Arguments::parse(
            arguments,
            {command,
             {"amount", "rate", "years", "months", "start", "name", "format", "data-dir"},
             0,
             {"with-loan", "decimal-comma"},
             {}},
            err);
        if (!args) return kExitUsage;
        if (args->help()) {
            out << translatedText(kHelp) << translatedText(kCsvOptionsHelp)
                << translatedText(kNumbersHelp);
            return kExitOk;
        }
        for (const char* required : {"amount", "rate", "start"}) {
            if (!args->has(QLatin1String(required))) {
                return badArgument(err, command,
                                   translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 is needed"))
                                       .arg(QLatin1String(required)));
            }
        }
        const QLocale locale = systemLocale();
        LoanOptions options(*args, command, err);
        const auto amount = options.amount(QStringLiteral("amount"));
        if (!amount) return kExitUsage;
        const auto rate = options.rate();
        if (!rate) return kExitUsage;
        const auto term = options.term();
        if (!term) return kExitUsage;
        if (!term->inYears && term->months != std::floor(term->months)) {
            return badArgument(
                err, command,
                translated(
                    QT_TRANSLATE_NOOP("korvel-cli", "--months must be a whole number, not '%1'"))
                    .arg(term->text));
        }
        const auto months = numbers::integerFromDouble(term->months);
        if (!months || *months < 1) {
            return badArgument(
                err, command,
                translated(QT_TRANSLATE_NOOP("korvel-cli",
                                             "--%1 must give at least one payment, not '%2'"))
                    .arg(QLatin1String(term->inYears ? "years" : "months"), term->text));
        }
        const auto start = values::date(args->value(QStringLiteral("start")), locale);
        if (!start) {
            return badArgument(
                err, command,
                translated(
                    QT_TRANSLATE_NOOP("korvel-cli",
                                      "--start must be a date such as 1997-01-15 or %1, not '%2'"))
                    .arg(dates::shortDateText(QDate(1997, 1, 15), locale),
                         args->value(QStringLiteral("start"))));
        }
        auto format = TableFormat::Text;
        if (args->has(QStringLiteral("format"))) {
            const auto named = tableFormatNamed(args->value(QStringLiteral("format")));
            if (!named) {
                return badArgument(
                    err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                 "--format must be csv, json or text, not '%1'"))
                        .arg(args->value(QStringLiteral("format"))));
            }
            format = *named;
        }
        const auto csv = csvFormOf(*args, format, command, err);
        if (!csv) return kExitUsage;

        // The window's own calculation, fed the checked figures in one fixed form. Where its
        // payment formula has no value (a rate of 0), the straight payment stands.
        const auto loanAmount = typed::amountOf(amount->text, values::plainNumberLocale());
        const auto loanRate = typed::rate(rate->text, values::plainNumberLocale());
        const auto loanTerm = typed::term(term->text, term->inYears, values::plainNumberLocale());
        if (!loanAmount || !loanRate || !loanTerm) return kExitFailed;  // cannot happen: checked
        LoanValues state;
        state.MonthlyPayment = straightPayment(loanAmount->currency, *months);
        const NewLoanResult computed = computeNewLoan(
            {args->value(QStringLiteral("name")), *loanAmount, *loanRate, *loanTerm, *start},
            state);

        // The CSV is written from the computed values; the other forms from their table.
        switch (format) {
            case TableFormat::Csv: {
                const auto bytes = writeCsv(computed, *csv);
                if (!bytes) return kExitFailed;  // cannot happen: the file was just written
                put(out, *bytes);
                break;
            }
            case TableFormat::Json:
            case TableFormat::Text: {
                const auto table = loanTableOf(computed);
                if (!table) return kExitFailed;  // cannot happen: the file was just written
                if (format == TableFormat::Json) {
                    put(out, writeJson(*table));
                } else {
                    writeText(*table, locale, out);
                }
                break;
            }
        }
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> makeScheduleCommand(std::istream&) {
    return std::make_unique<ScheduleCommand>();
}

}  // namespace korvel::cli
