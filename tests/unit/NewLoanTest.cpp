// The New Loan Calculation: the schedule itself (computeNewLoan), and the whole command through
// a Program on a temporary folder, with a file system double that can fail any one step.

#include "automation/ScriptedDialogs.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/Numbers.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "schedule/LoanState.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

namespace korvel {
namespace {

// Typed texts are read in this locale whatever the machine's own is, so "1/15/1997" is the
// fifteenth of January on each of them. The static object lives until the program ends, so the
// reference stays good.
const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The lines of a record file split at the commas (no field of these holds one).
struct Row : QList<QByteArray> {
    // Fields `from` to `from + count - 1`, or up to the last one when `count` is -1. The slice is
    // a plain QList, so the join(',') called on it is Qt's and not this function again. On a
    // payment row join(0, 2) gives the two labels, and join(4) the payment and what follows it.
    std::string join(int from = 0, int count = -1) const {
        return QList<QByteArray>(mid(from, count)).join(',').toStdString();
    }
    // Hides QList's own operator so that a field compares directly with a string literal. Quotes
    // and # signs are part of the field, and the index must lie within the row.
    std::string operator[](qsizetype i) const { return at(i).toStdString(); }
};

// Rows 0 to 4 are the header lines and payment m is row 4 + m. Lines end in CR LF, so splitting at
// LF leaves an empty piece after the last line, which is skipped. A blank line within the file
// would still hold its CR and count as a row, which the size checks of the callers would notice.
std::vector<Row> rowsOf(const QByteArray& file) {
    std::vector<Row> rows;
    for (const QByteArray& line : file.split('\n')) {
        if (line.isEmpty()) continue;
        EXPECT_TRUE(line.endsWith('\r'));
        rows.push_back(Row{line.chopped(1).split(',')});
    }
    return rows;
}

// ---- The schedule alone --------------------------------------------------------------------

TEST(ComputeNewLoan, ThirtyYearsAtSevenAndAHalfPercent) {
    // The texts are the loan name, amount, rate, term and starting date, and the flag says that
    // the term is in years. The empty LoanValues stands for the values carried over from a loan
    // before, and the date at the end is today's.
    const NewLoanResult result = computeNewLoan({"", "100000", "7.5", "30", "1/15/1997", true},
                                                LoanValues(), enUS(), QDate(1998, 2, 3));
    const LoanValues& state = result.values;
    const auto rows = rowsOf(result.file);
    // Five header lines and 30 × 12 payments. It has to be an ASSERT, since the rows are indexed
    // below.
    ASSERT_EQ(rows.size(), 5u + 360u);
    EXPECT_EQ(rows[0].join(), "\"Loan Name: \",\"\"");
    EXPECT_EQ(rows[1].join(), "\"Amount of Loan ($): \",100000");
    EXPECT_EQ(rows[2].join(), "\"Initial Interest Rate (%): \",7.5");
    EXPECT_EQ(rows[3].join(), "\"Years in Loan: \",30");
    EXPECT_EQ(rows[4].join(), "\"Loan Starting Date: \",#1997-01-15#");
    // By hand: 100000 × 7.5 / 1200 = 625; 99925.7855 × 7.5 = 749443.39125, a tie that goes to
    // 749443.3912, / 1200 = 624.53617 → 624.5362.
    EXPECT_EQ(rows[5].join(),
              "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,625,74.2145,0,99925.7855");
    EXPECT_EQ(rows[6].join(),
              "\"Year 1\",\"Payment 2\",#1997-03-15#,7.5,699.2145,624.5362,74.6783,0,99851.1072");
    // Payment 13 is the first of the second year. Interest and principal add up to the payment,
    // 619.2385 + 79.976 = 699.2145, and a zero at the end of the fraction is not written.
    EXPECT_EQ(rows[17].join(),
              "\"Year 2\",\"Payment 13\",#1998-02-15#,7.5,699.2145,"
              "619.2385,79.976,0,98998.1897");
    // The balance before this row is 694.8813, and 694.8813 × 7.5 / 1200 gives 4.343 of interest.
    // The last payment is not adjusted to clear the loan: what the rounding of 360 rows leaves
    // over, 0.0098, stays as the balance.
    EXPECT_EQ(rows.back().join(),
              "\"Year 30\",\"Payment 360\",#2027-01-15#,7.5,699.2145,4.343,694.8715,0,0.0098");
    // Raw values count ten-thousandths, so 6992145 is 699.2145 and the balance of 98 further down
    // is 0.0098. After the calculation the month's values are those of the last row.
    EXPECT_EQ(state.MonthlyPayment, Currency::fromRaw(6992145));
    EXPECT_EQ(state.LoanMonths, 360);
    EXPECT_EQ(state.LoanYears, 30.0f);
    EXPECT_EQ(state.LoanAmount, Currency::fromUnits(100000));
    EXPECT_EQ(state.CurrentRate, 7.5f);
    EXPECT_EQ(state.Balance, Currency::fromRaw(98));
    EXPECT_EQ(state.MonthInterest, Currency::fromRaw(43430));
    EXPECT_EQ(state.MonthPrincipal, Currency::fromRaw(6948715));
    EXPECT_EQ(state.PaymentDate, QDate(2027, 1, 15));
}

// One term as typed, with the header line, the row count and the kept values it must lead to.
struct TermCase {
    const char* name;
    const char* term;
    bool years;
    // A term in months is written as the whole number it was rounded to, a term in years as it was
    // typed: 12.5 months gives 12, but 1.125 years stays 1.125 although it makes 14 payments.
    const char* line4;
    int rows;
    // Keeps its sign, unlike the number of rows: -5 months is kept as -5 and gives no payment row
    // at all.
    int loanMonths;
    // The months divided by 12 and rounded up, so that a year begun counts: 13 months give 2, 30
    // give 3. Upwards holds below zero as well: -5 months give 0, and -24 give -2.
    float loanYears;
    const char* lastRowStart;  // the year and payment labels of the last row
};

TEST(ComputeNewLoan, TermsInYearsAndMonths) {
    // Halves of a month go to the even neighbour, so the two ties go opposite ways: 12.5 becomes
    // 12, while 1.125 × 12 = 13.5 becomes 14. Zero and negative terms are no error; they give a
    // file of the header alone.
    const TermCase cases[] = {
        {"2.5 years", "2.5", true, "\"Years in Loan: \",2.5", 30, 30, 3,
         "\"Year 3\",\"Payment 30\""},
        {"13 months", "13", false, "\"Months in Loan: \",13", 13, 13, 2,
         "\"Year 2\",\"Payment 13\""},
        {"40 years", "40", true, "\"Years in Loan: \",40", 480, 480, 40,
         "\"Year 40\",\"Payment 480\""},
        {"0 years", "0", true, "\"Years in Loan: \",0", 0, 0, 0, nullptr},
        {"0 months", "0", false, "\"Months in Loan: \",0", 0, 0, 0, nullptr},
        {"12.5 months, to even", "12.5", false, "\"Months in Loan: \",12", 12, 12, 1,
         "\"Year 1\",\"Payment 12\""},
        {"1.125 years = 13.5 months, to even", "1.125", true, "\"Years in Loan: \",1.125", 14, 14,
         2, "\"Year 2\",\"Payment 14\""},
        {"1 month", "1", false, "\"Months in Loan: \",1", 1, 1, 1, "\"Year 1\",\"Payment 1\""},
        {"-5 months", "-5", false, "\"Months in Loan: \",-5", 0, -5, 0, nullptr},
        {"-2 years", "-2", true, "\"Years in Loan: \",-2", 0, -24, -2, nullptr},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NewLoanResult result =
            computeNewLoan({"", "100000", "7.5", c.term, "1/15/1997", c.years}, LoanValues(),
                           enUS(), QDate(1998, 2, 3));
        const LoanValues& state = result.values;
        const auto rows = rowsOf(result.file);
        ASSERT_EQ(rows.size(), 5u + std::size_t(c.rows));
        EXPECT_EQ(rows[3].join(), c.line4);
        EXPECT_EQ(state.LoanMonths, c.loanMonths);
        EXPECT_EQ(state.LoanYears, c.loanYears);
        // Without a payment row the last row is the header's starting date, so there are no labels
        // to compare.
        if (c.lastRowStart) {
            EXPECT_EQ(rows.back().join(0, 2), c.lastRowStart);
        }
    }
}

// Payment m falls m months after the start, cut back to the end of a shorter month. From January
// 31 that is February 28 and then March 31; counted from the payment before, March and all later
// payments would stay on the 28th.
TEST(ComputeNewLoan, DatesCountFromTheStartNotFromThePreviousPayment) {
    const auto rows = rowsOf(computeNewLoan({"", "20000", "8", "14", "1/31/1997", false},
                                            LoanValues(), enUS(), QDate(1998, 2, 3))
                                 .file);
    ASSERT_EQ(rows.size(), 5u + 14u);
    const char* expected[] = {"#1997-02-28#", "#1997-03-31#", "#1997-04-30#", "#1997-05-31#",
                              "#1997-06-30#", "#1997-07-31#", "#1997-08-31#", "#1997-09-30#",
                              "#1997-10-31#", "#1997-11-30#", "#1997-12-31#", "#1998-01-31#",
                              "#1998-02-28#", "#1998-03-31#"};
    // Here m counts from zero, so payment m + 1 is row 5 + m; field 2 is its date.
    for (int m = 0; m < 14; ++m)
        EXPECT_EQ(rows[5 + m][2], expected[m]) << "payment " << m + 1;
    // In a leap year the cut goes to February 29 only, and the second payment is back on the 31st.
    // The kept PaymentDate is that of the last payment.
    const NewLoanResult leap = computeNewLoan({"", "20000", "8", "2", "1/31/1996", false},
                                              LoanValues(), enUS(), QDate(1998, 2, 3));
    EXPECT_EQ(rowsOf(leap.file)[5][2], "#1996-02-29#");
    EXPECT_EQ(leap.values.PaymentDate, QDate(1996, 3, 31));
}

// Texts to type for a loan that bears no interest, with the payment and the last balance in the
// form the file writes them.
struct NoGrowthCase {
    const char* name;
    const char* amount;
    const char* rate;
    const char* months;
    const char* payment;
    const char* lastBalance;
};

// Where the payment formula is 0 / 0 its limit, amount ÷ months, is the payment, never the one of
// the loan before; no month pays interest and the balance falls in equal steps.
TEST(ComputeNewLoan, WithoutGrowthTheAmountIsPaidInEqualParts) {
    // 36000 / 360 is exactly 100 and ends at 0. 10000 / 12 is kept as 833.3333; twelve times that
    // is 9999.9996, which leaves 0.0004 unpaid.
    const NoGrowthCase cases[] = {
        {"rate 0, a whole quotient: paid off exactly", "36000", "0", "360", "100", "0"},
        // 833.33333... to 833.3333: twelve of them leave 0.0004.
        {"rate 0, the quotient rounded as a Currency", "10000", "0", "12", "833.3333", "0.0004"},
        // 1 + 1e-50 / 1200 is 1 in double precision.
        {"a rate too small to move the growth factor", "36000", "1e-50", "360", "100", "0"},
    };
    for (const NoGrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoanValues carried;
        // The payment of an earlier loan, 699.2145. Were the 0 / 0 case to leave MonthlyPayment as
        // it found it, this number would turn up in the rows.
        carried.MonthlyPayment = Currency::fromRaw(6992145);
        const NewLoanResult result =
            computeNewLoan({"", c.amount, c.rate, c.months, "1/15/1997", false}, carried, enUS(),
                           QDate(1998, 2, 3));
        const auto rows = rowsOf(result.file);
        const int months = QByteArray(c.months).toInt();
        ASSERT_EQ(rows.size(), 5u + std::size_t(months));
        EXPECT_EQ(result.values.MonthlyPayment.toRecordText().toStdString(), c.payment);
        // The balance is worked out here a second time, from the typed amount down by one payment
        // a month, and compared with each row in turn, so that a wrong step is reported at its own
        // payment and not only in the last balance.
        Currency balance = typed::amountOf(c.amount, enUS())->currency;
        for (int m = 1; m <= months; ++m) {
            const Row& row = rows[4 + m];
            balance = *Currency::subtract(balance, result.values.MonthlyPayment);
            // From field 4 on a row holds payment, interest, principal, a further 0 and the
            // balance. With no interest the principal equals the payment.
            ASSERT_EQ(row.join(4), std::string(c.payment) + ",0," + c.payment + ",0," +
                                       balance.toRecordText().toStdString())
                << "payment " << m;
        }
        EXPECT_EQ(rows.back()[8], c.lastBalance);
        EXPECT_EQ(result.values.Balance.toRecordText().toStdString(), c.lastBalance);
    }
}

// The payment formula takes the amount and the rate as Doubles; the file and every row's interest
// take the Currency and the Single. Given apart, each form shows where it goes.
TEST(ComputeNewLoan, ThePaymentTakesTheDoublesTheRowsTheKeptForms) {
    // This input is already read, so no locale and no date are needed. The payment comes from
    // 20000 at 12 %, which is 1 % a month over 12 months: 1776.9758. The row's interest comes from
    // 10000 at 6 %: 10000 × 6 / 1200 = 50. The principal is then 1726.9758 and the balance
    // 8273.0242.
    const NewLoanInput input{"",
                             {Currency::fromUnits(10000), 20000.0},
                             {6.0f, 12.0},
                             {12, std::nullopt},
                             QDate(1997, 1, 15)};
    const auto rows = rowsOf(computeNewLoan(input, LoanValues()).file);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[1][1], "10000");
    EXPECT_EQ(rows[2][1], "6");
    EXPECT_EQ(rows[3].join(), "\"Months in Loan: \",12");
    EXPECT_EQ(rows[5].join(2), "#1997-02-15#,6,1776.9758,50,1726.9758,0,8273.0242");
}

// With the clock in 2026 the border lies between 45, read as 2045, and 46, read as 1946. The date
// given as today decides this, not the machine's clock, so the result does not change as the years
// pass.
TEST(ComputeNewLoan, TwoDigitYearsFollowTheClock) {
    auto rowsFrom = [](const char* start) {
        return rowsOf(computeNewLoan({"", "1000", "5", "1", start, false}, LoanValues(), enUS(),
                                     QDate(2026, 1, 1))
                          .file);
    };
    auto rows = rowsFrom("1/15/45");
    EXPECT_EQ(rows[4][1], "#2045-01-15#");
    rows = rowsFrom("1/15/46");
    EXPECT_EQ(rows[4][1], "#1946-01-15#");
}

// ---- The whole command -----------------------------------------------------------------------

// The real file system, with a hook that runs before every operation and may fail it.
class HookedFileSystem final : public FileSystem {
public:
    // (operation, path) → an error to return instead of doing it.
    std::function<std::error_code(const char*, const QString&)> before;
    // Writes at most this many bytes per call (0: no limit); after `writeLimitCalls` calls each
    // write returns 0 bytes.
    std::size_t writeChunk = 0;
    // Counts down with each write that goes through. At 0 the disk acts full: a write reports
    // success but 0 bytes written. A negative value never reaches 0 and so means no limit.
    int writesBeforeFull = -1;

