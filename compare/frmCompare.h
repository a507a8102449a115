#pragma once

#include "compare/ScenarioSlot.h"
#include "forms/Form.h"
#include "forms/WindowNames.h"
#include "outputs/BalanceChart.h"
#include "whatif/Comparison.h"

#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

namespace korvel {

class WindowServices;

// The comparison of scenarios: the working loan beside up to three "what if" sets the user sets
// up (an extra amount every month or every year, a lump sum with or without a recast, a
// refinance, biweekly payments or a biweekly plan), their figures as a table and their balances
// in one chart. Modeless; it follows the working file while it is open, comparing again the
// scenarios last compared. It changes no file. It holds every figure
// and text it shows; the desktop binding only draws them.
class frmCompare : public Form {
public:
    explicit frmCompare(WindowServices& program);
    ~frmCompare() override;

    static inline const QString kName = kFrmCompare;
    static constexpr int kSlots = 3;
    // The working loan and one column per slot.
    static constexpr int kColumns = kSlots + 1;
    // Payment, number of payments, payoff, total interest, total paid, interest and time saved;
    // the payment after a recast beside the first payment when a column recasts; the closing
    // costs and the break-even payment after the time saved when a column refinances; the
    // insurance paid, the payment it ends after and the total cost with it.
    static constexpr int kRows = 13;

    // What Status says without a loan, as shown.
    static QString noLoanText();

    // Slot 1 offers an extra amount every month from the first payment of the year shown (or
    // 1), the others nothing; the working loan is shown alone until Compare.
    void load() override;
    void workFileChanged() override;
    // "&Compare": checks the boxes of the slots that are not None, in order, and compares the
    // working loan with their scenarios.
    void compare();
    // The boxes Compare checks: those the kind of each slot reads.
    std::vector<TypedBox> typedBoxes() override;
    std::vector<TypedBox> typedBoxes(int last);

    // Slot i = 0 to 2: its title, kind, amount, rate or fee (with its label), payment number and
    // the last payment of an extra every month; then a refinance's new term and its unit, its
    // closing costs, its points and how the costs are paid.
    Control& Label1(int i) { return *slot(label1_, i); }
    Control& Combo1(int i) { return *slot(combo1_, i); }
    Control& Label2(int i) { return *slot(label2_, i); }
    Control& Text1(int i) { return *slot(text1_, i); }
    Control& Label3(int i) { return *slot(label3_, i); }
    Control& Text2(int i) { return *slot(text2_, i); }
    Control& Label4(int i) { return *slot(label4_, i); }
    Control& Text3(int i) { return *slot(text3_, i); }
    Control& Label5(int i) { return *slot(label5_, i); }
    Control& Text4(int i) { return *slot(text4_, i); }
    Control& Combo2(int i) { return *slot(combo2_, i); }
    Control& Label6(int i) { return *slot(label6_, i); }
    Control& Text5(int i) { return *slot(text5_, i); }
    Control& Label7(int i) { return *slot(label7_, i); }
    Control& Text6(int i) { return *slot(text6_, i); }
    Control& Combo3(int i) { return *slot(combo3_, i); }
    // The table: the column headings j = 0 to 3, the row labels r = 0 to 12, and the figure of row
    // r in column j as Cell(4 r + j).
    Control& Heading(int j) { return *headings_[std::size_t(j)]; }
    Control& RowLabel(int r) { return *rowLabels_[std::size_t(r)]; }
    Control& Cell(int r, int j) { return *cells_[std::size_t(r) * kColumns + std::size_t(j)]; }

    Control Command1{*this, "Command1", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmCompare", "&Compare")};
    Control Command2{*this, "Command2", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmCompare", "&Close")};
    // The drawing area of the balance curves; the desktop binding paints them into it.
    Control Chart{*this, "Chart", ControlKind::PictureBox};
    // Empty while there is a loan to compare; otherwise says why there is none.
    Control Status{*this, "Status", ControlKind::Label};
    // What the kind last chosen in a slot does, in one sentence; empty for None.
    Control Help{*this, "Help", ControlKind::Label};
    // The mortgage insurance every column pays: none while the home value is empty.
    Control HomeValueLabel{*this, "HomeValueLabel", ControlKind::Label,
                           QT_TRANSLATE_NOOP("frmCompare", "Home value ($)")};
    Control HomeValue{*this, "HomeValue", ControlKind::TextBox};
    Control InsuranceRateLabel{*this, "InsuranceRateLabel", ControlKind::Label,
                               QT_TRANSLATE_NOOP("frmCompare", "Insurance (% a year)")};
    Control InsuranceRate{*this, "InsuranceRate", ControlKind::TextBox};
    Control InsuranceEndsAtLabel{*this, "InsuranceEndsAtLabel", ControlKind::Label,
                                 QT_TRANSLATE_NOOP("frmCompare", "Ends at (% of value)")};
    Control InsuranceEndsAt{*this, "InsuranceEndsAt", ControlKind::TextBox, QStringLiteral("78")};
    // Above the table: one sentence for each scenario compared, a line each.
    Control Summary{*this, "Summary", ControlKind::Label};

    // What the chart draws.
    const Comparison& comparison() const { return comparison_; }
    // Counts the comparisons, so that a view knows when to draw again.
    int revision() const { return revision_; }
    // The column headings, as the legend names the curves.
    const std::vector<QString>& legends() const { return table_.headers; }
    // The months of the chart's axis: up to the last payment of the longest column.
    int months() const;
    // The balance of column `column` at the end of month `month` (0 the start: the loan amount);
    // after its last payment the balance that payment left.
    Currency balanceAt(int column, int month) const;
    // The balances at the end of month `month` = 1 to months(), one column to a line.
    QString monthTip(int month) const;
    // The axes: amounts of the balance curves and calendar years along the months; at most about
    // `most` marks each.
    std::vector<AmountTick> balanceTicks(int most) const;
    std::vector<MonthTick> dateTicks(int most) const;

private:
    template <typename Controls>
    static Control* slot(const Controls& controls, int i) {
        return controls[std::size_t(i)].get();
    }
    void run(const std::vector<Scenario>& scenarios);
    void showTable();
    void showRuleOf(const ScenarioSlot& slot);
    // The insurance boxes, checked after the slots' while the home value is not empty; and the
    // insurance they give, once checked.
    std::vector<TypedBox> insuranceBoxes();
    std::optional<Insurance> insurance() const;

    using Slots = std::array<std::unique_ptr<Control>, kSlots>;
    WindowServices& program_;
    Slots label1_, combo1_, label2_, text1_, label3_, text2_;
    Slots label4_, text3_;
    Slots label5_, text4_, combo2_, label6_, text5_, label7_, text6_, combo3_;
    std::array<std::unique_ptr<Control>, kColumns> headings_;
    std::array<std::unique_ptr<Control>, kRows> rowLabels_;
    std::array<std::unique_ptr<Control>, kRows * kColumns> cells_;
    std::vector<ScenarioSlot> slots_;
    std::vector<Scenario> compared_;
    std::optional<Insurance> comparedInsurance_;
    Comparison comparison_;
    ComparisonTable table_;
    int revision_ = 0;
};

}  // namespace korvel
