/*
 * Measures text in terminal columns and lays out lines of cells by that measure. writeColumns goes
 * over the lines twice, first to find each column's widest cell and then to pad and print.
 * displayWidth joins surrogate pairs and adds up charWidth, which gives a code point zero, one or
 * two columns.
 */
#include "cli/TextColumns.h"

#include <QChar>

#include <algorithm>
#include <iterator>

namespace korvel::cli {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The blocks whose characters a terminal draws two columns wide (East Asian Wide and
// Full-width), kept to whole blocks: unassigned points inside them are wide too.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x18CFF}, {0x1B000, 0x1B2FF},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool isWide(char32_t c) {
    // Finds the first range that starts after c, so only the one before it can hold c; this needs
    // kWide sorted and free of overlaps. For 0x4E2D the search stops at 0xA000 and tests 0x4E00 to
    // 0x9FFF.
    const auto* range = std::upper_bound(std::begin(kWide), std::end(kWide), c,
                                         [](char32_t v, const Range& r) { return v < r.first; });
    return range != std::begin(kWide) && c <= std::prev(range)->last;
}

int charWidth(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
        case QChar::Other_Control:
            return 0;
        default:
            break;
    }
    // The vowels and final consonants of a Hangul syllable written in parts join the first.
    if ((c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF)) return 0;
    return isWide(c) ? 2 : 1;
}

QString padding(qsizetype columns) {
    return QString(std::max<qsizetype>(columns, 0), u' ');
}

}  // namespace

qsizetype displayWidth(QStringView text) {
    qsizetype width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A pair is measured once, as the character it encodes; a lone half is measured by itself
        // and gets one column.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        width += charWidth(c);
    }
    return width;
}

void writeColumns(const std::vector<std::vector<QString>>& lines, std::size_t leftAligned,
                  std::ostream& out) {
    std::vector<qsizetype> widths;
    for (const auto& line : lines) {
        // Lines may differ in length; a column first met here starts at width zero.
        if (widths.size() < line.size()) widths.resize(line.size());
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(line[c]));
    }
    QString text;
    for (const auto& line : lines) {
        std::size_t end = line.size();
        while (end > 0 && line[end - 1].isEmpty())
            --end;
        text.clear();
        for (std::size_t c = 0; c < end; ++c) {
            if (c) text += QLatin1String("  ");
            const QString& cell = line[c];
            // Not negative, as the width is the largest of these same cells. With one left-aligned
            // column, the lines "Rate", "5" and "Total", "12" have widths 5 and 2, so "Rate" gets
            // one space after it and "5" one before it.
            const qsizetype gap = widths[c] - displayWidth(cell);
            // The last cell of a left-aligned line needs no padding after it.
            if (c < leftAligned) {
                text += cell;
                if (c + 1 < end) text += padding(gap);
            } else {
                text += padding(gap) + cell;
            }
        }
        text += u'\n';
        out << text.toStdString();
    }
}

}  // namespace korvel::cli
