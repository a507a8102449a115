/*
 * Draws the shared parts of a balance chart with a QPainter. The static functions come first: from
 * font metrics and ticks they work out the legend's height, the plot's edges and how many marks
 * fit, with no painter needed. An object then holds one plot's scale for the drawing methods.
 * Positions and amounts become pixels through xIn and yOf, so grid, curves and dots line up. The
 * drawing methods share the painter's pen and brush, each setting what it needs, and later calls
 * paint over earlier ones.
 */
#include "desktop/BalancePlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace korvel::desktop {

namespace {

const QColor kAxisColour(120, 120, 120);
const QColor kHoverColour(90, 90, 90);

// The room every mark of an axis needs, in lines of text.
constexpr double kLinesPerMark = 2.2;

constexpr int kSample = 22, kSampleGap = 5, kKeyGap = 18;

// Both the wrapping in legendRows and the centring in legend measure keys here, so the two agree.
int keyWidth(const BalancePlot::Key& key, const QFontMetrics& metrics) {
    return kSample + kSampleGap + metrics.horizontalAdvance(key.text);
}

}  // namespace

std::vector<std::vector<BalancePlot::Key>> BalancePlot::legendRows(const std::vector<Key>& keys,
                                                                   int width,
                                                                   const QFontMetrics& metrics) {
    std::vector<std::vector<Key>> rows;
    int used = 0;
    for (const Key& key : keys) {
        const int w = keyWidth(key, metrics);
        // With width 200 and keys 80, 90 and 60 wide, the second ends at 80 + 18 + 90 = 188 and
        // stays; the third would end at 266 and starts a new row.
        if (rows.empty() || (!rows.back().empty() && used + kKeyGap + w > width)) {
            rows.emplace_back();
            // Cancels the gap added below, as a row's first key has none before it.
            used = -kKeyGap;
        }
        rows.back().push_back(key);
        used += kKeyGap + w;
    }
    return rows;
}

// The row height and width here must match those legend() uses, or its rows would overrun the
// area. Without keys, one row is still reserved.
QRect BalancePlot::legendArea(int width, const QFontMetrics& metrics,
                              const std::vector<Key>& keys) {
    const QRect line(8, 6, width - 16, metrics.height() + 4);
    const int rows = std::max(1, int(legendRows(keys, line.width(), metrics).size()));
    return QRect(line.left(), line.top(), line.width(), rows * line.height());
}

int BalancePlot::leftEdge(const std::vector<AmountTick>& ticks, const QFontMetrics& metrics) {
    int labelWidth = 0;
    for (const AmountTick& tick : ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.label));
    // amountAxis ends its labels 6 pixels left of the plot, which leaves the widest one 10 pixels
    // from the chart's edge.
    return 10 + labelWidth + 6;
}

int BalancePlot::rightEdge(int width, const QFontMetrics& metrics) {
    return width - metrics.horizontalAdvance(QStringLiteral("0000")) / 2 - 14;
}

int BalancePlot::mostMarks(int height, const QFontMetrics& metrics) {
    // A height of 150 with a 17 pixel font gives 150 / 37.4, so 4 marks.
    return std::max(1, int(height / (kLinesPerMark * metrics.height())));
}

int BalancePlot::mostYearMarks(int width, const QFontMetrics& metrics) {
    const int yearRoom = metrics.horizontalAdvance(QStringLiteral("00000")) + 8;
    return std::max(1, width / yearRoom);
}

double BalancePlot::xIn(const QRect& plot, double months, double position) {
    if (months <= 0) return plot.left();
    return plot.left() + position * plot.width() / months;
}

// The inverse of xIn, rounded to the nearest month: 150 pixels into a plot 300 wide with 360
// months is month 180. An x outside the plot gives the first or last month.
int BalancePlot::monthAt(double x, const QRect& plot, int months) {
    if (months <= 0) return -1;
    const long position = std::lround((x - plot.left()) * months / std::max(1, plot.width()));
    return int(std::clamp<long>(position, 1, months));
}

double BalancePlot::yOf(double value, double top, const QRect& plot) {
    // With no top amount every value lies on the bottom line, which avoids a division by zero.
    const double share = top > 0 ? value / top : 0;
    return plot.bottom() - share * plot.height();
}

// Takes the last tick as the highest, so ticks must be in ascending order.
double BalancePlot::topOf(const std::vector<AmountTick>& ticks) {
    return ticks.empty() ? 0 : ticks.back().value.toDouble();
}

// The painter and metrics are kept by reference and must outlive this object; the metrics must be
// those of the painter's font for the texts to fit.
BalancePlot::BalancePlot(QPainter& painter, const QFontMetrics& metrics, const QRect& plot,
                         double months, const std::vector<AmountTick>& ticks)
    : painter_(painter), metrics_(metrics), plot_(plot), months_(months), top_(topOf(ticks)) {}

