#pragma once

#include "outputs/BalanceChart.h"

#include <QColor>
#include <QFontMetrics>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace korvel::desktop {

// The balance lines over the month axis, as every chart of balances draws them: the legend
// along the top, the amount marks with their grid, the calendar years along the months, the
// lines, the axes and the month under the pointer. A chart lays out its parts, draws these in
// this order and what is its own between them (the balance chart's yearly bars).
class BalancePlot {
public:
    struct Key {
        QString text;
        QColor colour;
        bool line;  // a line sample; else a filled box, as a bar
        Qt::PenStyle style = Qt::SolidLine;
    };
    // A line as drawn: its pieces, each of (position on the month axis, amount) points, with a
    // gap between pieces.
    struct Line {
        QColor colour;
        Qt::PenStyle style = Qt::SolidLine;
        Qt::PenCapStyle cap = Qt::RoundCap;
        std::vector<std::vector<QPointF>> pieces;
    };

    static inline const QColor kGridColour{228, 228, 228};

    // The legend's place in a chart of `width`, with room for the rows its keys take, and where
    // the parts below it may begin.
    static QRect legendArea(int width, const QFontMetrics& metrics, const std::vector<Key>& keys);
    // The keys in rows that fit `width`, in order; a row holds one key at least.
    static std::vector<std::vector<Key>> legendRows(const std::vector<Key>& keys, int width,
                                                    const QFontMetrics& metrics);
    static int firstBelow(const QRect& legend) { return legend.bottom() + 10; }
    // The left and right edges of the plots: the widest amount label on the left, room for half
    // a year's label on the right.
    static int leftEdge(const std::vector<AmountTick>& ticks, const QFontMetrics& metrics);
    static int rightEdge(int width, const QFontMetrics& metrics);
    // The most amount marks a part `height` high, and calendar year marks a part `width` wide,
    // have room for.
    static int mostMarks(int height, const QFontMetrics& metrics);
    static int mostYearMarks(int width, const QFontMetrics& metrics);
    // The x of a position on a month axis of `months` months across `plot` (0 the start).
    static double xIn(const QRect& plot, double months, double position);
    // The month 1 to `months` drawn nearest `x`, or -1 when there is none.
    static int monthAt(double x, const QRect& plot, int months);
    // Where `value` lies on `plot` when its axis reaches `top`.
    static double yOf(double value, double top, const QRect& plot);
    // The amount the highest mark stands for.
    static double topOf(const std::vector<AmountTick>& ticks);

    // Draws on `plot` over `months` months, its amounts reaching the last of `ticks`.
    BalancePlot(QPainter& painter, const QFontMetrics& metrics, const QRect& plot, double months,
                const std::vector<AmountTick>& ticks);

    double x(double position) const { return xIn(plot_, months_, position); }
    QPointF point(double position, double amount) const;

    // The keys in as many rows as `area`'s width needs, each row centred.
    void legend(const QRect& area, const std::vector<Key>& keys);
    // The amount marks of `plot` (the balance plot's, or another part's), with their grid lines.
    void amountAxis(const QRect& plot, const std::vector<AmountTick>& ticks);
    // The calendar years below `axisTop`, with grid lines through each of `parts`.
    void yearAxis(const std::vector<QRect>& parts, int axisTop,
                  const std::vector<MonthTick>& ticks);
    // The lines, in order, within the balance plot.
    void lines(const std::vector<Line>& lines);
    // The two axes of each part.
    void axes(const std::vector<QRect>& parts);
    // The month at `position` under the pointer: a dotted line from `top` to `bottom`, and a dot
    // in each line's colour where it passes.
    struct Dot {
        QColor colour;
        double amount;
    };
    void hover(double position, int top, int bottom, const std::vector<Dot>& dots);

private:
    QPainter& painter_;
    const QFontMetrics& metrics_;
    QRect plot_;
    double months_;
    double top_;
};

}  // namespace korvel::desktop
