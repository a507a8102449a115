// The comparison window's logic: its defaults, the balances its chart and tooltip show at a
// month (biweekly payments between the months included), its refusals, and how it follows the
// working file. The figures themselves are the engine's, tested there.

#include "CompareWindowFixture.h"
#include "tests/cli/CliRun.h"
#include "whatif/ComparisonRecords.h"

namespace korvel::yeartest {
namespace {

class CompareWindow : public CompareWindowFixture {
protected:
    // The balance field of payment `n`'s row of the working file.
    Currency fileBalance(int n) {
        const QList<QByteArray> row = fields(lines(read(file("workfile.dat")))[4 + n]);
        return Field{Field::Kind::Number, QString::fromLatin1(row[8]), {}}.toCurrency().value();
    }
};

TEST_F(CompareWindow, OffersAnExtraAmountFromTheYearShownAndComparesTheLoanAlone) {
    calculate();
    frmCompare& alone = openCompare();
    EXPECT_EQ(alone.Text2(0).text, "1");
    press(alone.Command2);
    openYear(5);
    frmCompare& window = openCompare();
    EXPECT_EQ(window.Combo1(0).text, "Extra every month");
    EXPECT_EQ(window.focus(), &window.Combo1(0));
    for (int i = 0; i < frmCompare::kSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(window.Text2(i).text, "49");
        EXPECT_EQ(window.Text1(i).text, "");
        EXPECT_EQ(window.Text1(i).enabled, i == 0);
        if (i > 0) {
            EXPECT_EQ(window.Combo1(i).text, "None");
        }
    }
    ASSERT_EQ(window.comparison().columns.size(), 1u);
    EXPECT_EQ(window.Heading(0).text, "Working loan");
    EXPECT_EQ(window.Heading(1).text, "");
    EXPECT_EQ(window.Status.text, "");
    // The help line says what the kind last chosen does.
    EXPECT_EQ(window.Help.text,
              "The amount added to the extra payment of every payment from the one named to the "
              "last one given, or to the end of the loan, as Update adds it year by year.");
    set(window.Combo1(2), "Biweekly");
    EXPECT_EQ(window.Help.text,
              QString::fromUtf8("Half of each month's payment every 14 days from 14 days after "
                                "the start; interest at the rate \u00f7 26 for each 14 days."));
    set(window.Combo1(2), "None");
    EXPECT_EQ(window.Help.text, "");
}

TEST_F(CompareWindow, BalancesAtAMonthAreWhatEachColumnOwesAtItsEnd) {
    calculate();
    frmCompare& window = openCompare();
    set(window.Text1(0), "200");
    set(window.Combo1(1), "Biweekly");
    press(window.Command1);
    ASSERT_EQ(window.comparison().columns.size(), 3u);
    EXPECT_EQ(window.months(), 360);
    const Currency amount = Currency::fromUnits(100000);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(window.balanceAt(j, 0), amount) << j;
    for (int n : {1, 49, 359, 360})
        EXPECT_EQ(window.balanceAt(0, n), fileBalance(n)) << n;

    // The extra amount ends the loan early: from then on it owes nothing.
    const std::vector<BalancePoint>& extra = window.comparison().columns[1].balance;
    ASSERT_LT(extra.size(), 360u);
    EXPECT_EQ(window.balanceAt(1, int(extra.size())), Currency());
    EXPECT_EQ(window.balanceAt(1, 360), Currency());
    EXPECT_GT(window.balanceAt(1, int(extra.size()) - 1), Currency());

    // Two biweekly payments fall within month 1 (on 1/29 and 2/12), the third after it.
    const std::vector<BalancePoint>& biweekly = window.comparison().columns[2].balance;
    ASSERT_GT(biweekly.size(), 3u);
    ASSERT_LT(biweekly[1].position, 1.0);
    ASSERT_GT(biweekly[2].position, 1.0);
    EXPECT_EQ(window.balanceAt(2, 1), biweekly[1].balance);

    const QStringList tip = window.monthTip(49).split(u'\n');
    ASSERT_EQ(tip.size(), 4);
    EXPECT_EQ(tip[0], "Payment 49, 2/15/2001");
    EXPECT_EQ(tip[1], "Working loan: " + fileBalance(49).toCurrencyText(program_->locale()));
    EXPECT_TRUE(tip[2].startsWith("$200.00 more a month from payment 1: $"))
        << tip[2].toStdString();
    EXPECT_TRUE(tip[3].startsWith("Biweekly: $")) << tip[3].toStdString();
    EXPECT_EQ(window.monthTip(0), "");
    EXPECT_EQ(window.monthTip(361), "");
    EXPECT_EQ(window.dateTicks(40).front().label, "1997");
    EXPECT_EQ(window.balanceTicks(5).back().label, "$100,000");
}

TEST_F(CompareWindow, WithoutAStartDateTheTipNamesThePaymentAlone) {
    Loan loan;
    loan.start = "";
    calculate(loan);
    frmCompare& window = openCompare();
    EXPECT_TRUE(window.monthTip(12).startsWith("Payment 12\nWorking loan: $"))
        << window.monthTip(12).toStdString();
    EXPECT_TRUE(window.dateTicks(10).empty());
}

TEST_F(CompareWindow, RefusesTheFirstBoxItCannotUseAndComparesNothing) {
    struct Case {
        const char* kind;
        const char* amount;
        const char* payment;
        QString message;
    } cases[] = {
        {"Extra every month", "2OO", "1",
         "Korvel cannot use '2OO' as the extra payment: type an amount such as 200."},
        {"Extra every month", "200", "0",
         "Korvel cannot use '0' as the payment number: type a payment number such as 13."},
        {"Lump sum", "", "60",
         "Korvel cannot use '' as the lump sum: type an amount such as 10000."},
        {"Refinance", "5%", "61", "Korvel cannot use '5%' as the new rate: type a rate such as 5."},
        {"Refinance", "5", "32768",
         "Korvel cannot use '32768' as the payment number: type a payment number such as 13."},
    };
    calculate();
    frmCompare& window = openCompare();
    // Slot 1 is usable, slot 3 not: the refusal names slot 2's box first.
    set(window.Text1(0), "200");
    set(window.Combo1(2), "Lump sum");
    set(window.Text1(2), "ten");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        set(window.Combo1(1), c.kind);
        set(window.Text1(1), c.amount);
        set(window.Text2(1), c.payment);
        const int revision = window.revision();
        dialogs_.messages.clear();
        press(window.Command1);
        EXPECT_EQ(dialogs_.messages, QStringList{c.message});
        EXPECT_EQ(window.revision(), revision);
        Control& refused =
            QString(c.message).contains("payment number") ? window.Text2(1) : window.Text1(1);
        EXPECT_EQ(window.focus(), &refused);
    }
    // Biweekly reads neither of its boxes, whatever they hold; slot 3 is refused next.
    set(window.Combo1(1), "Biweekly");
    EXPECT_FALSE(window.Text1(1).enabled);
    dialogs_.messages.clear();
    press(window.Command1);
    EXPECT_EQ(
        dialogs_.messages,
        QStringList{"Korvel cannot use 'ten' as the lump sum: type an amount such as 10000."});
    set(window.Combo1(2), "None");
    dialogs_.messages.clear();
    press(window.Command1);
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    ASSERT_EQ(window.comparison().columns.size(), 3u);
    EXPECT_EQ(window.Heading(2).text, "Biweekly");
}

TEST_F(CompareWindow, FollowsTheWorkingFileWithTheScenariosLastComparedAndWritesNothing) {
    calculate();
    frmCompare& window = openCompare();
    set(window.Text1(0), "200");
    const QByteArray before = read(file("workfile.dat"));
    const FileSystem::Time time = timeOf(file("workfile.dat"));
    press(window.Command1);
    EXPECT_EQ(read(file("workfile.dat")), before);
    EXPECT_EQ(timeOf(file("workfile.dat")), time);

    // A box typed since is not read until Compare: nothing is refused in the middle of the
    // calculation.
    set(window.Text1(0), "junk");
    Loan shorter;
    shorter.term = "15";
    dialogs_.messages.clear();
    calculate(shorter);
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_EQ(window.Heading(1).text, "$200.00 more a month from payment 1");
    EXPECT_EQ(window.Cell(1, 0).text, "180");
    EXPECT_EQ(window.months(), 180);

    // Without a working file there is nothing to compare, and no payment to name.
    set(window.Text1(0), "200");
    QFile::remove(file("workfile.dat"));
    dialogs_.messages.clear();
    press(window.Command1);
    EXPECT_EQ(dialogs_.messages, QStringList{"Korvel cannot use '1' as the payment number: type a "
                                             "payment number such as 13."});
    set(window.Combo1(0), "None");
    press(window.Command1);
    EXPECT_TRUE(window.comparison().empty());
    EXPECT_EQ(window.Status.text, "There is no loan to compare.");
    EXPECT_EQ(window.monthTip(1), "");
}

// A working file cut in the middle of a row is not compared as if it were whole: the status says
// which line cannot be read, and no column is shown.
TEST_F(CompareWindow, ADamagedWorkingFileIsNotCompared) {
    calculate();
    QByteArray damaged = read(file("workfile.dat"));
    damaged.chop(damaged.size() - damaged.indexOf("\r\n\"Year 9\"") - 20);
    write(file("workfile.dat"), damaged);
    frmCompare& window = openCompare();
    EXPECT_TRUE(window.comparison().empty());
    EXPECT_EQ(window.Heading(0).text, "");
    EXPECT_EQ(window.Status.text, "Korvel cannot read '" +
                                      QDir::toNativeSeparators(file("workfile.dat")) +
                                      "': line 102 is not a payment row.");
}

// The window and korvel-cli compare accept and refuse the same values, each in its own form: one
// rule decides the sign, the range and the payment bounds of both (the loan has 360 payments).
TEST_F(CompareWindow, RefusesWhatTheCommandRefuses) {
    struct Case {
        const char* kind;    // as the slot's list names it
        const char* option;  // korvel-cli compare's
        const char* amount;
        const char* payment;
        bool refused;
    } cases[] = {
        {"Extra every month", "extra-monthly", "-5", "1", true},
        {"Extra every month", "extra-monthly", "0", "1", true},
        {"Extra every month", "extra-monthly", "0.00004", "1", true},
        {"Extra every month", "extra-monthly", "100000000000.01", "1", true},
        {"Extra every month", "extra-monthly", "100000000000", "1", false},
        {"Extra every month", "extra-monthly", "200", "0", true},
        {"Extra every month", "extra-monthly", "200", "360", false},
        {"Lump sum", "lump-sum", "200", "361", true},
        {"Lump sum", "lump-sum", "0.01", "360", false},
        {"Refinance", "refinance", "-1", "1", true},
        {"Refinance", "refinance", "0", "1", false},
        {"Refinance", "refinance", "500", "1", false},
        {"Refinance", "refinance", "500.01", "1", true},
        {"Refinance", "refinance", "1000", "1", true},
    };
    calculate();
    const QString loanFile = file("loan.dat");
    ASSERT_TRUE(QFile::copy(file("workfile.dat"), loanFile));
    frmCompare& window = openCompare();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.amount + "@" + c.payment);
        set(window.Combo1(0), c.kind);
        set(window.Text1(0), c.amount);
        set(window.Text2(0), c.payment);
        dialogs_.messages.clear();
        press(window.Command1);
        EXPECT_EQ(dialogs_.messages.size(), c.refused ? 1 : 0)
            << dialogs_.messages.join("\n").toStdString();
        const auto run = testing::runCli({"compare", loanFile, QStringLiteral("--%1").arg(c.option),
                                          QStringLiteral("%1@%2").arg(c.amount, c.payment)});
        EXPECT_EQ(run.status, c.refused ? 2 : 0) << run.err;
    }
}

