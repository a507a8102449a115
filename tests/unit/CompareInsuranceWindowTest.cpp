// The comparison window's mortgage insurance and one-line answers: the boxes refuse what
// korvel-cli compare refuses, an empty home value leaves the insurance out, and what is compared
// shows in the insurance rows and in Summary, from the same figures as the command's.

#include "CompareWindowFixture.h"
#include "tests/cli/CliRun.h"

namespace korvel::yeartest {
namespace {

using CompareInsuranceWindow = CompareWindowFixture;

// Each case goes through the window and then through the command, and both must take it or both
// refuse it. The first three are accepted, two of them at the limits. -0.00001 is refused although
// it would be zero at four decimals, so the sign counts even when the amount is too small to show.
TEST_F(CompareInsuranceWindow, RefusesWhatTheCommandRefuses) {
    struct Case {
        const char* home;
        const char* rate;
        const char* endsAt;
        // The window's message, or empty where both take the values.
        const char* message;
    } cases[] = {
        {"250000", "0.5", "78", ""},
        {"100000000000", "100", "100", ""},
        {"0.0001", "0", "1", ""},
        {"0", "0.5", "78",
         "Korvel cannot use '0' as the home value: type an amount such as 250000."},
        {"-250000", "0.5", "78",
         "Korvel cannot use '-250000' as the home value: type an amount such as 250000."},
        {"0.00004", "0.5", "78",
         "Korvel cannot use '0.00004' as the home value: type an amount such as 250000."},
        {"100000000000.01", "0.5", "78",
         "Korvel cannot use '100000000000.01' as the home value: type an amount such as 250000."},
        {"250000", "-0.5", "78",
         "Korvel cannot use '-0.5' as the insurance rate: type a percentage such as 0.5."},
        {"250000", "-0.00001", "78",
         "Korvel cannot use '-0.00001' as the insurance rate: type a percentage such as 0.5."},
        {"250000", "100.01", "78",
         "Korvel cannot use '100.01' as the insurance rate: type a percentage such as 0.5."},
        {"250000", "half", "78",
         "Korvel cannot use 'half' as the insurance rate: type a percentage such as 0.5."},
        {"250000", "0.5", "0.99",
         "Korvel cannot use '0.99' as the share of the home value: type a percentage such as 78."},
        {"250000", "0.5", "100.01",
         "Korvel cannot use '100.01' as the share of the home value: type a percentage such as "
         "78."},
    };
    calculate();
    const QString loanFile = file("loan.dat");
    // The command is given a copy under another name, so both sides compare the same loan.
    ASSERT_TRUE(QFile::copy(file("workfile.dat"), loanFile));
    // One window serves all the cases. Each case therefore sets all three boxes, or a refused
    // value would stay behind and be refused again in the next.
    frmCompare& window = openCompare();
    set(window.Text1(0), "200");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " " + c.rate + " " + c.endsAt);
        set(window.HomeValue, c.home);
        set(window.InsuranceRate, c.rate);
        set(window.InsuranceEndsAt, c.endsAt);
        // Messages add up over the cases, so the list is emptied before the button is pressed.
        dialogs_.messages.clear();
        // Taken just before the press, so that a refused comparison can be shown to have changed
        // nothing.
        const int revision = window.revision();
        press(window.Command1);
        const QString message = QString::fromLatin1(c.message);
        // The whole list is compared: one message for a refused value, none for an accepted one.
        EXPECT_EQ(dialogs_.messages, message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            EXPECT_EQ(window.revision(), revision);
            // The box expected to be at fault is found from the message's own wording; a message
            // that names neither the home value nor the rate is about the share.
            Control& refused = message.contains("as the home value")       ? window.HomeValue
                               : message.contains("as the insurance rate") ? window.InsuranceRate
                                                                           : window.InsuranceEndsAt;
            // The focus goes to the refused box, compared by address, so the user can correct it
            // at once.
            EXPECT_EQ(window.focus(), &refused);
        }
        // The command gets the texts exactly as typed into the boxes. Its wording differs from the
        // window's, so only the status is compared: 2 for refused, 0 for taken.
        const auto run =
            testing::runCli({"compare", loanFile, "--home-value", c.home, "--insurance-rate",
                             c.rate, "--insurance-ends-at", c.endsAt});
        EXPECT_EQ(run.status, message.isEmpty() ? 0 : 2) << run.err;
    }
}

// An empty home value is not an error but the way to ask for no insurance, and it is what the
// window opens with.
TEST_F(CompareInsuranceWindow, AnEmptyHomeValueLeavesTheInsuranceOut) {
    calculate();
    frmCompare& window = openCompare();
    EXPECT_EQ(window.HomeValue.text, "");
    EXPECT_EQ(window.InsuranceEndsAt.text, "78");
    EXPECT_EQ(window.RowLabel(7).text, "Insurance paid");
    EXPECT_EQ(window.RowLabel(8).text, "Insurance ends after payment");
    EXPECT_EQ(window.RowLabel(9).text, "Total cost with insurance");
    // Neither of the other two boxes is read.
    set(window.Text1(0), "200");
    set(window.InsuranceRate, "half");
    set(window.InsuranceEndsAt, "0");
    // Clears what opening the window may have reported, so only the press counts.
    dialogs_.messages.clear();
    press(window.Command1);
    EXPECT_TRUE(dialogs_.messages.isEmpty()) << dialogs_.messages.join("\n").toStdString();
    // The working loan and the one scenario typed in. An ASSERT, because the cells of both columns
    // are read below.
    ASSERT_EQ(window.comparison().columns.size(), 2u);
    EXPECT_FALSE(window.comparison().insurance);
    // From row 7 on there are only insurance rows here, as nothing is refinanced. They keep their
    // labels and stay blank instead of showing zeros.
    for (int r = 7; r < frmCompare::kRows; ++r) {
        EXPECT_EQ(window.Cell(r, 0).text, "") << r;
        EXPECT_EQ(window.Cell(r, 1).text, "") << r;
    }
}

