#pragma once

#include "numbers/TypedInput.h"
#include "schedule/NewLoan.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace korvel {

// A loan written as it is typed into the main window's boxes, for the tests that give their loans
// that way.
struct NewLoanTexts {
    QString loanName;
    QString amount;
    QString rate;
    QString term;
    QString startDate;
    bool termInYears = true;
};

// The boxes read as the window reads them; a text the window would refuse throws, failing the
// test that gave it.
inline NewLoanInput newLoanInputOf(const NewLoanTexts& texts, const QLocale& locale,
                                   const QDate& today) {
    return {texts.loanName, typed::amount(texts.amount, locale).value(),
            typed::rate(texts.rate, locale).value(),
            typed::term(texts.term, texts.termInYears, locale).value(),
            typed::startDate(texts.startDate, locale, today).value().date};
}

inline NewLoanResult computeNewLoan(const NewLoanTexts& texts, const LoanValues& carried,
                                    const QLocale& locale, const QDate& today) {
    return computeNewLoan(newLoanInputOf(texts, locale, today), carried);
}

}  // namespace korvel
