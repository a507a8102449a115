#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/DateText.h"
#include "workfile/WorkFile.h"

#include <cmath>

namespace korvel {

namespace {

// The working file on a new channel, past its header; nothing when it cannot be read.
std::unique_ptr<RecordReader> openWorkFile(WindowServices& program, workfile::Header& header) {
    std::unique_ptr<RecordReader> reader = openRecords(program, program.paths().workFile);
    if (!reader) return nullptr;
    header = workfile::readHeader(*reader);
    return reader;
}

// Nothing is shown after all. The window that may have been open is gone, and its unload has
// offered New Loan Calculation again.
void showNothing(MDIForm1& main) {
    main.setMousePointer(Form::Pointer::Default);
}

}  // namespace

// The pointer stays the hourglass until YearItem has loaded; it resets it.
void MDIForm1::openYear(int k) {
    setMousePointer(Pointer::Hourglass);
    const QString focus = yearItemFocus(program_);
    unloadYearItem(program_);
    workfile::Header header;
    std::unique_ptr<RecordReader> reader = openWorkFile(program_, header);
    if (!reader) return showNothing(*this);
    skipToPayment(*reader, program_.state(), 12 * (k - 1), SkipMatch::Label);
    showYearItemFrom(program_, std::move(reader), k, focus);
}

void MDIForm1::openCurrentYear() {
    setMousePointer(Pointer::Hourglass);
    const QString focus = yearItemFocus(program_);
    unloadYearItem(program_);
    workfile::Header header;
    std::unique_ptr<RecordReader> reader = openWorkFile(program_, header);
    const std::optional<QDate> start =
        header.startDate() ? header.startDate()->toDate() : std::nullopt;
    if (!reader || !start) return showNothing(*this);
    // Payment m falls in the m-th month after the start: skip the loan years before this month's.
    const int months = dates::monthsBetween(*start, program_.clock().today());
    const double skip = 12 * std::floor((double(months) - 1) / 12.0);
    if (skip < 0 || skip > 360) return showNothing(*this);
    skipToPayment(*reader, program_.state(), int(skip), SkipMatch::Label);
    showYearItemFrom(program_, std::move(reader), int(skip) / 12 + 1, focus);
}

}  // namespace korvel
