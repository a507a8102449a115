#pragma once

#include "engine/Record.h"

#include <QString>

#include <memory>

namespace korvel {

class WindowServices;
struct LoanState;

// The hand-over of a loan year on channel 1: the main window (its year buttons, This-Year and Undo
// Update) and the yearly window (its Update) open the working file at a year, and the yearly window
// reads its rows from there. Both stand on this; neither needs the other's class for it.

// The yearly details window, by name.
inline const QString kYearItem = QStringLiteral("YearItem");
void unloadYearItem(WindowServices& program);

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
void showYearItemFrom(WindowServices& program, std::unique_ptr<RecordReader> reader, int year);

// Unloads YearItem, opens the working file past its header and the rows up to payment `before`
// (a whole number of loan years), and shows YearItem on the year that follows. False when the
// working file cannot be read: then nothing is shown.
bool reopenYear(WindowServices& program, int before, SkipMatch match);

}  // namespace korvel