    std::error_code readFile(const QString& path, QByteArray& contents) override {
        if (auto e = hook("readFile", path)) return e;
        return real().readFile(path, contents);
    }
    // A bool has no room for an error, so what the hook returns is dropped: a test can watch this
    // call but cannot make it fail.
    bool exists(const QString& path) override {
        hook("exists", path);
        return real().exists(path);
    }
    std::error_code create(const QString& path, Handle& handle) override {
        if (auto e = hook("create", path)) return e;
        return real().create(path, handle);
    }
    // Only a handle is known here, so the hook gets an empty path, as it does for flush. The
    // hook's error comes first, then the full disk, then the limit on the size. A shortened write
    // still succeeds and tells the smaller count in `written`, so the caller has to go on with the
    // rest.
    std::error_code write(Handle handle, const char* data, std::size_t size,
                          std::size_t& written) override {
        if (auto e = hook("write", QString())) return e;
        if (writesBeforeFull == 0) {
            written = 0;
            return {};
        }
        if (writesBeforeFull > 0) --writesBeforeFull;
        if (writeChunk != 0 && size > writeChunk) size = writeChunk;
        return real().write(handle, data, size, written);
    }
    std::error_code flush(Handle handle) override {
        if (auto e = hook("flush", QString())) return e;
        return real().flush(handle);
    }
    // Not passed to the hook, so handles are given back to the system even while a test makes the
    // other operations fail.
    std::error_code close(Handle handle) override { return real().close(handle); }
    // The hook sees the new name, not the old one, and so it does for link. A test can thus pick
    // out the moment at which a file is put in place under its final name.
    std::error_code rename(const QString& from, const QString& to) override {
        if (auto e = hook("rename", to)) return e;
        return real().rename(from, to);
    }
    std::error_code link(const QString& existing, const QString& newName) override {
        if (auto e = hook("link", newName)) return e;
        return real().link(existing, newName);
    }
    std::error_code remove(const QString& path) override {
        if (auto e = hook("remove", path)) return e;
        return real().remove(path);
    }
    std::error_code modificationTime(const QString& path, Time& time) override {
        if (auto e = hook("modificationTime", path)) return e;
        return real().modificationTime(path, time);
    }
    std::error_code setModificationTime(const QString& path, Time time) override {
        if (auto e = hook("setModificationTime", path)) return e;
        return real().setModificationTime(path, time);
    }
    std::error_code flushFolder(const QString& folder) override {
        if (auto e = hook("flushFolder", folder)) return e;
        return real().flushFolder(folder);
    }

private:
    static FileSystem& real() { return systemFileSystem(); }
    // Without a hook each operation goes straight through. An std::error_code made by default
    // means success, which is also what hooks return for the steps they let pass.
    std::error_code hook(const char* operation, const QString& path) {
        return before ? before(operation, path) : std::error_code();
    }
};

std::error_code errorOf(std::errc e) {
    return std::make_error_code(e);
}

// Runs whole commands on a temporary folder of their own. The program works through `fs_`,
// `dialogs_` and `clock_`, while the helpers below read and change files past `fs_`, so that a
// hook neither counts nor fails what the test itself does.
class NewLoanCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        clock_.set(QDate(1998, 2, 3));
    }

    QString path(const char* name) const { return dir_.path() + u'/' + QLatin1String(name); }

    // A file that cannot be opened gives a text that no expected content equals, so a comparison
    // fails with a readable value instead of ending the test.
    std::string contents(const char* name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        return file.readAll().toStdString();
    }

    // A file written an hour ago: files written within one tick of the clock share a time.
    void put(const char* name, const QByteArray& bytes) {
        {
            // The inner block closes the file before its time is set. Data still buffered would
            // otherwise be written afterwards and move the time again.
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        setTime(name, timeOf(name) - kHour);
    }

    FileSystem::Time timeOf(const char* name) {
        FileSystem::Time t = 0;
        EXPECT_FALSE(systemFileSystem().modificationTime(path(name), t)) << name;
        return t;
    }

    // A failed ASSERT in a helper leaves the helper only; the test goes on with the time unchanged
    // and the failure recorded.
    void setTime(const char* name, FileSystem::Time t) {
        ASSERT_FALSE(systemFileSystem().setModificationTime(path(name), t));
    }

    // The new Program is built before the one it replaces is destroyed. References to the old main
    // window end with it, so a test that starts again must use the window returned here.
    MDIForm1& start() {
        program_ = std::make_unique<Program>(Services{fs_, dialogs_, clock_, enUS()}, dir_.path());
        program_->start();
        return program_->main();
    }

    // Fills the four boxes but does not choose between years and months; that stays as the last
    // option click left it. After a start the term is in years, as the first loan's "30" with its
    // 360 payments shows.
    void type(MDIForm1& w, const char* amount, const char* rate, const char* term,
              const char* date) {
        w.p.text = amount;
        w.r.text = rate;
        w.YM.text = term;
        w.d.text = date;
    }

    void calculate() { program_->main().NewLoanCalculation.onClick(); }

    // A first loan, written through the program, with korvel.lst naming `loanFile`.
    void firstLoan(const QString& loanFile = QString()) {
        // The name of the loan file must be in its box before the calculation, which writes it
        // into korvel.lst. No question comes up even if that file exists, because there is no list
        // yet. The typed loan stays in the boxes, so a plain calculate() afterwards computes the
        // same loan again.
        MDIForm1& w = start();
        w.LoanFileName.text = loanFile;
        type(w, "100000", "7.5", "30", "1/15/1997");
        calculate();
        ASSERT_EQ(contents("workfile.dat").size(), firstLoanSize);
    }

    // One line for each dialog shown, the answer included. It works on a copy of the text, so it
    // can be called again; out_.str("") is what forgets earlier dialogs.
    std::vector<std::string> messageLines() {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // File times count nanoseconds.
    static constexpr FileSystem::Time kHour = 3'600'000'000'000LL;
    static constexpr std::size_t firstLoanSize = 29234;  // the 30-year loan of 1/15/1997

    // The order of these members matters, as they are destroyed from the last to the first: the
    // program goes before the file system, dialogs and clock it uses, `dialogs_` before the stream
    // it writes to, and the folder at the very end.
    QTemporaryDir dir_;
    HookedFileSystem fs_;
    std::ostringstream out_;
    ScriptedDialogs dialogs_{out_};
    ScriptClock clock_;
    std::unique_ptr<Program> program_;
};

TEST_F(NewLoanCommand, WritesTheWorkingFileTheListAndEnablesUndo) {
    MDIForm1& w = start();
    EXPECT_FALSE(w.Undo.enabled);
    w.LoanName.text = "Home, first";
    w.LoanFileName.text = path("home.dat");
    type(w, "100000", "7.5", "2.5", "1/15/1997");
    std::vector<Form::Pointer> pointerWhileWriting;
    // Fails nothing; it notes the mouse pointer each time a file is created, which is in the
    // middle of the command. Seen only before and after, the pointer would be the default one both
    // times.
    fs_.before = [&](const char* op, const QString&) {
        if (QLatin1String(op) == QLatin1String("create"))
            pointerWhileWriting.push_back(w.MousePointer());
        return std::error_code();
    };
    calculate();
    EXPECT_TRUE(
        contents("workfile.dat").starts_with("\"Loan Name: \",\"Home, first\"\r\n\"Amount"));
    EXPECT_EQ(contents("korvel.lst"), "\"" + path("home.dat").toStdString() + "\"\r\n");
    // There was no working file to keep, so no backup is made.
    EXPECT_FALSE(QFile::exists(path("workfile.bak"))) << "workfile.bak";
    // 2.5 years are 30 payments, which reach into a third year: buttons 1 to 3.
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(w.YearButton(k).enabled, k <= 3) << k;
    EXPECT_TRUE(w.Undo.enabled);
    EXPECT_EQ(w.MousePointer(), Form::Pointer::Default);
    // Without this the loop below would pass with nothing to look at.
    ASSERT_FALSE(pointerWhileWriting.empty());
    for (Form::Pointer p : pointerWhileWriting)
        EXPECT_EQ(p, Form::Pointer::Hourglass);
    EXPECT_EQ(out_.str(), "");  // no question: no loan file in korvel.lst yet
    EXPECT_EQ(program_->state().LoanMonths, 30);

    // The next calculation keeps the previous working file as workfile.bak, with its time.
    const std::string before = contents("workfile.dat");
    const FileSystem::Time beforeTime = timeOf("workfile.dat");
    type(w, "100000", "7.5", "13", "1/15/1997");
    // The 13 now counts months, so the loan reaches just into its second year and two buttons stay
    // enabled. home.dat is named in korvel.lst but does not exist, so again no question is asked.
    w.OptionMonth.onClick();
    calculate();
    EXPECT_TRUE(contents("workfile.bak") == before) << "workfile.bak";
    EXPECT_EQ(timeOf("workfile.bak"), beforeTime);
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(w.YearButton(k).enabled, k <= 2) << k;
}

// Two writes within one tick of the file system's clock would carry the same time; the new
// working file is always later than the one it replaces.
TEST_F(NewLoanCommand, TheWorkingFileTimeAlwaysMovesForward) {
    firstLoan();
    // With the old file an hour ahead of the clock, a new file left with the time of its writing
    // would be the earlier one.
    const FileSystem::Time future = timeOf("workfile.dat") + kHour;
    setTime("workfile.dat", future);
    calculate();
    EXPECT_GT(timeOf("workfile.dat"), future);
    EXPECT_EQ(timeOf("workfile.bak"), future);
}

TEST_F(NewLoanCommand, AWorkingFileExistsAtEveryMoment) {
    firstLoan();
    int checks = 0;
    // Runs before each step of the program, so it would catch the old working file being moved
    // away before the new one is in place. QFile is asked directly, as a question through `fs_`
    // would call the hook again.
    fs_.before = [&](const char*, const QString&) {
        EXPECT_TRUE(QFile::exists(path("workfile.dat")));
        ++checks;
        return std::error_code();
    };
    for (int i = 0; i < 3; ++i)
        calculate();
    // Shows that the hook really ran; the line after it covers the moment after the last step.
    EXPECT_GT(checks, 10);
    EXPECT_TRUE(QFile::exists(path("workfile.dat")));
}

TEST_F(NewLoanCommand, YesCopiesTheWorkingLoanWithItsTimeToTheNanosecond) {
    put("home.dat", "an older loan\r\n");
    firstLoan(path("home.dat"));
    const std::string first = contents("workfile.dat");
    // The digits go down to single nanoseconds, so a copy that kept the time only to the
    // microsecond would end in 000 and fail.
    const FileSystem::Time stamp = 1'234'567'890'123'456'789LL;
    setTime("workfile.dat", stamp);
    // The command runs to its end inside calculate(), so the answer has to be waiting before it
    // starts.
    dialogs_.queueAnswer(MessageAnswer::Yes);
    calculate();
    EXPECT_EQ(messageLines(),
              std::vector<std::string>{"msgbox title=\"Korvel\" text=\"Save Changes to '" +
                                       path("home.dat").toStdString() +
                                       "'\" buttons=YesNoCancel icon=question -> Yes"});
    EXPECT_TRUE(contents("home.dat") == first) << "home.dat";
    EXPECT_EQ(timeOf("home.dat"), stamp);
    EXPECT_EQ(timeOf("workfile.bak"), stamp);
    // Restored from the backup, the loan would compare equal with the loan file again.
    EXPECT_GT(timeOf("workfile.dat"), stamp);
}

TEST_F(NewLoanCommand, CancelAndCloseChangeNothing) {
    put("home.dat", "an older loan\r\n");
    firstLoan(path("home.dat"));
    MDIForm1& w = program_->main();
    // The boxes and the option now describe a different loan. Had the command gone on in spite of
    // the answer, LoanMonths would be 5 and not 360, and only the first year's button would be
    // enabled.
    w.OptionMonth.onClick();
    type(w, "5", "5", "5", "5/5/2005");
    const std::string work = contents("workfile.dat"), list = contents("korvel.lst");
    const FileSystem::Time time = timeOf("workfile.dat");
    // The second round also shows that the first left everything as it was: the same question
    // comes up again.
    for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Close}) {
        dialogs_.queueAnswer(answer);
        calculate();
        EXPECT_TRUE(contents("workfile.dat") == work) << "workfile.dat";
        EXPECT_EQ(timeOf("workfile.dat"), time);
        EXPECT_FALSE(QFile::exists(path("workfile.bak"))) << "workfile.bak";
        EXPECT_EQ(contents("home.dat"), "an older loan\r\n");
        EXPECT_TRUE(contents("korvel.lst") == list) << "korvel.lst";
        for (int k = 1; k <= 30; ++k)
            EXPECT_TRUE(w.YearButton(k).enabled) << k;
        EXPECT_TRUE(w.Undo.enabled);
        EXPECT_EQ(w.MousePointer(), Form::Pointer::Default);
        EXPECT_EQ(program_->state().LoanMonths, 360);
    }
}

