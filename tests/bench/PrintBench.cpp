// The 30-year report by anniversary year drawn as a PDF (target: 150 ms or less), and the same
// report rendered as text for comparison.

#include "platform/PrintApplication.h"
#include "platform/PrinterPdf.h"
#include "platform/PrinterText.h"
#include "printing/AmortizationReport.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// The date passed as today is fixed, so the loan does not depend on the day the benchmark runs.
QByteArray thirtyYearLoan() {
    return korvel::computeNewLoan({"Thirty years", "100000", "7.5", "30", "1/15/1997", true},
                                  korvel::LoanValues(), kLocale, QDate(1998, 2, 3))
        .file;
}

// Stands in for a real destination: both printers hand their finished bytes here, and the result
// reports them as printed with the page count given.
korvel::PrintResult keep(QByteArray& out, const QByteArray& bytes, int pages) {
    out = bytes;
    korvel::PrintResult result;
    result.printed = true;
    result.pages = pages;
    return result;
}

void BM_ReportToPdf(benchmark::State& state) {
    if (!korvel::PrintApplication::ensureGui()) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed to keep the drawing code from running.
        state.SkipWithError("Qt Gui is not available");
        return;
    }
    // Calculated ahead of the loop, so its cost stays out of the measured time.
    const QByteArray loan = thirtyYearLoan();
    qsizetype size = 0;
    for (auto _ : state) {
        // Declared before the printer because the callback holds a reference to it.
        QByteArray pdf;
        korvel::PdfPrinter printer(korvel::PdfPrinter::defaultLayout(kLocale),
                                   [&pdf](const QByteArray& b, int n) { return keep(pdf, b, n); });
        korvel::printAmortizationReport(
            printer, loan, korvel::ReportLayout::EntireLoanByAnniversaryYear, QString(), kLocale);
        size = pdf.size();
    }
    // The size of the last round's PDF, shown beside the time.
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

void BM_ReportToText(benchmark::State& state) {
    const QByteArray loan = thirtyYearLoan();
    for (auto _ : state) {
        QByteArray text;
        korvel::TextPrinter printer(
            [&text](const QByteArray& b, int n) { return keep(text, b, n); });
        korvel::printAmortizationReport(
            printer, loan, korvel::ReportLayout::EntireLoanByAnniversaryYear, QString(), kLocale);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ReportToText)->Unit(benchmark::kMillisecond);

}  // namespace
