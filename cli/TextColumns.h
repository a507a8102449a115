#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <ostream>
#include <vector>

namespace korvel::cli {

// Lines of cells as plain-text columns for a terminal, two spaces apart, each as wide as its
// widest cell: the first `leftAligned` columns padded on the right (labels), the others on the
// left (figures). A line stops after its last cell that is not empty, so it never ends in blanks.
// Widths are what a terminal shows, not the count of characters (see displayWidth).
void writeColumns(const std::vector<std::vector<QString>>& lines, std::size_t leftAligned,
                  std::ostream& out);

// The columns a terminal gives the text: two for a wide East Asian character (ideographs, kana,
// Hangul, full-width forms, emoji), none for a combining mark, a direction mark or another
// format or control character, one for any other.
qsizetype displayWidth(QStringView text);

}  // namespace korvel::cli
