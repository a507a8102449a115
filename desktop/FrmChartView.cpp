#include "desktop/FrmChartView.h"

#include "chart/frmChart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace korvel::desktop {

namespace {

std::vector<ControlLayout> chartLayout() {
    return {
        {.name = "Chart", .geometry = {120, 120, 10800, 7560}, .accessible = "Balance Chart"},
        {.name = "Status",
         .geometry = {120, 7800, 8400, 375},
         .size = 9.75,
         .accessible = "Status"},
        {.name = "Command1", .geometry = {8760, 7800, 2160, 495}, .size = 9.75},
    };
}

const QColor kBalanceColour(31, 119, 180);
const QColor kPlainColour(255, 127, 14);
const QColor kInterestColour(214, 39, 40);
const QColor kPrincipalColour(44, 160, 44);
const QColor kExtraColour(152, 223, 138);
const QColor kGridColour(228, 228, 228);
const QColor kAxisColour(120, 120, 120);
const QColor kHoverColour(90, 90, 90);

// The room every mark of an axis needs, in lines of text.
constexpr double kLinesPerMark = 2.2;

// Where on the plot `value` lies, the axis reaching `top`.
double yOf(double value, double top, const QRect& plot) {
    const double share = top > 0 ? value / top : 0;
    return plot.bottom() - share * plot.height();
}

double topOf(const std::vector<AmountTick>& ticks) {
    return ticks.empty() ? 0 : ticks.back().value.toDouble();
}

int mostMarks(int height, const QFontMetrics& metrics) {
    return std::max(1, int(height / (kLinesPerMark * metrics.height())));
}

}  // namespace

ChartCanvas::ChartCanvas(FrmChartView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("ChartCanvas"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25, false));
}

const frmChart* ChartCanvas::chart() const {
    return static_cast<const frmChart*>(view_.form());
}

ChartCanvas::Areas ChartCanvas::areas() const {
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    Areas a;
    a.legend = QRect(8, 6, width() - 16, line + 4);
    const int axisHeight = line + 6;
    const int first = a.legend.bottom() + 10;
    const int gap = 2 * line + 4;
    const int room = std::max(0, height() - first - gap - axisHeight - 6);
    const int balanceHeight = room * 3 / 5;
    const int barsHeight = room - balanceHeight;

    // The left margin holds the widest amount of either axis.
    int labelWidth = 0;
    if (const frmChart* c = chart()) {
        for (const auto& tick : c->balanceTicks(mostMarks(balanceHeight, metrics)))
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.label));
        for (const auto& tick : c->yearAmountTicks(mostMarks(barsHeight, metrics)))
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.label));
    }
    const int left = 10 + labelWidth + 6;
    // Room on the right for half a year's label.
    const int right = width() - metrics.horizontalAdvance(QStringLiteral("0000")) / 2 - 14;
    a.balance = QRect(QPoint(left, first), QPoint(right, first + balanceHeight));
    a.bars = QRect(QPoint(left, a.balance.bottom() + gap), QPoint(right, first + room + gap));
    a.axisTop = a.bars.bottom() + 4;
    return a;
}

double ChartCanvas::xOf(double position) const {
    return xIn(areas().balance, position);
}

double ChartCanvas::xIn(const QRect& plot, double position) const {
    const frmChart* c = chart();
    const double months = c ? double(c->chart().months.size()) : 0;
    if (months <= 0) return plot.left();
    return plot.left() + position * plot.width() / months;
}

