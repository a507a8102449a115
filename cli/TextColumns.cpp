#include "cli/TextColumns.h"

#include <algorithm>

namespace korvel::cli {

void writeColumns(const std::vector<std::vector<QString>>& lines, std::size_t leftAligned,
                  std::ostream& out) {
    std::vector<qsizetype> widths;
    for (const auto& line : lines) {
        if (widths.size() < line.size()) widths.resize(line.size());
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    QString text;
    for (const auto& line : lines) {
        std::size_t end = line.size();
        while (end > 0 && line[end - 1].isEmpty())
            --end;
        text.clear();
        for (std::size_t c = 0; c < end; ++c) {
            if (c) text += QLatin1String("  ");
            // The last cell of a left-aligned line needs no padding after it.
            if (c < leftAligned) {
                text += c + 1 < end ? line[c].leftJustified(widths[c]) : line[c];
            } else {
                text += line[c].rightJustified(widths[c]);
            }
        }
        text += u'\n';
        out << text.toStdString();
    }
}

}  // namespace korvel::cli
