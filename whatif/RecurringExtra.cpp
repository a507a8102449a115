#include "whatif/RecurringExtra.h"

#include "numbers/TypedInput.h"
#include "schedule/WholeLoanSummary.h"
#include "whatif/ExtraPaymentPass.h"
#include "workfile/Record.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"
#include "workfile/YearRows.h"

#include <QLocale>

namespace korvel {

namespace {

// The yearly window opened on the year after payment `before`: the skip, its rows, then the
// whole-loan figures its load reads, each leaving the shared variables as the window does.
YearRows openYear(const QByteArray& file, int before, SkipMatch match, LoanValues& state,
                  const QLocale& locale) {
    RecordReader reader(file);
    workfile::readHeader(reader);
    skipToPayment(reader, state, before, match);
    YearRows year = readYearRows(&reader, state, locale);
    state = summarizeWholeLoan(file, state).values;
    return year;
}

}  // namespace

RecurringExtraResult addExtraPaymentsYearByYear(const QByteArray& workFile, const QString& loanName,
                                                int firstPayment, int lastPayment,
                                                const AddedExtra& added, const LoanValues& carried,
                                                const UpdateValues& carriedValues,
                                                const QLocale& locale) {
    RecurringExtraResult result{workFile, carried, carriedValues, 0, {}};
    const int firstYear = (firstPayment - 1) / 12 + 1;
    const int lastYear = (lastPayment - 1) / 12 + 1;
    for (int year = firstYear; year <= lastYear; ++year) {
        // Each year is opened as its year button opens it.
        const YearRows shown =
            openYear(result.file, 12 * (year - 1), SkipMatch::Label, result.loan, locale);
        if (shown.rows.empty()) break;
        const std::optional<int> first = numberAfter(shown.rows.front().n1, 0);
        if (!first) break;
        const int before = *first - 1;
        std::vector<ShownExtra> extras;
        for (const YearRowTexts& row : shown.rows)
            extras.push_back({row.extra, row.e1});
        const std::optional<YearBoxes> boxes =
            yearBoxes(loanName, before, shown.rateText, shown.paymentText, extras, firstPayment,
                      lastPayment, added, locale);
        if (!boxes) break;
        const UpdateResult updated =
            computeUpdate(result.file, boxes->update, result.loan, result.values, locale);
        result.file = updated.file;
        result.loan = updated.loan;
        result.values = updated.values;
        ++result.yearsUpdated;
        // Update shows the same year again before the next one is opened.
        openYear(result.file, before, SkipMatch::Number, result.loan, locale);
    }
    return result;
}

RecurringExtraResult addExtraPayments(const QByteArray& workFile, const QString& loanName,
                                      int first, int last, const AddedExtra& added,
                                      const LoanValues& carried, const UpdateValues& carriedValues,
                                      const QLocale& locale) {
    if (std::optional<RecurringExtraResult> pass = addExtraPaymentsInOnePass(
            workFile, loanName, first, last, added, carried, carriedValues, locale)) {
        return std::move(*pass);
    }
    return addExtraPaymentsYearByYear(workFile, loanName, first, last, added, carried,
                                      carriedValues, locale);
}

RecurringExtraResult applyRecurringExtra(const QByteArray& workFile,
                                         const RecurringExtraInput& input,
                                         const LoanValues& carried,
                                         const UpdateValues& carriedValues, const QLocale& locale) {
    const std::optional<typed::Amount> amount = typed::amount(input.amountText, locale);
    if (!amount) return {workFile, carried, carriedValues, 0, {}};
    return addExtraPayments(
        workFile, input.loanName, input.first, input.last,
        [&amount](int) { return amount->currency; }, carried, carriedValues, locale);
}

}  // namespace korvel
