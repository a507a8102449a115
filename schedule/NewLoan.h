#pragma once

#include "numbers/TypedInput.h"
#include "workfile/LoanValues.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace korvel {

// The loan a New Loan Calculation computes, as its boxes were read: the arithmetic takes numbers,
// never the texts.
struct NewLoanInput {
    QString loanName;
    typed::Amount amount;
    typed::Rate rate;
    typed::Term term;            // with its years when the term is in years
    std::optional<QDate> start;  // none: a schedule without dates
};

// One row of the schedule as computed, for a caller that shows the schedule without reading the
// file back. The rate, the payment and the extra payment are the same in every row: the values'.
struct NewLoanRow {
    int year = 0;
    int payment = 0;
    QDate date;  // null without a start date
    Currency interest, principal, balance;
};

// The new working file and the shared loan variables it leaves: the last row's, with the typed
// amount, rate and term.
struct NewLoanResult {
    QByteArray file;
    LoanValues values;
    std::vector<NewLoanRow> rows;  // the file's rows
};

// Computes a fixed-rate schedule of the loan. The variables it does not set keep the values
// `carried` has, the monthly payment among them where the payment formula has no value.
NewLoanResult computeNewLoan(const NewLoanInput& input, const LoanValues& carried);

}  // namespace korvel
