// One act of the user's on the windows: a window unloaded by a handler leaves the program at
// once, but its object lives until the outermost act has returned, so a handler may unload its
// own window and a later show in the same handler makes a new one.

#include "YearItemTestSupport.h"
#include "program/LogicActs.h"

#include <memory>

namespace korvel::yeartest {
namespace {

class ProgramActs : public YearFixture {
protected:
    // Expires when the window's object is destroyed: a handler of one of its controls holds it.
    std::weak_ptr<int> watch(Form& form) {
        auto token = std::make_shared<int>();
        form.find(QStringLiteral("Command3"))->onDblClick = [token] {};
        return token;
    }
};

TEST_F(ProgramActs, AWindowUnloadedInAnActLivesUntilTheOutermostActReturns) {
    calculate();
    openYear(1);
    YearItem* old = yearItem();
    ASSERT_NE(old, nullptr);
    const std::weak_ptr<int> oldWatch = watch(*old);

    program_->act([&] {
        program_->act([&] { program_->unload(YearItem::kName); });
        EXPECT_EQ(yearItem(), nullptr) << "gone from the program at once";
        EXPECT_FALSE(oldWatch.expired()) << "deleted while an outer act still runs";
        EXPECT_EQ(old->name(), YearItem::kName);
        Form* again = program_->show(YearItem::kName);
        EXPECT_NE(again, old) << "a show in the same act makes a new window";
        EXPECT_EQ(yearItem(), again);
    });
    EXPECT_TRUE(oldWatch.expired());
    EXPECT_NE(yearItem(), nullptr);
}

TEST_F(ProgramActs, AWindowUnloadedOutsideAnyActGoesAtOnce) {
    calculate();
    openYear(1);
    const std::weak_ptr<int> oldWatch = watch(*yearItem());
    program_->unload(YearItem::kName);
    EXPECT_TRUE(oldWatch.expired());
}

// Update and Close unload the window whose button was pressed; Update shows a new one.
TEST_F(ProgramActs, ButtonsThatUnloadTheirOwnWindow) {
    LogicActs acts(*program_);
    calculate();
    openYear(2);
    YearItem* old = yearItem();
    const std::weak_ptr<int> oldWatch = watch(*old);
    acts.set(old->e1(0), QStringLiteral("1000"));
    acts.click(old->Command2);
    EXPECT_TRUE(oldWatch.expired());
    ASSERT_NE(yearItem(), nullptr);
    EXPECT_EQ(yearItem()->n1(0).text, " 13");
    EXPECT_EQ(yearItem()->TotalExtraPaid.text, "$1,000.00");

    const std::weak_ptr<int> updatedWatch = watch(*yearItem());
    acts.click(yearItem()->Command3);
    EXPECT_TRUE(updatedWatch.expired());
    EXPECT_EQ(yearItem(), nullptr);
    EXPECT_TRUE(main().NewLoanCalculation.enabled);
}

// The main window's shortcuts reach it from the yearly window, which shares its menu, and from no
// other window.
TEST_F(ProgramActs, MenuShortcutsReachTheMainWindowFromItsChildOnly) {
    LogicActs acts(*program_);
    calculate();
    openYear(1);
    acts.key(*yearItem(), nullptr, QStringLiteral("F1"));
    EXPECT_NE(program_->loadedForm(QStringLiteral("Instruction")), nullptr);
    program_->unload(QStringLiteral("Instruction"));

    Form* calculator = program_->show(QStringLiteral("frmLoan"));
    ASSERT_NE(calculator, nullptr);
    acts.key(*calculator, nullptr, QStringLiteral("F1"));
    EXPECT_EQ(program_->loadedForm(QStringLiteral("Instruction")), nullptr);
}

}  // namespace
}  // namespace korvel::yeartest