int ChartCanvas::monthAt(double x, const QRect& plot) const {
    const frmChart* c = chart();
    if (!c || c->chart().months.empty()) return -1;
    const int months = int(c->chart().months.size());
    const long position = std::lround((x - plot.left()) * months / std::max(1, plot.width()));
    return int(std::clamp<long>(position, 1, months)) - 1;
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kGridColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const frmChart* c = chart();
    if (!c || c->chart().empty()) return;
    const BalanceChart& data = c->chart();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const Areas a = areas();
    // The layout is worked out once for the whole painting.
    auto xOf = [this, &a](double position) { return xIn(a.balance, position); };

    // The legend, centred along the top.
    struct Key {
        QString text;
        QColor colour;
        bool line;
        Qt::PenStyle style;
    };
    const Key keys[] = {
        {frmChart::kBalanceLegend, kBalanceColour, true, Qt::SolidLine},
        {frmChart::kPlainLegend, kPlainColour, true, Qt::DashLine},
        {frmChart::kInterestLegend, kInterestColour, false, Qt::SolidLine},
        {frmChart::kPrincipalLegend, kPrincipalColour, false, Qt::SolidLine},
        {frmChart::kExtraLegend, kExtraColour, false, Qt::SolidLine},
    };
    constexpr int kSample = 22, kSampleGap = 5, kKeyGap = 18;
    int legendWidth = -kKeyGap;
    for (const Key& key : keys)
        legendWidth += kSample + kSampleGap + metrics.horizontalAdvance(key.text) + kKeyGap;
    int x = a.legend.left() + std::max(0, (a.legend.width() - legendWidth) / 2);
    const int middle = a.legend.center().y();
    for (const Key& key : keys) {
        if (key.line) {
            painter.setPen(QPen(key.colour, 2, key.style));
            painter.drawLine(x, middle, x + kSample, middle);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(key.colour);
            painter.drawRect(QRectF(x + 5, middle - 5, kSample - 10, 10));
        }
        x += kSample + kSampleGap;
        painter.setPen(Qt::black);
        const int advance = metrics.horizontalAdvance(key.text);
        painter.drawText(QRect(x, a.legend.top(), advance + 2, a.legend.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, key.text);
        x += advance + kKeyGap;
    }

    // The amount marks of both parts, with their grid lines.
    auto amountAxis = [&](const QRect& plot, const std::vector<AmountTick>& ticks) {
        const double top = topOf(ticks);
        for (const AmountTick& tick : ticks) {
            const double y = yOf(tick.value.toDouble(), top, plot);
            painter.setPen(kGridColour);
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, y - metrics.height(), plot.left() - 6, 2 * metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, tick.label);
        }
    };
    const std::vector<AmountTick> balanceTicks =
        c->balanceTicks(mostMarks(a.balance.height(), metrics));
    const std::vector<AmountTick> barTicks =
        c->yearAmountTicks(mostMarks(a.bars.height(), metrics));
    amountAxis(a.balance, balanceTicks);
    amountAxis(a.bars, barTicks);

    // The calendar years along the months, under the bars, with grid lines through both parts.
    const int yearRoom = metrics.horizontalAdvance(QStringLiteral("00000")) + 8;
    for (const MonthTick& tick : c->dateTicks(std::max(1, a.balance.width() / yearRoom))) {
        const double tx = xOf(tick.position);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(tx, a.balance.top()), QPointF(tx, a.balance.bottom()));
        painter.drawLine(QPointF(tx, a.bars.top()), QPointF(tx, a.bars.bottom()));
        painter.setPen(Qt::black);
        const int w = metrics.horizontalAdvance(tick.label);
        painter.drawText(QRectF(tx - w / 2.0 - 2, a.axisTop, w + 4, metrics.height() + 2),
                         Qt::AlignCenter, tick.label);
    }

    // The yearly bars: interest, and the principal with its extra payments on top.
    const double barTop = topOf(barTicks);
    painter.save();
    painter.setClipRect(a.bars.adjusted(0, -1, 1, 1));
    painter.setPen(Qt::NoPen);
    auto bar = [&](double left, double right, double from, double to, const QColor& colour) {
        if (to <= from) return;
        const double yTo = yOf(to, barTop, a.bars), yFrom = yOf(from, barTop, a.bars);
        painter.setBrush(colour);
        painter.drawRect(QRectF(QPointF(left, yTo), QPointF(std::max(right, left + 1), yFrom)));
    };
    for (const ChartYear& year : data.years) {
        const double x0 = xOf(year.firstMonth), x1 = xOf(year.lastMonth + 1);
        const double w = x1 - x0;
        bar(x0 + 0.12 * w, x0 + 0.48 * w, 0, year.interest.toDouble(), kInterestColour);
        const double principal = year.principal.toDouble();
        const double regular = principal - year.extra.toDouble();
        bar(x0 + 0.52 * w, x0 + 0.88 * w, 0, regular, kPrincipalColour);
        bar(x0 + 0.52 * w, x0 + 0.88 * w, std::max(0.0, regular), principal, kExtraColour);
    }
    painter.restore();

    // The two balance lines, from the loan amount at the start.
    const double balanceTop = topOf(balanceTicks);
    auto point = [&](int position, double value) {
        return QPointF(xOf(position), yOf(value, balanceTop, a.balance));
    };
    const double amount = data.loanAmount ? data.loanAmount->toDouble() : 0;
    QPainterPath balance, plain;
    bool drawing = false;
    if (data.loanAmount) {
        balance.moveTo(point(0, amount));
        plain.moveTo(point(0, amount));
        drawing = true;
    }
    bool plainStarted = data.loanAmount.has_value();
    for (std::size_t i = 0; i < data.months.size(); ++i) {
        const ChartMonth& month = data.months[i];
        const QPointF p = point(int(i) + 1, BalanceChart::shownPlainBalance(month.plainBalance));
        if (plainStarted) {
            plain.lineTo(p);
        } else {
            plain.moveTo(p);
            plainStarted = true;
        }
        if (!month.inFile) continue;
        // A row whose balance cannot be read leaves a gap in the line.
        if (!month.balance) {
            drawing = false;
            continue;
        }
        const QPointF b = point(int(i) + 1, std::max(0.0, month.balance->toDouble()));
        if (drawing) {
            balance.lineTo(b);
        } else {
            balance.moveTo(b);
            drawing = true;
        }
    }
    painter.save();
    painter.setClipRect(a.balance.adjusted(-2, -2, 2, 2));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kPlainColour, 2, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(plain);
    painter.setPen(QPen(kBalanceColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(balance);
    painter.restore();

    // The axes.
    painter.setPen(QPen(kAxisColour, 1));
    for (const QRect& plot : {a.balance, a.bars}) {
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        painter.drawLine(plot.bottomLeft(), plot.topLeft());
    }

    // The month under the pointer.
    if (hovered_ >= 0 && hovered_ < int(data.months.size())) {
        const ChartMonth& month = data.months[std::size_t(hovered_)];
        const double hx = xOf(hovered_ + 1);
        painter.setPen(QPen(kHoverColour, 1, Qt::DotLine));
        painter.drawLine(QPointF(hx, a.balance.top()), QPointF(hx, a.bars.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPlainColour);
        painter.drawEllipse(
            point(hovered_ + 1, BalanceChart::shownPlainBalance(month.plainBalance)), 3.5, 3.5);
        const double value = month.inFile ? (month.balance ? month.balance->toDouble() : -1) : 0;
        if (value >= 0) {
            painter.setBrush(kBalanceColour);
            painter.drawEllipse(point(hovered_ + 1, value), 3.5, 3.5);
        }
    }
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    const frmChart* c = chart();
    const QPointF at = event->position();
    const Areas a = areas();
    const bool overBalance = a.balance.adjusted(-4, -4, 4, 4).contains(at.toPoint());
    const bool overBars = a.bars.adjusted(-4, -4, 4, 4).contains(at.toPoint());
    // Both parts share the month axis of the balance lines.
    const int month = c && (overBalance || overBars) ? monthAt(at.x(), a.balance) : -1;
    if (month != hovered_) {
        hovered_ = month;
        update();
    }
    if (month < 0) {
        QToolTip::hideText();
        return;
    }
    const int year = c->chart().months[std::size_t(month)].year;
    const QString tip = overBars && year >= 0 ? c->yearTip(year) : c->monthTip(month);
    QToolTip::showText(event->globalPosition().toPoint(), tip, this);
}

void ChartCanvas::leaveEvent(QEvent*) {
    QToolTip::hideText();
    if (hovered_ >= 0) {
        hovered_ = -1;
        update();
    }
}

FrmChartView::FrmChartView(ViewRegistry& registry, frmChart& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 11040, 8415}}, chartLayout(), parent) {
    QWidget* area = widget(QStringLiteral("Chart"));
    canvas_ = new ChartCanvas(*this, area ? area : this);
    canvas_->setGeometry(area ? area->rect() : rect());
    sync();
}

void FrmChartView::sync() {
    FormView::sync();
    const auto* chart = static_cast<const frmChart*>(form());
    if (!chart || !canvas_ || chart->revision() == drawnRevision_) return;
    drawnRevision_ = chart->revision();
    canvas_->update();
}

}  // namespace korvel::desktop
