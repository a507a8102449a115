/*
 * Gathers runs into lines and lines into pages, offering each finished page to the device through
 * takePage. Until the job ends, pages_ has an open page at its back. Pages not taken wait there
 * for render.
 */
#include "platform/PrintedPage.h"

#include <QCoreApplication>

#include <algorithm>

namespace korvel {

double PrintLine::points() const {
    if (runs.empty()) return emptyLinePoints;
    double points = 0;
    for (const PrintRun& run : runs)
        points = std::max(points, run.font.points);
    return points;
}

// Columns below 1 count as 1. With x_ at 50, a column starting at 40 ends the line and continues
// at 40 on the next.
void PagedPrinter::tab(int column) {
    if (ended_) return;
    const double x = columnX(std::max(column, 1), font_);
    // A small tolerance: a run that ends exactly on the column does not wrap.
    if (x < x_ - 1e-9) endLine();
    x_ = x;
    // A tab alone starts a line, so newPage and endDocument keep it even without text.
    lineStarted_ = true;
}

void PagedPrinter::print(const QString& text) {
    if (ended_ || text.isEmpty()) return;
    const Measure measured = measure(text, font_);
    line_.runs.push_back({x_, font_, text, measured.width, measured.shaped});
    x_ += measured.width;
    lineStarted_ = true;
}

void PagedPrinter::endLine() {
    if (ended_) return;
    line_.emptyLinePoints = font_.points;
    pages_.back().lines.push_back(std::move(line_));
    line_ = PrintLine();
    x_ = 0;
    lineStarted_ = false;
}

void PagedPrinter::finishPage() {
    // A taken page leaves pages_ empty, so newPage must add another before more lines arrive.
    if (takePage(pages_.back())) {
        pages_.pop_back();
        ++taken_;
    }
}

void PagedPrinter::newPage() {
    if (ended_) return;
    if (lineStarted_) endLine();
    finishPage();
    pages_.emplace_back();
}

PrintResult PagedPrinter::endDocument() {
    if (ended_)
        return PrintResult::failure(QCoreApplication::translate("Printer", "the job has ended"));
    if (lineStarted_) endLine();
    finishPage();
    ended_ = true;
    return render(pages_);
}

}  // namespace korvel
