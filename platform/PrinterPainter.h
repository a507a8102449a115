#pragma once

#include "platform/PrintedPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>

#include <deque>
#include <vector>

class QPagedPaintDevice;

namespace korvel {

// A print job drawn with QPainter on a paged device (a printer or a PDF writer). A text column
// is 0.441 em of the current font, counted from the left edge of the printable area, and a line
// is 1.15 em. A page whose widest line or whose lines do not fit the printable area is scaled
// down evenly until they do, so no column is ever cut off. "Arial" is drawn in Liberation Sans
// (the same glyph widths) where the system has no Arial.
class PainterPrinter : public PagedPrinter {
public:
    static constexpr double kColumnEm = 0.441;
    static constexpr double kLineEm = 1.15;

    // The family a report's font name is drawn in.
    static QString familyFor(const QString& name);

protected:
    explicit PainterPrinter(QPagedPaintDevice& device);

    double columnX(int column, const PrintFont& font) override;
    Measure measure(const QString& text, const PrintFont& font) override;
    // Draws each page as soon as it is finished, so a long job holds one page and a bounded
    // number of shaped texts, not all of them.
    bool takePage(const PrintedPage& page) override;
    // Draws the pages not drawn yet and ends the job; the caller's render() delivers what it
    // drew. Empty on success, else why not (the first failure of any page).
    QString paint(const std::vector<PrintedPage>& pages);
    // The pages drawn, by takePage and paint.
    int pagesDrawn() const { return drawn_; }

private:
    struct CachedFont {
        PrintFont key;
        QFont font;
        QFontMetricsF metrics;
        // The runs shaped in this font, by text: a schedule repeats its payment, rate and
        // headings on every row.
        QHash<QString, Measure> shaped;
    };
    CachedFont& fontFor(const PrintFont& font);
    double emPixels(double points) const;
    QString drawPage(const PrintedPage& page);

    QPagedPaintDevice& device_;
    std::deque<CachedFont> fonts_;  // a deque: references stay valid as it grows
    // Each text's glyphs as measured, placed with the baseline at 0, drawn as they are.
    std::vector<QList<QGlyphRun>> shaped_;
    std::size_t glyphsKept_ = 0;  // in shaped_
    QPainter painter_;
    bool begun_ = false;
    int drawn_ = 0;
    QString problem_;
};

}  // namespace korvel
