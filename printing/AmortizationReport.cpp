/*
 * Prints a loan's amortization schedule from the working file's records, whole in subtotalled
 * groups or just one year, and closes with the loan's totals. One Report serves one print() call:
 * its reader yields the header first, kept for the loan block, and then the rows, which entireLoan
 * or oneYear take one at a time, so that order must hold. Rows add to shared sums as they are
 * printed, and a group's total line shows those sums. The closing totals come from a second
 * reading of the same contents, not from the printed rows. The two public functions differ only in
 * their source, bytes in memory or a device.
 */
#include "printing/AmortizationReport.h"

#include "platform/Translations.h"
#include "printing/ReportText.h"
#include "schedule/WholeLoanSummary.h"
#include "workfile/LoanValues.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>

#include <utility>

namespace korvel {

namespace {

using report::numberText;

// The context must stay the same as in the QT_TRANSLATE_NOOP marks below, and the English text is
// the lookup key: changing either one alone detaches the translations.
QString translated(const char* text) {
    return QCoreApplication::translate("AmortizationReport", text);
}

// The four running sums of a group; money sums, exact.
struct GroupSums {
    Currency payment, interest, principal, extra;

    void add(const ScheduleRow& row) {
        addTo(payment, row.payment());
        addTo(interest, row.interest());
        addTo(principal, row.principal());
        addTo(extra, row.extra());
    }

private:
    // A missing value counts as nothing. When Currency::add gives no total, the sum keeps what it
    // had, and adding goes on with the next row.
    static void addTo(Currency& sum, const std::optional<Currency>& value) {
        if (!value) return;
        if (const auto total = Currency::add(sum, *value)) sum = *total;
    }
};

// Exactly one of `workFile` and `device` is set, the other is null. The printer, the source and
// the locale are held by reference or pointer and must outlive the object, which both callers
// ensure by using it as a temporary.
class Report {
public:
    Report(Printer& printer, const QByteArray* workFile, QIODevice* device, ReportLayout layout,
           QString yearText, const QLocale& locale)
        : p_(printer),
          file_(workFile),
          device_(device),
          layout_(layout),
          yearText_(std::move(yearText)),
          locale_(locale) {}

    void print() {
        // A device is read twice from where it stands: for the rows, then for the totals.
        const qint64 start = device_ ? device_->pos() : 0;
        RecordReader reader = device_ ? RecordReader(*device_) : RecordReader(*file_);
        pageStart(reader);
        switch (layout_) {
            case ReportLayout::EntireLoanByAnniversaryYear:
            case ReportLayout::EntireLoanByCalendarYear:
                entireLoan(reader);
                break;
            case ReportLayout::CalendarYear:
            case ReportLayout::AnniversaryYear:
                oneYear(reader);
                break;
        }
        // The rows have moved the device on, so it goes back to where it stood, which need not be
        // 0, before the summary reads it. Bytes in memory need no such step, as the summary takes
        // the whole array.
        if (device_) device_->seek(start);
        loanTotals();
    }

private:
    // Decides three things for both calendar layouts: where a group ends, how its total line is
    // captioned and how a row is matched to the chosen year.
    bool calendar() const {
        return layout_ == ReportLayout::EntireLoanByCalendarYear ||
               layout_ == ReportLayout::CalendarYear;
    }

    void line(int column, const QString& text) {
        p_.tab(column);
        p_.print(text);
        p_.endLine();
    }

    void emptyLines(int count) {
        for (int i = 0; i < count; ++i)
            p_.endLine();
    }

    void pageNumberLine() {
        p_.tab(120);
        p_.print(QStringLiteral("page "));
        p_.print(numberText(page_));
        p_.endLine();
    }

