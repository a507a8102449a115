/*
 * Computes the payment schedule of a fixed-rate loan from figures on the command line and prints
 * it as text, CSV or JSON. readRequest checks the figures in a set order and stops at the first
 * fault. write then parses their texts again in a fixed number format and passes them to
 * computeNewLoan. CSV is written straight from that result, while text and JSON go through a
 * LoanTable. No loan file is read, so the input stream given to the factory is unused.
 */
#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/LoanOptions.h"
#include "cli/LoanTableText.h"
#include "cli/OptionTable.h"
#include "cli/TableOptions.h"
#include "cli/Translated.h"
#include "numbers/Currency.h"
#include "numbers/DateText.h"
#include "numbers/Numbers.h"
#include "outputs/LoanTable.h"
#include "platform/SystemLocale.h"
#include "schedule/NewLoan.h"
#include "workfile/LoanValues.h"

#include <QLocale>

#include <cmath>

namespace korvel::cli {

namespace {

// maxOperands stays at 0, as the loan is described by options alone. Neither years nor months is
// marked required, since that mark cannot say that one of two is needed.
const CommandLine kCommandLine{
    .command = "schedule",
    .options =
        {{.name = "amount",
          .valueName = "A",
          .help = QT_TRANSLATE_NOOP("korvel-cli", "the amount of the loan: 250000, 1234.56"),
          .required = true},
         {.name = "rate",
          .valueName = "R",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "the annual interest rate in percent: 7.5; 0 gives equal\n"
                                    "payments of A / n"),
          .required = true},
         {.name = "years",
          .valueName = "Y",
          .help = QT_TRANSLATE_NOOP("korvel-cli", "the term in years (2.5 gives 30 payments), or")},
         {.name = "months",
          .valueName = "M",
          .help = QT_TRANSLATE_NOOP("korvel-cli", "the term in months, a whole number")},
         {.name = "start",
          .valueName = "DATE",
          .help =
              QT_TRANSLATE_NOOP("korvel-cli",
                                "the starting date: 1997-01-15, or the locale's short form with a\n"
                                "four-digit year (1/15/1997); payment 1 falls a month later"),
          .required = true},
         {.name = "name",
          .valueName = "TEXT",
          .help = QT_TRANSLATE_NOOP("korvel-cli", "the loan description")},
         {.name = "format",
          .valueName = "F",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "text (the default), csv or json, the forms of korvel-cli "
                                    "export"),
          .choices = {{"text"}, {"csv"}, {"json"}},
          .badChoice =
              QT_TRANSLATE_NOOP("korvel-cli", "--format must be csv, json or text, not '%1'")},
         withLoanOption(),
         decimalCommaOption(),
         dataDirOption()},
    .helpHead = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "usage: korvel-cli schedule --amount A --rate R (--years Y | --months M) --start DATE\n"
        "                           [--name TEXT] [--format csv|json|text] [--with-loan]\n"
        "                           [--decimal-comma]\n"
        "  Prints the month-by-month schedule of a fixed-rate loan, computed exactly as the\n"
        "  New Loan Calculation computes it. The program folder is not touched.\n"),
    .helpTail = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "  Numbers take a period for decimals and no grouping, whatever the locale.\n"
        "  Exit status: 0 done, 1 the output cannot be written, 2 a bad argument.\n"),
};

// The straight payment amount ÷ months, to the nearest 0.0001 with ties to even.
Currency straightPayment(Currency amount, int months) {
    // Works on whole units of 0.0001, so no floating-point error enters. 1000 over 3 months is
    // 10000000 / 3: quotient 3333333, remainder 1, and twice 1 is below 3, so the result is
    // 333.3333. `months` must not be 0, which readRequest ensures.
    const std::int64_t raw = amount.raw();
    std::int64_t quotient = raw / months;
    const std::int64_t twice = 2 * (raw % months);
    // Comparing twice the remainder with the divisor finds the half without a fraction. With 2
    // months, raw 5 gives quotient 2 and a tie and stays 2, while raw 7 gives 3 and a tie and goes
    // up to 4.
    if (twice > months || (twice == months && quotient % 2 != 0)) ++quotient;
    return Currency::fromRaw(quotient);
}

// What schedule is asked for, its arguments checked.
struct ScheduleRequest {
    QString name;
    // The amount, rate and term keep the text they were given as, which write parses again for the
    // calculation.
    LoanOptions::Amount amount;
    LoanOptions::Rate rate;
    LoanOptions::Term term;
    // The number of payments, at least 1 once readRequest has succeeded; 2.5 years gives 30.
    int months = 0;
    QDate start;
    TableFormat format = TableFormat::Text;
    CsvForm csv;
};

