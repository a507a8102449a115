// The balance chart's figures: the file's rows beside the plain schedule of the whole-loan
// summary, the loan years' sums, the plain line after a loan the extra payments ended early, the
// texts of the window, and what a file no program of ours wrote gives.

#include "YearItemTestSupport.h"

#include "chart/frmChart.h"
#include "outputs/BalanceChart.h"
#include "platform/Files.h"
#include "schedule/WholeLoanSummary.h"

#include <cmath>

namespace korvel::yeartest {
namespace {

// An amount field of a schedule line, read as the program reads it.
Currency amountOf(const QByteArray& field) {
    return Field{Field::Kind::Number, QString::fromLatin1(field), {}}.toCurrency().value();
}

class BalanceChartData : public YearFixture {
protected:
    // The 30-year loan of 100,000 at 7.5 % with 10,000 extra in payment 49; `fresh_` keeps the
    // working file as the calculation wrote it.
    void payTenThousandInPayment49() {
        calculate();
        fresh_ = read(file("workfile.dat"));
        openYear(5);
        shown().e1(0).text = "10000";
        click(shown().Command2);
    }
    frmChart& openChart() {
        click(main().BalanceChart);
        auto* chart = program_->window<frmChart>();
        if (!chart) throw std::runtime_error("frmChart is not loaded");
        return *chart;
    }