TEST_F(NewLoanCommand, EqualTimesOrAMissingLoanFileAskNothing) {
    put("home.dat", "saved\r\n");
    firstLoan(path("home.dat"));
    // Equal times mean that the working loan is the saved one. The calculation then writes a later
    // working file, so the second one would ask if home.dat were still there.
    setTime("home.dat", timeOf("workfile.dat"));
    calculate();  // equal: no question (an unanswered one would throw)
    QFile::remove(path("home.dat"));
    calculate();  // the loan file is gone: no question
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(QFile::exists(path("home.dat"))) << "home.dat";
}

// One step made to fail, and the message the user must see for it.
struct FailureCase {
    const char* name;
    const char* operation;  // the operation that fails
    // Has to be "" for write and flush, for which the hook gets no path.
    const char* pathEnd;    // on a path that ends so ("" for any)
    std::errc error;
    const char* reported;  // the file the message names
    const char* reason;
    bool backupMade = false;  // the failing step comes after the backup
};

// A step that fails for a reason other than a missing file shows one message and ends the
// command; the working file and its backup stay as they were.
TEST_F(NewLoanCommand, AFailedWriteLosesNothingAndSaysSo) {
    // The cases also fix the order of the steps. The new loan is created, written, flushed and
    // given its time first, then the backup is put in place, and the new file is renamed to
    // workfile.dat last. So only the refused rename of workfile.dat finds the backup already
    // replaced.
    const FailureCase cases[] = {
        {"full disk on create", "create", "", std::errc::no_space_on_device, "workfile.dat",
         "No space left on device"},
        {"write error", "write", "", std::errc::io_error, "workfile.dat", "Input/output error"},
        {"flush error", "flush", "", std::errc::io_error, "workfile.dat", "Input/output error"},
        {"rename refused", "rename", "workfile.dat", std::errc::permission_denied, "workfile.dat",
         "Permission denied", true},
        {"backup cannot be put in place", "rename", "workfile.bak", std::errc::permission_denied,
         "workfile.bak", "Permission denied"},
        {"time cannot be set", "setModificationTime", "", std::errc::permission_denied,
         "workfile.dat", "Permission denied"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder at the same path, and firstLoan() starts a new
        // program in it.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        firstLoan();
        MDIForm1& w = program_->main();
        type(w, "5000", "5", "5", "5/5/2005");
        calculate();  // a backup exists from now on
        const std::string work = contents("workfile.dat"), backup = contents("workfile.bak");
        const FileSystem::Time workTime = timeOf("workfile.dat");
        const FileSystem::Time backupTime = timeOf("workfile.bak");
        out_.str("");
        type(w, "7", "7", "7", "7/7/2007");
        fs_.before = [&](const char* op, const QString& p) {
            // An empty `pathEnd` matches any path, so the first call of that operation fails,
            // whichever file it is for.
            if (QLatin1String(op) == QLatin1String(c.operation) &&
                (!*c.pathEnd || p.endsWith(QLatin1String(c.pathEnd))))
                return errorOf(c.error);
            return std::error_code();
        };
        // The time is only set when the new file would not be later: force that case.
        if (QLatin1String(c.operation) == QLatin1String("setModificationTime")) {
            setTime("workfile.dat", workTime + kHour);
        } else {
            setTime("workfile.dat", workTime);
        }
        // Read after the time was set above, as this is the value the failed command must leave
        // alone.
        const FileSystem::Time timeBefore = timeOf("workfile.dat");
        calculate();
        fs_.before = nullptr;
        EXPECT_EQ(messageLines(), std::vector<std::string>{
                                      "msgbox title=\"Korvel\" text=\"Korvel could not write '" +
                                      path(c.reported).toStdString() + "': " + c.reason +
                                      "\" buttons=OK icon=none -> OK"});
        EXPECT_TRUE(contents("workfile.dat") == work) << "workfile.dat";
        EXPECT_EQ(timeOf("workfile.dat"), timeBefore);
        if (c.backupMade) {
            // The backup is an earlier step: it holds the working loan, which is still there.
            EXPECT_TRUE(contents("workfile.bak") == work) << "workfile.bak";
        } else {
            EXPECT_TRUE(contents("workfile.bak") == backup) << "workfile.bak";
            EXPECT_EQ(timeOf("workfile.bak"), backupTime);
        }
        EXPECT_EQ(w.MousePointer(), Form::Pointer::Default);
        // Hidden files are listed too, so a temporary file with a leading dot would show up as
        // well. QDir sorts by name, which gives the fixed order.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).join(','),
                  "korvel.lst,workfile.bak,workfile.dat");  // no temporary file left behind
    }
}

