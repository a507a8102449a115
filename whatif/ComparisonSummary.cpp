/*
 * Puts each scenario of a comparison into a sentence that sets it against the working loan.
 * comparisonSummary walks the columns, sentenceOf picks the wording from the column's state, and
 * the sentence is built from a subject, an interest amount and a clause about when the loan ends.
 * A refinance with costs gets a second sentence on its break-even payment. The figures are taken
 * as already computed; the code here chooses words and turns negative differences into positive
 * amounts.
 */
#include "whatif/ComparisonSummary.h"

#include "numbers/DateText.h"

#include <QCoreApplication>
#include <QLocale>

namespace korvel {

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses the
// translation and returns the source text.
QString says(const char* text) {
    return QCoreApplication::translate("Korvel", text);
}

// How the scenario's end stands against the working loan's, as the clause after "and".
QString endClause(const ComparisonColumn& column, const QLocale& locale) {
    // The caller has already ruled out a column that is not paid off, so each wording below can
    // speak of an end. The date is missing when the loan has no start date, hence the two forms of
    // each clause.
    const std::optional<QDate>& date = column.payoffDate;
    const QString when = date ? dates::monthYearText(*date, locale) : QString();
    if (!column.monthsSaved) {
        // The working loan is not paid off: there is no time to save against.
        return date ? says(QT_TRANSLATE_NOOP("Korvel", "pays the loan off (%1)")).arg(when)
                    : says(QT_TRANSLATE_NOOP("Korvel", "pays the loan off in month %1"))
                          .arg(column.payoffMonth.value_or(0));
    }
    // Positive means sooner. With the working loan ending in month 360 and the scenario in month
    // 262, this is 98, worded as 8 years 2 months sooner.
    const int months = *column.monthsSaved;
    if (months == 0) {
        return date ? says(QT_TRANSLATE_NOOP("Korvel", "ends the loan in the same month (%1)"))
                          .arg(when)
                    : says(QT_TRANSLATE_NOOP("Korvel", "ends the loan in the same month"));
    }
    // The sign is dropped here because the words sooner and later carry the direction.
    const QString time = monthsText(months > 0 ? months : -months);
    if (months > 0) {
        return date ? says(QT_TRANSLATE_NOOP("Korvel", "ends the loan %1 sooner (%2)"))
                          .arg(time, when)
                    : says(QT_TRANSLATE_NOOP("Korvel", "ends the loan %1 sooner")).arg(time);
    }
    return date ? says(QT_TRANSLATE_NOOP("Korvel", "ends the loan %1 later (%2)")).arg(time, when)
                : says(QT_TRANSLATE_NOOP("Korvel", "ends the loan %1 later")).arg(time);
}

QString sentenceOf(const ComparisonColumn& column, bool workingComputable, const QLocale& locale) {
    const QString subject = scenarioSubject(*column.scenario, locale);
    // This test comes first because the code below reads interestSaved, which has no value when
    // either column cannot be computed.
    if (!column.computable || !workingComputable || !column.interestSaved)
        return says(QT_TRANSLATE_NOOP("Korvel", "%1 cannot be computed.")).arg(subject);
    if (!column.paidOff) {
        return says(QT_TRANSLATE_NOOP("Korvel", "%1 does not pay the loan off within its term."))
            .arg(subject);
    }
    const Currency saved = *column.interestSaved;
    // An equal amount of interest counts as a saving of zero.
    if (saved >= Currency()) {
        // Passing the texts to one arg call fills all the places in a single pass, so a percent
        // sign followed by a digit inside an inserted text is not taken for another place.
        return says(QT_TRANSLATE_NOOP("Korvel", "%1 saves %2 of interest and %3."))
            .arg(subject, saved.toCurrencyText(locale), endClause(column, locale));
    }
    // A negative amount always has its opposite within Currency's range, as amounts are held.
    const Currency more = Currency::subtract(Currency(), saved).value_or(Currency());
    // A saving of -1,250.00 has become 1,250.00 by now, so the sentence never shows a minus sign.
    return says(QT_TRANSLATE_NOOP("Korvel", "%1 costs %2 more interest and %3."))
        .arg(subject, more.toCurrencyText(locale), endClause(column, locale));
}

// After a refinance that has costs: the payment it breaks even at, and its month.
QString breakEvenSentence(const ComparisonColumn& column, const std::optional<QDate>& start,
                          const QLocale& locale) {
    // Needs refinanceCosts to hold a value, which the caller checks.
    const QString costs = column.refinanceCosts->toCurrencyText(locale);
    if (!column.breakEven)
        return says(QT_TRANSLATE_NOOP("Korvel", "With %1 of costs it never breaks even."))
            .arg(costs);
    const QString payment = QString::number(*column.breakEven);
    if (!start) {
        return says(QT_TRANSLATE_NOOP("Korvel", "With %1 of costs it breaks even at payment %2."))
            .arg(costs, payment);
    }
    // Payment m falls m months after the start: a loan started in January 2020 that breaks even at
    // payment 25 does so in February 2022.
    return says(QT_TRANSLATE_NOOP("Korvel", "With %1 of costs it breaks even at payment %2 (%3)."))
        .arg(costs, payment, dates::monthYearText(start->addMonths(*column.breakEven), locale));
}

}  // namespace

