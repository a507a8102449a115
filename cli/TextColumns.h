#pragma once

#include <QString>

#include <cstddef>
#include <ostream>
#include <vector>

namespace korvel::cli {

// Lines of cells as plain-text columns for a terminal, two spaces apart, each as wide as its
// widest cell: the first `leftAligned` columns padded on the right (labels), the others on the
// left (figures). A line stops after its last cell that is not empty, so it never ends in blanks.
void writeColumns(const std::vector<std::vector<QString>>& lines, std::size_t leftAligned,
                  std::ostream& out);

}  // namespace korvel::cli