    // Sets up the first page only. Later pages of the entire loan repeat the page number and the
    // loan block, without the title.
    void pageStart(RecordReader& reader) {
        p_.setFontName(QStringLiteral("Arial"));
        p_.setFontSize(10);
        p_.setBold(false);
        p_.endLine();
        switch (layout_) {
            case ReportLayout::EntireLoanByAnniversaryYear:
            case ReportLayout::EntireLoanByCalendarYear:
                pageNumberLine();
                p_.endLine();
                p_.setBold(true);
                p_.setFontSize(12);
                line(18, translated(layout_ == ReportLayout::EntireLoanByAnniversaryYear
                                        ? QT_TRANSLATE_NOOP(
                                              "AmortizationReport",
                                              "Korvel: Loan Amortization Based on Anniversary Year")
                                        : QT_TRANSLATE_NOOP(
                                              "AmortizationReport",
                                              "Korvel: Loan Amortization Based on Calendar Year")));
                p_.endLine();
                p_.setFontSize(10);
                break;
            case ReportLayout::CalendarYear:
            case ReportLayout::AnniversaryYear: {
                const bool calendarYear = layout_ == ReportLayout::CalendarYear;
                // With the line ended above and the four below, the title comes after 6 empty
                // lines for a calendar year and after 7 for a loan year.
                emptyLines(calendarYear ? 1 : 2);
                p_.setBold(true);
                p_.setFontSize(12);
                emptyLines(4);
                line(28, translated(
                             QT_TRANSLATE_NOOP("AmortizationReport", "Korvel: Loan Amortization")));
                emptyLines(2);
                p_.setFontSize(18);
                // The year box's text is shown as it was given, before oneYear looks for a number
                // in it, so a text without one still appears in the title.
                line(25, translated(calendarYear
                                        ? QT_TRANSLATE_NOOP("AmortizationReport", "Year %1")
                                        : QT_TRANSLATE_NOOP("AmortizationReport", "Year No. %1"))
                             .arg(yearText_));
                p_.endLine();
                p_.setFontSize(10);
                break;
            }
        }
        // Must run before the first readRow on this reader, since the header's records come ahead
        // of the rows. The result is kept because each new page prints it again.
        header_ = workfile::readHeader(reader);
        loanBlockAndHeadings();
    }

    // Works from header_ alone, so it can be repeated on a new page without disturbing the
    // reader's place among the rows. It turns bold off at the end, which the rows rely on.
    void loanBlockAndHeadings() {
        using report::ValueKind;
        const workfile::Header& h = header_;
        auto label = [](const std::optional<Field>& f) { return workfile::textOf(f); };
        auto value = [this](const std::optional<Field>& f, ValueKind kind) {
            return report::headerValueText(f, kind, locale_);
        };
        p_.setBold(true);
        p_.tab(30);
        p_.print(label(h.loanNameLabel()) + u' ' + value(h.loanName(), ValueKind::Text));
        p_.endLine();
        p_.tab(30);
        // The label comes from the file, where the currency is written as "($)"; under a euro
        // locale, for example, it is printed as "(€)".
        p_.print(withLocaleCurrency(label(h.amountLabel()), locale_) +
                 value(h.amount(), ValueKind::Currency));
        p_.tab(70);
        p_.print(label(h.rateLabel()) + value(h.rate(), ValueKind::Single));
        p_.endLine();
        p_.tab(30);
        p_.print(label(h.termLabel()) + value(h.termValue(), ValueKind::Single));
        p_.tab(70);
        p_.print(label(h.startLabel()) + u' ' + value(h.startDate(), ValueKind::Date));
        p_.endLine();
        p_.endLine();

        // The table holds only marked source texts; they are translated when printed, so it can be
        // static. The amount headings start 5 to 8 columns left of the amounts in printRow, such
        // as 50 against 55 and 107 against 115: move both together.
        static const std::pair<int, const char*> headings[] = {
            {5, QT_TRANSLATE_NOOP("AmortizationReport", "Year")},
            {13, QT_TRANSLATE_NOOP("AmortizationReport", "Pay #")},
            {27, QT_TRANSLATE_NOOP("AmortizationReport", "Date")},
            {38, QT_TRANSLATE_NOOP("AmortizationReport", "Rate")},
            {50, QT_TRANSLATE_NOOP("AmortizationReport", "MonthlyPay")},
            {65, QT_TRANSLATE_NOOP("AmortizationReport", "Interest")},
            {77, QT_TRANSLATE_NOOP("AmortizationReport", "Principle")},
            {91, QT_TRANSLATE_NOOP("AmortizationReport", "Extra Pay")},
            {107, QT_TRANSLATE_NOOP("AmortizationReport", "Balance")}};
        for (const auto& [column, text] : headings) {
            p_.tab(column);
            p_.print(translated(text));
        }
        p_.endLine();
        p_.endLine();
        p_.setBold(false);
    }

