// The row limit every reader of a working or loan file applies: the fullest loan is read, a field
// past it is refused, however the file spells its line breaks or hides delimiters in quotes.

#include "workfile/LoanRowLimit.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>

namespace korvel {
namespace {

QByteArray header(const char* lineBreak) {
    QByteArray h;
    for (const char* line : {"\"Loan Name: \",\"Longest\"", "\"Amount of Loan ($): \",100000",
                             "\"Initial Interest Rate (%): \",0", "\"Months in Loan: \",32767",
                             "\"Loan Starting Date: \",#2025-01-15#"}) {
        h += line;
        h += lineBreak;
    }
    return h;
}

// The header and `rows` payment rows of nine fields.
QByteArray loanOf(int rows, const char* lineBreak = "\n") {
    QByteArray file = header(lineBreak);
    file.reserve(file.size() + qsizetype(rows) * 80);
    for (int m = 1; m <= rows; ++m) {
        file += "\"Year " + QByteArray::number((m - 1) / 12 + 1) + "\",\"Payment " +
                QByteArray::number(m) + "\",#2025-02-15#,0,3.0518,0,3.0518,0,99996.9482";
        file += lineBreak;
    }
    return file;
}

struct LimitCase {
    const char* name;
    std::function<QByteArray()> file;
    bool refused;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class LoanRowLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LoanRowLimit, RefusesOnlyAFieldPastTheFullestLoan) {
    EXPECT_EQ(hasMoreRowsThanALoan(GetParam().file()), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoanRowLimit,
    ::testing::Values(
        LimitCase{"TheLongestTerm", [] { return loanOf(32767); }, false},
        LimitCase{"TheRowToSpare", [] { return loanOf(kMaxLoanRows); }, false},
        LimitCase{"OneFieldMore", [] { return loanOf(kMaxLoanRows) + "0\n"; }, true},
        LimitCase{"ARowMore", [] { return loanOf(kMaxLoanRows + 1); }, true},
        // Two characters to a line break, as the program writes them, or a carriage return alone.
        LimitCase{"CarriageReturnsAtTheLongestTerm", [] { return loanOf(32767, "\r\n"); }, false},
        LimitCase{"CarriageReturnsAtTheRowToSpare", [] { return loanOf(kMaxLoanRows, "\r\n"); },
                  false},
        LimitCase{"CarriageReturnsOneRowMore", [] { return loanOf(kMaxLoanRows + 1, "\r\n"); },
                  true},
        LimitCase{"CarriageReturnsAloneOneRowMore", [] { return loanOf(kMaxLoanRows + 1, "\r"); },
                  true},
        // Commas inside a quoted field belong to it.
        LimitCase{"CommasInsideQuotes",
                  [] { return loanOf(12) + "\"" + QByteArray(400'000, ',') + "\"\n"; }, false},
        // A line of commas is as many empty fields.
        LimitCase{"ALineOfCommas", [] { return header("\n") + QByteArray(300'000, ','); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvel
