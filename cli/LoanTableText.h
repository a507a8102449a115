#pragma once

#include <ostream>

class QLocale;

namespace korvel {
struct LoanTable;
}

namespace korvel::cli {

// For reading in a terminal: the header values, then aligned columns with the amounts in the
// locale's currency form and dates in its short form.
void writeText(const LoanTable& table, const QLocale& locale, std::ostream& out);

}  // namespace korvel::cli
