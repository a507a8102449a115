/*
 * Drives the loan calculator window inside a whole program and checks the texts, focus and option
 * buttons it leaves behind. Each test calls open() first, which starts a program on a fresh
 * temporary folder and opens the calculator through the main window. The test then fills the boxes
 * and fires the handlers directly. The calculator solves for the box left empty, so a test chooses
 * the calculation by what it clears. While the window stays open, one result is input for the next
 * calculation.
 */
#include "calculator/frmLoan.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using korvel::Control;
using korvel::frmLoan;

// Turns a message box or file dialog into a test failure. ADD_FAILURE does not leave the function,
// so each method still answers, with Cancel or with no file, and the test runs on.
class NoDialogs final : public korvel::Dialogs {
public:
    korvel::MessageAnswer messageBox(const QString&, const QString& text, korvel::MessageButtons,
                                     korvel::MessageIcon) override {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        return korvel::MessageAnswer::Cancel;
    }
    std::optional<QString> fileDialog(korvel::FileDialogKind, const QString&) override {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    void printerSetup() override {}
};

// Pins today to one day, so no result can depend on when the tests run.
class DayClock final : public korvel::Clock {
public:
    QDate today() const override { return QDate(1998, 2, 3); }
};

// A program on an empty folder with the calculator open, as after "Loan Calculator".
class CalculatorForm : public ::testing::Test {
protected:
    // Returns void because the ASSERT_ macros need it. The calculator exists only once
    // LoanCalculator.onClick() has run on the started program.
    void open(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
        ASSERT_TRUE(dir_.isValid());
        program_ = std::make_unique<korvel::Program>(
            korvel::Services{korvel::systemFileSystem(), dialogs_, clock_, locale}, dir_.path());
        program_->start();
        program_->main().LoanCalculator.onClick();
        ASSERT_NE(calc(), nullptr);
    }

    // Null while no calculator is open. It looks the window up on each call, so a reference taken
    // before a close must not be used after it.
    frmLoan* calc() const { return program_->window<frmLoan>(); }

    // What the script runner and the desktop binding do for a click and for Enter in a box.
    static void click(Control& control) {
        // The focus moves before the handler runs, because the tab that ends a calculation starts
        // from the focused control.
        control.form().setFocus(&control);
        control.onClick();
    }
    static void enterIn(Control& box) {
        box.form().setFocus(&box);
        // The focus stays on the box while the default button's handler runs, so the tab goes on
        // from the box and not from the button.
        box.form().defaultButton()->onClick();
    }
    // Replaces all four texts, and an empty string marks the unknown. The option buttons and the
    // focus stay as they were.
    void fill(const QString& P, const QString& R, const QString& Y, const QString& M) {
        calc()->P.text = P;
        calc()->R.text = R;
        calc()->Y.text = Y;
        calc()->M.text = M;
    }
    static bool selected(const Control& option) { return option.selected; }

