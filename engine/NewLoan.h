#pragma once

#include "engine/LoanValues.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

class QLocale;

namespace korvel {

// What the main window holds when a new loan is calculated: the texts of its boxes as typed.
struct NewLoanInput {
    QString loanName;
    QString amount;
    QString rate;
    QString term;
    QString startDate;
    bool termInYears = true;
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

// Computes a fixed-rate schedule from the typed loan. A text that is not a number leaves the
// variable it would have set as `carried` has it, and the schedule is written with that value.
// `today` only places two-digit years.
NewLoanResult computeNewLoan(const NewLoanInput& input, const LoanValues& carried,
                             const QLocale& locale, const QDate& today);

}  // namespace korvel
