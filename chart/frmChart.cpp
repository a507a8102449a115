/*
 * Keeps the balance chart's figures and turns them into the texts and axis marks shown. Loading
 * the window and each change of the working file go through readChart, which replaces the figures,
 * sets the status and raises the revision. The tips and ticks are worked out on request from the
 * figures of the last reading, in the program's current locale.
 */
#include "chart/frmChart.h"

#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "numbers/DateText.h"

#include <QCoreApplication>

namespace korvel {

frmChart::frmChart(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("frmChart", "Balance Chart")), program_(program) {
    setTabOrder({&Command1});
    setCancelButton(&Command1);
    Command1.onClick = [this] { program_.unload(kName); };
}

namespace {

// Takes text already marked with QT_TRANSLATE_NOOP, because the translation tools cannot collect a
// string from a variable.
QString translated(const char* text) {
    return QCoreApplication::translate("frmChart", text);
}

}  // namespace

QString frmChart::balanceLegend() {
    return translated(QT_TRANSLATE_NOOP("frmChart", "Balance"));
}
// monthTip starts its line for this balance with the same text, so the legend and the tip agree in
// every language.
QString frmChart::plainLegend() {
    return translated(QT_TRANSLATE_NOOP("frmChart", "Balance without extra payments"));
}
QString frmChart::interestLegend() {
    return translated(QT_TRANSLATE_NOOP("frmChart", "Interest"));
}
QString frmChart::principalLegend() {
    return translated(QT_TRANSLATE_NOOP("frmChart", "Principal"));
}
QString frmChart::extraLegend() {
    return translated(QT_TRANSLATE_NOOP("frmChart", "Extra payments"));
}
QString frmChart::noSchedule() {
    return translated(QT_TRANSLATE_NOOP("frmChart", "There is no schedule to chart."));
}

void frmChart::load() {
    readChart();
}

void frmChart::workFileChanged() {
    readChart();
}

void frmChart::readChart() {
    // A file missing for a moment in the middle of a command gives an empty chart; the change
    // that puts it back reads it again.
    const std::unique_ptr<RecordReader> workFile = openRecords(program_, program_.paths().workFile);
    chart_ = workFile ? balanceChartOf(*workFile) : BalanceChart();
    // Set on each reading, so the message goes away once a schedule can be read.
    Status.text = chart_.empty() ? noSchedule() : QString();
    // Raised for an empty chart too; otherwise a view would go on showing the previous figures.
    ++revision_;
}

// A missing amount gives an empty text, which leaves its tip line with the label alone.
QString frmChart::amountText(const std::optional<Currency>& amount) const {
    return amount ? amount->toCurrencyText(program_.locale()) : QString();
}

QString frmChart::monthTip(int month) const {
    // An index outside the chart, as from a pointer beside the drawing, gives an empty tip.
    if (month < 0 || month >= int(chart_.months.size())) return QString();
    const ChartMonth& m = chart_.months[std::size_t(month)];
    const QLocale& locale = program_.locale();
    QString label = m.paymentLabel.text();
    // Months past the file's rows are named by their payment number; one without a number keeps
    // its own label.
    if (!m.inFile && m.number)
        label = translated(QT_TRANSLATE_NOOP("frmChart", "Payment %1")).arg(*m.number);
    QStringList lines;
    lines << (m.date ? label + QStringLiteral(", ") + dates::shortDateText(*m.date, locale)
                     : label);
    // After the file's last row the loan with its extra payments is paid off.
    lines << translated(QT_TRANSLATE_NOOP("frmChart", "Balance: %1"))
                 .arg(m.inFile ? amountText(m.balance) : Currency().toCurrencyText(locale));
    // The balance without extra payments is a double and must become a Currency to be written; if
    // it cannot, the line ends after its label.
    const std::optional<Currency> plain =
        Currency::fromDouble(BalanceChart::shownPlainBalance(m.plainBalance));
    lines << plainLegend() + QStringLiteral(": ") + amountText(plain);
    // Months past the file's rows get only the two balances, since no payment is recorded for
    // them.
    if (m.inFile) {
        lines << translated(QT_TRANSLATE_NOOP("frmChart", "Interest: %1"))
                     .arg(amountText(m.interest));
        lines << translated(QT_TRANSLATE_NOOP("frmChart", "Principal: %1"))
                     .arg(amountText(m.principal));
        lines << translated(QT_TRANSLATE_NOOP("frmChart", "Extra payment: %1"))
                     .arg(amountText(m.extra));
    }
    return lines.join(u'\n');
}

QString frmChart::yearTip(int year) const {
    // The same rule as in monthTip: a year outside the chart has an empty tip.
    if (year < 0 || year >= int(chart_.years.size())) return QString();
    const ChartYear& y = chart_.years[std::size_t(year)];
    QStringList lines;
    lines << y.label.text();
    lines << translated(QT_TRANSLATE_NOOP("frmChart", "Interest: %1")).arg(amountText(y.interest));
    lines << translated(QT_TRANSLATE_NOOP("frmChart", "Principal, extra payments included: %1"))
                 .arg(amountText(y.principal));
    lines
        << translated(QT_TRANSLATE_NOOP("frmChart", "Extra payments: %1")).arg(amountText(y.extra));
    return lines.join(u'\n');
}

std::vector<AmountTick> frmChart::balanceTicks(int most) const {
    // The balance lines and the yearly bars are scaled apart, each to its own top, so marks from
    // here do not fit the bars.
    return amountTicks(balanceTop(chart_), most, program_.locale());
}

std::vector<AmountTick> frmChart::yearAmountTicks(int most) const {
    return amountTicks(yearTop(chart_), most, program_.locale());
}

std::vector<MonthTick> frmChart::dateTicks(int most) const {
    return yearTicks(chart_, most, program_.locale());
}

}  // namespace korvel
