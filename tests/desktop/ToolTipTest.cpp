// The boxes a command checks tell how to type them in a tooltip, in the words of their refusal;
// the other boxes have none.

#include "tests/desktop/DesktopFixture.h"

#include "compare/frmCompare.h"
#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"

#include <QTest>

#include <string>

namespace korvel::testing {
namespace {

using ToolTipTest = DesktopFixture;

TEST_F(ToolTipTest, EachCheckedBoxTellsHowToTypeIt) {
    start();
    newLoan();
    QTest::mouseClick(widget("YearButton2"), Qt::LeftButton);
    views_->forward([this] {
        program_->show("frmLoan");
        program_->show("frmCompare");
        program_->show("frmExtra");
    });
    const char* const payment = "Type a payment number such as 13.";
    const struct {
        const char* form;
        const char* control;
        int index;
        const char* tip;
    } cases[] = {
        {"MDIForm1", "p", -1, "Type a number such as 200000 or 200,000.00."},
        {"MDIForm1", "r", -1, "Type a percentage such as 6.5."},
        {"MDIForm1", "YM", -1, "Type a number of years or months such as 30."},
        // The clock stands in 2026, in en_US.
        {"MDIForm1", "d", -1,
         "Type a date such as 1/15/2026 or 2026-01-15. Double-click for today's date."},
        {"MDIForm1", "LoanName", -1, ""},
        {"MDIForm1", "LoanFileName", -1, ""},
        {"YearItem", "IRate", -1, "Type a percentage such as 6.5."},
        {"YearItem", "MPay", -1, "Type an amount such as 1,264.14."},
        {"YearItem", "e1", 0, "Type an amount such as 500, or 0 for none."},
        {"YearItem", "e1", 11, "Type an amount such as 500, or 0 for none."},
        {"frmExtra", "XPay", -1, "Type an amount such as 200."},
        {"frmExtra", "FirstPay", -1, payment},
        {"frmExtra", "LastPay", -1, payment},
        {"frmCompare", "Text1", 0, "Type an amount such as 200."},
        {"frmCompare", "Text2", 0, payment},
        // A slot of no kind reads neither box.
        {"frmCompare", "Text1", 1, ""},
        {"frmCompare", "Text2", 1, ""},
        {"frmLoan", "P", -1, ""},
        {"frmLoan", "Y", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.control + "(" + std::to_string(c.index) + ")");
        desktop::FormView* view = views_->view(c.form);
        ASSERT_NE(view, nullptr);
        QWidget* w = view->widget(c.control, c.index);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->toolTip(), c.tip);
    }
}

// The tip follows what the slot's kind reads.
TEST_F(ToolTipTest, AScenariosTipsFollowItsKind) {
    start();
    newLoan();
    views_->forward([this] { program_->show("frmCompare"); });
    auto* compare = program_->window<frmCompare>();
    ASSERT_NE(compare, nullptr);
    desktop::FormView* view = views_->view("frmCompare");
    ASSERT_NE(view, nullptr);
    const struct {
        QString kind;
        const char* amount;
    } cases[] = {
        {scenarioKindTitle(Scenario::Kind::LumpSum), "Type an amount such as 10000."},
        {scenarioKindTitle(Scenario::Kind::Refinance), "Type a rate such as 5."},
        {scenarioKindTitle(Scenario::Kind::Biweekly), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        views_->forward([compare, &c] {
            compare->Combo1(2).text = c.kind;
            compare->Combo1(2).onClick();
        });
        EXPECT_EQ(view->widget("Text1", 2)->toolTip(), c.amount);
    }
}

// A window whose one box's tip names the choice of its list, counting how often it is asked.
class TipCounting : public Form {
public:
    TipCounting() : Form(QStringLiteral("TipCounting")) {
        Kind.list = {QStringLiteral("first"), QStringLiteral("second")};
        Kind.listOnly = true;
        Kind.text = Kind.list.front();
    }
    std::vector<ToolTip> toolTips() override {
        ++asked;
        return {{&Amount, Kind.text}};
    }
    Control Amount{*this, "Amount", ControlKind::TextBox};
    Control Kind{*this, "Kind", ControlKind::ComboBox};
    int asked = 0;
};

// Working out the tips parses the boxes' texts: a view does it when it is drawn and when a list's
// choice changes, not each time it mirrors the window.
TEST_F(ToolTipTest, TipsAreWorkedOutWhenDrawnAndWhenAListsChoiceChanges) {
    start();
    TipCounting form;
    desktop::ControlLayout amount, kind;
    amount.name = QStringLiteral("Amount");
    amount.geometry = {120, 120, 1500, 300};
    kind.name = QStringLiteral("Kind");
    kind.geometry = {120, 600, 1500, 300};
    desktop::FormView view(*views_, form, desktop::WindowLayout{{-1, -1, 2000, 1200}, {}},
                           {amount, kind});
    EXPECT_EQ(form.asked, 1);
    EXPECT_EQ(view.widget("Amount")->toolTip(), "first");

    form.Amount.text = QStringLiteral("1234");
    view.sync();
    view.sync();
    EXPECT_EQ(form.asked, 1) << "typing changes no tip";

    form.Kind.text = form.Kind.list.back();
    view.sync();
    EXPECT_EQ(form.asked, 2);
    EXPECT_EQ(view.widget("Amount")->toolTip(), "second");
    view.sync();
    EXPECT_EQ(form.asked, 2);
}

}  // namespace
}  // namespace korvel::testing
