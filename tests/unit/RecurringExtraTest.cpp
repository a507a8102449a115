// The extra payment every month: the file it writes is the one the yearly window's Updates write
// year after year, in one command that Undo Update takes back whole; its boxes are checked first.

#include "YearItemTestSupport.h"

#include "yearitem/frmExtra.h"

namespace korvel::yeartest {
namespace {

class RecurringExtra : public YearFixture {
protected:
    frmExtra& dialog() {
        program_->show(frmExtra::kName);
        frmExtra* form = program_->window<frmExtra>();
        if (!form) throw std::runtime_error("frmExtra is not loaded");
        return *form;
    }
    void applyExtra(const QString& amount, int first, int last) {
        frmExtra& d = dialog();
        d.XPay.text = amount;
        d.FirstPay.text = QString::number(first);
        d.LastPay.text = QString::number(last);
        click(d.Command1);
    }
    // What a person gets by typing the amount into every concerned box of each year in turn and
    // pressing Update there.
    void updateByHand(const QString& amount, int first, int last) {
        for (int year = (first - 1) / 12 + 1; year <= (last - 1) / 12 + 1; ++year) {
            openYear(year);
            for (int i = 0; i < YearItem::kRows; ++i) {
                const int payment = 12 * (year - 1) + i + 1;
                if (payment >= first && payment <= last) shown().e1(i).text = amount;
            }
            click(shown().Command2);
        }
    }
    QByteArray workFile() { return read(file("workfile.dat")); }
    QList<QByteArray> row(int payment) { return fields(lines(workFile()).value(5 + payment - 1)); }
};

struct ByHandCase {
    const char* name;
    Loan loan;
    // An Update of year 3 at this rate first, or none.
    const char* earlierRate;
    const char* amount;
    int first, last;
};

class RecurringExtraByHand : public RecurringExtra,
                             public ::testing::WithParamInterface<ByHandCase> {};

TEST_P(RecurringExtraByHand, WritesWhatTheUpdatesOfEachYearWriteAndUndoesAsOne) {
    const ByHandCase& c = GetParam();
    calculate(c.loan);
    if (*c.earlierRate) {
        openYear(3);
        shown().IRate.text = c.earlierRate;
        click(shown().Command2);
        click(shown().Command3);
    }
    const QByteArray before = workFile();

    applyExtra(c.amount, c.first, c.last);
    const QByteArray inOneStep = workFile();
    ASSERT_NE(inOneStep, before);
    EXPECT_EQ(read(file("workfile.bk1")), before);
    EXPECT_EQ(program_->window<frmExtra>(), nullptr);
    // The first year concerned is shown.
    EXPECT_EQ(shown().n1(0).text.trimmed().toInt(), 12 * ((c.first - 1) / 12) + 1);
    EXPECT_TRUE(main().UndoUpdate.enabled);

    click(main().UndoUpdate);
    EXPECT_EQ(workFile(), before);

    updateByHand(c.amount, c.first, c.last);
    EXPECT_EQ(workFile(), inOneStep);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, RecurringExtraByHand,
    ::testing::Values(
        // One rate throughout: every month keeps payment 1's payment, to the payoff.
        ByHandCase{"OneRateToTheEnd", Loan(), "", "200", 1, 360},
        // A rate changed in year 3: each later year's payment is worked out anew, and the run
        // starts in the middle of a year.
        ByHandCase{"AfterARateChange", Loan(), "6", "150", 30, 360},
        // Stops before the end, in the middle of a year: the later months keep no extra payment.
        ByHandCase{"LastPaymentBeforeTheEnd", Loan{"250000", "6.5", "15", "3/1/2010", true}, "",
                   "100", 13, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A loan of 40 years is updated past the last year button.
TEST_F(RecurringExtra, RunsPastTheYearButtons) {
    calculate(Loan{"100000", "7.5", "40", "1/15/1997", true});
    applyExtra("10", 399, 480);
    EXPECT_EQ(row(398)[7], "0");
    EXPECT_EQ(row(399)[7], "10");
    EXPECT_EQ(row(450)[7], "10");
    EXPECT_EQ(shown().n1(0).text, " 397");
}

// The amount goes on top of the extra payments the loan already has, to their last decimal: a
// month's own extra payment is never dropped.
TEST_F(RecurringExtra, AddsToTheExtraPaymentsAlreadyStored) {
    calculate(Loan{"200000", "6.5", "30", "1/15/2025", true});
    openYear(5);
    shown().e1(11).text = "10000.0021";
    click(shown().Command2);
    // To the end of the loan, which the 10,000 has brought forward.
    applyExtra("200", 1, int(lines(workFile()).size()) - 5);
    EXPECT_EQ(row(59)[7], "200");
    EXPECT_EQ(row(60)[7], "10200.0021");
    EXPECT_EQ(row(61)[7], "200");
}

TEST_F(RecurringExtra, OffersTheYearShownAndTheEndOfTheLoan) {
    calculate();
    EXPECT_EQ(dialog().FirstPay.text, "1");
    EXPECT_EQ(dialog().LastPay.text, "360");
    EXPECT_EQ(dialog().focus(), &dialog().XPay);
    click(dialog().Command2);
    EXPECT_EQ(program_->window<frmExtra>(), nullptr);

    openYear(5);
    EXPECT_EQ(dialog().FirstPay.text, "49");
    // Escape is Cancel: nothing written.
    const QByteArray before = workFile();
    dialog().XPay.text = "200";
    dialog().pressKey(QStringLiteral("Escape"));
    EXPECT_EQ(program_->window<frmExtra>(), nullptr);
    EXPECT_EQ(workFile(), before);
    EXPECT_FALSE(QFile::exists(file("workfile.bk1")));
}

struct RefusedBoxCase {
    const char* name;
    const char* amount;
    const char* first;
    const char* last;
    const char* message;
    const char* box;  // where the focus goes
};

class RecurringExtraRefused : public RecurringExtra,
                              public ::testing::WithParamInterface<RefusedBoxCase> {};

TEST_P(RecurringExtraRefused, ChangesNothingAndSaysWhich) {
    const RefusedBoxCase& c = GetParam();
    calculate();
    const QByteArray before = workFile();
    const bool undoOffered = main().UndoUpdate.enabled;
    frmExtra& d = dialog();
    d.XPay.text = c.amount;
    d.FirstPay.text = c.first;
    d.LastPay.text = c.last;
    click(d.Command1);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0], QString::fromUtf8(c.message));
    EXPECT_EQ(workFile(), before);
    EXPECT_FALSE(QFile::exists(file("workfile.bk1")));
    ASSERT_EQ(program_->window<frmExtra>(), &d);
    EXPECT_EQ(d.focus(), d.find(QString::fromLatin1(c.box)));
    EXPECT_EQ(main().UndoUpdate.enabled, undoOffered);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RecurringExtraRefused,
    ::testing::Values(
        RefusedBoxCase{"AmountNotANumber", "lots", "1", "360",
                       "Korvel cannot use 'lots' as the extra payment: type an amount such as 200.",
                       "XPay"},
        // Unlike a box of the yearly window, an empty amount is no amount.
        RefusedBoxCase{"AmountEmpty", "", "1", "360",
                       "Korvel cannot use '' as the extra payment: type an amount such as 200.",
                       "XPay"},
        RefusedBoxCase{"AmountBeyondWhatALoanCarries", "100000000001", "1", "360",
                       "Korvel cannot use '100000000001' as the extra payment: type an amount "
                       "such as 200.",
                       "XPay"},
        // The amount is checked before the payment numbers.
        RefusedBoxCase{"AmountBeforeFirst", "x", "0", "360",
                       "Korvel cannot use 'x' as the extra payment: type an amount such as 200.",
                       "XPay"},
        RefusedBoxCase{"FirstZero", "200", "0", "360",
                       "Korvel cannot use '0' as the first payment: type a payment number such "
                       "as 13.",
                       "FirstPay"},
        RefusedBoxCase{"FirstNotWhole", "200", "1.5", "360",
                       "Korvel cannot use '1.5' as the first payment: type a payment number such "
                       "as 13.",
                       "FirstPay"},
        RefusedBoxCase{"LastEmpty", "200", "1", "",
                       "Korvel cannot use '' as the last payment: type a payment number such as "
                       "13.",
                       "LastPay"},
        RefusedBoxCase{"LastBeforeFirst", "200", "13", "12",
                       "Korvel cannot use '12' as the last payment: type a payment number such as "
                       "13.",
                       "LastPay"},
        // What korvel-cli compare refuses, the window refuses too.
        RefusedBoxCase{"AmountNegative", "-5", "1", "360",
                       "Korvel cannot use '-5' as the extra payment: type an amount such as 200.",
                       "XPay"},
        RefusedBoxCase{"AmountZero", "0", "1", "360",
                       "Korvel cannot use '0' as the extra payment: type an amount such as 200.",
                       "XPay"},
        RefusedBoxCase{"AmountRoundsToZero", "0.00004", "1", "360",
                       "Korvel cannot use '0.00004' as the extra payment: type an amount such as "
                       "200.",
                       "XPay"},
        // A payment after the loan's last is no payment of the loan; the first is blamed first.
        RefusedBoxCase{"FirstAfterTheLoan", "200", "361", "360",
                       "Korvel cannot use '361' as the first payment: type a payment number such "
                       "as 13.",
                       "FirstPay"},
        RefusedBoxCase{"LastAfterTheLoan", "200", "1", "361",
                       "Korvel cannot use '361' as the last payment: type a payment number such "
                       "as 13.",
                       "LastPay"},
        RefusedBoxCase{"FirstWithASign", "200", "+1", "360",
                       "Korvel cannot use '+1' as the first payment: type a payment number such "
                       "as 13.",
                       "FirstPay"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a working loan no payment can be named: the first payment is refused, and the window
// stays open with nothing written.
TEST_F(RecurringExtra, WithoutAWorkingLoanTheFirstPaymentIsRefused) {
    calculate();
    frmExtra& d = dialog();
    QFile::remove(file("workfile.dat"));
    d.XPay.text = "200";
    click(d.Command1);
    EXPECT_EQ(dialogs_.messages, QStringList{"Korvel cannot use '1' as the first payment: type a "
                                             "payment number such as 13."});
    EXPECT_EQ(program_->window<frmExtra>(), &d);
    EXPECT_EQ(d.focus(), &d.FirstPay);
    EXPECT_FALSE(QFile::exists(file("workfile.dat")));
    EXPECT_FALSE(QFile::exists(file("workfile.bk1")));
}

}  // namespace
}  // namespace korvel::yeartest
