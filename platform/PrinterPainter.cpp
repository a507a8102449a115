#include "platform/PrinterPainter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace korvel {

QString PainterPrinter::familyFor(const QString& name) {
    static const QString substitute = QStringLiteral("Liberation Sans");
    if (name == QLatin1String("Arial") || name == QLatin1String("MS Sans Serif")) {
        if (!QFontDatabase::hasFamily(name) && QFontDatabase::hasFamily(substitute)) {
            return substitute;
        }
    }
    return name;
}

PainterPrinter::PainterPrinter(QPagedPaintDevice& device) : device_(device) {}

double PainterPrinter::emPixels(double points) const {
    return points * device_.logicalDpiY() / 72.0;
}

PainterPrinter::CachedFont& PainterPrinter::fontFor(const PrintFont& key) {
    for (CachedFont& cached : fonts_) {
        if (cached.key == key) return cached;
    }
    QFont font(familyFor(key.name));
    font.setPointSizeF(key.points);
    font.setBold(key.bold);
    font.setStyleHint(QFont::SansSerif);
    QFont forDevice(font, &device_);
    fonts_.push_back({key, forDevice, QFontMetricsF(forDevice, &device_), {}});
    return fonts_.back();
}

double PainterPrinter::columnX(int column, const PrintFont& font) {
    // Arial's own average character width; the substitute's font table gives a wider figure.
    return (column - 1) * kColumnEm * font.points * device_.logicalDpiX() / 72.0;
}

PagedPrinter::Measure PainterPrinter::measure(const QString& text, const PrintFont& font) {
    CachedFont& cached = fontFor(font);
    if (const auto known = cached.shaped.constFind(text); known != cached.shaped.cend()) {
        return *known;
    }
    QTextLayout layout(text, cached.font, &device_);
    // Keeps the glyphs shaped for the line: glyphRuns() would otherwise shape the text again.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> glyphs = line.glyphRuns();
    const QPointF toBaseline(0, line.ascent());
    for (QGlyphRun& run : glyphs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position -= toBaseline;
        run.setPositions(positions);
    }
    for (const QGlyphRun& run : glyphs)
        glyphsKept_ += std::size_t(run.glyphIndexes().size());
    shaped_.push_back(std::move(glyphs));
    const Measure measured{line.horizontalAdvance(), int(shaped_.size() - 1)};
    cached.shaped.insert(text, measured);
    return measured;
}

namespace {

// Past this many shaped texts, or glyphs in them, a page's are let go once it is drawn: a
// schedule's texts repeat within a page (rates, payments, headings) far more than from one page
// to the next. The glyphs bound a file's long labels, a text each of hundreds of glyphs.
constexpr std::size_t kShapedKept = 4096;
constexpr std::size_t kGlyphsKept = 32 * 1024;

}  // namespace

bool PainterPrinter::takePage(const PrintedPage& page) {
    if (problem_.isEmpty()) problem_ = drawPage(page);
    // Every run drawn so far is on a page that is gone: no index into the cache outlives it.
    if (shaped_.size() > kShapedKept || glyphsKept_ > kGlyphsKept) {
        shaped_.clear();
        glyphsKept_ = 0;
        for (CachedFont& cached : fonts_)
            cached.shaped.clear();
    }
    return true;
}

QString PainterPrinter::drawPage(const PrintedPage& page) {
    if (!begun_) {
        if (!painter_.begin(&device_))
            return QCoreApplication::translate("Printer", "the printer could not be started");
        begun_ = true;
    } else if (!device_.newPage()) {
        return QCoreApplication::translate("Printer", "the printer could not start a new page");
    }
    ++drawn_;
    const QRectF area = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
    double width = 0, height = 0;
    for (const PrintLine& line : page.lines) {
        height += kLineEm * emPixels(line.points());
        for (const PrintRun& run : line.runs) {
            width = std::max(width, run.x + run.width);
        }
    }
    double scale = 1;
    if (width > area.width()) scale = std::min(scale, area.width() / width);
    if (height > area.height()) scale = std::min(scale, area.height() / height);
    painter_.save();
    painter_.scale(scale, scale);
    double top = 0;
    for (const PrintLine& line : page.lines) {
        const double lineHeight = kLineEm * emPixels(line.points());
        double ascent = 0, descent = 0;
        for (const PrintRun& run : line.runs) {
            const QFontMetricsF& m = fontFor(run.font).metrics;
            ascent = std::max(ascent, m.ascent());
            descent = std::max(descent, m.descent());
        }
        const double baseline = top + (lineHeight - ascent - descent) / 2 + ascent;
        for (const PrintRun& run : line.runs) {
            const QPointF origin(run.x, baseline);
            if (run.shaped < 0) {
                painter_.setFont(fontFor(run.font).font);
                painter_.drawText(origin, run.text);
                continue;
            }
            for (const QGlyphRun& glyphs : shaped_[std::size_t(run.shaped)])
                painter_.drawGlyphRun(origin, glyphs);
        }
        top += lineHeight;
    }
    painter_.restore();
    return QString();
}

QString PainterPrinter::paint(const std::vector<PrintedPage>& pages) {
    for (const PrintedPage& page : pages) {
        if (problem_.isEmpty()) problem_ = drawPage(page);
    }
    // A job without a page still makes a document, as the printer makes one of a blank page.
    if (!begun_ && problem_.isEmpty()) {
        if (painter_.begin(&device_)) {
            begun_ = true;
        } else {
            problem_ = QCoreApplication::translate("Printer", "the printer could not be started");
        }
    }
    if (painter_.isActive() && !painter_.end() && problem_.isEmpty()) {
        problem_ = QCoreApplication::translate("Printer", "the printer could not finish the job");
    }
    return problem_;
}

}  // namespace korvel
