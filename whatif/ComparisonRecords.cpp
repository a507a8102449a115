/*
 * Turns a computed comparison into rows of cells and hands them to the CSV and JSON writers. One
 * static list fixes the fields and their order, and each record is filled by pushing cells in that
 * same order: the scenario's own inputs, then the results, the insurance figures and a reason.
 * Nothing but its position ties a cell to its column, so the list and the pushes must change
 * together. Both formats share these records; the JSON form puts the loan and insurance terms in
 * front of them.
 */
#include "whatif/ComparisonRecords.h"

#include "numbers/Numbers.h"
#include "outputs/TableFormats.h"
#include "whatif/Comparison.h"

namespace korvel {

namespace {

// Built on the first call and shared by reference afterwards. Its length, 26, is also the length
// an uncomputable record is padded to, so a column added here has to be matched by a cell pushed
// at the same place in the computed records.
const std::vector<RecordColumn>& comparisonColumns() {
    static const std::vector<RecordColumn> columns = {
        {"Scenario", "scenario"},
        {"Amount ($)", "amount"},
        {"Rate (%)", "rate"},
        {"Payment Number", "paymentNumber"},
        {"Last Payment Number", "lastPaymentNumber"},
        {"Fee ($)", "fee"},
        {"New Term Months", "newTermMonths"},
        {"Closing Costs ($)", "closingCosts"},
        {"Points (%)", "points"},
        {"Costs Rolled", "costsRolled"},
        {"Payment ($)", "payment"},
        {"Payment After Recast ($)", "paymentAfterRecast"},
        {"Payments", "payments"},
        {"Payoff Date", "payoffDate"},
        {"Payoff Month", "payoffMonth"},
        {"Total Interest ($)", "totalInterest"},
        {"Total Paid ($)", "totalPaid"},
        {"Paid Off", "paidOff"},
        {"Interest Saved ($)", "interestSaved"},
        {"Months Saved", "monthsSaved"},
        {"Refinance Costs ($)", "refinanceCosts"},
        {"Break-Even Payment", "breakEvenPayment"},
        {"Insurance Paid ($)", "insurancePaid"},
        {"Insurance Ends After Payment", "insuranceEndsAfter"},
        {"Total Cost With Insurance ($)", "totalCostWithInsurance"},
        {"Reason", "reason"},
    };
    return columns;
}

// The kind, or "working-loan" for the working loan's own column.
QString kindName(const std::optional<Scenario>& scenario) {
    return scenario ? scenarioKindName(scenario->kind) : QStringLiteral("working-loan");
}

// Percentages pass through here too: a refinance's points are held as Currency, so they get the
// same record text as money.
Cell amountCell(Currency amount) {
    return Cell::number(amount.toRecordText());
}

// The count may be negative: months saved is below zero when a scenario ends after the working
// loan.
Cell countCell(int count) {
    return Cell::number(QString::number(count));
}

// An invalid QDate is treated like a missing one; its toString gives an empty string, which would
// otherwise go out as a date cell with no text.
Cell dateCell(const std::optional<QDate>& date) {
    if (!date || !date->isValid()) return Cell();
    return Cell::date(date->toString(QStringLiteral("yyyy-MM-dd")));
}

// The scenario's own figures: those its kind has, the others empty.
void appendScenario(std::vector<Cell>& record, const std::optional<Scenario>& scenario) {
    record.push_back(Cell::textCell(kindName(scenario)));
    // All nine start empty and a kind fills just the ones it uses, so a field that does not apply
    // stays distinct from one that is zero.
    Cell amount, rate, payment, lastPayment, fee, term, costs, points, rolled;
    if (scenario) {
        switch (scenario->kind) {
            case Scenario::Kind::ExtraMonthly:
                // Here 0 means the extra runs to the end of the loan, so the cell stays empty
                // rather than naming a payment 0. The amount and first payment are then filled by
                // the shared case below.
                if (scenario->lastPayment > 0) lastPayment = countCell(scenario->lastPayment);
                [[fallthrough]];
            case Scenario::Kind::LumpSum:
            case Scenario::Kind::Recast:
            case Scenario::Kind::ExtraYearly:
                amount = amountCell(scenario->amount);
                payment = countCell(scenario->payment);
                break;
            case Scenario::Kind::Refinance:
                // Taken from the float rate; the typed rateText is not written to the record.
                rate = Cell::number(numbers::singleRecordText(scenario->rate));
                payment = countCell(scenario->payment);
                // A term of 0 keeps the months that are left and is shown as an empty cell. The
                // costs and points below are written even when they are zero.
                if (scenario->termMonths > 0) term = countCell(scenario->termMonths);
                costs = amountCell(scenario->closingCosts);
                points = amountCell(scenario->points);
                rolled = Cell::boolean(scenario->rolled);
                break;
            case Scenario::Kind::BiweeklyPlan:
                fee = amountCell(scenario->fee);
                break;
            // Biweekly has no inputs of its own, so its record holds the kind's name followed by
            // nine empty cells.
            case Scenario::Kind::Biweekly:
                break;
        }
    }
    // Pushed whatever the kind, in column order, so that every scenario part is exactly 10 cells
    // long with the name and the results that follow line up.
    record.push_back(std::move(amount));
    record.push_back(std::move(rate));
    record.push_back(std::move(payment));
    record.push_back(std::move(lastPayment));
    record.push_back(std::move(fee));
    record.push_back(std::move(term));
    record.push_back(std::move(costs));
    record.push_back(std::move(points));
    record.push_back(std::move(rolled));
}

// The insurance's figures; 0 as the payment it ends after when it is never charged, none when
// it does not end.
void appendInsurance(std::vector<Cell>& record, const std::optional<InsuranceFigures>& figures) {
    if (!figures) {
        // Three empty cells stand in for the figures; without them the reason would slide into the
        // insurance columns.
        record.resize(record.size() + 3);
        return;
    }
    record.push_back(amountCell(figures->paid));
    // A stored 0 is still a value and is written as 0, while an insurance that does not end leaves
    // the cell empty.
    record.push_back(figures->endsAfter ? countCell(*figures->endsAfter) : Cell());
    record.push_back(amountCell(figures->totalCost));
}

std::vector<std::vector<Cell>> comparisonRecords(const Comparison& comparison) {
    std::vector<std::vector<Cell>> records;
    records.reserve(comparison.columns.size());
    for (const ComparisonColumn& column : comparison.columns) {
        std::vector<Cell> record;
        record.reserve(comparisonColumns().size());
        appendScenario(record, column.scenario);
        // The scenario part has already been written, so a reader can still tell which scenario
        // failed. The resize takes the record from 10 cells to 26, and the reason then replaces
        // the last one, leaving the 15 result cells between them empty.
        if (!column.computable) {
            // Every figure is left out, and the record says why.
            record.resize(comparisonColumns().size());
            record.back() = Cell::textCell(QStringLiteral("cannot be computed"));
            records.push_back(std::move(record));
            continue;
        }
        record.push_back(amountCell(column.payment));
        // Optional results get an empty cell rather than being skipped, which would shift every
        // later figure one column to the left.
        record.push_back(column.paymentAfterRecast ? amountCell(*column.paymentAfterRecast)
                                                   : Cell());
        record.push_back(countCell(column.payments));
        record.push_back(dateCell(column.payoffDate));
        record.push_back(column.payoffMonth ? countCell(*column.payoffMonth) : Cell());
        record.push_back(amountCell(column.interest));
        record.push_back(amountCell(column.totalPaid));
        record.push_back(Cell::boolean(column.paidOff));
        record.push_back(column.interestSaved ? amountCell(*column.interestSaved) : Cell());
        record.push_back(column.monthsSaved ? countCell(*column.monthsSaved) : Cell());
        record.push_back(column.refinanceCosts ? amountCell(*column.refinanceCosts) : Cell());
        record.push_back(column.breakEven ? countCell(*column.breakEven) : Cell());
        appendInsurance(record, column.insurance);
        // The reason column, empty for a computed record. It completes the count: 10 scenario
        // cells, 12 results, 3 for insurance and this one make 26.
        record.emplace_back();
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

// Biweekly leaves the switch for the final return, so the function returns a name on every path.
// These texts are data in the exported records, not interface wording, and are therefore not
// translated.
QString scenarioKindName(Scenario::Kind kind) {
    switch (kind) {
        case Scenario::Kind::ExtraMonthly:
            return QStringLiteral("extra-monthly");
        case Scenario::Kind::LumpSum:
            return QStringLiteral("lump-sum");
        case Scenario::Kind::Refinance:
            return QStringLiteral("refinance");
        case Scenario::Kind::Recast:
            return QStringLiteral("recast");
        case Scenario::Kind::ExtraYearly:
            return QStringLiteral("extra-yearly");
        case Scenario::Kind::BiweeklyPlan:
            return QStringLiteral("biweekly-plan");
        case Scenario::Kind::Biweekly:
            break;
    }
    return QStringLiteral("biweekly");
}

// Holds the columns alone: the loan amount, the start date and the insurance's terms appear in the
// JSON form but not here. An empty comparison passes on no records.
QByteArray writeComparisonCsv(const Comparison& comparison) {
    return writeCsvRecords(comparisonColumns(), comparisonRecords(comparison));
}

// The terms common to all columns are written once, ahead of the records. Each one that is absent
// is passed as an empty cell, so its key stays in the object.
QByteArray writeComparisonJson(const Comparison& comparison) {
    const Cell loanAmount = comparison.loanAmount ? amountCell(*comparison.loanAmount) : Cell();
    const std::optional<Insurance>& insurance = comparison.insurance;
    return writeJsonRecords(
        {{"format", Cell::textCell(QStringLiteral("korvel-comparison"))},
         {"version", Cell::number(QStringLiteral("3"))},
         {"loanAmount", loanAmount},
         {"startDate", dateCell(comparison.start)},
         {"homeValue", insurance ? amountCell(insurance->homeValue) : Cell()},
         {"insuranceRate", insurance ? amountCell(insurance->rate) : Cell()},
         {"insuranceEndsAt", insurance ? amountCell(insurance->endsAt) : Cell()}},
        "columns", comparisonColumns(), comparisonRecords(comparison));
}

}  // namespace korvel