    QTemporaryDir dir_;
    NoDialogs dialogs_;
    DayClock clock_;
    // Declared last so that it is destroyed first, before the clock, the dialogs and the folder it
    // was given.
    std::unique_ptr<korvel::Program> program_;
};

TEST_F(CalculatorForm, OpensEmptyWithYearsSelected) {
    open();
    frmLoan& f = *calc();
    EXPECT_EQ(f.Caption.toStdString(), "Loan Calculator");
    // The caption on opening has a capital "In"; the one set by Clear or an option click reads
    // "Years in Loan".
    EXPECT_EQ(f.Frame1.text.toStdString(), "Years In Loan");
    EXPECT_TRUE(f.OptionYear.selected);
    EXPECT_FALSE(f.OptionMonth.selected);
    for (const Control* box : {&f.P, &f.R, &f.Y, &f.M})
        EXPECT_TRUE(box->text.isEmpty());
    // The focus starts on the first control in tab order, which is not the selected option:
    // OptionYear comes last.
    EXPECT_EQ(f.focus(), &f.OptionMonth);
    EXPECT_EQ(f.defaultButton(), &f.Command2);
    const std::vector<Control*> order = {&f.OptionMonth, &f.P,        &f.R,
                                         &f.Y,           &f.M,        &f.Command1,
                                         &f.Command2,    &f.Command3, &f.OptionYear};
    EXPECT_EQ(f.tabOrder(), order);
}

TEST_F(CalculatorForm, EveryCalculationEndsWithATab) {
    open();
    frmLoan& f = *calc();
    struct Row {
        const char* name;
        Control* from;
        bool enter;  // Enter in a box, else a click on the control
        const char* M;
        Control* focus;
        const char* result;
    };
    // The expected focus is the control after `from` in the tab order, such as R after P. In the
    // failed rows M holds "1", so no box is empty to solve for: M keeps its text, yet the focus
    // still moves.
    const Row rows[] = {
        {"click on Calculate", &f.Command2, false, "", &f.Command3, "733.76"},
        {"Enter in P", &f.P, true, "", &f.R, "733.76"},
        {"Enter in the two-line Y", &f.Y, true, "", &f.M, "733.76"},
        {"Enter in M wraps to Clear", &f.M, true, "", &f.Command1, "733.76"},
        {"failed: all boxes filled", &f.Command2, false, "1", &f.Command3, "1"},
        {"failed: Enter in R", &f.R, true, "1", &f.Y, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fill("100000", "8", "30", row.M);
        row.enter ? enterIn(*row.from) : click(*row.from);
        EXPECT_EQ(f.focus(), row.focus);
        EXPECT_EQ(f.M.text.toStdString(), row.result);
    }
}

TEST_F(CalculatorForm, ResultsFeedTheNextCalculation) {
    open();
    frmLoan& f = *calc();
    fill("100000", "8", "30", "");
    click(f.Command2);
    EXPECT_EQ(f.M.text.toStdString(), "733.76");

    f.P.text.clear();
    click(f.Command2);
    // Not 100,000.00, because the payment was rounded down from about 733.7646 to 733.76, and that
    // missing half cent a month is worth about 0.62 of loan.
    EXPECT_EQ(f.P.text.toStdString(), "99,999.38");

    f.M.text.clear();
    click(f.Command2);
    EXPECT_EQ(f.M.text.toStdString(), "733.76");

    f.Y.text.clear();
    f.M.text = "800";
    f.P.text = "100,000.00";
    click(f.Command2);
    // 269.66 months divided by 12 is 22.47 years. Both units are shown, so neither option stays
    // selected.
    EXPECT_EQ(f.Y.text.toStdString(), "22.47 Years or\r\n269.66 Months");
    EXPECT_EQ(f.Frame1.text.toStdString(), "Time In Loan");
    EXPECT_FALSE(selected(f.OptionYear));
    EXPECT_FALSE(selected(f.OptionMonth));

    // The two-line time is no number: the payment cannot be computed until Y is retyped, and
    // the failure leaves the status and the option buttons as they were.
    f.M.text.clear();
    click(f.Command2);
    EXPECT_EQ(f.M.text.toStdString(), "");
    EXPECT_EQ(f.Frame1.text.toStdString(), "Time In Loan");
    EXPECT_FALSE(selected(f.OptionYear));
    EXPECT_FALSE(selected(f.OptionMonth));

    // With neither unit selected, Y counts months.
    f.Y.text = "269.66";
    click(f.Command2);
    EXPECT_EQ(f.M.text.toStdString(), "800.00");
}

TEST_F(CalculatorForm, ClearAfterAnUnpayableLoanBringsBackYears) {
    open();
    frmLoan& f = *calc();
    fill("100000", "12", "", "900");
    click(f.Command2);
    // 12 % a year is 1 % a month, so 100,000 owes 1,000 of interest in the first month and 900 can
    // never pay it off.
    EXPECT_EQ(f.Y.text.toStdString(), "Your Minimum Monthly Payment Is $1,000.00");
    EXPECT_EQ(f.Frame1.text.toStdString(), "Unpayable Loan !!!");
    EXPECT_FALSE(selected(f.OptionYear));
    EXPECT_FALSE(selected(f.OptionMonth));

    click(f.Command1);
    for (const Control* box : {&f.P, &f.R, &f.Y, &f.M})
        EXPECT_TRUE(box->text.isEmpty());
    EXPECT_TRUE(selected(f.OptionYear));
    EXPECT_EQ(f.Frame1.text.toStdString(), "Years in Loan");
    // Clear does not tab on as a calculation does.
    EXPECT_EQ(f.focus(), &f.Command1);
}

TEST_F(CalculatorForm, OptionClicksSetTheUnitAndTheStatus) {
    open();
    frmLoan& f = *calc();
    click(f.OptionMonth);
    EXPECT_TRUE(selected(f.OptionMonth));
    EXPECT_FALSE(selected(f.OptionYear));
    EXPECT_EQ(f.Frame1.text.toStdString(), "Months in Loan");

    // 360 counts as months here, so the payment is the same as for 30 years.
    fill("100000", "8", "360", "");
    click(f.Command2);
    EXPECT_EQ(f.M.text.toStdString(), "733.76");

    // Clear keeps a unit that is selected, and its caption.
    click(f.Command1);
    EXPECT_TRUE(selected(f.OptionMonth));
    EXPECT_EQ(f.Frame1.text.toStdString(), "Months in Loan");

    click(f.OptionYear);
    EXPECT_TRUE(selected(f.OptionYear));
    EXPECT_FALSE(selected(f.OptionMonth));
    EXPECT_EQ(f.Frame1.text.toStdString(), "Years in Loan");
}

TEST_F(CalculatorForm, NothingPersistsBetweenOpenings) {
    open();
    fill("100000", "12", "", "900");
    click(calc()->Command2);

    // Shown again while open: the same window, as it was.
    program_->main().LoanCalculator.onClick();
    EXPECT_EQ(calc()->Frame1.text.toStdString(), "Unpayable Loan !!!");

    click(calc()->Command3);
    // Closing destroys the form's state, so the next opening starts from the defaults.
    EXPECT_EQ(calc(), nullptr);
    program_->main().LoanCalculator.onClick();
    ASSERT_NE(calc(), nullptr);
    EXPECT_TRUE(calc()->Y.text.isEmpty());
    EXPECT_EQ(calc()->Frame1.text.toStdString(), "Years In Loan");
    EXPECT_TRUE(selected(calc()->OptionYear));

    // The title bar closes it too.
    EXPECT_TRUE(program_->close(*calc()));
    EXPECT_EQ(calc(), nullptr);
}

TEST_F(CalculatorForm, LeavesTheLoanAndTheFolderAlone) {
    open();
    // Taken after open(), so files made at startup belong to the baseline.
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    program_->main().p.text = "250000";
    fill("100000", "8", "30", "");
    click(calc()->Command2);
    // Solves the other way round, for the amount, which must not reach the main window's p either.
    fill("", "8", "30", "733.76");
    click(calc()->Command2);
    EXPECT_EQ(program_->main().p.text.toStdString(), "250000");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), before);
}

TEST_F(CalculatorForm, GermanResultsReadBack) {
    open(QLocale(QLocale::German, QLocale::Germany));
    frmLoan& f = *calc();
    // In this locale the period groups digits and the comma marks decimals, so "100.000" is a
    // hundred thousand. The results are written the same way and must be readable as input for the
    // next step.
    fill("100.000", "8", "30", "");
    click(f.Command2);
    EXPECT_EQ(f.M.text.toStdString(), "733,76");
    f.P.text.clear();
    click(f.Command2);
    EXPECT_EQ(f.P.text.toStdString(), "99.999,38");
    f.Y.text.clear();
    click(f.Command2);
    EXPECT_EQ(f.Y.text.toStdString(), "30,00 Years or\r\n360,00 Months");
}

}  // namespace
