#pragma once

#include "numbers/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class QLocale;

namespace korvel {
class RecordReader;
}

namespace korvel {

// A label of the file held without the blanks it ends in, so that labels padded with blanks
// cost their words.
struct FileLabel {
    QString words;
    int blanks = 0;  // the blanks it ends in

    static FileLabel of(const QString& label);
    // The label as the file has it.
    QString text() const { return words + QString(blanks, u' '); }
    bool operator==(const FileLabel&) const = default;
};

// One month of the balance chart: a row of the working file, or a month of the plain schedule
// after the file's last row (a loan the extra payments ended early still has those in the term).
struct ChartMonth {
    bool inFile = true;
    FileLabel paymentLabel;  // "Payment 49"; empty after the file
    std::optional<int> number;
    std::optional<QDate> date;
    // The file's fields; none after the file, or where a field does not convert.
    std::optional<Currency> balance;
    std::optional<Currency> interest;
    std::optional<Currency> principal;
    std::optional<Currency> extra;
    // The balance of the plain schedule without extra payments after this month; it may dip
    // below zero by rounding, and is drawn as zero there.
    double plainBalance = 0;
    int year = -1;  // index into BalanceChart::years; -1 after the file
};

// One loan year of the file: its rows, as the file labels them, and what they paid.
struct ChartYear {
    FileLabel label;  // "Year 5"
    int firstMonth = 0;
    int lastMonth = 0;
    Currency interest;
    // Everything that lowered the balance: the principal fields and the extra payments.
    Currency principal;
    Currency extra;  // the extra payments alone, a part of `principal`
};

// What the balance chart draws for a working file.
struct BalanceChart {
    std::optional<Currency> loanAmount;
    std::optional<QDate> start;
    // The file's rows, then the plain schedule's remaining months. Month i is drawn at position
    // i + 1 of the month axis; position 0 is the start, at the loan amount.
    std::vector<ChartMonth> months;
    std::vector<ChartYear> years;
    int fileMonths = 0;

    bool empty() const { return fileMonths == 0; }
    // The plain balance as drawn: never below zero.
    static double shownPlainBalance(double plain) { return plain > 0 ? plain : 0; }
};

// The chart of a working file, from the same scan beside the plain schedule as the whole-loan
// summary. A missing, empty or unreadable file gives an empty chart.
BalanceChart balanceChartOf(const QByteArray& workFile);
// The same of the records a reader gives from the file's start.
BalanceChart balanceChartOf(RecordReader& workFile);

// A mark on an axis with its label.
struct AmountTick {
    Currency value;
    QString label;
};
struct MonthTick {
    int position = 0;  // on the month axis: 0 is the start, i + 1 is month i
    QString label;
};

// Marks from 0 in steps of 1, 2 or 5 times a power of ten (a dollar at least), up to the first
// that reaches `top`: at most `most` + 1 of them, labelled in the locale's currency.
std::vector<AmountTick> amountTicks(Currency top, int most, const QLocale& locale);
// The highest amount the balance lines reach (the loan amount included), and the highest yearly
// interest or principal.
Currency balanceTop(const BalanceChart& chart);
Currency yearTop(const BalanceChart& chart);
// A mark at the first month of each calendar year, labelled with the year; every 2nd, 5th,
// 10th... year when more than `most` would be needed.
std::vector<MonthTick> yearTicks(const BalanceChart& chart, int most, const QLocale& locale);
// The same marks for `months` months from `start` (position m is `start` plus m months), as a
// chart that has no rows of its own dates them; none without a start.
std::vector<MonthTick> yearTicks(const std::optional<QDate>& start, int months, int most,
                                 const QLocale& locale);

}  // namespace korvel
