// The 30-year report drawn as a PDF, read back with poppler's pdftotext.

#include "platform/PrintApplication.h"
#include "platform/PrinterPdf.h"
#include "printing/AmortizationReport.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Computes a 30-year loan, prints it through PdfPrinter and inspects the PDF with pdftotext, run
// as a separate process. The printer hands its bytes to a callback that keeps them; the test then
// writes them to a temporary file and has it read twice, once as laid-out text for the figures and
// once as word boxes for the margins. The helper run gives back an empty string when the program
// does not finish within 30 seconds or exits with an error, so such a failure shows in the checks
// on the text.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintPdf, ThirtyYearReportHasEightPagesAndEveryWordInsideThePage) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(PrintApplication::ensureGui());

    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QByteArray loan =
        computeNewLoan({"Thirty years", "100000", "7.5", "30", "1/15/1997", true}, LoanValues(),
                       locale, QDate(1998, 2, 3))
            .file;
    QByteArray pdf;
    // The callback's result is what the print call reports in the end, so it has to set printed
    // and pass the page count on.
    PdfPrinter printer(PdfPrinter::defaultLayout(locale),
                       [&pdf](const QByteArray& bytes, int pages) {
                           pdf = bytes;
                           PrintResult result;
                           result.printed = true;
                           result.pages = pages;
                           return result;
                       });
    const PrintResult result = printAmortizationReport(
        printer, loan, ReportLayout::EntireLoanByAnniversaryYear, QString(), locale);
    ASSERT_TRUE(result.printed) << result.error.toStdString();
    EXPECT_EQ(result.pages, 8);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    // Closing flushes the bytes to disk before another process opens the file.
    file.close();

    const QString text = run(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // pdftotext ends every page with a form feed, the last one included, so eight pages give eight
    // and not seven.
    EXPECT_EQ(text.count(u'\f'), 8);
    EXPECT_TRUE(
        text.contains(QStringLiteral("Korvel: Loan Amortization Based on Anniversary Year")));
    // First month: 100,000 at 7.5 % a year is 625.00 interest, 699.21 less 625.00 leaves 74.21
    // principal, and the balance falls to 99,925.79. The pattern allows any run of blanks between
    // columns, since the layout mode decides their width.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("2/15/1997 +7\\.5 % +\\$699\\.21 +\\$625\\.00 +\\$74\\.21 +\\$0\\.00 +"
                       "\\$99,925\\.79"))));
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Total Interest Payment: +\\$151,717\\.23"))));
    // The interest total plus the 100,000 borrowed.
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("Total Payment: +\\$251,717\\.23"))));

    // Letter paper with half-inch margins: every word, the balance column's included, lies
    // inside the printable area.
    const QString boxes = run(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression page(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)"));
    int pages = 0, words = 0, balances = 0;
    double width = 0, height = 0;
    // A page line comes before the words of its page, so width and height hold the current page's
    // size when a word is checked.
    for (const QString& line : boxes.split(u'\n')) {
        if (const auto p = page.match(line); p.hasMatch()) {
            ++pages;
            width = p.captured(1).toDouble();
            height = p.captured(2).toDouble();
            // Letter paper in points, 72 to the inch: 8.5 by 11 inches.
            EXPECT_DOUBLE_EQ(width, 612);
            EXPECT_DOUBLE_EQ(height, 792);
            continue;
        }
        const auto w = word.match(line);
        if (!w.hasMatch()) continue;
        ++words;
        SCOPED_TRACE(w.captured(5).toStdString());
        // Half an inch is 36 points, with half a point of tolerance. Words must lie between 35.5
        // and 576.5 across and between 35.5 and 756.5 down.
        const double margin = 36 - 0.5;
        EXPECT_GE(w.captured(1).toDouble(), margin);
        EXPECT_GE(w.captured(2).toDouble(), margin);
        EXPECT_LE(w.captured(3).toDouble(), width - margin);
        EXPECT_LE(w.captured(4).toDouble(), height - margin);
        if (w.captured(5) == QLatin1String("$99,925.79")) ++balances;
    }
    EXPECT_EQ(pages, 8);
    // Without a minimum, a word pattern that matched nothing would let the loop pass with no box
    // checked.
    EXPECT_GT(words, 8 * 400);
    // The first month's balance must be among the words measured, which shows that the balance
    // column was covered.
    EXPECT_EQ(balances, 1);
}

}  // namespace
}  // namespace korvel