    QString money(const std::optional<Currency>& amount) const {
        return amount ? amount->toCurrencyText(locale_) : QString();
    }

    void printRow(const ScheduleRow& row) {
        p_.tab(6);
        // Drops the label's first 4 characters, and the payment label's first 7 below: "Year 3"
        // would leave " 3". A label no longer than that prints as nothing.
        p_.print(row.yearLabel().mid(4));
        p_.tab(13);
        p_.print(row.paymentLabel().mid(7));
        p_.tab(27);
        if (row.dateField()) p_.print(row.dateField()->toDisplayText(locale_));
        p_.tab(40);
        if (const auto rate = row.rate()) p_.print(numberText(*rate) + u'%');
        const std::pair<int, std::optional<Currency>> amounts[] = {{55, row.payment()},
                                                                   {70, row.interest()},
                                                                   {83, row.principal()},
                                                                   {98, row.extra()},
                                                                   {115, row.balance()}};
        for (const auto& [column, amount] : amounts) {
            p_.tab(column);
            p_.print(money(amount));
        }
        p_.endLine();
        // Summing here ties the totals to the printed rows; the callers clear sums_ before each
        // group.
        sums_.add(row);
    }

    // `last` is the group's final row and gives the caption its year; in a calendar layout a row
    // without a date leaves the year blank. The sums start 5 to 8 columns left of the row amounts,
    // and the balance has none because it is not a sum.
    void groupTotalLine(const ScheduleRow& last) {
        p_.setBold(true);
        p_.tab(6);
        if (calendar()) {
            const auto date = last.date();
            p_.print((date ? report::yearText(date->year()) : QString()) +
                     QStringLiteral("   Total"));
        } else {
            p_.print(QStringLiteral("Year ") + last.yearLabel().mid(4) + QStringLiteral("  Total"));
        }
        const std::pair<int, Currency> sums[] = {
            {50, sums_.payment}, {64, sums_.interest}, {76, sums_.principal}, {90, sums_.extra}};
        for (const auto& [column, sum] : sums) {
            p_.tab(column);
            p_.print(sum.toCurrencyText(locale_));
        }
        p_.endLine();
        p_.setBold(false);
    }

    // A row without a date is not December, so such a group runs on until a later December or its
    // twelfth row.
    static bool isDecember(const ScheduleRow& row) {
        const auto date = row.date();
        return date && date->month() == 12;
    }

    // A page takes up to four groups of up to 12 rows. By calendar year, monthly rows starting in
    // October make a first group of 3 rows, then groups of 12.
    void entireLoan(RecordReader& reader) {
        for (;;) {
            for (int group = 0; group < 4; ++group) {
                sums_ = GroupSums();
                std::optional<ScheduleRow> last;
                for (int n = 0; n < 12; ++n) {
                    last = readRow(reader);
                    if (!last) return;  // a schedule without rows
                    printRow(*last);
                    // Checked straight after the row is printed, so a short last group still gets
                    // its total line and no page is begun for nothing: with 48 rows by loan year,
                    // the last one returns here, before newPage.
                    if (reader.atEnd()) {
                        groupTotalLine(*last);
                        return;
                    }
                    if (calendar() && isDecember(*last)) break;
                }
                groupTotalLine(*last);
                p_.endLine();
            }
            ++page_;
            p_.newPage();
            p_.endLine();
            pageNumberLine();
            emptyLines(2);
            loanBlockAndHeadings();
        }
    }

