#pragma once

#include "forms/WindowNames.h"
#include "schedule/WholeLoanSummary.h"
#include "workfile/Record.h"
#include "workfile/YearRows.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace korvel {

class WindowServices;

// The hand-over of a loan year on channel 1: the main window (its year buttons, This-Year and Undo
// Update) and the yearly window (its Update) open the working file at a year, and the yearly window
// reads its rows from there. Both stand on this; neither needs the other's class for it.

void unloadYearItem(WindowServices& program);
// The first payment of the loan year the yearly window shows, or 1 while none is shown: where a
// window that works from a payment on starts.
int firstPaymentOfYearShown(WindowServices& program);

// The control that has the focus in the yearly window shown, by its qualified name, or nothing.
QString yearItemFocus(WindowServices& program);

// The hand-over to the yearly window: `reader` becomes channel 1, and YearItem is shown and reads
// its rows from there. Shown again (by Update, Undo Update or a year button), it has the focus on
// `focus`, the control that had it before, where that can take it; else on its first control.
void showYearItemFrom(WindowServices& program, std::unique_ptr<RecordReader> reader, int year,
                      const QString& focus = QString());

// Unloads YearItem (keeping where its focus was), opens the working file past its header and the
// rows up to payment `before` (a whole number of loan years), and shows YearItem on the year that
// follows. False when the working file cannot be read: then nothing is shown.
bool reopenYear(WindowServices& program, int before, SkipMatch match);
// What the caller of reopenYearOn knows of the working file, having just put it in: its bytes,
// those it kept as workfile.bk1 and the rows it worked out, where it has them. The yearly window
// then reads neither file again.
struct KnownWorkFile {
    const QByteArray& file;
    const QByteArray* backup = nullptr;
    const std::vector<ComputedRow>* rows = nullptr;
};
// The same on the working file known to its caller.
void reopenYearOn(WindowServices& program, const KnownWorkFile& known, int before, SkipMatch match);
// While reopenYear or reopenYearOn shows the yearly window of `program`, what they know of the
// working file; else nothing.
const KnownWorkFile* workFileBeingShown(const WindowServices& program);

// Puts an updated schedule in as the working file: written whole and flushed as workfile.tmp,
// then renamed over workfile.dat, the old one kept as workfile.bk1 by a second name made before
// the rename. False after a failure has been shown; the working file is then as it was.
bool rotateIn(WindowServices& program, const QByteArray& schedule);
// The same for a schedule already written and flushed as workfile.tmp.
bool rotateInWritten(WindowServices& program);

}  // namespace korvel
