// The whole-loan figures worked out from rows about to be written are those of reading the file
// they make: a rate whose record text reads back as another Single, rows ending inside a loan year
// and at its end, one rate and a rate change, undated rows. A date the file cannot hold leaves it
// to the file.

#include "schedule/NewLoan.h"
#include "schedule/ScheduleUpdate.h"
#include "schedule/WholeLoanSummary.h"
#include "tests/support/NewLoanTexts.h"
#include "tests/support/SameLoan.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvel {
namespace {

// 6.5 as a Single and the next one up, whose seven digits read back as 6.5.
const float kRate = 6.5f;
const float kRateJustAbove = std::nextafter(6.5f, 7.0f);

struct RowsCase {
    const char* name;
    int rows;
    bool dated;
    // The rate of every row, and of the rows from `changeAt` on (0: none).
    float rate;
    int changeAt;
    float changedRate;
};

void PrintTo(const RowsCase& c, std::ostream* out) {
    *out << c.name;
}

// The header of a 200,000 loan at 6.5 % over 2 years from 1/15/2025, then the rows of the case:
// the balance falls by 8,000 a month, 1.2345 of it an extra payment.
struct Schedule {
    QByteArray file;
    std::vector<ComputedRow> rows;
};

Schedule scheduleOf(const RowsCase& c, const QDate& start = QDate(2025, 1, 15)) {
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const NewLoanResult loan =
        computeNewLoan(NewLoanTexts{"Loan", "200000", "6.5", "2", "1/15/2025", true}, LoanValues(),
                       locale, QDate(2026, 12, 30));
    RecordReader reader(loan.file);
    const workfile::Header header = workfile::readHeader(reader);
    Schedule schedule;
    RecordWriter out;
    writeUpdatedHeader(header, QStringLiteral("Loan"), out);
    Currency balance = Currency::fromUnits(200000);
    for (int m = 1; m <= c.rows; ++m) {
        const float rate = c.changeAt && m >= c.changeAt ? c.changedRate : c.rate;
        balance = *Currency::add(balance, Currency::fromUnits(-8000));
        const UpdateRowAmounts a{rate,
                                 Currency::fromRaw(89987655 + 10000 * m),
                                 Currency::fromRaw(10000000 + 123 * m),
                                 Currency::fromRaw(79987655),
                                 Currency::fromRaw(12345),
                                 balance};
        const std::optional<QDate> date =
            c.dated ? std::optional<QDate>(start.addMonths(m - 1)) : std::nullopt;
        schedule.rows.push_back({(m - 1) / 12 + 1, m, date, a});
        writeComputedRow(out, (m - 1) / 12 + 1, m, date, a);
    }
    schedule.file = out.bytes();
    return schedule;
}

class WholeLoanFromRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(WholeLoanFromRows, GivesWhatReadingTheFileGives) {
    const Schedule schedule = scheduleOf(GetParam());
    LoanValues carried;
    carried.LoanYears = 3;
    carried.LoanMonths = 36;
    carried.CurrentRate = 1.5f;
    carried.LoanNameValue = QStringLiteral("held");
    const WholeLoanResult read = summarizeWholeLoan(schedule.file, carried);
    const std::optional<WholeLoanResult> held =
        summarizeWholeLoan(schedule.file, schedule.rows, carried);
    ASSERT_TRUE(held.has_value());
    expectSameWholeLoan(*held, read);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, WholeLoanFromRows,
    ::testing::Values(RowsCase{"OneRateInsideTheSecondYear", 17, true, kRate, 0, 0},
                      RowsCase{"EndsWithTheSecondYear", 24, true, kRate, 0, 0},
                      RowsCase{"PastTheTermUndated", 30, false, kRate, 0, 0},
                      RowsCase{"OneRow", 1, true, kRate, 0, 0},
                      RowsCase{"ARateChange", 20, true, kRate, 8, 7.25f},
                      RowsCase{"ARateChangeInTheLastRowOnly", 13, true, kRate, 13, 9.0f},
                      RowsCase{"ARateReadBackAsTheHeaders", 22, true, kRateJustAbove, 0, 0},
                      RowsCase{"ChangedToARateReadBackAsTheHeaders", 22, true, kRate, 5,
                               kRateJustAbove}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WholeLoanFromRows, LeavesADateTheFileCannotHoldToTheFile) {
    const RowsCase c{"", 14, true, kRate, 0, 0};
    const Schedule schedule = scheduleOf(c, QDate(9999, 1, 15));
    EXPECT_FALSE(summarizeWholeLoan(schedule.file, schedule.rows, LoanValues()).has_value());
    EXPECT_FALSE(summarizeWholeLoan(schedule.file, {}, LoanValues()).has_value());
}

}  // namespace
}  // namespace korvel
