// Every column of the comparison against what a person gets by running the program's own commands
// on the same loan: the working loan's figures are the yearly window's Entire Loan; an extra every
// month or a lump sum is the Updates of each year concerned, each box holding the extra payment
// stored plus the amount; a refinance is a New Loan Calculation of the balance at the typed rate
// over the months left, then the Updates that put back the stored extra payments from there on. The
// newer kinds likewise: a recast is the lump sum's Update, then a New Loan Calculation of the
// balance it leaves over the months left at that payment's rate; an extra every year, a biweekly
// plan and an extra every month to a last payment are the Updates with those amounts typed in.
// No figure here is worked out by a formula of the test's own.

#include "YearItemTestSupport.h"

#include "forms/YearOpening.h"
#include "whatif/Comparison.h"

#include <QLocale>

namespace korvel::yeartest {
namespace {

struct Extra {
    int payment = 0;  // 0: none
    const char* amount = "";
};

struct LoanCase {
    const char* name;
    Loan loan;
    int termMonths;
    // An Update of this year at this rate first (none when the rate is empty).
    int rateYear;
    const char* newRate;
    // An extra payment typed into the yearly window and updated.
    Extra stored;
    // The scenarios: an extra every month from a payment, a lump sum, and a refinance.
    Extra extraMonthly, lumpSum;
    const char* refinanceRate;
    int refinanceFrom;
};

void PrintTo(const LoanCase& c, std::ostream* out) {
    *out << c.name;
}

// One row of a working file as it stands.
struct FileRow {
    int number = 0;
    Currency payment, interest, extra, balance;
    QString balanceText;
    QString rateText;
};

Currency currencyOf(const QByteArray& text) {
    return Field{Field::Kind::Number, QString::fromLatin1(text), {}}.toCurrency().value();
}

class ComparisonByHand : public YearFixture, public ::testing::WithParamInterface<LoanCase> {
protected:
    const QLocale& locale() { return program_->locale(); }
    QByteArray workFile() { return read(file("workfile.dat")); }

    std::vector<FileRow> rowsOf(const QByteArray& data) {
        std::vector<FileRow> rows;
        const QList<QByteArray> all = lines(data);
        for (qsizetype i = 5; i < all.size(); ++i) {
            const QList<QByteArray> f = fields(all[i]);
            FileRow row;
            row.number = f[1].mid(9).chopped(1).toInt();
            row.payment = currencyOf(f[4]);
            row.interest = currencyOf(f[5]);
            row.extra = currencyOf(f[7]);
            row.balance = currencyOf(f[8]);
            row.balanceText = QString::fromLatin1(f[8]);
            row.rateText = QString::fromLatin1(f[3]);
            rows.push_back(row);
        }
        return rows;
    }
    static Currency interestOf(const std::vector<FileRow>& rows) {
        Currency total;
        for (const FileRow& row : rows)
            total = *Currency::add(total, row.interest);
        return total;
    }

    void closeYear() {
        if (yearItem()) click(shown().Command3);
    }
    // The year as its button opens it, or past the thirtieth button as the buttons' skip does.
    void openAnyYear(int year) {
        if (year <= 30) {
            openYear(year);
        } else {
            ASSERT_TRUE(reopenYear(*program_, 12 * (year - 1), SkipMatch::Label));
        }
    }
    // Types into each box of payments `first` to `last` the extra payment it holds plus
    // `added(payment)`, and presses Update, year after year.
    void updateByHand(int first, int last, const std::function<Currency(int)>& added) {
        for (int year = (first - 1) / 12 + 1; year <= (last - 1) / 12 + 1; ++year) {
            openAnyYear(year);
            if (!yearItem() || shown().n1(0).text.trimmed().isEmpty()) break;
            const std::vector<FileRow> rows = rowsOf(workFile());
            for (int i = 0; i < YearItem::kRows; ++i) {
                const int payment = 12 * (year - 1) + i + 1;
                if (payment < first || payment > last) continue;
                Currency stored;
                for (const FileRow& row : rows) {
                    if (row.number == payment) stored = row.extra;
                }
                shown().e1(i).text = Currency::add(stored, added(payment))->toRecordText();
            }
            click(shown().Command2);
        }
        closeYear();
    }

