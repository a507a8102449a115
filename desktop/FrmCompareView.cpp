/*
 * Lays out a form for entering loan scenarios, with a table of results, and draws the resulting
 * balance curves on one month axis. The control table is computed: each block's top follows from
 * the block above, and loops fill the control arrays by the counts of the window logic. The canvas
 * fetches the comparison through the view when it paints or the pointer moves, and both use the
 * same rectangles. Its sync() offers the logic's revision to the canvas and renews the accessible
 * description along with the picture. Colours go by column number, which ties legend, curves and
 * dots together.
 */
#include "desktop/FrmCompareView.h"

#include "compare/frmCompare.h"
#include "desktop/AccessibleControls.h"
#include "desktop/BalancePlot.h"
#include "desktop/ChartDescription.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace korvel::desktop {

namespace {

// Each slot takes two rows: its kind and the boxes every kind reads, then a refinance's own.
constexpr int kSlotTop = 120, kSlotStep = 720, kRefinanceRow = 345, kBoxHeight = 315;
// The insurance boxes below the slots, then the one-line answers above the table.
constexpr int kInsuranceTop = kSlotTop + kSlotStep * frmCompare::kSlots;
// Each top builds on the one before it, so nothing further down has to be moved by hand: one more
// slot shifts everything below the slots by 720, and one more table row shifts the chart and what
// follows by 285.
constexpr int kSummaryTop = kInsuranceTop + 420, kSummaryHeight = 1260;
constexpr int kTableTop = kSummaryTop + kSummaryHeight + 60, kHeadingHeight = 600, kRowHeight = 285;
// The row labels end at 120 + 2820 = 2940, where the columns begin. Four columns of 1995 end at
// 10920, which leaves a margin of 120 within kWidth; a fifth of this width would run past the
// edge.
constexpr int kRowLabelWidth = 2820, kColumnLeft = 2940, kColumnWidth = 1995;
constexpr int kChartTop = kTableTop + kHeadingHeight + frmCompare::kRows * kRowHeight + 120;
constexpr int kChartHeight = 3300;
// The buttons, the status line, the help text and the height of the window are all reckoned from
// here.
constexpr int kBottom = kChartTop + kChartHeight + 120;
// The buttons side by side below the chart, which leaves the slots' row its last boxes.
constexpr int kButtonLeft = 6480, kButtonStep = 2280, kWidth = 11040;
// Below the buttons, room for five lines of the longest rule, a refinance's.
constexpr int kHelpHeight = 1095;

// Column 0 is the working loan, so column j is scenario j, entered in the slot with index j - 1.
QString columnName(int j) {
    return j == 0 ? QCoreApplication::translate("frmCompare", "Working loan")
                  : QCoreApplication::translate("frmCompare", "Scenario %1").arg(j);
}

// Designated initialisers must keep the order in which ControlLayout declares its fields, or the
// code does not compile. Names with a number in them are translated while the table is built,
// because arg() fills in the number after the translation; the fixed ones are only marked with
// QT_TRANSLATE_NOOP.
std::vector<ControlLayout> compareLayout() {
    std::vector<ControlLayout> rows;
    for (int i = 0; i < frmCompare::kSlots; ++i) {
        const int top = kSlotTop + kSlotStep * i;
        const QString slot = QString::number(i + 1);
        // Labels start 30 lower than the boxes and are 285 high, so both end level at top + 315.
        rows.push_back({.name = "Label1", .index = i, .geometry = {120, top + 30, 1080, 285}});
        rows.push_back(
            {.name = "Combo1",
             .index = i,
             .geometry = {1260, top, 2100, kBoxHeight},
             .accessible = QCoreApplication::translate("frmCompare", "Scenario %1").arg(slot)});
        rows.push_back({.name = "Label2", .index = i, .geometry = {3480, top + 30, 1260, 285}});
        rows.push_back(
            {.name = "Text1",
             .index = i,
             .geometry = {4800, top, 1320, kBoxHeight},
             .accessible = QCoreApplication::translate("frmCompare", "Scenario %1, amount or rate")
                               .arg(slot)});
        rows.push_back({.name = "Label3", .index = i, .geometry = {6240, top + 30, 1260, 285}});
        rows.push_back(
            {.name = "Text2",
             .index = i,
             .geometry = {7560, top, 900, kBoxHeight},
             .accessible = QCoreApplication::translate("frmCompare", "Scenario %1, payment number")
                               .arg(slot)});
        rows.push_back({.name = "Label4", .index = i, .geometry = {8580, top + 30, 1200, 285}});
        rows.push_back(
            {.name = "Text3",
             .index = i,
             .geometry = {9840, top, 900, kBoxHeight},
             .accessible =
                 QCoreApplication::translate("frmCompare", "Scenario %1, last payment").arg(slot)});
        // The second row starts at 345, 30 below the end of the first row's boxes, and ends at
        // 660, which leaves 60 before the next slot.
        const int second = top + kRefinanceRow;
        // The text arrives here as a variable, which translation tools cannot collect from the
        // source. Callers therefore wrap the literal in QT_TRANSLATE_NOOP, with the same context
        // that translate() is given here. The lambda refers to slot, so it must not outlive this
        // pass of the loop.
        auto refinanceBox = [&rows, i, second, &slot](const char* name, int left, int width,
                                                      const char* accessible) {
            rows.push_back(
                {.name = name,
                 .index = i,
                 .geometry = {left, second, width, kBoxHeight},
                 .accessible = QCoreApplication::translate("frmCompare", accessible).arg(slot)});
        };
        auto label = [&rows, i, second](const char* name, int left, int width) {
            rows.push_back({.name = name, .index = i, .geometry = {left, second + 30, width, 285}});
        };
        label("Label5", 1260, 1320);
        refinanceBox("Text4", 2640, 600, QT_TRANSLATE_NOOP("frmCompare", "Scenario %1, new term"));
        refinanceBox("Combo2", 3300, 1140,
                     QT_TRANSLATE_NOOP("frmCompare", "Scenario %1, unit of the new term"));
        label("Label6", 4500, 1140);
        refinanceBox("Text5", 5700, 960,
                     QT_TRANSLATE_NOOP("frmCompare", "Scenario %1, closing costs"));
        label("Label7", 6720, 1080);
        refinanceBox("Text6", 7860, 600, QT_TRANSLATE_NOOP("frmCompare", "Scenario %1, points"));
        refinanceBox("Combo3", 8520, 2280,
                     QT_TRANSLATE_NOOP("frmCompare", "Scenario %1, how the costs are paid"));
    }
    // Before Compare: Tab follows the order of the rows.
    rows.push_back({.name = "HomeValueLabel", .geometry = {120, kInsuranceTop + 30, 1620, 285}});
    // These boxes have a label of their own beside them, so .label names it and no separate
    // accessible text is given.
    rows.push_back({.name = "HomeValue",
                    .geometry = {1800, kInsuranceTop, 1200, kBoxHeight},
                    .label = QStringLiteral("HomeValueLabel")});
    rows.push_back(
        {.name = "InsuranceRateLabel", .geometry = {3120, kInsuranceTop + 30, 2340, 285}});
    rows.push_back({.name = "InsuranceRate",
                    .geometry = {5520, kInsuranceTop, 900, kBoxHeight},
                    .label = QStringLiteral("InsuranceRateLabel")});
    rows.push_back(
        {.name = "InsuranceEndsAtLabel", .geometry = {6540, kInsuranceTop + 30, 2460, 285}});
    rows.push_back({.name = "InsuranceEndsAt",
                    .geometry = {9060, kInsuranceTop, 900, kBoxHeight},
                    .label = QStringLiteral("InsuranceEndsAtLabel")});
    // The button stands below the chart but is listed straight after the boxes, so that Tab goes
    // on to it from the last of them. Moving this entry down to Command2 would change that.
    rows.push_back(
        {.name = "Command1", .geometry = {kButtonLeft, kBottom, 2160, 495}, .size = 9.75});
    rows.push_back({.name = "Summary",
                    .geometry = {120, kSummaryTop, 10800, kSummaryHeight},
                    .bold = false,
                    .multiLine = true,
                    .accessible = QT_TRANSLATE_NOOP("frmCompare", "What each scenario comes to")});

    for (int j = 0; j < frmCompare::kColumns; ++j) {
        rows.push_back(
            {.name = "Heading",
             .index = j,
             .geometry = {kColumnLeft + kColumnWidth * j, kTableTop, kColumnWidth, kHeadingHeight},
             .align = Align::Center,
             .border = true,
             .multiLine = true,
             .accessible = columnName(j)});
    }
    for (int r = 0; r < frmCompare::kRows; ++r) {
        const int top = kTableTop + kHeadingHeight + kRowHeight * r;
        rows.push_back(
            {.name = "RowLabel",
             .index = r,
             .geometry = {120, top, kRowLabelWidth, kRowHeight},
             .border = true,
             .accessible = QCoreApplication::translate("frmCompare", "Row %1").arg(r + 1)});
        // Cells are numbered row by row: with four columns, row 2 and column 1 give cell 2 * 4 + 1
        // = 9. Code that fills the cells has to count the same way. The label and column entries
        // tie that cell to RowLabel(2) and Heading(1).
        for (int j = 0; j < frmCompare::kColumns; ++j) {
            rows.push_back(
                {.name = "Cell",
                 .index = r * frmCompare::kColumns + j,
                 .geometry = {kColumnLeft + kColumnWidth * j, top, kColumnWidth, kRowHeight},
                 .bold = false,
                 .align = Align::Right,
                 .border = true,
                 .label = QStringLiteral("RowLabel(%1)").arg(r),
                 .column = QStringLiteral("Heading(%1)").arg(j)});
        }
    }
    rows.push_back({.name = "Chart",
                    .geometry = {120, kChartTop, kWidth - 240, kChartHeight},
                    .accessible = QT_TRANSLATE_NOOP("frmCompare", "Balance Curves")});
    // Ends at 120 + 6120 = 6240, which is 240 short of the first button.
    rows.push_back({.name = "Status",
                    .geometry = {120, kBottom + 60, kButtonLeft - 360, 375},
                    .size = 9.75,
                    .accessible = QT_TRANSLATE_NOOP("frmCompare", "Status")});
    // Starts at 6480 + 2280 = 8760 and ends at 10920, level with the right edge of the chart.
    rows.push_back({.name = "Command2",
                    .geometry = {kButtonLeft + kButtonStep, kBottom, 2160, 495},
                    .size = 9.75});
    // The buttons end at kBottom + 495, so the help text begins 60 below them.
    rows.push_back({.name = "Help",
                    .geometry = {120, kBottom + 555, kWidth - 240, kHelpHeight},
                    .bold = false,
                    .multiLine = true,
                    .accessible = QT_TRANSLATE_NOOP("frmCompare", "What the scenario does")});
    return rows;
}

// The working loan's curve in the balance chart's own balance colour, the scenarios after it.
const std::array<QColor, frmCompare::kColumns> kColumnColours = {
    QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44), QColor(148, 103, 189)};

}  // namespace