// Compares an extra payment and a refinance with insurance, holds the window to the command's text
// output, and then recalculates the loan to see that the insurance stays.
TEST_F(CompareInsuranceWindow, ShowsWhatTheCommandShowsAndKeepsItWhenTheLoanChanges) {
    calculate();
    const QString loanFile = file("loan.dat");
    ASSERT_TRUE(QFile::copy(file("workfile.dat"), loanFile));
    frmCompare& window = openCompare();
    set(window.Text1(0), "200");
    set(window.Text2(0), "25");
    set(window.Combo1(1), "Refinance");
    set(window.Text1(1), "9");
    set(window.Text2(1), "2");
    set(window.HomeValue, "125,000");  // the locale's grouping, as a box takes it
    set(window.InsuranceRate, "0.5");
    set(window.InsuranceEndsAt, "80");
    // The press reads the boxes; the checks below and the later recalculation rest on the values
    // it took.
    press(window.Command1);
    ASSERT_TRUE(dialogs_.messages.isEmpty()) << dialogs_.messages.join("\n").toStdString();

    // The same scenarios in the same order as the window's lines, since sentences and columns
    // follow that order. The home value is written without grouping, as the command refuses
    // 125,000.
    const auto run = testing::runCli({"compare", loanFile, "--extra-monthly", "200@25",
                                      "--refinance", "9@2", "--home-value", "125000",
                                      "--insurance-rate", "0.5", "--insurance-ends-at", "80"});
    ASSERT_EQ(run.status, 0) << run.err;
    QStringList lines = QString::fromStdString(run.out).split(u'\n');
    // The sentences, a blank line, then the table.
    EXPECT_EQ(window.Summary.text, lines[0] + u'\n' + lines[1]);
    // Only the start of each sentence is fixed here; the amounts after it are covered by the
    // comparison with Summary above.
    EXPECT_TRUE(lines[0].startsWith("Paying $200.00 more a month from payment 25 saves "))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Refinancing at 9% from payment 2 costs "))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "");
    // No column recasts; one refinances: its costs and break-even follow the seven others, then
    // the insurance's three rows.
    EXPECT_EQ(window.RowLabel(7).text, "Closing costs");
    EXPECT_EQ(window.Cell(7, 2).text, "$0.00");
    EXPECT_EQ(window.Cell(7, 0).text, "");
    // The text has two sentences, a blank line and the heading before the table, so grid row r is
    // at lines[4 + r]: row 9 is lines[13].
    for (int r = 9; r < 12; ++r) {
        const QString line = lines[4 + r];
        EXPECT_TRUE(line.startsWith(window.RowLabel(r).text)) << line.toStdString();
        for (int j = 0; j < 3; ++j) {
            EXPECT_FALSE(window.Cell(r, j).text.isEmpty()) << r << "," << j;
            // Looks for the cell's text inside the line, so the column widths do not matter. The
            // check above is needed as well, because an empty cell would be found in any line.
            EXPECT_TRUE(line.contains(window.Cell(r, j).text)) << line.toStdString();
        }
    }
    // 100,000 × 0.5 % ÷ 12 = 41.666… a month, 41.67.
    const Currency charge = Currency::fromRaw(416700);
    const InsuranceFigures& working = *window.comparison().columns[0].insurance;
    // The monthly charge stays the same while the balance falls, so the total is charge times
    // payments: ten payments would make 416.70. Multiplying the unrounded 41.666… would give
    // 416.67 instead.
    EXPECT_EQ(working.paid, *Currency::multiply(charge, Currency::fromUnits(*working.endsAfter)));

    // A new calculation: the same insurance on the new loan, the boxes changed since unread.
    set(window.HomeValue, "none");
    set(main().YM, "15");
    // "none" would be refused if the home value were read again. The recalculation must therefore
    // compare with the values taken at the last press, not with the boxes.
    click(main().NewLoanCalculation);
    ASSERT_TRUE(window.comparison().insurance);
    EXPECT_EQ(window.comparison().insurance->homeValue, Currency::fromUnits(125000));
    EXPECT_EQ(window.comparison().insurance->endsAt, Currency::fromUnits(80));
    // Having kept the values is not enough: the grid must be filled again, and row 9 is the first
    // insurance row while the refinance is still compared.
    EXPECT_FALSE(window.Cell(9, 0).text.isEmpty());
}

}  // namespace
}  // namespace korvel::yeartest
