// A box a command cannot use is refused before anything changes: one message naming the text,
// the field and how to type it, the focus in that box with its text selected, the pointer back to
// the default, and nothing else (no question, no file written or touched, the yearly window and
// the menus as they were).

#include "YearItemTestSupport.h"

#include <QDirIterator>

#include <map>

namespace korvel::yeartest {
namespace {

// Every file of the program folder with its contents and modification time.
using FolderState = std::map<QString, std::pair<QByteArray, FileSystem::Time>>;

class RefusedInput : public YearFixture {
protected:
    // The iterator is given no Subdirectories flag, so only files directly in folder_ are listed,
    // hidden ones included. The map is keyed by path, which makes two snapshots comparable
    // whatever order the directory returns its entries in.
    FolderState folderState() const {
        FolderState state;
        QDirIterator it(folder_, QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString path = it.next();
            state[path] = {read(path), timeOf(path)};
        }
        return state;
    }

    // The command refused `box` with `message` and changed nothing.
    void expectRefused(const std::function<void()>& command, Control& box, const QString& message) {
        // The caller has already put the bad text into the box, so this snapshot and the values
        // after it describe the program as the user would leave it just before the click.
        const FolderState before = folderState();
        const bool newLoanEnabled = main().NewLoanCalculation.enabled;
        const bool undoUpdateEnabled = main().UndoUpdate.enabled;
        YearItem* year = yearItem();
        const unsigned selections = box.selectAllRequests;
        // Earlier steps such as calculate() or openYear() may have left entries here. Clearing
        // them makes the checks below count only what this command shows.
        dialogs_.messages.clear();
        dialogs_.questions.clear();
        command();
        // Comparing with a one-element list demands both the exact wording and that no second
        // message follows, even when several boxes are bad.
        EXPECT_EQ(dialogs_.messages, QStringList{message});
        EXPECT_TRUE(dialogs_.questions.isEmpty());
        EXPECT_EQ(box.form().focus(), &box);
        // A counter is compared, not a selected state: exactly one more request must arrive, so a
        // selection left over from before cannot pass for a new one.
        EXPECT_EQ(box.selectAllRequests, selections + 1);
        EXPECT_EQ(box.form().MousePointer(), Form::Pointer::Default);
        // The pointers are compared, so a yearly window replaced by another object fails even if
        // it shows the same year.
        EXPECT_EQ(yearItem(), year);
        EXPECT_EQ(main().NewLoanCalculation.enabled, newLoanEnabled);
        EXPECT_EQ(main().UndoUpdate.enabled, undoUpdateEnabled);
        // Contents and times are both in the snapshot, so a file rewritten with the same bytes
        // also counts as a change if its time moved. EXPECT_TRUE prints just the sentence given
        // here, where EXPECT_EQ would try to print both maps.
        EXPECT_TRUE(folderState() == before) << "the program folder changed";
    }
};

// Each row spoils one box of an otherwise good loan. The row '%1 and %2' checks that typed text
// which looks like QString::arg markers reaches the message unchanged: filling in the field name
// after such text would overwrite part of it.
TEST_F(RefusedInput, NewLoanCalculationChecksItsBoxesInOrder) {
    struct Case {
        const char* box;
        QString text;
        QString message;
    } cases[] = {
        {"p", "",
         "Korvel cannot use '' as the amount of the loan: type a number such as 200000 or "
         "200,000.00."},
        {"p", "200k",
         "Korvel cannot use '200k' as the amount of the loan: type a number such as 200000 or "
         "200,000.00."},
        {"p", "1e14",
         "Korvel cannot use '1e14' as the amount of the loan: type a number such as 200000 or "
         "200,000.00."},
        {"p", "%1 and %2",
         "Korvel cannot use '%1 and %2' as the amount of the loan: type a number such as 200000 or "
         "200,000.00."},
        {"r", "6,5",
         "Korvel cannot use '6,5' as the interest rate: type a percentage such as 6.5."},
        {"r", "1e30",
         "Korvel cannot use '1e30' as the interest rate: type a percentage such as 6.5."},
        {"r", " ", "Korvel cannot use ' ' as the interest rate: type a percentage such as 6.5."},
        {"YM", "thirty",
         "Korvel cannot use 'thirty' as the term: type a number of years or months such as 30."},
        {"YM", "2731",
         "Korvel cannot use '2731' as the term: type a number of years or months such as 30."},
        {"d", "1/32/1997",
         "Korvel cannot use '1/32/1997' as the starting date: type a date such as 1/15/1998 or "
         "1998-01-15."},
        {"d", "MM/DD/YY",
         "Korvel cannot use 'MM/DD/YY' as the starting date: type a date such as 1/15/1998 or "
         "1998-01-15."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text.toStdString() + "'");
        // This has to run in every pass, because the pass before left its bad text in a box. An
        // earlier box still bad would be named instead of the one under test.
        calculate();  // boxes of a good loan again
        MDIForm1& m = main();
        Control& box = *m.find(QLatin1String(c.box));
        box.text = c.text;
        expectRefused([&] { m.NewLoanCalculation.onClick(); }, box, c.message);
    }
    // The first box in order is the one named: the amount before the rate.
    calculate();
    // The table spoils one box at a time and so cannot show the order. Here amount and rate are
    // both bad, and the single message expected must name the amount.
    main().p.text = QStringLiteral("x");
    main().r.text = QStringLiteral("y");
    expectRefused([&] { main().NewLoanCalculation.onClick(); }, main().p,
                  "Korvel cannot use 'x' as the amount of the loan: type a number such as 200000 "
                  "or 200,000.00.");
}

// Two spaces count as no date at all, whereas a rate of one space is refused in the table above.
TEST_F(RefusedInput, AnEmptyStartingDateIsALoanWithoutDates) {
    calculate({"100000", "7.5", "30", "  ", true});
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    // Index 4 is the fifth line of the working file. It must end at the comma after the label,
    // which shows that nothing was stored for the date.
    EXPECT_TRUE(lines(read(file("workfile.dat")))[4].endsWith("\"Loan Starting Date: \","));
}

// The row picks one box of the control array e1, counted from 0, while the message counts payments
// over the whole loan. In year 5, row 0 is payment 4 * 12 + 1 = 49 and row 11 is payment 60.
TEST_F(RefusedInput, UpdateChecksTheRateThePaymentAndEachExtraPayment) {
    struct Case {
        const char* box;
        int row;  // of e1, or -1
        QString text;
        QString message;
    } cases[] = {
        {"IRate", -1, "",
         "Korvel cannot use '' as the interest rate: type a percentage such as 6.5."},
        {"IRate", -1, "6,5",
         "Korvel cannot use '6,5' as the interest rate: type a percentage such as 6.5."},
        {"IRate", -1, "-1001",
         "Korvel cannot use '-1001' as the interest rate: type a percentage such as 6.5."},
        {"MPay", -1, "lots",
         "Korvel cannot use 'lots' as the monthly payment: type an amount such as 1,264.14."},
        {"MPay", -1, "$100,000,000,000.01",
         "Korvel cannot use '$100,000,000,000.01' as the monthly payment: type an amount such as "
         "1,264.14."},
        {"e1", 0, "ten",
         "Korvel cannot use 'ten' as the extra payment of payment 49: type an amount such as 500, "
         "or 0 for none."},
        {"e1", 11, "1e12",
         "Korvel cannot use '1e12' as the extra payment of payment 60: type an amount such as 500, "
         "or 0 for none."},
    };
    // One loan serves all the rows, since a refused update leaves the working file alone.
    calculate();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text.toStdString() + "'");
        // The year is opened again before each row because the last one left bad text in a box,
        // and each row relies on the other boxes being good. The reference below is taken
        // afterwards so that it is the window now shown.
        openYear(5);
        YearItem& year = shown();
        Control& box = *year.find(QLatin1String(c.box), c.row);
        box.text = c.text;
        expectRefused([&] { year.Command2.onClick(); }, box, c.message);
    }
}

// The same text, 'six', is tried twice: in year 3 the rate is needed and refused, in year 1 it is
// ignored and the payment is still filled in.
TEST_F(RefusedInput, CalculateChecksTheRateOnlyWhereItUsesIt) {
    calculate();
    openYear(3);
    shown().IRate.text = QStringLiteral("six");
    expectRefused([&] { shown().NewMP.onClick(); }, shown().IRate,
                  "Korvel cannot use 'six' as the interest rate: type a percentage such as 6.5.");
    // Year 1 keeps payment 1's payment: its rate box is not read.
    openYear(1);
    shown().IRate.text = QStringLiteral("six");
    // The refusal in year 3 left its message in the list, so without this the isEmpty check below
    // would fail.
    dialogs_.messages.clear();
    click(shown().NewMP);
    EXPECT_TRUE(dialogs_.messages.isEmpty());
    EXPECT_EQ(shown().MPay.text, "$699.21");
}

}  // namespace
}  // namespace korvel::yeartest