QString scenarioSubject(const Scenario& scenario, const QLocale& locale) {
    // Titles are phrased to follow a verb: "5% from payment 61" becomes "Refinancing at 5% from
    // payment 61". The recast and both biweekly kinds use wording of their own instead.
    const QString title = scenarioTitle(scenario, locale);
    switch (scenario.kind) {
        case Scenario::Kind::ExtraMonthly:
        case Scenario::Kind::ExtraYearly:
        case Scenario::Kind::LumpSum:
            return says(QT_TRANSLATE_NOOP("Korvel", "Paying %1")).arg(title);
        case Scenario::Kind::Recast:
            // The title's ", recast" reads badly as a subject: the recast is said in words.
            return says(QT_TRANSLATE_NOOP("Korvel", "Paying %1 at payment %2 and recasting"))
                .arg(scenario.amount.toCurrencyText(locale), QString::number(scenario.payment));
        case Scenario::Kind::BiweeklyPlan:
            // Without a fee the sentence leaves the charge out instead of quoting a zero amount.
            if (scenario.fee > Currency()) {
                return says(QT_TRANSLATE_NOOP(
                                "Korvel",
                                "Paying one twelfth of a payment more each month for %1 a month"))
                    .arg(scenario.fee.toCurrencyText(locale));
            }
            return says(
                QT_TRANSLATE_NOOP("Korvel", "Paying one twelfth of a payment more each month"));
        case Scenario::Kind::Refinance:
            return says(QT_TRANSLATE_NOOP("Korvel", "Refinancing at %1")).arg(title);
        case Scenario::Kind::Biweekly:
            break;
    }
    return says(QT_TRANSLATE_NOOP("Korvel", "Paying half the payment every 14 days"));
}

std::vector<QString> comparisonSummary(const Comparison& comparison, const QLocale& locale) {
    std::vector<QString> sentences;
    if (comparison.empty()) return sentences;
    // Relies on the working loan being the first column; the return above keeps front() from being
    // called on an empty vector.
    const bool workingComputable = comparison.columns.front().computable;
    for (const ComparisonColumn& column : comparison.columns) {
        if (!column.scenario) continue;
        QString sentence = sentenceOf(column, workingComputable, locale);
        // Costs of zero get no break-even sentence. The test does not ask whether the loan is paid
        // off, so the sentence can also follow the one saying that it is not.
        if (column.computable && workingComputable && column.refinanceCosts &&
            *column.refinanceCosts > Currency()) {
            sentence += QLatin1Char(' ') + breakEvenSentence(column, comparison.start, locale);
        }
        sentences.push_back(sentence);
    }
    return sentences;
}

}  // namespace korvel