    QByteArray fresh_;
};

TEST_F(BalanceChartData, ExtraPaymentsBesideThePlainScheduleAndItsRemainingMonths) {
    payTenThousandInPayment49();
    const QByteArray workFile = read(file("workfile.dat"));
    const QList<QByteArray> rows = lines(workFile).mid(5);
    const QList<QByteArray> freshRows = lines(fresh_).mid(5);
    const BalanceChart chart = balanceChartOf(workFile);

    EXPECT_EQ(chart.loanAmount, Currency::fromUnits(100000));
    EXPECT_EQ(chart.start, QDate(1997, 1, 15));
    ASSERT_EQ(chart.fileMonths, rows.size());
    ASSERT_LT(chart.fileMonths, 360);
    for (int i = 0; i < chart.fileMonths; ++i) {
        SCOPED_TRACE(i);
        const QList<QByteArray> f = fields(rows[i]);
        const ChartMonth& m = chart.months[std::size_t(i)];
        EXPECT_TRUE(m.inFile);
        EXPECT_EQ(m.paymentLabel.text(), QString::fromLatin1(f[1]).remove(u'"'));
        EXPECT_EQ(m.number, i + 1);
        EXPECT_EQ(m.interest, amountOf(f[5]));
        EXPECT_EQ(m.principal, amountOf(f[6]));
        EXPECT_EQ(m.extra, amountOf(f[7]));
        EXPECT_EQ(m.balance, amountOf(f[8]));
        // One rate and no extra payments: the plain schedule is the fresh loan's, within the
        // rounding of its amounts.
        EXPECT_NEAR(m.plainBalance, amountOf(fields(freshRows[i])[8]).toDouble(), 0.05);
    }
    EXPECT_EQ(chart.months[48].extra, Currency::fromUnits(10000));

    // The plain line goes on over the months the term still has, at the same payment, to the
    // end of the term, where the fresh loan ends too.
    ASSERT_EQ(chart.months.size(), 360u);
    for (std::size_t i = std::size_t(chart.fileMonths); i < chart.months.size(); ++i) {
        SCOPED_TRACE(i);
        const ChartMonth& m = chart.months[i];
        EXPECT_FALSE(m.inFile);
        EXPECT_EQ(m.number, int(i) + 1);
        EXPECT_EQ(m.date, QDate(1997, 1, 15).addMonths(int(i) + 1));
        EXPECT_FALSE(m.balance);
        EXPECT_EQ(m.year, -1);
        EXPECT_NEAR(m.plainBalance, amountOf(fields(freshRows[qsizetype(i)])[8]).toDouble(), 0.05);
    }
    EXPECT_NEAR(chart.months.back().plainBalance, 0, 0.05);
}

TEST_F(BalanceChartData, LoanYearsSumTheirRowsExactly) {
    payTenThousandInPayment49();
    const QList<QByteArray> rows = lines(read(file("workfile.dat"))).mid(5);
    const BalanceChart chart = balanceChartOf(read(file("workfile.dat")));
    ASSERT_EQ(chart.years.size(), std::size_t((rows.size() + 11) / 12));
    for (std::size_t y = 0; y < chart.years.size(); ++y) {
        SCOPED_TRACE(y);
        const ChartYear& year = chart.years[y];
        EXPECT_EQ(year.label.text(), QStringLiteral("Year %1").arg(y + 1));
        EXPECT_EQ(year.firstMonth, int(12 * y));
        EXPECT_EQ(year.lastMonth, std::min(int(12 * y + 11), int(rows.size()) - 1));
        Currency interest, principal, extra;
        for (int i = year.firstMonth; i <= year.lastMonth; ++i) {
            const QList<QByteArray> f = fields(rows[i]);
            interest = *Currency::add(interest, amountOf(f[5]));
            principal = *Currency::add(principal, amountOf(f[6]));
            principal = *Currency::add(principal, amountOf(f[7]));
            extra = *Currency::add(extra, amountOf(f[7]));
        }
        EXPECT_EQ(year.interest, interest);
        EXPECT_EQ(year.principal, principal);
        EXPECT_EQ(year.extra, extra);
    }
    EXPECT_EQ(chart.years[4].extra, Currency::fromUnits(10000));
}

TEST_F(BalanceChartData, ARateChangeIsFollowedMonthByMonthAndTheSummaryStaysAsItWas) {
    calculate();
    openYear(3);
    shown().IRate.text = "6";
    click(shown().NewMP);
    click(shown().Command2);
    const QByteArray workFile = read(file("workfile.dat"));
    const QList<QByteArray> rows = lines(workFile).mid(5);
    const BalanceChart chart = balanceChartOf(workFile);
    // No extra payments: the plain schedule, recomputed every year at the file's rates, is the
    // file's schedule within rounding, and ends with it.
    ASSERT_EQ(chart.fileMonths, 360);
    EXPECT_EQ(chart.months.size(), 360u);
    for (int i = 0; i < 360; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(chart.months[std::size_t(i)].plainBalance,
                    amountOf(fields(rows[i])[8]).toDouble(), 0.05);
    }
    EXPECT_EQ(shown().EntirePayment.text, "$ 0.00");
    EXPECT_EQ(shown().EntireInterest.text,
              summarizeWholeLoan(workFile, program_->state())
                  .figures.interestTotal.toCurrencyText(program_->locale()));
}

TEST_F(BalanceChartData, TheWindowShowsTheFiguresOfAMonthAndOfAYear) {
    payTenThousandInPayment49();
    frmChart& chart = openChart();
    EXPECT_EQ(chart.Status.text, "");
    EXPECT_EQ(chart.monthTip(48),
              "Payment 49, 2/15/2001\n"
              "Balance: $85,760.54\n"
              "Balance without extra payments: $95,760.54\n"
              "Interest: $599.13\n"
              "Principal: $100.09\n"
              "Extra payment: $10,000.00");
    // After the file's last row the loan is paid; the plain schedule pays on to the end of the
    // term.
    EXPECT_EQ(chart.monthTip(283),
              "Payment 284, 9/15/2020\n"
              "Balance: $0.00\n"
              "Balance without extra payments: $42,198.44");
    EXPECT_EQ(chart.monthTip(359),
              "Payment 360, 1/15/2027\n"
              "Balance: $0.00\n"
              "Balance without extra payments: $0.01");
    EXPECT_EQ(chart.yearTip(4),
              "Year 5\n"
              "Interest: $6,438.00\n"
              "Principal, extra payments included: $11,952.58\n"
              "Extra payments: $10,000.00");
    EXPECT_EQ(chart.monthTip(-1), "");
    EXPECT_EQ(chart.monthTip(360), "");
    EXPECT_EQ(chart.yearTip(int(chart.chart().years.size())), "");
}

// A working file padded past any the program writes is read a part at a time, and a label's
// blanks are held as their count: the tips are those of the loan itself, the label as written.
TEST_F(BalanceChartData, APaddedWorkingFileShowsTheLoanItselfWithItsLabelsAsWritten) {
    payTenThousandInPayment49();
    frmChart& before = openChart();
    const QString monthTip = before.monthTip(48);
    const QString yearTip = before.yearTip(4);
    const QString lastTip = before.monthTip(359);
    const std::size_t years = before.chart().years.size();
    click(before.Command1);
    QByteArray padded = read(file("workfile.dat"));
    padded.replace(",", "," + QByteArray(2000, ' '));
    padded.replace("\"Payment 49\"", "\"Payment 49   \"");
    padded.replace("\"Year 5\"", "\"Year 5  \"");
    ASSERT_GT(padded.size(), Files::kHeldWhole);
    write(file("workfile.dat"), padded);
    frmChart& chart = openChart();
    EXPECT_EQ(chart.Status.text, "");
    EXPECT_EQ(chart.monthTip(48), QString(monthTip).replace("Payment 49,", "Payment 49   ,"));
    EXPECT_EQ(chart.chart().months[48].paymentLabel, (FileLabel{"Payment 49", 3}));
    EXPECT_EQ(chart.yearTip(4), QString(yearTip).replace("Year 5\n", "Year 5  \n"));
    EXPECT_EQ(chart.chart().years.size(), years);
    EXPECT_EQ(chart.monthTip(359), lastTip);
}

TEST_F(BalanceChartData, AxesInTheLocalesCurrencyAndCalendarYears) {
    payTenThousandInPayment49();
    frmChart& chart = openChart();
    auto labels = [](const auto& ticks) {
        QStringList out;
        for (const auto& tick : ticks)
            out << tick.label;
        return out.join(u' ');
    };
    EXPECT_EQ(labels(chart.balanceTicks(5)), "$0 $20,000 $40,000 $60,000 $80,000 $100,000");
    // The year of the extra payment pays the most principal.
    EXPECT_EQ(labels(chart.yearAmountTicks(4)), "$0 $5,000 $10,000 $15,000");
    // From the start in January 1997 to the end of the term in January 2027.
    const std::vector<MonthTick> all = chart.dateTicks(40);
    ASSERT_EQ(all.size(), 31u);
    EXPECT_EQ(all.front().position, 0);
    EXPECT_EQ(all.front().label, "1997");
    EXPECT_EQ(all[1].position, 12);  // payment 12, on 1/15/1998
    EXPECT_EQ(all.back().label, "2027");
    EXPECT_EQ(labels(chart.dateTicks(10)), "2000 2005 2010 2015 2020 2025");
    EXPECT_EQ(chart.dateTicks(10).front().position, 36);
}

TEST_F(BalanceChartData, YearMarksFromAStartDateAreThoseOfAScheduleDatedMonthByMonth) {
    calculate();
    const BalanceChart chart = balanceChartOf(read(file("workfile.dat")));
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const int months = int(chart.months.size());
    for (int most : {1, 4, 10, 40}) {
        SCOPED_TRACE(most);
        const std::vector<MonthTick> fromRows = yearTicks(chart, most, locale);
        const std::vector<MonthTick> fromStart = yearTicks(chart.start, months, most, locale);
        ASSERT_EQ(fromStart.size(), fromRows.size());
        for (std::size_t k = 0; k < fromRows.size(); ++k) {
            EXPECT_EQ(fromStart[k].position, fromRows[k].position);
            EXPECT_EQ(fromStart[k].label, fromRows[k].label);
        }
    }
    // Fewer months reach fewer years; none without a start.
    EXPECT_EQ(yearTicks(chart.start, 12, 40, locale).size(), 2u);
    EXPECT_TRUE(yearTicks(std::nullopt, months, 40, locale).empty());
}

TEST_F(BalanceChartData, WithoutAWorkingFileTheWindowSaysThereIsNothingToChart) {
    ASSERT_FALSE(QFile::exists(file("workfile.dat")));
    frmChart& chart = openChart();
    EXPECT_TRUE(chart.chart().empty());
    EXPECT_EQ(chart.Status.text, "There is no schedule to chart.");
    EXPECT_EQ(chart.monthTip(0), "");
    EXPECT_TRUE(chart.dateTicks(10).empty());
}

// Working files no program of ours would write: each gives a chart within bounds, never a crash.
struct HostileChart {
    const char* name;
    QByteArray bytes;
    bool hasRows;
};
void PrintTo(const HostileChart& c, std::ostream* out) {
    *out << c.name;
}

QByteArray hostileHeader(const QByteArray& amount, const QByteArray& rate, const QByteArray& term,
                         const QByteArray& start = "#1997-01-15#") {
    return "\"Loan Name: \",\"Hostile\"\r\n\"Amount of Loan ($): \"," + amount +
           "\r\n\"Initial Interest Rate (%): \"," + rate + "\r\n\"Years in Loan: \"," + term +
           "\r\n\"Loan Starting Date: \"," + start + "\r\n";
}

const QByteArray kRow =
    "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,625,74.2145,0,99925.7855\r\n";

class HostileCharts : public ::testing::TestWithParam<HostileChart> {};

TEST_P(HostileCharts, StayWithinBounds) {
    const HostileChart& c = GetParam();
    const BalanceChart chart = balanceChartOf(c.bytes);
    EXPECT_EQ(!chart.empty(), c.hasRows);
    EXPECT_LE(chart.months.size(), 32767u);
    EXPECT_LE(std::size_t(chart.fileMonths), chart.months.size());
    for (const ChartYear& year : chart.years) {
        EXPECT_LE(0, year.firstMonth);
        EXPECT_LE(year.firstMonth, year.lastMonth);
        EXPECT_LT(year.lastMonth, chart.fileMonths);
    }
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    EXPECT_LE(amountTicks(balanceTop(chart), 5, locale).size(), 7u);
    EXPECT_LE(amountTicks(yearTop(chart), 5, locale).size(), 7u);
    EXPECT_LE(yearTicks(chart, 10, locale).size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileCharts,
    ::testing::Values(
        HostileChart{"Empty", "", false}, HostileChart{"NotARecordFile", "\x01\xff,,\"\r\n", false},
        HostileChart{"HeaderOnly", hostileHeader("100000", "7.5", "30"), false},
        HostileChart{"RowOfTexts", hostileHeader("x", "y", "z") + "\"a\",\"b\",c,d,e,f,g,h,i\r\n",
                     true},
        HostileChart{"RowCutShort",
                     hostileHeader("100000", "7.5", "30") + "\"Year 1\",\"Payment 1\"", true},
        // The plain line would run on for ever.
        HostileChart{"EndlessTerm", hostileHeader("100000", "7.5", "1e300") + kRow, true},
        HostileChart{"NegativeTerm", hostileHeader("100000", "7.5", "-30") + kRow, true},
        HostileChart{"RateZero",
                     hostileHeader("100000", "0", "30") +
                         "\"Year 1\",\"Payment 1\",#1997-02-15#,0,0,0,0,0,100000\r\n",
                     true},
        HostileChart{"AmountsAtTheLimit",
                     hostileHeader("922337203685477", "7.5", "30") +
                         "\"Year 1\",\"Payment 2147483647\",#9999-12-15#,1e30,922337203685477,"
                         "922337203685477,922337203685477,922337203685477,-922337203685477\r\n" +
                         "\"Year 1\",\"Payment 2\",,7.5,1,922337203685477,922337203685477,1,1\r\n",
                     true},
        HostileChart{"NoStartDate", hostileHeader("100000", "7.5", "30", "") + kRow, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvel::yeartest