    // The Entire Loan of the working file as the yearly window shows it.
    std::pair<QString, QString> entireLoan() {
        openYear(1);
        std::pair<QString, QString> shownFigures{shown().EntireInterest.text,
                                                 shown().EntirePayment1.text};
        closeYear();
        return shownFigures;
    }

    // The column is the file's rows: each balance, payment by payment.
    void expectBalances(const ComparisonColumn& column, const std::vector<FileRow>& rows) {
        ASSERT_EQ(column.balance.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(column.balance[i].position, double(rows[i].number)) << i;
            EXPECT_EQ(column.balance[i].balance, rows[i].balance) << rows[i].number;
        }
    }
    // A New Loan Calculation of `balanceText` at `rateText` over `months` months, then the
    // working file's stored extra payments of payments `from` on typed back in by Updates: the
    // rows after payment `from` - 1.
    std::vector<FileRow> borrowAnewByHand(const QString& balanceText, const QString& rateText,
                                          int months, int from,
                                          const std::vector<FileRow>& workingRows) {
        closeYear();
        MDIForm1& m = main();
        m.p.text = balanceText;
        m.r.text = rateText;
        m.YM.text = QString::number(months);
        m.d.text = "";
        m.OptionMonth.onClick();
        click(m.NewLoanCalculation);
        int firstExtra = 0, lastExtra = 0;
        for (const FileRow& row : workingRows) {
            if (row.number < from || row.extra == Currency()) continue;
            if (!firstExtra) firstExtra = row.number - from + 1;
            lastExtra = row.number - from + 1;
        }
        if (firstExtra) {
            updateByHand(firstExtra, lastExtra, [&](int k) {
                for (const FileRow& row : workingRows) {
                    if (row.number == k + from - 1) return row.extra;
                }
                return Currency();
            });
        }
        std::vector<FileRow> fresh = rowsOf(workFile());
        for (FileRow& row : fresh)
            row.number += from - 1;
        return fresh;
    }

    void putBack(const QByteArray& working) {
        closeYear();
        write(file("workfile.dat"), working);
    }

    void expectFileColumn(const ComparisonColumn& column, const QByteArray& result) {
        const std::vector<FileRow> rows = rowsOf(result);
        EXPECT_EQ(column.payments, int(rows.size()));
        EXPECT_EQ(column.interest, interestOf(rows));
        const auto [interest, paid] = entireLoan();
        EXPECT_EQ(column.interest.toCurrencyText(locale()), interest);
        if (column.paidOff) {
            EXPECT_EQ(column.totalPaid.toCurrencyText(locale()), paid);
            // A row past the term only pays what the rounding left at its end.
            EXPECT_EQ(column.payoffMonth, std::min(rows.back().number, GetParam().termMonths));
        }
    }

