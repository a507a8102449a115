/*
 * Draws a loan's balance lines and its yearly bars on one shared month axis, with a tip for the
 * month or year under the pointer. The view builds its controls from a fixed table and puts a
 * canvas into the chart's area. Its sync() then offers the logic's revision to the canvas and
 * renews the accessible description when that leads to a redraw. Painting and pointer handling
 * both take their rectangles from areas(), so what is hit matches what is drawn. The canvas reads
 * the chart through the view and copes with a missing form.
 */
#include "desktop/FrmChartView.h"

#include "chart/frmChart.h"
#include "desktop/AccessibleControls.h"
#include "desktop/BalancePlot.h"
#include "desktop/ChartDescription.h"
#include "program/Program.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace korvel::desktop {

namespace {

// Geometry is left, top, width and height, with margins of 120: the button ends at 8760 + 2160 =
// 10920 of the client width 11040, and at 7800 + 495 = 8295 of its height 8415. QT_TRANSLATE_NOOP
// only marks a text for translation and leaves it untranslated here.
std::vector<ControlLayout> chartLayout() {
    return {
        {.name = "Chart",
         .geometry = {120, 120, 10800, 7560},
         .accessible = QT_TRANSLATE_NOOP("frmChart", "Balance Chart")},
        {.name = "Status",
         .geometry = {120, 7800, 8400, 375},
         .size = 9.75,
         .accessible = QT_TRANSLATE_NOOP("frmChart", "Status")},
        {.name = "Command1", .geometry = {8760, 7800, 2160, 495}, .size = 9.75},
    };
}

// Shared by the legend and the painting, so that a key cannot differ in colour from its line or
// bar.
const QColor kBalanceColour(31, 119, 180);
const QColor kPlainColour(255, 127, 14);
const QColor kInterestColour(214, 39, 40);
const QColor kPrincipalColour(44, 160, 44);
const QColor kExtraColour(152, 223, 138);

}  // namespace

ChartCanvas::ChartCanvas(FrmChartView& view, QWidget* parent)
    : PlotCanvas(parent, QStringLiteral("ChartCanvas")), view_(view) {}

// The third value is true for the two lines, which also name their pen style, and false for the
// bars. The styles have to match those paintEvent() gives its lines.
std::vector<BalancePlot::Key> ChartCanvas::legendKeys() {
    return {
        {frmChart::balanceLegend(), kBalanceColour, true, Qt::SolidLine},
        {frmChart::plainLegend(), kPlainColour, true, Qt::DashLine},
        {frmChart::interestLegend(), kInterestColour, false},
        {frmChart::principalLegend(), kPrincipalColour, false},
        {frmChart::extraLegend(), kExtraColour, false},
    };
}

// The cast is unchecked and rests on the view's constructor taking a frmChart. A null form stays
// null, so callers test the result.
const frmChart* ChartCanvas::chart() const {
    return static_cast<const frmChart*>(view_.form());
}

// Heights are settled first, since they decide how many amount marks fit; the marks' texts then
// decide the left edge. With a line height of 16, a widget 400 high and first at 30, gap is 36 and
// axisHeight 22, so room is 306: 183 for the lines and 123 for the bars. The lines then run from
// 30 to 213, the bars from 249 to 372, and the years start at 376.
ChartCanvas::Areas ChartCanvas::areas() const {
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    Areas a;
    a.legend = BalancePlot::legendArea(width(), metrics, legendKeys());
    const int axisHeight = line + 6;
    const int first = BalancePlot::firstBelow(a.legend);
    const int gap = 2 * line + 4;
    // A widget too small for the fixed parts gets no room instead of a negative height.
    const int room = std::max(0, height() - first - gap - axisHeight - 6);
    const int balanceHeight = room * 3 / 5;
    const int barsHeight = room - balanceHeight;

    // The left margin holds the widest amount of either axis.
    std::vector<AmountTick> ticks;
    if (const frmChart* c = chart()) {
        ticks = c->balanceTicks(BalancePlot::mostMarks(balanceHeight, metrics));
        const std::vector<AmountTick> bars =
            c->yearAmountTicks(BalancePlot::mostMarks(barsHeight, metrics));
        ticks.insert(ticks.end(), bars.begin(), bars.end());
    }
    const int left = BalancePlot::leftEdge(ticks, metrics);
    const int right = BalancePlot::rightEdge(width(), metrics);
    a.balance = QRect(QPoint(left, first), QPoint(right, first + balanceHeight));
    a.bars = QRect(QPoint(left, a.balance.bottom() + gap), QPoint(right, first + room + gap));
    a.axisTop = a.bars.bottom() + 4;
    return a;
}