CompareCanvas::CompareCanvas(FrmCompareView& view, QWidget* parent)
    : PlotCanvas(parent, QStringLiteral("CompareCanvas")), view_(view) {}

// The modulo keeps the index inside the array whatever the column: with four colours, column 5
// takes the colour of column 1.
QColor CompareCanvas::colourOf(int column) {
    return kColumnColours[std::size_t(column) % kColumnColours.size()];
}

std::vector<BalancePlot::Key> CompareCanvas::legendKeys() const {
    std::vector<BalancePlot::Key> keys;
    const frmCompare* c = logic();
    if (!c) return keys;
    const int columns = int(c->comparison().columns.size());
    for (int j = 0; j < columns; ++j) {
        // A column without a legend text keeps its key with an empty one, so that keys and curves
        // stay in step by column number.
        const QString legend =
            j < int(c->legends().size()) ? c->legends()[std::size_t(j)] : QString();
        keys.push_back({legend, colourOf(j), true});
    }
    return keys;
}

// Null when the view has no form, which callers must test. The cast itself is unchecked and relies
// on the view having been built with a frmCompare.
const frmCompare* CompareCanvas::logic() const {
    return static_cast<const frmCompare*>(view_.form());
}

// The height comes first, because it limits the number of amount marks, and the widest mark then
// sets the left edge. With a line height of 16, a widget 220 high and first at 30, the axis takes
// 22 and the curves get 220 - 30 - 22 - 10 = 158. They run from 30 to 188 and the years start at
// 192.
CompareCanvas::Areas CompareCanvas::areas() const {
    const QFontMetrics metrics(font());
    Areas a;
    a.legend = BalancePlot::legendArea(width(), metrics, legendKeys());
    const int first = BalancePlot::firstBelow(a.legend);
    const int axisHeight = metrics.height() + 6;
    const int height = std::max(0, this->height() - first - axisHeight - 10);
    std::vector<AmountTick> ticks;
    if (const frmCompare* c = logic())
        ticks = c->balanceTicks(BalancePlot::mostMarks(height, metrics));
    a.balance = QRect(QPoint(BalancePlot::leftEdge(ticks, metrics), first),
                      QPoint(BalancePlot::rightEdge(width(), metrics), first + height));
    a.axisTop = a.balance.bottom() + 4;
    return a;
}

