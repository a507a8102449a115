#pragma once

#include "engine/Record.h"

#include <memory>

namespace korvel {

class Program;
struct LoanState;

// How the row that ends the skip to a year is recognised.
enum class SkipMatch {
    // The row labelled exactly "Payment N"; of the rows skipped only the rate is kept (the year
    // buttons and This-Year).
    Label,
    // The row whose label carries the number N; the rows skipped land in the shared variables
    // (Undo Update and Update, which show the same year again).
    Number,
};

// Reads rows until the one that ends the skip to payment `before`, or to the end of the file.
// A negative `before` reads to the end.
void skipToPayment(RecordReader& reader, LoanState& state, int before, SkipMatch match);

// The hand-over to the yearly window: `reader` becomes channel 1, and YearItem is shown and reads
// its rows from there.
void showYearItemFrom(Program& program, std::unique_ptr<RecordReader> reader);

// Unloads YearItem, opens the working file past its header and the rows up to payment `before`,
// and shows YearItem on the year that follows. False when the working file cannot be read: then
// nothing is shown.
bool reopenYear(Program& program, int before, SkipMatch match);

}  // namespace korvel
