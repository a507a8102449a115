/*
 * Turns the loan options of the command line into checked numbers, writing a message and giving no
 * value when one is wrong. amount(), rate() and term() fetch the option's text, and all of them
 * rely on positiveNumber() for its form and sign before they apply an upper limit of their own.
 * The results keep the trimmed text beside the number, while messages quote the text as it was
 * given. Nothing is stored between calls, so the options can be read in any order.
 */
#include "cli/LoanOptions.h"
#include "cli/Translated.h"

#include "numbers/DecimalNumber.h"

#include <cmath>

namespace korvel::cli {

// The result is always false, so that a caller can report a problem and fail in one statement.
bool LoanOptions::error(const QString& message) {
    badArgument(err_, command_, message);
    return false;
}

namespace {

// What a number of each kind must be, whole, so that a translation can say it in its own order.
constexpr const char* kAmountForm = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "--%1 must be a positive number with a period for decimals, such as 250000 or 1234.56, not "
    "'%2'");
constexpr const char* kRateForm = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "--%1 must be a non-negative number with a period for decimals, such as 7.5 (percent a "
    "year), not '%2'");
constexpr const char* kYearsForm = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "--%1 must be a positive number with a period for decimals, such as 30 or 2.5, not '%2'");
constexpr const char* kMonthsForm = QT_TRANSLATE_NOOP(
    "korvel-cli",
    "--%1 must be a positive number with a period for decimals, such as 360, not '%2'");

}  // namespace

std::optional<double> LoanOptions::positiveNumber(const QString& option, const QString& text,
                                                  const char* form, bool zeroAllowed) {
    // Two steps can fail: the text may not be a plain number, or the number may not convert to a
    // double. Both end up as an empty value and share one message.
    const auto number = values::plainNumber(text.trimmed());
    const auto value = number ? number->toDouble() : std::nullopt;
    // Zero passes only where it is allowed: a rate of 0 is a loan without interest, but an amount
    // or a term of 0 is refused.
    if (!value || !std::isfinite(*value) || *value < 0 || (*value == 0 && !zeroAllowed)) {
        // Both texts go in with a single arg() call, so a typed '%1' is shown as it is and not
        // taken for a marker.
        error(translated(form).arg(option, text));
        return std::nullopt;
    }
    return value;
}

std::optional<LoanOptions::Amount> LoanOptions::amount(const QString& option) {
    return amountIn(option, args_.value(option));
}

std::optional<LoanOptions::Amount> LoanOptions::amountIn(const QString& option,
                                                         const QString& text) {
    // The form is checked before the limit, so each bad text gets exactly one message. The limit
    // itself is still accepted: 1000000000000 passes.
    const auto value = positiveNumber(option, text, kAmountForm, false);
    if (!value) return std::nullopt;
    // Far beyond any loan. With the rate's limit it keeps a month's balance × rate inside the
    // exact product of two amounts, which a schedule computes every month.
    if (*value > 1e12) {
        error(translated(
                  QT_TRANSLATE_NOOP("korvel-cli", "--%1 must be at most 1000000000000, not '%2'"))
                  .arg(option, text));
        return std::nullopt;
    }
    // " 1500 " gives the text "1500" and the value 1500.
    return Amount{text.trimmed(), *value};
}

std::optional<LoanOptions::Rate> LoanOptions::rate() {
    return rateIn(QStringLiteral("rate"), args_.value(QStringLiteral("rate")));
}

std::optional<LoanOptions::Rate> LoanOptions::rateIn(const QString& option, const QString& text) {
    // Percent, not a fraction: 7.5 stays 7.5 here, and 500 is the highest value accepted.
    const auto value = positiveNumber(option, text, kRateForm, true);
    if (!value) return std::nullopt;
    // Far beyond any loan's rate; see the amount's limit.
    if (*value > 500) {
        error(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                           "--%1 must be at most 500 (percent a year), not '%2'"))
                  .arg(option, text));
        return std::nullopt;
    }
    return Rate{text.trimmed(), *value};
}

std::optional<LoanOptions::Term> LoanOptions::term() {
    const bool years = args_.has(QStringLiteral("years"));
    const bool months = args_.has(QStringLiteral("months"));
    // Both cases are settled before any number is read, so from here on exactly one of the two
    // options is present.
    if (years && months) {
        error(translated(QT_TRANSLATE_NOOP("korvel-cli", "give --years or --months, not both")));
        return std::nullopt;
    }
    if (!years && !months) {
        error(translated(QT_TRANSLATE_NOOP("korvel-cli", "--years or --months is needed")));
        return std::nullopt;
    }
    // One name serves for the value and the messages, so an error names the option the user gave.
    const QString option = QLatin1String(years ? "years" : "months");
    const auto value =
        positiveNumber(option, args_.value(option), years ? kYearsForm : kMonthsForm, false);
    if (!value) return std::nullopt;
    // Years become months without rounding: 2.5 gives 30, and 0.1 gives about 1.2. The limit
    // applies to the months, so --years 2730 (32760 months) passes and 2731 (32772) does not.
    const double count = years ? 12 * *value : *value;
    if (count > 32767) {
        error(translated(
                  QT_TRANSLATE_NOOP("korvel-cli", "--%1 must give at most 32767 months, not '%2'"))
                  .arg(option, args_.value(option)));
        return std::nullopt;
    }
    // The text stays in the unit that was typed while the count is in months: --years 2.5 gives
    // "2.5" and 30, and the first field tells which unit the text is in.
    return Term{years, args_.value(option).trimmed(), count};
}

}  // namespace korvel::cli