QPointF BalancePlot::point(double position, double amount) const {
    return QPointF(x(position), yOf(amount, top_, plot_));
}

void BalancePlot::legend(const QRect& area, const std::vector<Key>& keys) {
    const int rowHeight = metrics_.height() + 4;
    int top = area.top();
    for (const std::vector<Key>& row : legendRows(keys, area.width(), metrics_)) {
        int legendWidth = -kKeyGap;
        for (const Key& key : row)
            legendWidth += keyWidth(key, metrics_) + kKeyGap;
        // A row wider than the area starts at its left edge instead of being centred.
        int left = area.left() + std::max(0, (area.width() - legendWidth) / 2);
        const QRect line(area.left(), top, area.width(), rowHeight);
        const int middle = line.center().y();
        for (const Key& key : row) {
            if (key.line) {
                painter_.setPen(QPen(key.colour, 2, key.style));
                painter_.drawLine(left, middle, left + kSample, middle);
            } else {
                painter_.setPen(Qt::NoPen);
                painter_.setBrush(key.colour);
                painter_.drawRect(QRectF(left + 5, middle - 5, kSample - 10, 10));
            }
            left += kSample + kSampleGap;
            painter_.setPen(Qt::black);
            // A key wider than the chart shows what fits of its text.
            const QString text =
                metrics_.elidedText(key.text, Qt::ElideRight, area.right() - left - 2);
            const int advance = metrics_.horizontalAdvance(text);
            painter_.drawText(QRect(left, line.top(), advance + 2, line.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, text);
            left += advance + kKeyGap;
        }
        top += rowHeight;
    }
}

void BalancePlot::amountAxis(const QRect& plot, const std::vector<AmountTick>& ticks) {
    // Scaled by the ticks passed in, not by top_, since another part has its own amounts.
    const double top = topOf(ticks);
    for (const AmountTick& tick : ticks) {
        const double y = yOf(tick.value.toDouble(), top, plot);
        painter_.setPen(kGridColour);
        painter_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(0, y - metrics_.height(), plot.left() - 6, 2 * metrics_.height()),
                          Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
}

// The x comes from the balance plot, so the other parts must share its left edge and width.
void BalancePlot::yearAxis(const std::vector<QRect>& parts, int axisTop,
                           const std::vector<MonthTick>& ticks) {
    for (const MonthTick& tick : ticks) {
        const double tx = x(tick.position);
        painter_.setPen(kGridColour);
        for (const QRect& part : parts)
            painter_.drawLine(QPointF(tx, part.top()), QPointF(tx, part.bottom()));
        painter_.setPen(Qt::black);
        const int w = metrics_.horizontalAdvance(tick.label);
        painter_.drawText(QRectF(tx - w / 2.0 - 2, axisTop, w + 4, metrics_.height() + 2),
                          Qt::AlignCenter, tick.label);
    }
}

void BalancePlot::lines(const std::vector<Line>& lines) {
    painter_.save();
    // The 2 pixel margin keeps the pen's full width for a curve running along the plot's edge;
    // restore() lifts the clip again.
    painter_.setClipRect(plot_.adjusted(-2, -2, 2, 2));
    // A brush left by the legend would fill the area under the curve.
    painter_.setBrush(Qt::NoBrush);
    for (const Line& line : lines) {
        QPainterPath path;
        for (const std::vector<QPointF>& piece : line.pieces) {
            for (std::size_t k = 0; k < piece.size(); ++k) {
                const QPointF p = point(piece[k].x(), piece[k].y());
                // Starting each piece with moveTo leaves the gap between pieces.
                if (k == 0) {
                    path.moveTo(p);
                } else {
                    path.lineTo(p);
                }
            }
        }
        painter_.setPen(QPen(line.colour, 2, line.style, line.cap, Qt::RoundJoin));
        painter_.drawPath(path);
    }
    painter_.restore();
}

void BalancePlot::axes(const std::vector<QRect>& parts) {
    painter_.setPen(QPen(kAxisColour, 1));
    for (const QRect& part : parts) {
        painter_.drawLine(part.bottomLeft(), part.bottomRight());
        painter_.drawLine(part.bottomLeft(), part.topLeft());
    }
}

// The dots use the balance plot's scale, while the dotted line may run through other parts too.
void BalancePlot::hover(double position, int top, int bottom, const std::vector<Dot>& dots) {
    const double hx = x(position);
    painter_.setPen(QPen(kHoverColour, 1, Qt::DotLine));
    painter_.drawLine(QPointF(hx, top), QPointF(hx, bottom));
    painter_.setPen(Qt::NoPen);
    for (const Dot& dot : dots) {
        painter_.setBrush(dot.colour);
        painter_.drawEllipse(point(position, dot.amount), 3.5, 3.5);
    }
}

}  // namespace korvel::desktop