// The boxes the new kinds read refuse what the command refuses, each with its own field and hint:
// the plan's fee (empty for none), the last payment of an extra every month (empty to the end),
// the recast's lump sum and payment, the yearly amount.
TEST_F(CompareWindow, TheNewBoxesRefuseWhatTheCommandRefuses) {
    struct Case {
        const char* kind;
        const char* amount;
        const char* from;
        const char* to;
        QStringList options;  // korvel-cli compare's for the same scenario
        QString message;      // empty: compared
    } cases[] = {
        {"Biweekly plan",
         "1000.01",
         "",
         "",
         {"--biweekly-plan=1000.01"},
         "Korvel cannot use '1000.01' as the fee: type an amount such as 2.50, or 0 for none."},
        {"Biweekly plan",
         "-1",
         "",
         "",
         {"--biweekly-plan=-1"},
         "Korvel cannot use '-1' as the fee: type an amount such as 2.50, or 0 for none."},
        {"Biweekly plan", "1000", "", "", {"--biweekly-plan=1000"}, ""},
        {"Biweekly plan", "0", "", "", {"--biweekly-plan=0"}, ""},
        {"Biweekly plan", "", "", "", {"--biweekly-plan"}, ""},
        {"Extra every month",
         "200",
         "20",
         "19",
         {"--extra-monthly", "200@20-19"},
         "Korvel cannot use '19' as the last payment: type a payment number such as 13."},
        {"Extra every month",
         "200",
         "20",
         "361",
         {"--extra-monthly", "200@20-361"},
         "Korvel cannot use '361' as the last payment: type a payment number such as 13."},
        {"Extra every month", "200", "20", "20", {"--extra-monthly", "200@20-20"}, ""},
        {"Extra every month", "200", "20", "360", {"--extra-monthly", "200@20-360"}, ""},
        {"Extra every month", "200", "20", "", {"--extra-monthly", "200@20"}, ""},
        {"Lump sum and recast",
         "0",
         "60",
         "",
         {"--recast", "0@60"},
         "Korvel cannot use '0' as the lump sum: type an amount such as 10000."},
        {"Lump sum and recast",
         "10000",
         "361",
         "",
         {"--recast", "10000@361"},
         "Korvel cannot use '361' as the payment number: type a payment number such as 13."},
        {"Lump sum and recast", "10000", "360", "", {"--recast", "10000@360"}, ""},
        {"Extra every year",
         "-5",
         "1",
         "",
         {"--extra-yearly", "-5@1"},
         "Korvel cannot use '-5' as the extra payment: type an amount such as 200."},
        {"Extra every year", "100000000000", "1", "", {"--extra-yearly", "100000000000@1"}, ""},
    };
    calculate();
    const QString loanFile = file("loan.dat");
    ASSERT_TRUE(QFile::copy(file("workfile.dat"), loanFile));
    frmCompare& window = openCompare();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        set(window.Combo1(0), c.kind);
        set(window.Text1(0), c.amount);
        set(window.Text2(0), c.from);
        set(window.Text3(0), c.to);
        dialogs_.messages.clear();
        press(window.Command1);
        EXPECT_EQ(dialogs_.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        const auto run = testing::runCli(QStringList{"compare", loanFile} + c.options);
        EXPECT_EQ(run.status, c.message.isEmpty() ? 0 : 2) << run.err;
    }
}