TEST_F(NewLoanCommand, AShortWriteIsNoSuccess) {
    firstLoan();
    const std::string work = contents("workfile.dat");
    // Three writes of at most 1000 bytes put down no more than 3000 of the loan's 29234 bytes; the
    // fourth reports 0 bytes without an error. That has to be taken as a full disk: going on would
    // never end, and stopping quietly would put a cut-off file in place.
    fs_.writeChunk = 1000;
    fs_.writesBeforeFull = 3;  // then the disk is full: writes return 0 bytes
    calculate();
    EXPECT_NE(out_.str().find("Korvel could not write '" + path("workfile.dat").toStdString() +
                              "': No space left on device"),
              std::string::npos);
    EXPECT_TRUE(contents("workfile.dat") == work) << "workfile.dat";

    // Short writes that go on to the end are a complete file.
    out_.str("");
    fs_.writesBeforeFull = -1;
    // The loan now takes at least 38 writes, none of which takes more than 777 bytes. It is the
    // same loan as the first, so the file must come out the same byte for byte.
    fs_.writeChunk = 777;
    type(program_->main(), "100000", "7.5", "30", "1/15/1997");
    calculate();
    EXPECT_EQ(out_.str(), "");
    EXPECT_TRUE(contents("workfile.dat") == work) << "workfile.dat";
}

