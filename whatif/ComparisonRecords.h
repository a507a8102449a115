#pragma once

#include "whatif/Comparison.h"

#include <QByteArray>
#include <QString>

namespace korvel {

// A scenario's kind as its records and korvel-cli compare's options name it: "extra-monthly",
// "lump-sum", "refinance", "biweekly", "recast", "extra-yearly", "biweekly-plan".
QString scenarioKindName(Scenario::Kind kind);

// A comparison of scenarios in the machine forms of an exported table, from its typed figures:
// one record per column, the working loan first, each with its scenario (kind, amount, rate,
// payment number, last payment number, fee, a refinance's new term, closing costs, points and
// whether they are rolled in), then the payment, the payment after a recast, the number of
// payments, the payoff date and month, the total interest and total paid, whether it is paid
// off, the interest and months saved, a refinance's costs and break-even payment (none: never),
// and the insurance paid, the payment it ends after (0: never charged) and the total cost with
// it. Numbers in the record form (750, 699.2145), dates
// yyyy-mm-dd; what a column does not have is empty (CSV)
// or null (JSON).
QByteArray writeComparisonCsv(const Comparison& comparison);
// One object: the loan's amount and starting date, the insurance's home value, rate and share
// (null without insurance), then "columns", one object per column.
QByteArray writeComparisonJson(const Comparison& comparison);

}  // namespace korvel
