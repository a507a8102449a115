#pragma once

#include "numbers/Currency.h"
#include "workfile/LoanValues.h"
#include "workfile/Record.h"

#include <QString>

#include <vector>

class QLocale;

namespace korvel {

// How the yearly window comes to a loan year in the working file and what it reads there: the
// skip to the year, and the rows with the texts its boxes then hold. The window and the commands
// that act as if it were open on a year share them, so both read a year the same way.

// How the row that ends the skip to a year is recognised.
enum class SkipMatch {
    // The row labelled exactly "Payment N"; of the rows skipped only the rate is kept (the year
    // buttons and This-Year).
    Label,
    // The row whose label carries the number N; the rows skipped land in the shared variables
    // (Undo Update and Update, which show the same year again).
    Number,
};

// Reads rows until the one that ends the skip to payment `before`, or to the end of the file.
// A negative `before` reads to the end.
void skipToPayment(RecordReader& reader, LoanValues& state, int before, SkipMatch match);

// One row as the window shows it: payment number, date, interest, principal, extra, balance.
struct YearRowTexts {
    QString n1, d1, t1, p1, e1, r1;
    // The extra payment as stored, which e1 shows rounded to cents.
    Currency extra;
};

// What the window shows of up to twelve rows read on from `reader`, each landing in `state` as
// it is read.
struct YearRows {
    std::vector<YearRowTexts> rows;
    Currency interest, principal, extra;
    QString yearLabel;    // of the last row read
    QString rateText;     // IRate: the rate the rows leave, with the locale's decimal sign
    QString paymentText;  // MPay: the first row's payment
};
YearRows readYearRows(RecordReader* reader, LoanValues& state, const QLocale& locale);

}  // namespace korvel
