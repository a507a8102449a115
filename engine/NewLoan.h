#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class QLocale;

namespace korvel {

struct LoanState;

// What the main window holds when a new loan is calculated: the texts of its boxes as typed.
struct NewLoanInput {
    QString loanName;
    QString amount;
    QString rate;
    QString term;
    QString startDate;
    bool termInYears = true;
};

// Computes a fixed-rate schedule from the typed loan and returns the whole new working file.
// Updates the shared loan variables as the calculation goes; a text that is not a number leaves
// the variable it would have set as it was, and the schedule is written with the old value.
// `today` only places two-digit years.
QByteArray computeNewLoan(const NewLoanInput& input, LoanState& state, const QLocale& locale,
                          const QDate& today);

}  // namespace korvel