double ChartCanvas::months() const {
    const frmChart* c = chart();
    return c ? double(c->chart().months.size()) : 0;
}

// Works out the whole layout on each call, which is why painting asks the plot for its x instead.
double ChartCanvas::xOf(double position) const {
    return BalancePlot::xIn(areas().balance, months(), position);
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(BalancePlot::kGridColour);
    // drawRect() strokes one pixel beyond the given width and height, so the frame is shrunk to
    // keep its right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const frmChart* c = chart();
    if (!c || c->chart().empty()) return;
    const BalanceChart& data = c->chart();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    // The layout is worked out once for the whole painting.
    const Areas a = areas();
    const std::vector<AmountTick> balanceTicks =
        c->balanceTicks(BalancePlot::mostMarks(a.balance.height(), metrics));
    const std::vector<AmountTick> barTicks =
        c->yearAmountTicks(BalancePlot::mostMarks(a.bars.height(), metrics));
    BalancePlot plot(painter, metrics, a.balance, months(), balanceTicks);
    auto xOf = [&plot](double position) { return plot.x(position); };

    plot.legend(a.legend, legendKeys());
    plot.amountAxis(a.balance, balanceTicks);
    plot.amountAxis(a.bars, barTicks);
    // The calendar years along the months, under the bars, with grid lines through both parts.
    plot.yearAxis({a.balance, a.bars}, a.axisTop,
                  c->dateTicks(BalancePlot::mostYearMarks(a.balance.width(), metrics)));

    // The yearly bars: interest, and the principal with its extra payments on top.
    const double barTop = BalancePlot::topOf(barTicks);
    painter.save();
    // The clip and the missing outline are meant for the bars alone. restore() ends both before
    // the balance lines are drawn, which would otherwise be cut away outside the bars' area.
    painter.setClipRect(a.bars.adjusted(0, -1, 1, 1));
    painter.setPen(Qt::NoPen);
    auto bar = [&](double left, double right, double from, double to, const QColor& colour) {
        // An empty or negative span draws nothing, while a bar narrower than one pixel is widened
        // to one so that it still shows.
        if (to <= from) return;
        const double yTo = BalancePlot::yOf(to, barTop, a.bars);
        const double yFrom = BalancePlot::yOf(from, barTop, a.bars);
        painter.setBrush(colour);
        painter.drawRect(QRectF(QPointF(left, yTo), QPointF(std::max(right, left + 1), yFrom)));
    };
    for (const ChartYear& year : data.years) {
        // Month i ends at position i + 1, so a year of months 12 to 23 spans 12 to 24. In a width
        // of 100 the interest bar takes 12 to 48 and the principal 52 to 88.
        const double x0 = xOf(year.firstMonth), x1 = xOf(year.lastMonth + 1);
        const double w = x1 - x0;
        bar(x0 + 0.12 * w, x0 + 0.48 * w, 0, year.interest.toDouble(), kInterestColour);
        const double principal = year.principal.toDouble();
        // The principal includes the extra payments: 5000 with 1200 extra is split at 3800. Were
        // the extra larger, regular would be negative, its part would be dropped and the extra
        // part would start at 0.
        const double regular = principal - year.extra.toDouble();
        bar(x0 + 0.52 * w, x0 + 0.88 * w, 0, regular, kPrincipalColour);
        bar(x0 + 0.52 * w, x0 + 0.88 * w, std::max(0.0, regular), principal, kExtraColour);
    }
    painter.restore();

    // The two balance lines, from the loan amount at the start; a row whose balance cannot be
    // read leaves a gap in the balance line.
    BalancePlot::Line plain{kPlainColour, Qt::DashLine, Qt::FlatCap, {{}}};
    BalancePlot::Line balance{kBalanceColour, Qt::SolidLine, Qt::RoundCap, {{}}};
    if (data.loanAmount) {
        const double amount = data.loanAmount->toDouble();
        plain.pieces.back().emplace_back(0, amount);
        balance.pieces.back().emplace_back(0, amount);
    }
    for (std::size_t i = 0; i < data.months.size(); ++i) {
        const ChartMonth& month = data.months[i];
        const double position = double(int(i) + 1);
        plain.pieces.back().emplace_back(position,
                                         BalanceChart::shownPlainBalance(month.plainBalance));
        if (!month.inFile) continue;
        if (!month.balance) {
            // A new piece is begun only when the last one has points, so several unreadable rows
            // together leave just one empty piece to go on with.
            if (!balance.pieces.back().empty()) balance.pieces.emplace_back();
            continue;
        }
        balance.pieces.back().emplace_back(position, std::max(0.0, month.balance->toDouble()));
    }
    plot.lines({plain, balance});
    plot.axes({a.balance, a.bars});

    // The month under the pointer.
    if (hovered_ >= 0 && hovered_ < int(data.months.size())) {
        const ChartMonth& month = data.months[std::size_t(hovered_)];
        std::vector<BalancePlot::Dot> dots = {
            {kPlainColour, BalanceChart::shownPlainBalance(month.plainBalance)}};
        // An unreadable balance becomes -1 and gets no dot, while a month that is not in the file
        // counts as 0.
        const double value = month.inFile ? (month.balance ? month.balance->toDouble() : -1) : 0;
        if (value >= 0) dots.push_back({kBalanceColour, value});
        plot.hover(hovered_ + 1, a.balance.top(), a.bars.bottom(), dots);
    }
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    const frmChart* c = chart();
    const QPointF at = event->position();
    const Areas a = areas();
    const bool overBalance = a.balance.adjusted(-4, -4, 4, 4).contains(at.toPoint());
    const bool overBars = a.bars.adjusted(-4, -4, 4, 4).contains(at.toPoint());
    // Both parts share the month axis of the balance lines.
    const int position = c && (overBalance || overBars)
                             ? BalancePlot::monthAt(at.x(), a.balance, int(months()))
                             : -1;
    // Position 1 is the first month, so the index is one less; -1 stands for no month.
    const int month = position > 0 ? position - 1 : -1;
    QString tip;
    if (month >= 0) {
        const int year = c->chart().months[std::size_t(month)].year;
        // A month whose year is below 0 belongs to no bar and shows its own tip even there.
        tip = overBars && year >= 0 ? c->yearTip(year) : c->monthTip(month);
    }
    hoverAt(month, tip, *event);
}

FrmChartView::FrmChartView(ViewRegistry& registry, frmChart& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 11040, 8415}}, chartLayout(), parent) {
    // The canvas has to exist before sync(), which returns early without it.
    canvas_ = new ChartCanvas(*this, PlotCanvas::areaIn(*this));
    if (QWidget* area = widget(form.Chart)) announceAsChart(*area);
    sync();
}

void FrmChartView::sync() {
    FormView::sync();
    const auto* chart = static_cast<const frmChart*>(form());
    if (!chart || !canvas_) return;
    // Tying the description to the redraw keeps text and picture on the same revision.
    if (canvas_->redrawAt(chart->revision())) {
        canvas_->parentWidget()->setAccessibleDescription(
            chartDescription(chart->chart(), program().locale()));
    }
}

}  // namespace korvel::desktop
