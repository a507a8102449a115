#include "calculator/CalculatorFormulas.h"
#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/LoanOptions.h"
#include "cli/OptionTable.h"
#include "cli/Translated.h"
#include "numbers/Currency.h"
#include "schedule/LoanMath.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvel::cli {

namespace {

// The figures are told in the help's text, not listed.
const CommandLine kCommandLine{
    .command = "calc",
    .options = {{.name = "amount", .valueName = "A"},
                {.name = "rate", .valueName = "R"},
                {.name = "years", .valueName = "Y"},
                {.name = "months", .valueName = "M"},
                {.name = "payment", .valueName = "P"},
                dataDirOption()},
    .helpHead = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "usage: korvel-cli calc [--amount A] [--rate R] [--years Y | --months M] [--payment P]\n"
        "  Solves a fixed-rate loan for the one of the four figures left out: the amount, the\n"
        "  annual rate in percent, the term or the monthly payment. Give the other three.\n"
        "  The amount, the term and the payment come from the loan calculator's formulas (at a\n"
        "  rate of 0, the straight ones: payment = amount / months); the rate is found by\n"
        "  Newton's method kept inside a bracket that holds the answer.\n"
        "  Prints the four figures; money to the cent, the rate to three decimals.\n"
        "  Numbers take a period for decimals and no grouping, whatever the locale.\n"
        "  Exit status: 0 solved, 1 the figures have no answer or the output cannot be written,\n"
        "  2 a bad argument.\n"),
};

// Money shown as it is stored: the Double brought to Currency, then to cents (halves away from
// zero), written with a period.
std::string moneyText(double value) {
    const auto amount = Currency::fromDouble(value);
    if (!amount) return "?";  // checked before anything is shown
    const std::int64_t cents = amount->roundedCents();
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "",
                  (long long)(std::llabs(cents) / 100), (long long)(std::llabs(cents) % 100));
    return buffer;
}

std::string fixedText(double value, int decimals) {
    // A period whatever the process's C locale says.
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer, end);
}

// A count of years or months: two decimals, none when it is whole ("30", "269.66").
std::string countText(double value) {
    std::string text = fixedText(value, 2);
    if (text.size() > 3 && text.compare(text.size() - 3, 3, ".00") == 0)
        text.resize(text.size() - 3);
    return text;
}

// The three figures given, checked; the fourth, left out, is 0 until it is solved.
struct CalcRequest {
    bool haveAmount = false, haveRate = false, haveTerm = false, havePayment = false;
    double amount = 0, rate = 0, months = 0, payment = 0;
};

std::optional<CalcRequest> readRequest(const Arguments& args, std::ostream& err) {
    const QString command = QStringLiteral("calc");
    CalcRequest request;
    request.haveAmount = args.has(QStringLiteral("amount"));
    request.haveRate = args.has(QStringLiteral("rate"));
    request.haveTerm = args.has(QStringLiteral("years")) || args.has(QStringLiteral("months"));
    request.havePayment = args.has(QStringLiteral("payment"));
    if (request.haveAmount + request.haveRate + request.haveTerm + request.havePayment != 3) {
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                 "give three of --amount, --rate, --years or "
                                                 "--months, and --payment; the fourth is solved")));
        return std::nullopt;
    }
    LoanOptions options(args, command, err);
    if (request.haveAmount) {
        const auto value = options.amount(QStringLiteral("amount"));
        if (!value) return std::nullopt;
        request.amount = value->value;
    }
    if (request.haveRate) {
        const auto value = options.rate();
        if (!value) return std::nullopt;
        request.rate = value->value;
    }
    if (request.haveTerm) {
        const auto value = options.term();
        if (!value) return std::nullopt;
        request.months = value->months;
    }
    if (request.havePayment) {
        const auto value = options.amount(QStringLiteral("payment"));
        if (!value) return std::nullopt;
        request.payment = value->value;
    }
    return request;
}

// The unknown figure, none when the figures have no answer; `explained` when the reason has been
// written already.
struct Solved {
    std::optional<double> value;
    bool explained = false;
};

