// The instruction window, the disclaimer and the about box.

#include "LoanFilesTestSupport.h"
#include "help/Instruction.h"
#include "help/frmInfo.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// Drives the help windows through a running program: a case fires a menu or button handler,
// fetches the window that came up by its type, and checks its texts, focus and lifetime. The
// program owns the windows, so a pointer to one is used only while that window stays loaded and is
// fetched anew after a close. Message boxes are recorded by the fixture's dialogs and compared
// after the handler has returned.
class Help : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // No case here needs files laid out before start-up, so the program starts in set-up. The
        // LoanFiles cases call start() themselves because they prepare files and times first.
        start();
    }

    // One expectation serves both ways to the disclaimer, so the menu and the about box cannot
    // come to show different texts, buttons or icons unnoticed.
    void expectDisclaimer(const ShownMessage& message) {
        EXPECT_EQ(message.title, "Korvel");
        EXPECT_EQ(message.text,
                  "This program is distributed 'as is', without any warranty of any kind.");
        EXPECT_EQ(message.buttons, MessageButtons::OK);
        EXPECT_EQ(message.icon, MessageIcon::None);
    }
};

TEST_F(Help, InstructionWindowHoldsItsTextsExactly) {
    main().Help1.onClick();
    auto* window = program_->window<Instruction>();
    // An ASSERT, since the lines below go through the pointer: a window that did not come up ends
    // the case here instead of crashing it.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->Caption, "Korvel Instruction");
    EXPECT_EQ(window->focus(), &window->Command1);

    // Pairs of a control's name and its exact text. Controls are looked up by name, so the order
    // of the pairs does not matter, but a change of wording in the window has to be made here too.
    const std::pair<const char*, const char*> texts[] = {
        {"Label1", "How To Do A Fixed Rate Loan Calculation"},
        {"Label13",
         "1. Input Amont of Loan, Starting Interest Rate, Starting Date, and Term in Years or "
         "Months."},
        {"Label2", "Note: Double click in the Starting Date box will put today's date in the box."},
        {"Label14",
         "2. Input any other information in Loan Decription for you to identify the loan."},
        {"Label15",
         "3. Do the calculation by click Calculate Menu/New Loan Calculation or simply push "
         "Ctrl+N."},
        {"Label17", "4. You can now view amortization table by clicking a numeric button."},
        {"Label5",
         "Note: Click anywhere below the numeric buttons brings this year's amortization table."},
        {"Label3", "How to Do An Adjustable Rate Loan Calculation"},
        {"Label16", "1. Do the same as in a fixed rate loan calculation."},
        {"Label18",
         "2. Go to the amortiztion table of a particular year by clicking a numeric button."},
        {"Label19",
         "3. Change the interest rate, calculate (click <Calculate>) or input the new monthly "
         "payment."},
        {"Label21", "4. Click <Update> to update the loan amortization table."},
        {"Label7", "How To Do A Loan With Extra Payments"},
        {"Label22",
         "1. Go to the amortization table of a particular year by clicking a numeric button."},
        {"Label23", "2. Input extra payments in the amortization table."},
        {"Label4", "3. Click <Update> to update the loan amortization table."},
        {"Label8",
         "Note: The <Update> button does not change the amortization table before the current "
         "year but set the future interest rate and monthly payment to the same as the current "
         "year.  The \"Interest Saved\" is calculated by comparing the interests with and "
         "without extra payments."},
        {"Command1", "OK"},
        // After the texts of the old window, what each scenario of Compare Scenarios does.
        {"Label24", "How Compare Scenarios Works It Out"},
        {"Label25",
         "Extra every month: The amount added to the extra payment of every payment from the one "
         "named to the last one given, or to the end of the loan, as Update adds it year by "
         "year."},
        {"Label26",
         "Lump sum: The amount added once to the extra payment of the payment named, as Update "
         "adds it."},
        {"Label27",
         "Refinance: The balance before the payment named, with the costs when they are added to "
         "it, borrowed anew at the new rate over the new term or the months of the term that are "
         "left, as a New Loan Calculation works it out; the extra payments already stored stay. "
         "The points are a percentage of that balance, to cents, halves to even. It breaks even "
         "at the first payment at which the costs paid in cash, its payments since and its "
         "balance come to less than the working loan's."},
        {"Label28",
         "Biweekly: Half of each month's payment every 14 days from 14 days after the start; "
         "interest at the rate \u00f7 26 for each 14 days."},
        {"Label29",
         "Lump sum and recast: The amount added once to the extra payment of the payment named, "
         "as Update adds it; then the balance left borrowed anew at that payment's rate over the "
         "rest of the term, as a New Loan Calculation works it out: the same end, a lower "
         "payment."},
        {"Label30",
         "Extra every year: The amount added to the extra payment of the payment named and of "
         "every twelfth payment after it, to the end of the loan, as Update adds it year by "
         "year."},
        {"Label31",
         "Biweekly plan: One twelfth of each month's payment (to 0.0001, ties to even; after a "
         "rate change, of the new payment) added to its extra payment, as Update adds it year by "
         "year; the fee paid each month, in the total paid."},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const Control* control = window->find(name);
        ASSERT_NE(control, nullptr);
        // The division sign in Label28 is more than one byte in UTF-8; decoding the literal makes
        // it one character again before the comparison.
        EXPECT_EQ(control->text, QString::fromUtf8(text));
    }
    // The loop only proves that the listed controls are there. Equal counts rule out one that is
    // not listed: with the 26 pairs above, a 27th control in the window fails here.
    EXPECT_EQ(window->controls().size(), std::size(texts));
}