// A refinance's own boxes refuse what --refinance refuses after its payment, each with its own
// field and hint, and once accepted give the column the command gives for the same terms.
TEST_F(CompareWindow, TheRefinanceBoxesRefuseWhatTheCommandRefuses) {
    struct Case {
        const char* term;
        const char* unit;
        const char* costs;
        const char* points;
        const char* paid;
        QString option;   // the value of korvel-cli compare's --refinance for the same scenario
        QString message;  // empty: compared
    } cases[] = {
        {"0", "Years", "", "", "Paid in cash", "5@61,term=0y",
         "Korvel cannot use '0' as the new term: type a number of years or months such as 30, or "
         "nothing to keep the months left."},
        {"32768", "Months", "", "", "Paid in cash", "5@61,term=32768m",
         "Korvel cannot use '32768' as the new term: type a number of years or months such as "
         "30, or nothing to keep the months left."},
        {"-5", "Years", "", "", "Paid in cash", "5@61,term=-5y",
         "Korvel cannot use '-5' as the new term: type a number of years or months such as 30, "
         "or nothing to keep the months left."},
        {"", "Years", "-1", "", "Paid in cash", "5@61,costs=-1",
         "Korvel cannot use '-1' as the closing costs: type an amount such as 3000, or 0 for "
         "none."},
        {"", "Years", "100000000000.01", "", "Paid in cash", "5@61,costs=100000000000.01",
         "Korvel cannot use '100000000000.01' as the closing costs: type an amount such as 3000, "
         "or 0 for none."},
        {"", "Years", "", "100.01", "Paid in cash", "5@61,points=100.01",
         "Korvel cannot use '100.01' as the points: type a percentage such as 1, or 0 for none."},
        {"", "Years", "", "-0", "Paid in cash", "5@61,points=-0",
         "Korvel cannot use '-0' as the points: type a percentage such as 1, or 0 for none."},
        // Both refused: the term comes first, as the boxes stand.
        {"x", "Years", "-1", "", "Paid in cash", "5@61,term=xy,costs=-1",
         "Korvel cannot use 'x' as the new term: type a number of years or months such as 30, or "
         "nothing to keep the months left."},
        {"", "Years", "", "", "Paid in cash", "5@61", ""},
        {"2.5", "Years", "3,000", "1.25", "Paid in cash", "5@61,term=2.5y,costs=3000,points=1.25",
         ""},
        {"400", "Months", "0", "0", "Added to the loan", "5@61,term=400m,costs=0,points=0,rolled",
         ""},
        {"30", "Years", "100000000000", "100", "Added to the loan",
         "5@61,term=30y,costs=100000000000,points=100,rolled", ""},
    };
    calculate();
    const QString loanFile = file("loan.dat");
    ASSERT_TRUE(QFile::copy(file("workfile.dat"), loanFile));
    frmCompare& window = openCompare();
    set(window.Combo1(0), "Refinance");
    set(window.Text1(0), "5");
    set(window.Text2(0), "61");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.toStdString());
        set(window.Text4(0), c.term);
        set(window.Combo2(0), c.unit);
        set(window.Text5(0), c.costs);
        set(window.Text6(0), c.points);
        set(window.Combo3(0), c.paid);
        dialogs_.messages.clear();
        press(window.Command1);
        EXPECT_EQ(dialogs_.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        const auto run =
            testing::runCli({"compare", loanFile, "--refinance", c.option, "--format", "csv"});
        EXPECT_EQ(run.status, c.message.isEmpty() ? 0 : 2) << run.err;
        if (!c.message.isEmpty()) continue;
        ASSERT_EQ(window.comparison().columns.size(), 2u);
        const QByteArray own = writeComparisonCsv(window.comparison());
        EXPECT_EQ(own.toStdString(), run.out);
    }
}

}  // namespace
}  // namespace korvel::yeartest