double CompareCanvas::xOf(double position) const {
    const frmCompare* c = logic();
    return BalancePlot::xIn(areas().balance, c ? c->months() : 0, position);
}

void CompareCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(BalancePlot::kGridColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const frmCompare* c = logic();
    // With no columns or no months there is no axis to scale by, so the white box and its frame
    // are all that is painted.
    if (!c || c->comparison().empty() || c->months() <= 0) return;
    const Comparison& data = c->comparison();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const Areas a = areas();
    const std::vector<AmountTick> ticks =
        c->balanceTicks(BalancePlot::mostMarks(a.balance.height(), metrics));
    BalancePlot plot(painter, metrics, a.balance, c->months(), ticks);

    std::vector<BalancePlot::Line> lines;
    const int columns = int(data.columns.size());
    for (int j = 0; j < columns; ++j) {
        // The inner braces give the line one empty piece, which back() needs before the first
        // point goes in. No further piece is begun, so each curve is drawn without gaps.
        BalancePlot::Line line{colourOf(j), Qt::SolidLine, Qt::RoundCap, {{}}};
        // Position 0 is the start of the loan, before the first payment. When the loan amount is
        // unknown the curve simply begins at its first balance point.
        if (data.loanAmount) line.pieces.back().emplace_back(0, data.loanAmount->toDouble());
        for (const BalancePoint& point : data.columns[std::size_t(j)].balance) {
            line.pieces.back().emplace_back(point.position,
                                            std::max(0.0, point.balance.toDouble()));
        }
        lines.push_back(std::move(line));
    }
    // The legend keeps the column order although the curves are reversed further down. Each line
    // carries its own colour, so the reversal cannot mix them up.
    plot.legend(a.legend, legendKeys());
    plot.amountAxis(a.balance, ticks);
    plot.yearAxis({a.balance}, a.axisTop,
                  c->dateTicks(BalancePlot::mostYearMarks(a.balance.width(), metrics)));
    // The working loan's curve last, over the scenarios that share its first months.
    std::reverse(lines.begin(), lines.end());
    plot.lines(lines);
    plot.axes({a.balance});

    // Here hovered_ is the payment month itself, counted from 1 and not an index from 0, so it
    // goes to balanceAt() and hover() unchanged. Values of 0 and -1 draw nothing.
    if (hovered_ > 0 && hovered_ <= c->months()) {
        std::vector<BalancePlot::Dot> dots;
        // Runs from the last column down to 0, the same order as the reversed curves, with the
        // working loan's dot added last. Balances below zero are put at zero, as in the curves.
        for (int j = columns - 1; j >= 0; --j)
            dots.push_back({colourOf(j), std::max(0.0, c->balanceAt(j, hovered_).toDouble())});
        plot.hover(hovered_, a.balance.top(), a.balance.bottom(), dots);
    }
}

