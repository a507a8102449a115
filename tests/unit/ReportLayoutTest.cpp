// The printed reports read straight from working files: page breaks, groups, files that end
// early or are missing, and the interest saved.

#include "platform/PrinterText.h"
#include "printing/AmortizationReport.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace korvel {
namespace {

// A fixed locale keeps the dollar signs, commas and decimal points expected below independent of
// the machine's settings.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// The working file is built in memory and returned as bytes. The date passed in is fixed, so the
// result does not depend on the day the tests run.
QByteArray newLoan(const QString& amount, const QString& rate, const QString& years,
                   const QString& start) {
    return computeNewLoan({"Test", amount, rate, years, start, true}, LoanValues(), kLocale,
                          QDate(1998, 2, 3))
        .file;
}

QString report(const QByteArray& workFile, ReportLayout layout, const QString& year = QString()) {
    QByteArray text;
    // The callback takes the place of a printer: it keeps the finished bytes and reports success
    // with the page count it was given.
    TextPrinter printer([&text](const QByteArray& bytes, int pages) {
        text = bytes;
        PrintResult result;
        result.printed = true;
        result.pages = pages;
        return result;
    });
    // EXPECT is used because a function that returns a value cannot contain ASSERT. After a
    // failure the text is still returned, possibly empty.
    EXPECT_TRUE(printAmortizationReport(printer, workFile, layout, year, kLocale).printed);
    return QString::fromUtf8(text);
}

// The form feed and newline stand between pages, so seven of them make eight pages, and a text
// with none, even an empty one, is one page.
QStringList pagesOf(const QString& text) {
    return text.split(QStringLiteral("\f\n"));
}

QStringList groupLabels(const QString& page) {
    // A label starts after exactly five spaces and runs, as short as possible, up to two or more
    // spaces before Total. Double spaces inside a label survive because no Total follows them:
    // from "     Year  1   Total" it takes "Year  1". The multiline option lets ^ match at every
    // line and not just at the start of the page.
    static const QRegularExpression total(QStringLiteral("^ {5}(\\S.*?)  +Total"),
                                          QRegularExpression::MultilineOption);
    QStringList labels;
    for (auto it = total.globalMatch(page); it.hasNext();)
        labels << it.next().captured(1);
    return labels;
}

// Both layouts need eight pages at four groups each: 30 anniversary years fill seven pages and
// leave two groups, and the 31 calendar years from 1997 to 2027 leave three.
TEST(ReportLayout, EntireLoanPagesHoldFourGroupsAndNumberEveryPage) {
    const QByteArray loan = newLoan("100000", "7.5", "30", "1/15/1997");
    struct Case {
        const char* name;
        ReportLayout layout;
        QStringList firstPageGroups, lastPageGroups;
    };
    const Case cases[] = {
        {"anniversary",
         ReportLayout::EntireLoanByAnniversaryYear,
         {"Year  1", "Year  2", "Year  3", "Year  4"},
         {"Year  29", "Year  30"}},
        // February to December 1997, whole years to 2026, and January 2027 alone.
        {"calendar",
         ReportLayout::EntireLoanByCalendarYear,
         {"1997", "1998", "1999", "2000"},
         {"2025", "2026", "2027"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList pages = pagesOf(report(loan, c.layout));
        // The loop and the lookups after it rely on this count, so the test stops here if it is
        // wrong.
        ASSERT_EQ(pages.size(), 8);
        for (int i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const QStringList lines = pages[i].split(u'\n');
            // The split has removed the newline after the form feed, so this empty line belongs to
            // the page itself. The page number follows on the second line, with nothing after it.
            EXPECT_EQ(lines[0], QString());
            EXPECT_EQ(lines[1], QString(119, u' ') + QStringLiteral("page  %1").arg(i + 1));
            // The title belongs to the first page alone and the totals to the last, while the
            // column headings appear once on each page.
            EXPECT_EQ(pages[i].contains(QStringLiteral("Korvel: Loan Amortization")), i == 0);
            EXPECT_EQ(pages[i].count(QStringLiteral("MonthlyPay")), 1);
            EXPECT_EQ(pages[i].contains(QStringLiteral("Total Interest Payment")), i == 7);
            if (i < 7) {
                EXPECT_EQ(groupLabels(pages[i]).size(), 4);
            }
        }
        EXPECT_EQ(groupLabels(pages.first()), c.firstPageGroups);
        EXPECT_EQ(groupLabels(pages.last()), c.lastPageGroups);
    }
}

// A missing file is passed as empty bytes. The report must still succeed, with a single page and
// zero totals.
TEST(ReportLayout, MissingWorkingFilePrintsTheFramesWithNoRows) {
    const QString text = report(QByteArray(), ReportLayout::EntireLoanByAnniversaryYear);
    EXPECT_EQ(pagesOf(text).size(), 1);
    EXPECT_TRUE(groupLabels(text).isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Total Interest Payment:  $0.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total Payment:  $0.00")));
    EXPECT_FALSE(text.contains(QStringLiteral("Without Any Early Payment")));
}

TEST(ReportLayout, FileCutShortInARowEndsTheReportThere) {
    QByteArray loan = newLoan("10000", "6", "2", "1/15/1997");
    const qsizetype row14 = loan.indexOf("\"Year 2\",\"Payment 14\"");
    // The text searched for is 21 characters long, so 9 more characters of the row are left.
    loan.truncate(row14 + 30);  // the row stops inside its date
    for (ReportLayout layout :
         {ReportLayout::EntireLoanByAnniversaryYear, ReportLayout::EntireLoanByCalendarYear}) {
        const QString text = report(loan, layout);
        const QStringList labels = groupLabels(text);
        ASSERT_FALSE(labels.isEmpty());
        // The damaged row is still printed with its year and payment number, and it is the last
        // one: payment 15 must not appear.
        EXPECT_TRUE(text.contains(QStringLiteral("      2      14")));
        EXPECT_FALSE(text.contains(QStringLiteral("      2      15")));
        EXPECT_TRUE(text.contains(QStringLiteral("Total Payment:  ")));
    }
    // Year 2 now has just payments 13 and 14, and its group must still be closed with a total
    // line.
    const QString year2 = report(loan, ReportLayout::AnniversaryYear, "2");
    EXPECT_EQ(groupLabels(year2), QStringList{"Year  2"});
}

// The amounts the totals print after a label.
QString amountAfter(const QString& text, const QString& label) {
    const qsizetype at = text.indexOf(label);
    // A missing label gives an empty string, which makes the comparison with an amount fail
    // instead of reading from a wrong place.
    if (at < 0) return QString();
    const qsizetype start = at + label.size();
    return text.mid(start, text.indexOf(u'\n', start) - start);
}

TEST(ReportLayout, FixedRateLoanSavesNothingUntilExtraPaymentsEndItEarly) {
    const QByteArray loan = newLoan("100000", "7.5", "30", "1/15/1997");
    const QString full = report(loan, ReportLayout::EntireLoanByCalendarYear);
    EXPECT_EQ(amountAfter(full, "Total Interest Payment:  "), "$151,717.23");
    EXPECT_FALSE(full.contains(QStringLiteral("Without Any Early Payment")));
    EXPECT_FALSE(full.contains(QStringLiteral("Interest Saved")));

    // The same file ending with payment 300, as extra payments would have ended it.
    QByteArray early = loan;
    // The cut falls at the start of the row for payment 301, so 300 whole rows of the 360 remain.
    early.truncate(early.indexOf("\"Year 26\",\"Payment 301\""));
    // Only year 1 is printed, but the totals checked below cover all the rows in the file.
    const QString text = report(early, ReportLayout::AnniversaryYear, "1");
    // One rate throughout: the plain schedule is the first payment over the log formula's term.
    const double years =
        std::log(1 - 100000 * 7.5 / (1200 * 699.2145)) / std::log(1200 / (1200 + 7.5)) / 12;
    // The term comes out at about 360 months, and 360 * 699.2145 = 251,717.22. That agrees to a
    // cent with the amount plus the interest of the full report, 100,000 + 151,717.23.
    const double plain = years * 12 * 699.2145;
    double charged = 0;  // the interest fields of the rows left
    // The first five lines describe the loan and the payment rows follow. Blank pieces, such as
    // the one after the last line break, are skipped because they have no sixth field to read.
    for (const QByteArray& line : early.split('\n').mid(5)) {
        if (!line.trimmed().isEmpty()) charged += line.split(',')[5].toDouble();
    }
    EXPECT_EQ(amountAfter(text, "Total Payment Without Any Early Payment:  "),
              kLocale.toCurrencyString(std::round(plain * 100) / 100, "$", 2));
    // The plain total less the 100,000 borrowed is the interest the full schedule would charge;
    // taking off what the remaining rows charged leaves the saving.
    const double saved = plain - charged - 100000;
    // The saving is the interest of payments 301 to 360, about 7,000. This check keeps the
    // comparison below from passing on a saving near zero.
    EXPECT_GT(saved, 1000);
    EXPECT_EQ(amountAfter(text, "Interest Saved From The Extra Principle Payments:  "),
              kLocale.toCurrencyString(std::round(saved * 100) / 100, "$", 2));
}

}  // namespace
}  // namespace korvel