// The calculator's formulas and their limits at 0 %, as the loan calculator solves.
Solved solveTerm(const CalcRequest& figures, std::ostream& err) {
    const auto time = calculator::timeInLoan(figures.amount, figures.rate, figures.payment);
    if (!time) return {};
    if (!time->payable) {
        err << translated(QT_TRANSLATE_NOOP("korvel-cli",
                                            "korvel-cli calc: a monthly payment of %1 never pays "
                                            "off the loan: the first month's interest is %2\n"))
                   .arg(QString::fromStdString(moneyText(figures.payment)),
                        QString::fromStdString(moneyText(time->minimumPayment)))
                   .toStdString();
        return {std::nullopt, true};
    }
    return {time->months};
}

// Why no rate solves the figures, in the plural form the user's language gives the count of
// payments. The source text is the English plural, and English loads no translation: its
// singular, for one payment, is chosen here.
QString tooFewPaymentsText(double months) {
    // A fraction of a payment count reads as a plural.
    const int count = months == std::trunc(months) ? int(months) : 2;
    const char* const many =
        QT_TRANSLATE_N_NOOP("korvel-cli",
                            "korvel-cli calc: no interest rate makes %1 payments of %2 pay off "
                            "%3: together they come to less than the amount\n");
    QString text = QCoreApplication::translate("korvel-cli", many, nullptr, count);
    if (count != 1 || text != QLatin1String(many)) return text;
    return QStringLiteral(
        "korvel-cli calc: no interest rate makes %1 payment of %2 pay off %3: it comes to less "
        "than the amount\n");
}

Solved solveRate(const CalcRequest& figures, std::ostream& err) {
    const auto found = loanmath::solveRate(figures.amount, figures.payment, figures.months);
    if (found.outcome == loanmath::RateSolution::Outcome::PaymentTooSmall) {
        err << tooFewPaymentsText(figures.months)
                   .arg(QString::fromStdString(countText(figures.months)),
                        QString::fromStdString(moneyText(figures.payment)),
                        QString::fromStdString(moneyText(figures.amount)))
                   .toStdString();
        return {std::nullopt, true};
    }
    if (found.outcome == loanmath::RateSolution::Outcome::Found) return {found.annualRatePercent};
    return {};
}

// Works out the figure left out into `figures`; when there is none, or it is no amount of money,
// says why on `err`.
bool solveUnknown(CalcRequest& figures, std::ostream& err) {
    Solved solved;
    double* unknown = nullptr;
    if (!figures.havePayment) {
        solved.value = calculator::monthlyPayment(figures.amount, figures.rate, figures.months);
        unknown = &figures.payment;
    } else if (!figures.haveAmount) {
        solved.value = calculator::loanAmount(figures.payment, figures.rate, figures.months);
        unknown = &figures.amount;
    } else if (!figures.haveTerm) {
        solved = solveTerm(figures, err);
        unknown = &figures.months;
    } else {
        solved = solveRate(figures, err);
        unknown = &figures.rate;
    }
    if (solved.explained) return false;
    *unknown = solved.value.value_or(0);
    if (!solved.value || !std::isfinite(*solved.value)) {
        err << translatedText(
            QT_TRANSLATE_NOOP("korvel-cli", "korvel-cli calc: these figures have no answer\n"));
        return false;
    }
    if (!Currency::fromDouble(figures.amount) || !Currency::fromDouble(figures.payment)) {
        err << translatedText(QT_TRANSLATE_NOOP("korvel-cli",
                                                "korvel-cli calc: the answer is too large for an "
                                                "amount of money\n"));
        return false;
    }
    return true;
}

class CalcCommand : public Command {
public:
    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        const ParsedArguments parsed = parseCommandLine(arguments, kCommandLine, out, err);
        if (!parsed.arguments) return parsed.status;
        const auto request = readRequest(*parsed.arguments, err);
        if (!request) return kExitUsage;
        return solve(*request, out, err);
    }

private:
    static int solve(CalcRequest figures, std::ostream& out, std::ostream& err) {
        if (!solveUnknown(figures, err)) return kExitFailed;
        out << "Amount of Loan ($): " << moneyText(figures.amount) << '\n'
            << "Interest Rate (%): " << fixedText(figures.rate, 3) << '\n'
            << "Time in Loan: " << countText(figures.months / 12) << " years or "
            << countText(figures.months) << " months\n"
            << "Monthly Payment ($): " << moneyText(figures.payment) << '\n';
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> makeCalcCommand(std::istream&) {
    return std::make_unique<CalcCommand>();
}

}  // namespace korvel::cli
