/*
 * Runs the window that sets the working loan beside up to three scenarios. Only compare() turns
 * the boxes into scenarios: it checks them, builds one scenario per slot in use and hands the list
 * to run(). run() alone rebuilds the comparison, the table, the summary and the status, and it
 * keeps the list so that a change of the working file can repeat it without the boxes. The chart
 * functions at the end read the stored comparison and change nothing.
 */
#include "compare/frmCompare.h"

#include "forms/TypedBoxes.h"
#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "forms/WorkingLoan.h"
#include "forms/YearOpening.h"
#include "numbers/DateText.h"
#include "whatif/ComparisonSummary.h"
#include "whatif/WhatIfInput.h"
#include "workfile/PaymentRowCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvel {

namespace {

// A biweekly payment on the day a monthly one falls on lies at that month's position, as near as
// the days' arithmetic gives it.
constexpr double kSameMonth = 1e-9;

}  // namespace

frmCompare::frmCompare(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("frmCompare", "Compare Scenarios")), program_(program) {
    // The arrays are filled before the loop because the slots keep references to these controls
    // and the tab order keeps pointers to them. Filling an array again later would leave both
    // dangling.
    label1_ = controlArray<kSlots>(*this, "Label1", ControlKind::Label);
    combo1_ = controlArray<kSlots>(*this, "Combo1", ControlKind::ComboBox);
    label2_ = controlArray<kSlots>(*this, "Label2", ControlKind::Label);
    text1_ = controlArray<kSlots>(*this, "Text1", ControlKind::TextBox);
    label3_ = controlArray<kSlots>(*this, "Label3", ControlKind::Label);
    text2_ = controlArray<kSlots>(*this, "Text2", ControlKind::TextBox);
    label4_ = controlArray<kSlots>(*this, "Label4", ControlKind::Label);
    text3_ = controlArray<kSlots>(*this, "Text3", ControlKind::TextBox);
    label5_ = controlArray<kSlots>(*this, "Label5", ControlKind::Label);
    text4_ = controlArray<kSlots>(*this, "Text4", ControlKind::TextBox);
    combo2_ = controlArray<kSlots>(*this, "Combo2", ControlKind::ComboBox);
    label6_ = controlArray<kSlots>(*this, "Label6", ControlKind::Label);
    text5_ = controlArray<kSlots>(*this, "Text5", ControlKind::TextBox);
    label7_ = controlArray<kSlots>(*this, "Label7", ControlKind::Label);
    text6_ = controlArray<kSlots>(*this, "Text6", ControlKind::TextBox);
    combo3_ = controlArray<kSlots>(*this, "Combo3", ControlKind::ComboBox);
    headings_ = controlArray<kColumns>(*this, "Heading", ControlKind::Label);
    rowLabels_ = controlArray<kRows>(*this, "RowLabel", ControlKind::Label);
    cells_ = controlArray<kRows * kColumns>(*this, "Cell", ControlKind::Label);

    std::vector<Control*> order;
    for (int i = 0; i < kSlots; ++i) {
        Label1(i).text = QCoreApplication::translate("frmCompare", "Scenario %1").arg(i + 1);
        Combo1(i).list = ScenarioSlot::kinds();
        Combo1(i).listOnly = true;
        Combo1(i).text = ScenarioSlot::noneText();
        Label5(i).text = QCoreApplication::translate("frmCompare", "New term");
        Combo2(i).list = ScenarioSlot::termUnits();
        Combo2(i).listOnly = true;
        Combo2(i).text = Combo2(i).list.front();
        Label6(i).text = QCoreApplication::translate("frmCompare", "Costs ($)");
        Label7(i).text = QCoreApplication::translate("frmCompare", "Points (%)");
        Combo3(i).list = ScenarioSlot::costsPaid();
        Combo3(i).listOnly = true;
        Combo3(i).text = Combo3(i).list.front();
        slots_.emplace_back(Combo1(i), Label2(i), Text1(i), Label3(i), Text2(i), Label4(i),
                            Text3(i),
                            RefinanceBoxes{Text4(i), Combo2(i), Text5(i), Text6(i), Combo3(i)});
        // A kind chosen from the list relabels the slot's boxes at once and says what it does.
        Combo1(i).onClick = [this, i] {
            // The slot is looked up by index at each click. A pointer taken inside this loop would
            // dangle as soon as a later emplace_back moved the vector's storage.
            slots_[std::size_t(i)].showKind();
            showRuleOf(slots_[std::size_t(i)]);
        };
        // The focus passes through all nine boxes of one slot before it enters the next; the
        // insurance boxes and the buttons follow the last slot.
        order.insert(order.end(), {&Combo1(i), &Text1(i), &Text2(i), &Text3(i), &Text4(i),
                                   &Combo2(i), &Text5(i), &Text6(i), &Combo3(i)});
    }
    order.insert(order.end(), {&HomeValue, &InsuranceRate, &InsuranceEndsAt});
    order.insert(order.end(), {&Command1, &Command2});
    setTabOrder(std::move(order));
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    Command1.onClick = [this] { compare(); };
    Command2.onClick = [this] { program_.unload(kName); };
}

