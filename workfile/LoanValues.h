#pragma once

#include "numbers/Currency.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace korvel {

// The shared loan variables: what one calculation or read of the schedule leaves for the next.
// The per-month values hold the row most recently computed or read. A failed conversion leaves a
// value as it was, so the arithmetic takes them in and hands them back rather than starting over.
struct LoanValues {
    float CurrentRate = 0;
    float LoanYears = 0;
    std::int16_t LoanMonths = 0;
    Currency MonthlyPayment;
    Currency MonthInterest;
    Currency MonthPrincipal;
    Currency MonthExtra;
    Currency Balance;
    Currency LoanAmount;
    QDate PaymentDate;
    QString LoanNameValue;
};

// The payment and rate applied from the year shown on; they outlive one Update, since a box
// that is not a number leaves them as the last command set them.
struct UpdateValues {
    Currency NewPayment;
    float NewRate = 0;
};

// Sets `target` only when there is a value: how a failed conversion keeps the value before.
template <typename T>
void assignIf(T& target, const std::optional<T>& value) {
    if (value) target = *value;
}

}  // namespace korvel