// The loan's figures, each checked; the first fault is written to `err`.
std::optional<ScheduleRequest> readRequest(const Arguments& args, const QLocale& locale,
                                           std::ostream& err) {
    const QString command = QStringLiteral("schedule");
    LoanOptions options(args, command, err);
    const auto amount = options.amount(QStringLiteral("amount"));
    if (!amount) return std::nullopt;
    const auto rate = options.rate();
    if (!rate) return std::nullopt;
    const auto term = options.term();
    if (!term) return std::nullopt;
    // A fraction is allowed in years but not in months: --years 2.5 is 30 payments, --months 2.5
    // is refused. The check comes before the conversion to an integer, after which the fraction
    // could no longer be seen.
    if (!term->inYears && term->months != std::floor(term->months)) {
        badArgument(
            err, command,
            translated(QT_TRANSLATE_NOOP("korvel-cli", "--months must be a whole number, not '%1'"))
                .arg(term->text));
        return std::nullopt;
    }
    const auto months = numbers::integerFromDouble(term->months);
    // Catches a term that has no integer form as well as one below a single payment.
    if (!months || *months < 1) {
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                 "--%1 must give at least one payment, not '%2'"))
                        .arg(QLatin1String(term->inYears ? "years" : "months"), term->text));
        return std::nullopt;
    }
    const auto start = values::date(args.value(QStringLiteral("start")), locale);
    if (!start) {
        badArgument(
            err, command,
            translated(QT_TRANSLATE_NOOP("korvel-cli",
                                         "--start must be a date such as 1997-01-15 or %1, not "
                                         "'%2'"))
                .arg(dates::shortDateText(QDate(1997, 1, 15), locale),
                     args.value(QStringLiteral("start"))));
        return std::nullopt;
    }
    const TableFormat format = tableFormatOf(args);
    const auto csv = csvFormOf(args, format, command, err);
    // Runs for all formats, so a fault found in the CSV options also stops text and JSON output.
    if (!csv) return std::nullopt;
    return ScheduleRequest{
        args.value(QStringLiteral("name")), *amount, *rate, *term, *months, *start, format, *csv};
}

class ScheduleCommand : public Command {
public:
    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        const ParsedArguments parsed = parseCommandLine(arguments, kCommandLine, out, err);
        if (!parsed.arguments) return parsed.status;
        // One locale serves both the reading of --start and the text output, so a date is accepted
        // and shown in the same conventions.
        const QLocale locale = systemLocale();
        const auto request = readRequest(*parsed.arguments, locale, err);
        if (!request) return kExitUsage;
        return write(*request, locale, out);
    }

private:
    static int write(const ScheduleRequest& request, const QLocale& locale, std::ostream& out) {
        // The window's own calculation, fed the checked figures in one fixed form. Where its
        // payment formula has no value (a rate of 0), the straight payment stands.
        const auto loanAmount = typed::amountOf(request.amount.text, values::plainNumberLocale());
        const auto loanRate = typed::rate(request.rate.text, values::plainNumberLocale());
        const auto loanTerm =
            typed::term(request.term.text, request.term.inYears, values::plainNumberLocale());
        if (!loanAmount || !loanRate || !loanTerm) return kExitFailed;  // cannot happen: checked
        LoanValues state;
        // Has to be in `state` before computeNewLoan is called, as that is how the calculation
        // receives it. For 1200 over 12 months it is 100.
        state.MonthlyPayment = straightPayment(loanAmount->currency, request.months);
        const NewLoanResult computed =
            computeNewLoan({request.name, *loanAmount, *loanRate, *loanTerm, request.start}, state);

        // The CSV is written from the computed values; the other forms from their table.
        if (request.format == TableFormat::Csv) {
            const auto bytes = writeCsv(computed, request.csv);
            if (!bytes) return kExitFailed;  // cannot happen: the file was just written
            put(out, *bytes);
            return kExitOk;
        }
        const auto table = loanTableOf(computed);
        if (!table) return kExitFailed;  // cannot happen: the file was just written
        // JSON is written without the locale; the text form alone follows the user's conventions
        // for currency and dates.
        if (request.format == TableFormat::Json) {
            put(out, writeJson(*table));
        } else {
            writeText(*table, locale, out);
        }
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> makeScheduleCommand(std::istream&) {
    return std::make_unique<ScheduleCommand>();
}

}  // namespace korvel::cli