frmCompare::~frmCompare() = default;

QString frmCompare::noLoanText() {
    return QCoreApplication::translate("frmCompare", "There is no loan to compare.");
}

void frmCompare::load() {
    // Set before the loop, since showKind() goes by the kind the list shows at that moment.
    Combo1(0).text = scenarioKindTitle(Scenario::Kind::ExtraMonthly);
    const QString first = QString::number(firstPaymentOfYearShown(program_));
    for (int i = 0; i < kSlots; ++i) {
        // All three slots get the payment number, though only the first has a kind so far.
        Text2(i).text = first;
        slots_[std::size_t(i)].showKind();
    }
    showRuleOf(slots_.front());
    run({});
    focusFirst();
}

void frmCompare::showRuleOf(const ScenarioSlot& slot) {
    const std::optional<Scenario::Kind> kind = slot.kind();
    Help.text = kind ? scenarioRule(*kind) : QString();
}

// The insurance is likewise the one last compared: run() reads comparedInsurance_, which only
// compare() sets.
void frmCompare::workFileChanged() {
    // The scenarios last compared, not the boxes: a command is running, and a box typed since
    // may not be usable.
    run(compared_);
}

std::vector<TypedBox> frmCompare::typedBoxes() {
    // For the hints alone: the loan's last payment only decides whether a box is usable.
    return typedBoxes(std::numeric_limits<int>::max());
}

// The list runs slot by slot and ends with the insurance. A slot adds only the boxes its kind
// reads, so the length varies with the kinds chosen.
std::vector<TypedBox> frmCompare::typedBoxes(int last) {
    const QLocale& locale = program_.locale();
    std::vector<TypedBox> typed;
    for (ScenarioSlot& s : slots_) {
        for (const TypedBox& box : s.boxes(last, locale))
            typed.push_back(box);
    }
    for (const TypedBox& box : insuranceBoxes())
        typed.push_back(box);
    return typed;
}

// A home value that is empty or all spaces means no insurance, and the other two boxes then go
// unchecked whatever they hold. insurance() makes the same test; if the two differed, it could
// read boxes that were never checked.
std::vector<TypedBox> frmCompare::insuranceBoxes() {
    if (HomeValue.text.trimmed().isEmpty()) return {};
    const QLocale& locale = program_.locale();
    return {boxes::homeValue(HomeValue, locale), boxes::insuranceRate(InsuranceRate, locale),
            boxes::insuranceShare(InsuranceEndsAt, locale)};
}

std::optional<Insurance> frmCompare::insurance() const {
    if (HomeValue.text.trimmed().isEmpty()) return std::nullopt;
    const whatif::ValueForm form = whatif::ValueForm::typed(program_.locale());
    Insurance insurance;
    // Each reader gives an optional, and a text it cannot read becomes a default Currency here.
    // compare() calls this only after the boxes have been accepted.
    insurance.homeValue = whatif::homeValue(HomeValue.text, form).value_or(Currency());
    insurance.rate = whatif::insuranceRate(InsuranceRate.text, form).value_or(Currency());
    insurance.endsAt = whatif::insuranceShare(InsuranceEndsAt.text, form).value_or(Currency());
    return insurance;
}

// When a box is refused, this returns before anything is stored, so the comparison shown and the
// scenarios kept for workFileChanged() stay as they were.
void frmCompare::compare() {
    const QLocale& locale = program_.locale();
    // Every payment named must be one of the loan's.
    if (!acceptTyped(program_, typedBoxes(readWorkingLoan(program_).lastPayment))) return;
    std::vector<Scenario> scenarios;
    // Empty slots leave no gap: with kinds in slots 1 and 3 only, the list has two entries and
    // slot 3's is the second.
    for (const ScenarioSlot& s : slots_) {
        if (const std::optional<Scenario> scenario = s.scenario(locale)) {
            scenarios.push_back(*scenario);
        }
    }
    // Must come before run(), which takes the insurance from this member and not as an argument.
    comparedInsurance_ = insurance();
    run(scenarios);
}

