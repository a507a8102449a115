#include "platform/PrinterPainter.h"

#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>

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

const PainterPrinter::CachedFont& PainterPrinter::fontFor(const PrintFont& key) {
    for (const CachedFont& cached : fonts_) {
        if (cached.key == key) return cached;
    }
    QFont font(familyFor(key.name));
    font.setPointSizeF(key.points);
    font.setBold(key.bold);
    font.setStyleHint(QFont::SansSerif);
    QFont forDevice(font, &device_);
    fonts_.push_back({key, forDevice, QFontMetricsF(forDevice, &device_)});
    return fonts_.back();
}

double PainterPrinter::columnX(int column, const PrintFont& font) {
    // Arial's own average character width; the substitute's font table gives a wider figure.
    return (column - 1) * kColumnEm * font.points * device_.logicalDpiX() / 72.0;
}

double PainterPrinter::advance(const QString& text, const PrintFont& font) {
    return fontFor(font).metrics.horizontalAdvance(text);
}

QString PainterPrinter::paint(const std::vector<PrintedPage>& pages) {
    QPainter painter;
    if (!painter.begin(&device_)) return QStringLiteral("the printer could not be started");
    const QRectF area = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device_.newPage()) {
            painter.end();
            return QStringLiteral("the printer could not start a new page");
        }
        const PrintedPage& page = pages[p];
        double width = 0, height = 0;
        for (const PrintLine& line : page.lines) {
            height += kLineEm * emPixels(line.points());
            for (const PrintRun& run : line.runs) {
                width =
                    std::max(width, run.x + fontFor(run.font).metrics.horizontalAdvance(run.text));
            }
        }
        double scale = 1;
        if (width > area.width()) scale = std::min(scale, area.width() / width);
        if (height > area.height()) scale = std::min(scale, area.height() / height);
        painter.save();
        painter.scale(scale, scale);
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
                painter.setFont(fontFor(run.font).font);
                painter.drawText(QPointF(run.x, baseline), run.text);
            }
            top += lineHeight;
        }
        painter.restore();
    }
    if (!painter.end()) return QStringLiteral("the printer could not finish the job");
    return QString();
}

}  // namespace korvel