TEST_F(NewLoanCommand, AFileSystemWithoutHardLinksGetsACopyKeepingTheTime) {
    firstLoan();
    const std::string work = contents("workfile.dat");
    const FileSystem::Time time = timeOf("workfile.dat");
    // Only the hard link is refused. The command must then make the backup by copying, without a
    // message, and give the copy the old time, which a link would have had by itself.
    fs_.before = [](const char* op, const QString&) {
        if (QLatin1String(op) == QLatin1String("link"))
            return errorOf(std::errc::operation_not_permitted);
        return std::error_code();
    };
    calculate();
    EXPECT_EQ(out_.str(), "");
    EXPECT_TRUE(contents("workfile.bak") == work) << "workfile.bak";
    EXPECT_EQ(timeOf("workfile.bak"), time);
}

TEST_F(NewLoanCommand, YesThatCannotCopyEndsTheCommand) {
    put("home.dat", "an older loan\r\n");
    firstLoan(path("home.dat"));
    const std::string work = contents("workfile.dat");
    // Matches any created file whose name contains home.dat, so that a temporary name built from
    // it is refused too.
    fs_.before = [](const char* op, const QString& p) {
        if (QLatin1String(op) == QLatin1String("create") && p.contains(QLatin1String("home.dat")))
            return errorOf(std::errc::no_space_on_device);
        return std::error_code();
    };
    dialogs_.queueAnswer(MessageAnswer::Yes);
    type(program_->main(), "5", "5", "5", "5/5/2005");
    calculate();
    const auto lines = messageLines();
    // The first line is the question with its Yes, the second the failure.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "msgbox title=\"Korvel\" text=\"Korvel could not write '" +
                            path("home.dat").toStdString() +
                            "': No space left on device\" buttons=OK icon=none -> OK");
    // The loan file is saved before anything else is touched. If that fails, going on would
    // replace the only copy of the working loan, so the command ends with all three files as they
    // were.
    EXPECT_EQ(contents("home.dat"), "an older loan\r\n");
    EXPECT_TRUE(contents("workfile.dat") == work) << "workfile.dat";
    EXPECT_FALSE(QFile::exists(path("workfile.bak"))) << "workfile.bak";
}