void CompareCanvas::mouseMoveEvent(QMouseEvent* event) {
    const frmCompare* c = logic();
    const QPointF at = event->position();
    const Areas a = areas();
    // The 4 pixels added on each side keep the first and last months within easy reach of the
    // pointer.
    const bool over = a.balance.adjusted(-4, -4, 4, 4).contains(at.toPoint());
    const int month = c && over && !c->comparison().empty()
                          ? BalancePlot::monthAt(at.x(), a.balance, c->months())
                          : -1;
    // Off the curves the month is -1 and the tip empty, and hoverAt() is still called so that it
    // learns the pointer has left them.
    hoverAt(month, month > 0 ? c->monthTip(month) : QString(), *event);
}

// The help text starts at kBottom + 555 and is kHelpHeight high, so the 675 in the client height
// leaves a margin of 120 below it.
FrmCompareView::FrmCompareView(ViewRegistry& registry, frmCompare& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, kWidth, kBottom + 675 + kHelpHeight}},
               compareLayout(), parent) {
    // Drawn as the default button; Enter reaches it through the window logic from every box.
    if (auto* button = qobject_cast<QPushButton*>(widget(form.Command1))) button->setDefault(true);
    // sync() does nothing for the curves until canvas_ is set, so the canvas is made first. The
    // call at the end is needed because a virtual call from the base constructor would not reach
    // this class.
    canvas_ = new CompareCanvas(*this, PlotCanvas::areaIn(*this));
    if (QWidget* area = widget(form.Chart)) announceAsChart(*area);
    sync();
}

void FrmCompareView::sync() {
    FormView::sync();
    const auto* logic = static_cast<const frmCompare*>(form());
    if (!logic || !canvas_) return;
    // The description is built from the comparison and its legends only when the canvas is to be
    // redrawn, so it describes the same revision as the curves.
    if (canvas_->redrawAt(logic->revision())) {
        canvas_->parentWidget()->setAccessibleDescription(
            comparisonDescription(logic->comparison(), logic->legends(), program().locale()));
    }
}

}  // namespace korvel::desktop