    // The case's loan, its rate change and its stored extra payment, as a person makes them.
    void makeWorkingLoan(const LoanCase& c) {
        calculate(c.loan);
        if (*c.newRate) {
            openYear(c.rateYear);
            shown().IRate.text = c.newRate;
            click(shown().NewMP);
            click(shown().Command2);
            closeYear();
        }
        if (c.stored.payment) {
            openAnyYear((c.stored.payment - 1) / 12 + 1);
            shown().e1((c.stored.payment - 1) % 12).text = c.stored.amount;
            click(shown().Command2);
            closeYear();
        }
    }
};

TEST_P(ComparisonByHand, EveryColumnIsWhatTheProgramsOwnCommandsGive) {
    const LoanCase& c = GetParam();
    makeWorkingLoan(c);
    const QByteArray working = workFile();
    const std::vector<FileRow> workingRows = rowsOf(working);
    const Currency extraAmount = *Currency::fromDouble(QString(c.extraMonthly.amount).toDouble());
    const Currency lumpAmount = *Currency::fromDouble(QString(c.lumpSum.amount).toDouble());
    std::vector<Scenario> scenarios{
        {Scenario::Kind::ExtraMonthly, extraAmount, 0, c.extraMonthly.payment},
        {Scenario::Kind::LumpSum, lumpAmount, 0, c.lumpSum.payment},
        {Scenario::Kind::Refinance, Currency(), QString(c.refinanceRate).toFloat(), c.refinanceFrom,
         c.refinanceRate},
    };
    const bool oneRate = !*c.newRate;
    if (oneRate) {
        // Borrowing the whole amount anew at the loan's own rate is the loan itself.
        scenarios.push_back(
            {Scenario::Kind::Refinance, Currency(), c.loan.rate.toFloat(), 1, c.loan.rate});
    }
    const Comparison comparison = compareScenarios(working, scenarios, locale());
    ASSERT_EQ(comparison.columns.size(), scenarios.size() + 1);
    const ComparisonColumn& loan = comparison.columns[0];
    ASSERT_TRUE(loan.computable);

    {
        SCOPED_TRACE("working loan");
        expectFileColumn(loan, working);
        EXPECT_EQ(loan.payment, workingRows.front().payment);
    }
    {
        SCOPED_TRACE("extra every month");
        updateByHand(c.extraMonthly.payment, workingRows.back().number,
                     [&](int) { return extraAmount; });
        expectFileColumn(comparison.columns[1], workFile());
        putBack(working);
    }
    {
        SCOPED_TRACE("lump sum");
        updateByHand(c.lumpSum.payment, c.lumpSum.payment, [&](int) { return lumpAmount; });
        const QByteArray result = workFile();
        expectFileColumn(comparison.columns[2], result);
        if (result == working) {
            EXPECT_EQ(comparison.columns[2].interestSaved, Currency());
            EXPECT_EQ(comparison.columns[2].monthsSaved, 0);
        }
        putBack(working);
    }
    {
        SCOPED_TRACE("refinance");
        const int from = c.refinanceFrom;
        std::vector<FileRow> before;
        for (const FileRow& row : workingRows) {
            if (row.number < from) before.push_back(row);
        }
        const std::vector<FileRow> fresh =
            borrowAnewByHand(before.empty() ? c.loan.amount : before.back().balanceText,
                             c.refinanceRate, c.termMonths - from + 1, from, workingRows);
        const ComparisonColumn& refinance = comparison.columns[3];
        EXPECT_EQ(refinance.payments, int(before.size() + fresh.size()));
        EXPECT_EQ(refinance.interest, *Currency::add(interestOf(before), interestOf(fresh)));
        EXPECT_EQ(refinance.payment, fresh.front().payment);
        if (refinance.paidOff) {
            EXPECT_EQ(refinance.payoffMonth, fresh.back().number);
            EXPECT_EQ(refinance.totalPaid,
                      *Currency::add(refinance.interest, *comparison.loanAmount));
        }
    }
    if (oneRate) {
        SCOPED_TRACE("refinance at the loan's own rate from payment 1");
        const ComparisonColumn& same = comparison.columns[4];
        EXPECT_EQ(same.interest, loan.interest);
        EXPECT_EQ(same.totalPaid, loan.totalPaid);
        EXPECT_EQ(same.payments, loan.payments);
        EXPECT_EQ(same.payment, loan.payment);
        EXPECT_EQ(same.interestSaved, Currency());
        EXPECT_EQ(same.monthsSaved, 0);
    }
}

// What a biweekly plan adds to a month: one twelfth of its payment in ten-thousandths, a half
// going to the even one.
Currency twelfthByHand(Currency payment) {
    const std::int64_t twelfths = payment.raw();
    std::int64_t units = twelfths / 12;
    const std::int64_t left = twelfths - 12 * units;
    if (left > 6 || (left == 6 && units % 2 == 1)) ++units;
    return Currency::fromRaw(units);
}

TEST_P(ComparisonByHand, TheNewKindsAreWhatTheProgramsOwnCommandsGive) {
    const LoanCase& c = GetParam();
    makeWorkingLoan(c);
    const QByteArray working = workFile();
    const std::vector<FileRow> workingRows = rowsOf(working);
    const int lastRow = workingRows.back().number;
    // The payment month k is scheduled to pay: the last row pays only what is left.
    auto regular = [&](int k) {
        const std::size_t i = std::size_t(std::min(k, lastRow) - 1);
        return workingRows[i + 1 == workingRows.size() && i > 0 ? i - 1 : i].payment;
    };
    const Currency extraAmount = *Currency::fromDouble(QString(c.extraMonthly.amount).toDouble());
    const Currency lumpAmount = *Currency::fromDouble(QString(c.lumpSum.amount).toDouble());
    const int from = c.extraMonthly.payment;
    const int to = std::min(lastRow, from + 30);
    const Currency fee = Currency::fromRaw(25000);
    const std::vector<Scenario> scenarios{
        {Scenario::Kind::Recast, lumpAmount, 0, c.lumpSum.payment},
        {Scenario::Kind::ExtraYearly, extraAmount, 0, from},
        {Scenario::Kind::BiweeklyPlan, Currency(), 0, 1, "", 0, fee},
        {Scenario::Kind::ExtraMonthly, extraAmount, 0, from, "", to},
    };
    const Comparison comparison = compareScenarios(working, scenarios, locale());
    ASSERT_EQ(comparison.columns.size(), scenarios.size() + 1);
    for (const ComparisonColumn& column : comparison.columns)
        ASSERT_TRUE(column.computable);

    {
        SCOPED_TRACE("extra every year");
        // Every box of the years concerned keeps its stored extra payment to its last decimal,
        // as the extra every month keeps it: only every twelfth one gains the amount.
        updateByHand(from, lastRow,
                     [&](int k) { return (k - from) % 12 == 0 ? extraAmount : Currency(); });
        expectBalances(comparison.columns[2], rowsOf(workFile()));
        expectFileColumn(comparison.columns[2], workFile());
        putBack(working);
    }
    {
        SCOPED_TRACE("biweekly plan");
        updateByHand(1, lastRow, [&](int k) { return twelfthByHand(regular(k)); });
        const std::vector<FileRow> rows = rowsOf(workFile());
        const ComparisonColumn& plan = comparison.columns[3];
        expectBalances(plan, rows);
        EXPECT_EQ(plan.payments, int(rows.size()));
        EXPECT_EQ(plan.interest, interestOf(rows));
        EXPECT_EQ(plan.payment, *Currency::add(regular(1), twelfthByHand(regular(1))));
        // The fee of every payment on top of what the Entire Loan says was paid.
        Currency fees;
        for (std::size_t i = 0; i < rows.size(); ++i)
            fees = *Currency::add(fees, fee);
        EXPECT_EQ(plan.fees, fees);
        if (plan.paidOff) {
            EXPECT_EQ(Currency::subtract(plan.totalPaid, fees)->toCurrencyText(locale()),
                      entireLoan().second);
        }
        putBack(working);
    }
    {
        SCOPED_TRACE("extra every month to a last payment");
        updateByHand(from, to, [&](int) { return extraAmount; });
        expectBalances(comparison.columns[4], rowsOf(workFile()));
        expectFileColumn(comparison.columns[4], workFile());
        putBack(working);
    }
    // Last: the New Loan Calculation by hand leaves the year buttons of its own term.
    {
        SCOPED_TRACE("lump sum and recast");
        const int at = c.lumpSum.payment;
        updateByHand(at, at, [&](int) { return lumpAmount; });
        const std::vector<FileRow> lumped = rowsOf(workFile());
        std::vector<FileRow> rows;
        for (const FileRow& row : lumped) {
            if (row.number <= at) rows.push_back(row);
        }
        const ComparisonColumn& recast = comparison.columns[1];
        const FileRow& paid = rows.back();
        if (paid.number == at && paid.balance > Currency() && c.termMonths - at >= 1) {
            const std::vector<FileRow> fresh = borrowAnewByHand(
                paid.balanceText, paid.rateText, c.termMonths - at, at + 1, workingRows);
            rows.insert(rows.end(), fresh.begin(), fresh.end());
            EXPECT_EQ(recast.paymentAfterRecast, fresh.front().payment);
            // It ends when the working loan would have.
            EXPECT_LE(rows.back().number, c.termMonths + 1);
        } else {
            rows = lumped;
            EXPECT_FALSE(recast.paymentAfterRecast);
        }
        expectBalances(recast, rows);
        EXPECT_EQ(recast.payments, int(rows.size()));
        EXPECT_EQ(recast.interest, interestOf(rows));
        EXPECT_EQ(recast.payment, regular(at));
        putBack(working);
    }
}

// A refinance into a new term of its own, with closing costs rolled into the balance, is a New
// Loan Calculation of the balance and the costs over that term; with the costs paid in cash, of the
// balance alone, the costs counted in the total paid.
TEST_P(ComparisonByHand, ARefinanceWithCostsAndANewTermIsANewLoanOfItsOwn) {
    const LoanCase& c = GetParam();
    makeWorkingLoan(c);
    const QByteArray working = workFile();
    const std::vector<FileRow> workingRows = rowsOf(working);
    const int from = c.refinanceFrom;
    const int newTerm = c.termMonths + 24;
    const Currency costs = Currency::fromRaw(31234567);  // 3,123.4567
    auto scenario = [&](bool rolled) {
        Scenario s{Scenario::Kind::Refinance, Currency(), QString(c.refinanceRate).toFloat(), from,
                   c.refinanceRate};
        s.termMonths = newTerm;
        s.closingCosts = costs;
        s.rolled = rolled;
        return s;
    };
    const Comparison comparison =
        compareScenarios(working, {scenario(true), scenario(false)}, locale());
    ASSERT_EQ(comparison.columns.size(), 3u);
    std::vector<FileRow> before;
    for (const FileRow& row : workingRows) {
        if (row.number < from) before.push_back(row);
    }
    const Currency balance = before.empty() ? *comparison.loanAmount : before.back().balance;
    for (const bool rolled : {true, false}) {
        SCOPED_TRACE(rolled ? "rolled" : "in cash");
        const ComparisonColumn& column = comparison.columns[rolled ? 1 : 2];
        ASSERT_TRUE(column.computable);
        const QString borrowed = rolled           ? Currency::add(balance, costs)->toRecordText()
                                 : before.empty() ? QString(c.loan.amount)
                                                  : before.back().balanceText;
        std::vector<FileRow> rows = before;
        const std::vector<FileRow> fresh =
            borrowAnewByHand(borrowed, c.refinanceRate, newTerm, from, workingRows);
        rows.insert(rows.end(), fresh.begin(), fresh.end());
        expectBalances(column, rows);
        EXPECT_EQ(column.payment, fresh.front().payment);
        EXPECT_EQ(column.interest, *Currency::add(interestOf(before), interestOf(fresh)));
        EXPECT_EQ(column.refinanceCosts, costs);
        if (column.paidOff) {
            EXPECT_EQ(column.payoffMonth, std::min(fresh.back().number, from - 1 + newTerm));
            EXPECT_EQ(
                column.totalPaid,
                *Currency::add(*Currency::add(column.interest, *comparison.loanAmount), costs));
        }
        putBack(working);
    }
}

Loan loanOf(const char* amount, const char* rate, const char* term, const char* start, bool years) {
    return Loan{amount, rate, term, start, years};
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ComparisonByHand,
    ::testing::Values(
        // The published loan, with 10,000 already stored at payment 60: the lump sum adds to it.
        LoanCase{"PublishedWithStoredExtra",
                 loanOf("200000", "6.5", "30", "1/15/2025", true),
                 360,
                 0,
                 "",
                 {60, "10000"},
                 {1, "200"},
                 {60, "200"},
                 "5",
                 61},
        // A rate held as a Single that differs from its text in the fourth decimal of the payment.
        LoanCase{"HighRateOddMonths",
                 loanOf("534858.72", "24.3", "431", "1/15/2025", false),
                 431,
                 0,
                 "",
                 {},
                 {100, "50"},
                 {431, "1000"},
                 "3.75",
                 200},
        // At 0 % without a start date; one cent at the very last payment.
        LoanCase{"ZeroRateUndated",
                 loanOf("1000", "0", "361", "", false),
                 361,
                 0,
                 "",
                 {},
                 {1, "1"},
                 {361, "0.01"},
                 "0",
                 2},
        // A rate changed in year 3: the later years' payments are worked out anew.
        LoanCase{"RateChange",
                 loanOf("75000", "11.25", "7", "3/31/2024", true),
                 84,
                 3,
                 "9.5",
                 {},
                 {13, "100"},
                 {30, "5000"},
                 "6",
                 40},
        // A short loan in odd months with a stored extra to the last decimal.
        LoanCase{"ShortWithStoredDecimals",
                 loanOf("30000", "3.9", "14", "8/31/2023", false),
                 14,
                 0,
                 "",
                 {5, "500.0021"},
                 {2, "25"},
                 {14, "1000"},
                 "7",
                 3},
        // Forty years: past the last year button.
        LoanCase{"FortyYears",
                 loanOf("150000", "17.9", "40", "1/1/2020", true),
                 480,
                 0,
                 "",
                 {400, "2000"},
                 {399, "10"},
                 {1, "200"},
                 "12",
                 361},
        // One month.
        LoanCase{"OneMonth",
                 loanOf("5000", "25", "1", "6/15/2022", false),
                 1,
                 0,
                 "",
                 {},
                 {1, "1"},
                 {1, "100"},
                 "5",
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvel::yeartest