TEST_F(NewLoanCommand, AListThatCannotBeWrittenKeepsTheNewLoanButNotUndo) {
    firstLoan();
    MDIForm1& w = program_->main();
    // The first loan has enabled Undo, so without this the last check could not tell whether the
    // failed command did it.
    w.Undo.enabled = false;  // as after an undo
    fs_.before = [](const char* op, const QString& p) {
        if (QLatin1String(op) == QLatin1String("create") && p.contains(QLatin1String("korvel.lst")))
            return errorOf(std::errc::no_space_on_device);
        return std::error_code();
    };
    type(w, "5000", "5", "2", "5/5/2005");
    calculate();
    EXPECT_NE(out_.str().find("Korvel could not write '" + path("korvel.lst").toStdString() + "'"),
              std::string::npos);
    EXPECT_TRUE(contents("workfile.dat")
                    .starts_with("\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",5000\r\n"));
    // The year buttons already follow the new loan of two years, since the working file was in
    // place before the list failed. Undo is the step that is not reached.
    EXPECT_TRUE(w.YearButton(2).enabled);
    EXPECT_FALSE(w.YearButton(3).enabled);
    EXPECT_FALSE(w.Undo.enabled);
}

// The working file, its backup and korvel.lst are put in place before the program folder is
// flushed, once: a flush before the last rename would leave that rename unflushed, a second one
// is a wasted disk round trip. A folder that cannot be flushed is said once, naming it, and the
// new loan stays.
TEST_F(NewLoanCommand, TheProgramFolderIsFlushedOnceAfterItsLastRename) {
    MDIForm1& w = start();
    std::vector<std::string> steps;
    std::error_code folderError;
    // Notes the renames by their new name, and the folder flushes. `folderError` is captured by
    // reference, so setting it further down makes the same hook fail from then on.
    fs_.before = [&](const char* op, const QString& p) {
        const QLatin1String name(op);
        if (name == QLatin1String("rename")) steps.push_back("rename " + p.toStdString());
        if (name == QLatin1String("flushFolder")) {
            steps.push_back("flushFolder " + p.toStdString());
            return folderError;
        }
        return std::error_code();
    };
    const std::string folder = dir_.path().toStdString();
    // The first calculation has no working file to back up, so there is no rename to workfile.bak.
    const std::vector<std::string> fresh = {"rename " + folder + "/workfile.dat",
                                            "rename " + folder + "/korvel.lst",
                                            "flushFolder " + folder};
    type(w, "100000", "7.5", "30", "1/15/1997");
    calculate();
    EXPECT_EQ(steps, fresh);

    steps.clear();
    type(w, "90000", "7.5", "15", "1/15/1997");
    calculate();  // now with a backup of the first loan
    const std::vector<std::string> withBackup = {
        "rename " + folder + "/workfile.bak", "rename " + folder + "/workfile.dat",
        "rename " + folder + "/korvel.lst", "flushFolder " + folder};
    EXPECT_EQ(steps, withBackup);
    EXPECT_EQ(out_.str(), "");

    // By now the files are renamed, so a failure here can only be reported: nothing is taken back,
    // and workfile.dat holds the new amount.
    folderError = errorOf(std::errc::io_error);
    type(w, "80000", "7.5", "10", "1/15/1997");
    calculate();
    EXPECT_EQ(messageLines(),
              std::vector<std::string>{"msgbox title=\"Korvel\" text=\"Korvel could not write '" +
                                       dir_.path().toStdString() +
                                       "': Input/output error\" buttons=OK icon=none -> OK"});
    EXPECT_TRUE(contents("workfile.dat").find("80000") != std::string::npos);
    EXPECT_EQ(w.MousePointer(), Form::Pointer::Default);
}

TEST_F(NewLoanCommand, ClosesTheYearlyWindow) {
    firstLoan();
    MDIForm1& w = program_->main();
    w.YearButton(2).onClick();
    // The window must be open before the calculation, or finding it closed afterwards would prove
    // nothing.
    ASSERT_NE(program_->loadedForm("YearItem"), nullptr);
    w.NewLoanCalculation.enabled = true;
    calculate();
    EXPECT_EQ(program_->loadedForm("YearItem"), nullptr);
}

}  // namespace
}  // namespace korvel
