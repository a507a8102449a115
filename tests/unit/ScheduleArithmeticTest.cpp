// The schedule arithmetic on its own: the two rounding forms of a month's interest, the term in
// months, and how Update and the whole-loan summary carry over a value that does not convert.

#include "schedule/MonthlyStep.h"
#include "schedule/NewLoan.h"
#include "schedule/ScheduleUpdate.h"
#include "schedule/WholeLoanSummary.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <QBuffer>
#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

namespace korvel {
namespace {

const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// ---- A month's interest ------------------------------------------------------------------------

struct InterestCase {
    const char* name;
    float rate;
    std::int64_t atCurrencyRate;  // in ten-thousandths
    std::int64_t inDouble;
};

TEST(MonthlyInterest, TheTwoFormsDifferOnlyWhenTheRateHasMoreThanFourDecimals) {
    const InterestCase cases[] = {
        // 100000 × 7.5 / 1200 = 625 either way.
        {"four decimals", 7.5f, 6250000, 6250000},
        // The rate held as 7.1235 gives 712350 / 1200 = 593.625; in Double 593.62133.
        {"six decimals", 7.123456f, 5936250, 5936213},
    };
    const Currency balance = Currency::fromUnits(100000);
    for (const InterestCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(monthly::interestAtCurrencyRate(balance, monthly::rateAsCurrency(c.rate)),
                  Currency::fromRaw(c.atCurrencyRate));
        EXPECT_EQ(monthly::interestInDouble(balance, c.rate), Currency::fromRaw(c.inDouble));
    }
    // A rate with no Currency form gives no interest, and the caller keeps the month before's.
    EXPECT_EQ(monthly::interestAtCurrencyRate(balance, std::nullopt), std::nullopt);
}

// ---- The term in months ------------------------------------------------------------------------

QByteArray headerWithTerm(const QByteArray& label, const QByteArray& value) {
    return "\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",10000\r\n"
           "\"Initial Interest Rate (%): \",7.5\r\n\"" +
           label + "\"," + value + "\r\n\"Loan Starting Date: \",#1997-01-15#\r\n";
}

struct HeaderTermCase {
    const char* label;
    const char* value;
    workfile::UnknownUnit unknown;
    std::optional<std::int16_t> months;
};

TEST(TermInMonths, AHeaderTermByUnitIncludingAnUnknownOne) {
    using workfile::UnknownUnit;
    const HeaderTermCase cases[] = {
        {"Years in Loan: ", "2.5", UnknownUnit::NoTerm, 30},
        {"Years in Loan: ", "1.125", UnknownUnit::NoTerm, 14},              // 13.5, to even
        {"Years in Loan: ", "2730.75", UnknownUnit::NoTerm, std::nullopt},  // 32769 months
        {"Years in Loan: ", "two", UnknownUnit::NoTerm, std::nullopt},
        {"Years in Loan: ", "18", UnknownUnit::Months, 216},  // a known unit is read as it says
        {"Months in Loan: ", "13", UnknownUnit::NoTerm, 13},
        {"Months in Loan: ", "12.5", UnknownUnit::NoTerm, 12},
        // The main window shows no term for an unknown unit; Update reads it as months.
        {"Term: ", "18", UnknownUnit::NoTerm, std::nullopt},
        {"Term: ", "18", UnknownUnit::Months, 18},
        {"Term: ", "1.5", UnknownUnit::Months, 2},
    };
    for (const HeaderTermCase& c : cases) {
        SCOPED_TRACE(std::string(c.label) + c.value);
        RecordReader reader(headerWithTerm(c.label, c.value));
        const workfile::Header header = workfile::readHeader(reader);
        EXPECT_EQ(workfile::loanMonthsOf(workfile::termUnitOf(header.termLabel()),
                                         header.termValue(), c.unknown),
                  c.months);
    }
}

TEST(TermInMonths, ATypedTermInYearsOrMonths) {
    struct {
        const char* text;
        bool inYears;
        std::optional<std::int16_t> months;
    } const cases[] = {
        {"2.5", true, 30},
        {"2.5", false, 2},
        {"1,000", false, 1000},
        {"twelve", true, std::nullopt},
        {"32768", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.inYears ? " years" : " months"));
        EXPECT_EQ(workfile::typedLoanMonths(c.text, c.inYears, enUS()), c.months);
    }
}

// ---- Carried-over values -----------------------------------------------------------------------

// The lines of a file written with CR LF ends.
QList<QByteArray> linesOf(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

// A two-year loan of 10000 at 7.5 %; line 5 is payment 1.
QList<QByteArray> twoYearLoan() {
    return linesOf(computeNewLoan({"", "10000", "7.5", "2", "1/15/1997", true}, LoanValues(),
                                  enUS(), QDate(1998, 2, 3))
                       .file);
}

QByteArray fileOf(const QList<QByteArray>& lines) {
    return lines.join("\r\n") + "\r\n";
}

// The line with one field replaced.
QByteArray withField(const QByteArray& line, int field, const QByteArray& value) {
    QList<QByteArray> fields = line.split(',');
    fields[field] = value;
    return fields.join(',');
}

UpdateInput typed(int before, const char* rate, const char* payment) {
    UpdateInput input{"", before, rate, payment, {}};
    for (QString& extra : input.extraTexts)
        extra = "0";
    return input;
}

struct Updated {
    UpdateResult result;
    QList<QByteArray> lines;
    QList<QByteArray> row(int payment) const { return lines[4 + payment].split(','); }
};

Updated update(const QList<QByteArray>& file, const UpdateInput& input, const LoanValues& carried,
               const UpdateValues& carriedValues = {}) {
    QByteArray bytes = fileOf(file);
    Updated u{computeUpdate(bytes, input, carried, carriedValues, enUS()), {}};
    u.lines = linesOf(u.result.file);
    // Read from a device a row at a time, as a file larger than the program's own is, and so
    // walked twice from its start, the Update is the same.
    QBuffer device(&bytes);
    EXPECT_TRUE(device.open(QIODevice::ReadOnly));
    const UpdateResult streamed = computeUpdate(device, input, carried, carriedValues, enUS());
    EXPECT_EQ(streamed.file, u.result.file);
    EXPECT_EQ(streamed.loan.Balance, u.result.loan.Balance);
    EXPECT_EQ(streamed.loan.MonthlyPayment, u.result.loan.MonthlyPayment);
    EXPECT_EQ(streamed.loan.CurrentRate, u.result.loan.CurrentRate);
    EXPECT_EQ(streamed.loan.LoanMonths, u.result.loan.LoanMonths);
    EXPECT_EQ(streamed.values.NewPayment, u.result.values.NewPayment);
    EXPECT_EQ(streamed.values.NewRate, u.result.values.NewRate);
    return u;
}

// While the loan keeps one rate every later month pays payment 1's payment; when that does not
// convert, it is the payment the loan variables held.
TEST(UpdateCarriesOver, APaymentOneThatIsNotANumberGivesTheHeldPayment) {
    QList<QByteArray> file = twoYearLoan();
    const QByteArray storedPayment = file[5].split(',')[4];
    for (const char* held : {"400", "500"}) {
        SCOPED_TRACE(held);
        LoanValues carried;
        carried.MonthlyPayment = Currency::fromUnits(QByteArray(held).toInt());
        EXPECT_EQ(update(file, typed(12, "7.5", "1"), carried).row(13)[4], storedPayment);

        QList<QByteArray> broken = file;
        broken[5] = withField(file[5], 4, "\"abc\"");
        const Updated u = update(broken, typed(12, "7.5", "1"), carried);
        for (int m : {13, 20})
            EXPECT_EQ(u.row(m)[4], held) << "payment " << m;
    }
}

struct TermCarryCase {
    const char* name;
    const char* label;
    const char* value;
    std::int16_t heldMonths;
    int rows;
};

// The later years run to the header's term; one that does not convert leaves the months held.
TEST(UpdateCarriesOver, AHeaderTermThatIsNotANumberGivesTheHeldMonths) {
    const TermCarryCase cases[] = {
        {"years", "Years in Loan: ", "2", 7, 24},
        {"not a number", "Years in Loan: ", "two", 18, 18},
        {"unknown unit, read as months", "Term: ", "20", 7, 20},
    };
    for (const TermCarryCase& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> file = twoYearLoan();
        file[3] = QByteArray("\"") + c.label + "\"," + c.value;
        LoanValues carried;
        carried.LoanMonths = c.heldMonths;
        const Updated u = update(file, typed(0, "6", "500"), carried);
        ASSERT_EQ(u.lines.size(), 5 + c.rows);
        EXPECT_EQ(u.row(c.rows)[1], "\"Payment " + QByteArray::number(c.rows) + '"');
        EXPECT_EQ(u.result.loan.LoanMonths, c.rows);
    }
}

// The later years' balance runs apart: the loan variables keep the year shown's, which the
// yearly window shows again.
TEST(UpdateCarriesOver, TheBalanceLeftIsTheYearShownsNotTheLastRows) {
    const Updated u = update(twoYearLoan(), typed(0, "7.5", "1000"), LoanValues());
    ASSERT_EQ(u.lines.size(), 5 + 24);
    EXPECT_EQ(u.result.loan.Balance.toRecordText(), u.row(12)[8]);
    EXPECT_NE(u.row(12)[8], u.row(24)[8]);
    EXPECT_EQ(u.result.loan.MonthInterest.toRecordText(), u.row(24)[5]);
}

// A rate that is not a number leaves the rate the last Update applied (and no rate typed is no
// proof of one rate, so payment 1's is not taken either).
TEST(UpdateCarriesOver, ARateThatIsNotANumberGivesTheHeldRate) {
    UpdateValues held;
    held.NewRate = 5.25f;
    const Updated u = update(twoYearLoan(), typed(12, "six", "700"), LoanValues(), held);
    EXPECT_EQ(u.row(13)[3], "5.25");
    EXPECT_EQ(u.row(13)[4], "700");
    EXPECT_EQ(u.result.values.NewRate, 5.25f);
}

// The total payment adds the loan amount, which a header amount that does not convert leaves as
// the loan variables held it.
TEST(WholeLoanCarriesOver, AnAmountThatIsNotANumberGivesTheHeldAmount) {
    QList<QByteArray> file = twoYearLoan();
    const WholeLoanFigures plain = summarizeWholeLoan(fileOf(file), LoanValues()).figures;
    file[1] = "\"Amount of Loan ($): \",\"ten thousand\"";
    LoanValues carried;
    carried.LoanAmount = Currency::fromUnits(9000);
    const WholeLoanResult held = summarizeWholeLoan(fileOf(file), carried);
    EXPECT_EQ(held.values.LoanAmount, Currency::fromUnits(9000));
    EXPECT_EQ(held.figures.interestTotal, plain.interestTotal);
    EXPECT_EQ(held.figures.totalPayment, Currency::add(plain.interestTotal, carried.LoanAmount));
}

// ---- The plain figures at 0 % ------------------------------------------------------------------

// A loan of 36000 over 360 months at `rate`: 100 a month while the rate is 0.
QList<QByteArray> straightLoan(const char* rate) {
    return linesOf(computeNewLoan({"", "36000", rate, "360", "1/15/1997", false}, LoanValues(),
                                  enUS(), QDate(1998, 2, 3))
                       .file);
}

// At 0 % the plain schedule's term is the amount over the payment, 36000 / 100 = 360 months, and
// its payment the balance over the months left: there is no interest to save.
TEST(WholeLoanWithoutGrowth, ThePlainScheduleRepaysTheAmountInEqualParts) {
    const QList<QByteArray> file = straightLoan("0");
    const PlainScan scan = scanBesidePlainSchedule(fileOf(file));
    EXPECT_EQ(scan.firstPlainYears, 30.0);
    EXPECT_EQ(scan.plainPayment, 100.0);
    EXPECT_EQ(scan.plainBalance, 0.0);
    EXPECT_EQ(summarizeWholeLoan(fileOf(file), LoanValues()).figures.saved, 0.0);

    // An extra 1000 in payment 49 ends the loan ten months early, and saves nothing still.
    UpdateInput input = typed(48, "0", "100");
    input.extraTexts[0] = "1000";
    const Updated early = update(file, input, LoanValues());
    ASSERT_EQ(early.lines.size(), 5 + 350);
    const WholeLoanFigures figures = summarizeWholeLoan(early.result.file, LoanValues()).figures;
    EXPECT_EQ(figures.interestTotal, Currency());
    EXPECT_EQ(figures.saved, 0.0);
}

// A rate of 0 from year 5 on: the plain schedule follows it, its payment spreading its balance
// over the months left, and pays off with the term; what is saved is the interest of years 3 and
// 4 that the extra 1000 in payment 25 took away (tests/scenarios/update_reference.py summary).
TEST(WholeLoanWithoutGrowth, ARateOfZeroLaterInTheLoan) {
    QList<QByteArray> file = linesOf(computeNewLoan({"", "10000", "6", "10", "1/15/1997", true},
                                                    LoanValues(), enUS(), QDate(1998, 2, 3))
                                         .file);
    UpdateInput extra = typed(24, "6", "0");
    extra.extraTexts[0] = "1000";
    file = update(file, extra, LoanValues()).lines;
    file = update(file, typed(48, "0", "100"), LoanValues()).lines;
    const PlainScan scan = scanBesidePlainSchedule(fileOf(file));
    // The plain term from the log formula is a hair off 120 months: a few ten-thousandths left.
    EXPECT_NEAR(scan.plainBalance, 0.0, 0.001);
    EXPECT_EQ(scan.rate, 0.0);
    const WholeLoanFigures figures = summarizeWholeLoan(fileOf(file), LoanValues()).figures;
    EXPECT_NEAR(figures.saved, 121.55176174563712, 1e-9);
}

}  // namespace
}  // namespace korvel
