/*
 * Solves the loan for the empty box among payment, amount and term, and gives the text to write
 * there. calculate picks one solver by which box is empty; the solver reads the other boxes as
 * doubles, runs a formula on them and formats the answer in the same locale. The formulas take the
 * term in months, so a term typed in years is converted first. A step without a value ends the
 * calculation with no result, and no box text is produced.
 */
#include "calculator/LoanCalculation.h"

#include "calculator/CalculatorFormulas.h"
#include "calculator/CalculatorText.h"
#include "numbers/Numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace korvel::calculator {

namespace {

std::optional<double> numberIn(const QString& box, const QLocale& locale) {
    return numbers::typedDouble(box, locale);
}

// N, the number of monthly payments.
std::optional<double> paymentCount(const CalculatorInput& input, const QLocale& locale) {
    // A term of 30 in years gives 12 * 30 = 360 payments; in months the typed number is used as it
    // stands, fractions included.
    const auto y = numberIn(input.Y, locale);
    if (!y) return std::nullopt;
    if (!input.inYears) return *y;
    const double n = 12 * *y;
    // A finite number of years above about 1.5e307 overflows to infinity when multiplied by 12.
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

std::optional<CalculatorResult> payment(const CalculatorInput& input, const QLocale& locale) {
    const auto P = numberIn(input.P, locale);
    const auto R = numberIn(input.R, locale);
    const auto N = paymentCount(input, locale);
    if (!P || !R || !N) return std::nullopt;
    const auto M = monthlyPayment(*P, *R, *N);
    if (!M) return std::nullopt;
    const auto text = boxText(*M, locale);
    if (!text) return std::nullopt;
    return CalculatorResult{CalculatorResult::Box::M, *text, QString()};
}

std::optional<CalculatorResult> amount(const CalculatorInput& input, const QLocale& locale) {
    const auto M = numberIn(input.M, locale);
    const auto R = numberIn(input.R, locale);
    const auto N = paymentCount(input, locale);
    if (!M || !R || !N) return std::nullopt;
    const auto P = loanAmount(*M, *R, *N);
    if (!P) return std::nullopt;
    const auto text = boxText(*P, locale);
    if (!text) return std::nullopt;
    return CalculatorResult{CalculatorResult::Box::P, *text, QString()};
}

std::optional<CalculatorResult> time(const CalculatorInput& input, const QLocale& locale) {
    const auto P = numberIn(input.P, locale);
    const auto R = numberIn(input.R, locale);
    const auto M = numberIn(input.M, locale);
    if (!P || !R || !M) return std::nullopt;
    const auto result = timeInLoan(*P, *R, *M);
    if (!result) return std::nullopt;
    // A payment too small to pay off the loan still counts as a result: the box gets a sentence
    // naming the minimum, and the status tells the form.
    if (!result->payable) {
        const auto minimum = currencyText(result->minimumPayment, locale);
        if (!minimum) return std::nullopt;
        return CalculatorResult{
            CalculatorResult::Box::Y,
            QCoreApplication::translate("frmLoan", "Your Minimum Monthly Payment Is %1")
                .arg(*minimum),
            unpayableStatus()};
    }
    const auto years = boxText(result->years, locale);
    const auto months = boxText(result->months, locale);
    // The box shows both units, so one figure that cannot be written as an amount drops the whole
    // result.
    if (!years || !months) return std::nullopt;
    return CalculatorResult{
        CalculatorResult::Box::Y,
        QCoreApplication::translate("frmLoan", "%1 Years or\r\n%2 Months").arg(*years, *months),
        timeInLoanStatus()};
}

}  // namespace

QString timeInLoanStatus() {
    return QCoreApplication::translate("frmLoan", "Time In Loan");
}

QString unpayableStatus() {
    return QCoreApplication::translate("frmLoan", "Unpayable Loan !!!");
}

std::optional<CalculatorResult> calculate(const CalculatorInput& input, const QLocale& locale) {
    // With several boxes empty the first match is the unknown, and the others are read like any
    // input. A box holding only spaces is not empty, so it is never the one solved for.
    if (input.M.isEmpty()) return payment(input, locale);
    if (input.P.isEmpty()) return amount(input, locale);
    if (input.Y.isEmpty()) return time(input, locale);
    return std::nullopt;
}

}  // namespace korvel::calculator
