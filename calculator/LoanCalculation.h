#pragma once

#include <QString>

#include <optional>

class QLocale;

namespace korvel::calculator {

// The calculator's four boxes as typed, and the term unit.
struct CalculatorInput {
    QString P;            // amount of the loan
    QString R;            // annual rate in percent
    QString Y;            // time in loan
    QString M;            // monthly payment
    bool inYears = true;  // OptionYear selected: Y counts years, else months
};

// What one calculation writes: one box and, for a time in loan, the status.
struct CalculatorResult {
    enum class Box { P, Y, M };
    Box box;
    QString text;
    // For a time in loan (payable or not): the new frame caption; both option buttons are
    // then cleared. Empty otherwise.
    QString status;
};

QString timeInLoanStatus();
QString unpayableStatus();

// Solves for the one empty box among M, P and Y, taken in that order. No value when all three
// hold text, or when the calculation fails: a box that is not a number where one is needed, or
// arithmetic without a value. Numbers are read as the locale types them, so every result
// written reads back as an input.
std::optional<CalculatorResult> calculate(const CalculatorInput& input, const QLocale& locale);

}  // namespace korvel::calculator
