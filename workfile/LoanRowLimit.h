#pragma once

#include <QByteArray>

namespace korvel {

// The most payment rows a loan can have: a term of at most 32,767 months, and a row to spare.
inline constexpr int kMaxLoanRows = 32'768;

// Whether the file, read as a working or loan file, has a payment row past kMaxLoanRows: every
// reader of such a file refuses it rather than hold millions of rows (a line of commas reads as
// that many empty ones). It reads only as far as that row.
bool hasMoreRowsThanALoan(const QByteArray& bytes);

}  // namespace korvel