void frmCompare::run(const std::vector<Scenario>& scenarios) {
    const QLocale& locale = program_.locale();
    // From workFileChanged() the argument is compared_ itself. Assigning a vector to itself leaves
    // it whole, but clearing compared_ anywhere in this function would also empty `scenarios`,
    // which is still read below.
    compared_ = scenarios;
    // A file missing for a moment in the middle of a command gives an empty comparison; the
    // change that puts it back compares again.
    const QString& path = program_.paths().workFile;
    const std::optional<FigureRecords> workFile =
        readFigureRecords(program_, path, RowCheck::PaymentRows);
    // A damaged working file is no loan to compare: it would be compared as if it were whole.
    // Its first line that is no payment row, 0 for none (lines count from 1).
    const int damaged = workFile ? workFile->lineNotAPaymentRow.value_or(0) : 0;
    // Without a usable file the steps below still run on an empty comparison. Returning early
    // would leave the former loan's figures on screen.
    comparison_ = workFile && damaged == 0
                      ? compareScenarios(workFile->records, scenarios, comparedInsurance_, locale)
                      : Comparison();
    table_ = comparisonTable(comparison_, locale);
    showTable();
    QStringList sentences;
    for (const QString& sentence : comparisonSummary(comparison_, locale))
        sentences << sentence;
    Summary.text = sentences.join(u'\n');
    // Damage is tested first, because the comparison is left default-built in that case too and
    // the general message would hide which line is wrong.
    Status.text = damaged > 0           ? notAPaymentRowMessage(path, damaged)
                  : comparison_.empty() ? noLoanText()
                                        : QString();
    // Raised last, once everything a view reads has been replaced.
    ++revision_;
}

// Writes every label of the fixed grid, blank where the table has nothing, so no text of a longer
// table survives. A table of 9 rows and 2 columns, for example, blanks rows 9 to 12 and columns 2
// and 3.
void frmCompare::showTable() {
    auto textOf = [](const std::vector<QString>& texts, int k) {
        return k < int(texts.size()) ? texts[std::size_t(k)] : QString();
    };
    for (int j = 0; j < kColumns; ++j)
        Heading(j).text = textOf(table_.headers, j);
    for (int r = 0; r < kRows; ++r) {
        const bool has = r < int(table_.rows.size());
        RowLabel(r).text = has ? table_.rows[std::size_t(r)].label : QString();
        for (int j = 0; j < kColumns; ++j)
            Cell(r, j).text = has ? textOf(table_.rows[std::size_t(r)].cells, j) : QString();
    }
}

int frmCompare::months() const {
    double last = 0;
    for (const ComparisonColumn& column : comparison_.columns) {
        if (!column.balance.empty()) last = std::max(last, column.balance.back().position);
    }
    // A last position of 300.46 gives 301 months. The tolerance keeps one of 360.0000000001 at 360
    // instead of 361, and with no points at all the result is 0.
    return int(std::ceil(last - kSameMonth));
}

Currency frmCompare::balanceAt(int column, int month) const {
    if (column < 0 || column >= int(comparison_.columns.size())) return Currency();
    const std::vector<BalancePoint>& points = comparison_.columns[std::size_t(column)].balance;
    // Finds the first point later than the month, which needs the points in ascending position.
    // With points at 0.46, 0.92 and 1.38, month 1 stops at 1.38 and the balance is the one at
    // 0.92.
    const auto after = std::upper_bound(
        points.begin(), points.end(), double(month) + kSameMonth,
        [](double position, const BalancePoint& point) { return position < point.position; });
    // Past the last point this gives the last balance; before the first one there is nothing to
    // step back to, so the loan amount stands.
    if (after != points.begin()) return std::prev(after)->balance;
    return comparison_.loanAmount.value_or(Currency());
}

QString frmCompare::monthTip(int month) const {
    if (comparison_.empty() || month < 1 || month > months()) return QString();
    const QLocale& locale = program_.locale();
    QString title = QCoreApplication::translate("frmCompare", "Payment %1").arg(month);
    if (comparison_.start) {
        // Payment 1 falls one month after the start: a start of 15 January gives 15 February.
        title += QStringLiteral(", ") +
                 dates::shortDateText(comparison_.start->addMonths(month), locale);
    }
    QStringList lines{title};
    for (int j = 0; j < int(comparison_.columns.size()); ++j) {
        // The headings may be fewer than the columns; such a column keeps its line, with an empty
        // name.
        const QString legend = j < int(legends().size()) ? legends()[std::size_t(j)] : QString();
        lines << legend + QStringLiteral(": ") + balanceAt(j, month).toCurrencyText(locale);
    }
    return lines.join(u'\n');
}

std::vector<AmountTick> frmCompare::balanceTicks(int most) const {
    // The loan amount is only the starting value: a balance can exceed it, as when a refinance
    // adds its costs to the loan, so the points of every column are searched too.
    Currency top = comparison_.loanAmount.value_or(Currency());
    for (const ComparisonColumn& column : comparison_.columns) {
        for (const BalancePoint& point : column.balance)
            top = std::max(top, point.balance);
    }
    return amountTicks(top, most, program_.locale());
}

std::vector<MonthTick> frmCompare::dateTicks(int most) const {
    return yearTicks(comparison_.start, months(), most, program_.locale());
}

}  // namespace korvel