TEST_F(Help, InstructionWindowClosesByOkOrByAClickOnItsBackground) {
    // Both ways of closing run in the same program, so the second pass also shows that the window
    // can be opened again after it was closed.
    for (const bool byBackground : {false, true}) {
        SCOPED_TRACE(byBackground ? "background" : "OK");
        main().Help1.onClick();
        auto* window = program_->window<Instruction>();
        ASSERT_NE(window, nullptr);
        if (byBackground) {
            window->clickForm();
        } else {
            window->Command1.onClick();
        }
        // From here on the program no longer counts the window as loaded, so the pointer is not
        // used again.
        EXPECT_EQ(program_->loadedForm("Instruction"), nullptr);
        EXPECT_TRUE(program_->running());
    }
}

TEST_F(Help, DisclaimerIsOneBoxFromTheMenuAndFromTheAboutBox) {
    main().Disclaimer.onClick();
    main().About.onClick();
    auto* about = program_->window<frmInfo>();
    ASSERT_NE(about, nullptr);
    about->Command2.onClick();

    // Guards the two indexes below. The box from the menu was shown first, the one from the about
    // box second.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    expectDisclaimer(dialogs_.messages[0]);
    expectDisclaimer(dialogs_.messages[1]);
    EXPECT_EQ(program_->window<frmInfo>(), about);  // the about box stays open
}

TEST_F(Help, AboutBoxIsMadeAnewEachTimeItIsShown) {
    main().About.onClick();
    auto* about = program_->window<frmInfo>();
    ASSERT_NE(about, nullptr);
    // Not modal, so the main window's menu can be used while the box is up, as the second click on
    // About below does.
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->Caption, "About");
    EXPECT_EQ(about->Label1.text, "Korvel");
    EXPECT_EQ(about->Command1.text, "&OK");
    EXPECT_EQ(about->Command2.text, "&Disclaimer");
    EXPECT_EQ(about->focus(), &about->Command1);

    int raised = 0;
    // The hook holds a reference to the local counter, so it must not be called after this case
    // has returned.
    program_->onFormRaised = [&raised](Form&) { ++raised; };
    main().About.onClick();  // shown already: brought to the front, not made twice
    EXPECT_EQ(raised, 1);
    // The main window and the one about box; a second box would make it three.
    EXPECT_EQ(program_->loadedForms().size(), 2u);

    // Moves the focus off its starting place, so that the check after reopening can tell a new box
    // from the old one merely shown again.
    about->setFocus(&about->Command2);
    about->Command1.onClick();
    EXPECT_EQ(program_->loadedForm("frmInfo"), nullptr);

    main().About.onClick();
    about = program_->window<frmInfo>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->focus(), &about->Command1);
    // The other way out: closing the window itself instead of clicking its OK button.
    EXPECT_TRUE(program_->close(*about));
    EXPECT_EQ(program_->loadedForm("frmInfo"), nullptr);
}

}  // namespace
