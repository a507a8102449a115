#pragma once

#include "whatif/Comparison.h"

#include <QString>

#include <vector>

class QLocale;

namespace korvel {

// What each scenario of a comparison comes to, in one sentence, from the same figures as its
// column's cells: "Paying $200.00 more a month from payment 25 saves $76,990.14 of interest and
// ends the loan 8 years 2 months sooner (Nov. 2046)." One form for each outcome: interest saved
// or more interest paid, the loan ended sooner, later or in the same month (with its month and
// year when the loan has a start date), not paid off, or cannot be computed; a refinance with
// costs adds the payment it breaks even at, or that it never does. One line per scenario column,
// in order; none for the working loan.
std::vector<QString> comparisonSummary(const Comparison& comparison, const QLocale& locale);

// The scenario as the subject of its sentence: "Paying $200.00 more a month from payment 25".
QString scenarioSubject(const Scenario& scenario, const QLocale& locale);

}  // namespace korvel