    // A row without a date, or without a number after the label's fourth character, matches no
    // year and is passed over.
    bool inChosenYear(const ScheduleRow& row, long long year) const {
        if (calendar()) {
            const auto date = row.date();
            return date && date->year() == year;
        }
        const auto number = numberAfter(row.yearLabel(), 4);
        return number && *number == year;
    }

    void oneYear(RecordReader& reader) {
        const auto year = report::wholeNumberOf(yearText_, locale_);
        // Without a whole number in the text no rows are printed, but print() still goes on to the
        // loan's totals.
        if (!year) return;
        std::optional<ScheduleRow> row;
        do {
            row = readRow(reader);
            if (!row) return;  // the loan does not reach that year
        } while (!inChosenYear(*row, *year));
        sums_ = GroupSums();
        // Only the first row is matched against the year; after that the count, December or the
        // end of the file stops the loop. If loan year 3 first shows on row 25, rows 1 to 24 are
        // read and dropped and rows 25 to 36 are printed.
        for (int n = 1;; ++n) {
            printRow(*row);
            if (reader.atEnd() || n == 12 || (calendar() && isDecember(*row))) break;
            // Read into a variable of its own, so that `row` still holds the last printed row for
            // the total line when nothing more can be read.
            std::optional<ScheduleRow> next = readRow(reader);
            if (!next) break;
            row = std::move(next);
        }
        groupTotalLine(*row);
    }

    void loanTotals() {
        // The report leaves the program's loan variables alone: it starts from none.
        const WholeLoanResult whole = device_ ? summarizeWholeLoan(*device_, LoanValues())
                                              : summarizeWholeLoan(*file_, LoanValues());
        const WholeLoanFigures& figures = whole.figures;
        const Currency amount = whole.values.LoanAmount;
        p_.setBold(true);
        p_.endLine();
        line(10, translated(QT_TRANSLATE_NOOP("AmortizationReport", "Total Interest Payment:  %1"))
                     .arg(figures.interestTotal.toCurrencyText(locale_)));
        p_.endLine();
        line(10, translated(QT_TRANSLATE_NOOP("AmortizationReport", "Total Payment:  %1"))
                     .arg(money(figures.totalPayment)));
        p_.endLine();
        // Both lines are left out when the saving is 1 or less. The total without early payments
        // is rebuilt from its parts: 2,500 saved, 40,000 interest and a loan of 100,000 give
        // 142,500.
        if (figures.saved > 1) {
            const double plainTotal =
                figures.saved + figures.interestTotal.toDouble() + amount.toDouble();
            line(10, translated(QT_TRANSLATE_NOOP("AmortizationReport",
                                                  "Total Payment Without Any Early Payment:  %1"))
                         .arg(money(Currency::fromDouble(plainTotal))));
            p_.endLine();
            line(10, translated(
                         QT_TRANSLATE_NOOP("AmortizationReport",
                                           "Interest Saved From The Extra Principle Payments:  %1"))
                         .arg(money(Currency::fromDouble(figures.saved))));
            p_.endLine();
        }
    }

    Printer& p_;
    const QByteArray* file_;
    QIODevice* device_;
    ReportLayout layout_;
    QString yearText_;
    const QLocale& locale_;
    workfile::Header header_;
    GroupSums sums_;
    // Raised only by entireLoan, before it prints the new page's number; the single-year layouts
    // print none.
    int page_ = 1;
};

}  // namespace

PrintResult printAmortizationReport(Printer& printer, const QByteArray& workFile,
                                    ReportLayout layout, const QString& yearText,
                                    const QLocale& locale) {
    Report(printer, &workFile, nullptr, layout, yearText, locale).print();
    return printer.endDocument();
}

// The device must support seek, as it is read twice, and it is left where the second reading
// stops.
PrintResult printAmortizationReport(Printer& printer, QIODevice& workFile, ReportLayout layout,
                                    const QString& yearText, const QLocale& locale) {
    Report(printer, nullptr, &workFile, layout, yearText, locale).print();
    return printer.endDocument();
}

}  // namespace korvel
