/*
 * Adds an extra payment to a range of payments by running Update on the loan years that hold them.
 * The entry points first try a single pass over the rows and fall back on the year-by-year run
 * when that pass gives none. In the year-by-year run, each year is opened, its boxes are filled
 * from the rows shown, the whole file is recomputed and the same year is opened again. The loan
 * values in the result pass through each of these steps, so their order decides what the next year
 * starts from.
 */
#include "whatif/RecurringExtra.h"

#include "numbers/TypedInput.h"
#include "schedule/WholeLoanSummary.h"
#include "whatif/ExtraPaymentPass.h"
#include "workfile/Record.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"
#include "workfile/YearRows.h"

#include <QIODevice>
#include <QLocale>

#include <type_traits>
#include <utility>

namespace korvel {

namespace {

// A run's file read again from its start: held, or on a device from where it stood at first.
const QByteArray& fromStart(const QByteArray& file, qint64) {
    return file;
}
// Leaves the device at `start`, so one device can serve several readings in turn, each from the
// first byte of the file.
QIODevice& fromStart(QIODevice& file, qint64 start) {
    // A device that cannot go back reads as no rows, so the run stops there.
    if (!file.seek(start)) file.seek(file.size());
    return file;
}

// The yearly window opened on the year after payment `before`: the skip, its rows, then the
// whole-loan figures its load reads, each leaving the shared variables as the window does.
template <typename File>
YearRows openYear(File& file, qint64 start, int before, SkipMatch match, LoanValues& state,
                  const QLocale& locale) {
    // The file is read twice: once through the header and the skip to the year's rows, then again
    // from its start for the summary. The summary takes the state the year's rows left and
    // replaces it, so it has to come last.
    RecordReader reader(fromStart(file, start));
    workfile::readHeader(reader);
    skipToPayment(reader, state, before, match);
    YearRows year = readYearRows(&reader, state, locale);
    state = summarizeWholeLoan(fromStart(file, start), state).values;
    return year;
}

// The Updates year after year, the first on `workFile`. Each one after reads the file the one
// before left: held when the run started from a held file, else where `keep` put it.
template <typename File>
RecurringExtraResult updateYearByYear(File& workFile, RecurringExtraResult result,
                                      const QString& loanName, int firstPayment, int lastPayment,
                                      const AddedExtra& added, const QLocale& locale,
                                      const KeepFile* keep = nullptr) {
    // `File` is deduced as a const QByteArray for a held file, so only the device overload takes
    // the branches that use `keep`, `kept` and `start`.
    constexpr bool onDevice = std::is_same_v<File, QIODevice>;
    qint64 start = 0;
    if constexpr (onDevice) start = workFile.pos();
    std::unique_ptr<QIODevice> kept;  // the file the last Update left, on a device
    // Payments 1 to 12 fall in year 1 and 13 to 24 in year 2: payment 14 gives 13 / 12 + 1 = 2.
    const int firstYear = (firstPayment - 1) / 12 + 1;
    const int lastYear = (lastPayment - 1) / 12 + 1;
    // One year's Update on `file`, read from `from`; false where the run stops.
    auto updateYear = [&](File& file, qint64 from, int year) {
        // Each year is opened as its year button opens it.
        const YearRows shown =
            openYear(file, from, 12 * (year - 1), SkipMatch::Label, result.loan, locale);
        // Opening the year has already changed `result.loan`, so a run that stops here still
        // returns the values that opening left.
        if (shown.rows.empty()) return false;
        const std::optional<int> first = numberAfter(shown.rows.front().n1, 0);
        if (!first) return false;
        // Taken from the first row shown, not from 12 × (year - 1), so the boxes and the second
        // opening below follow the number the file itself carries.
        const int before = *first - 1;
        std::vector<ShownExtra> extras;
        for (const YearRowTexts& row : shown.rows)
            extras.push_back({row.extra, row.e1});
        // The whole range is handed over for each year, along with `before`, which says where this
        // year's rows begin; the first and last years may be covered only in part.
        const std::optional<YearBoxes> boxes =
            yearBoxes(loanName, before, shown.rateText, shown.paymentText, extras, firstPayment,
                      lastPayment, added, locale);
        if (!boxes) return false;
        UpdateResult updated;
        if constexpr (onDevice) {
            // The work happens inside `keep`: it calls this lambda with its `put`, computeUpdate
            // sends the new file there part by part, and `updated` brings the values back out.
            // `file` may be the one `kept` owns, so it must stay open until `keep` returns.
            std::unique_ptr<QIODevice> next = (*keep)([&](const PutUpdatePart& put) {
                std::error_code error;
                updated = computeUpdate(fromStart(file, from), boxes->update, result.loan,
                                        result.values, locale, put, error);
                return error;
            });
            // The values of the failed Update are dropped: `result.values` and the year count stay
            // as the last finished year left them.
            if (!next) {
                result.failed = true;
                return false;
            }
            // This closes the previous year's file, which `file` may refer to, so nothing below
            // reads `file` again.
            kept = std::move(next);
            result.kept = true;
        } else {
            updated = computeUpdate(file, boxes->update, result.loan, result.values, locale);
            // `file` may be `result.file` itself, so it is replaced only once computeUpdate has
            // finished reading it.
            result.file = std::move(updated.file);
        }
        result.loan = updated.loan;
        result.values = updated.values;
        ++result.yearsUpdated;
        // Update shows the same year again before the next one is opened.
        if constexpr (onDevice) {
            // Called for what it does to `result.loan`; the rows it returns are not needed. It
            // matches by `before`, the number found above, on the file just written.
            openYear(*kept, 0, before, SkipMatch::Number, result.loan, locale);
        } else {
            openYear(result.file, 0, before, SkipMatch::Number, result.loan, locale);
        }
        return true;
    };
    // A range that ends in an earlier year than it begins runs no turn, and the result goes back
    // as it came in.
    for (int year = firstYear; year <= lastYear; ++year) {
        bool updated = false;
        if constexpr (onDevice) {
            // Only the first year reads the caller's device, from where it stood; later ones read
            // the kept file from 0.
            updated = kept ? updateYear(*kept, 0, year) : updateYear(workFile, start, year);
        } else {
            updated = updateYear(result.yearsUpdated == 0 ? workFile : result.file, 0, year);
        }
        // Later years are not tried after a stop, while those already updated remain in the
        // result.
        if (!updated) break;
    }
    return result;
}

}  // namespace

RecurringExtraResult addExtraPaymentsYearByYear(const QByteArray& workFile, const QString& loanName,
                                                int firstPayment, int lastPayment,
                                                const AddedExtra& added, const LoanValues& carried,
                                                const UpdateValues& carriedValues,
                                                const QLocale& locale) {
    // The result starts out holding the input file, so a run that updates no year returns it
    // unchanged.
    return updateYearByYear(workFile, {workFile, carried, carriedValues, 0, {}}, loanName,
                            firstPayment, lastPayment, added, locale);
}

RecurringExtraResult addExtraPaymentsYearByYear(QIODevice& workFile, const QString& loanName,
                                                int firstPayment, int lastPayment,
                                                const AddedExtra& added, const LoanValues& carried,
                                                const UpdateValues& carriedValues,
                                                const QLocale& locale, const KeepFile& keep) {
    // `file` starts empty and stays so: on a device the updated schedule is in what `keep` stored,
    // which `result.kept` reports.
    return updateYearByYear(workFile, {{}, carried, carriedValues, 0, {}}, loanName, firstPayment,
                            lastPayment, added, locale, &keep);
}

RecurringExtraResult addExtraPayments(const QByteArray& workFile, const QString& loanName,
                                      int first, int last, const AddedExtra& added,
                                      const LoanValues& carried, const UpdateValues& carriedValues,
                                      const QLocale& locale) {
    // None from the one pass means that it could not do this run, and the Updates then start from
    // the same untouched inputs.
    if (std::optional<RecurringExtraResult> pass = addExtraPaymentsInOnePass(
            workFile, loanName, first, last, added, carried, carriedValues, locale)) {
        return std::move(*pass);
    }
    return addExtraPaymentsYearByYear(workFile, loanName, first, last, added, carried,
                                      carriedValues, locale);
}

RecurringExtraResult addExtraPayments(QIODevice& workFile, const QString& loanName, int first,
                                      int last, const AddedExtra& added, const LoanValues& carried,
                                      const UpdateValues& carriedValues, const QLocale& locale,
                                      const KeepFile& keep) {
    // The one pass reads from the device and moves its position. The year-by-year run takes the
    // position it finds as the start of the file, so it has to be put back before that run begins.
    const qint64 start = workFile.pos();
    if (std::optional<RecurringExtraResult> pass = addExtraPaymentsInOnePass(
            workFile, loanName, first, last, added, carried, carriedValues, locale)) {
        return std::move(*pass);
    }
    workFile.seek(start);
    return addExtraPaymentsYearByYear(workFile, loanName, first, last, added, carried,
                                      carriedValues, locale, keep);
}

RecurringExtraResult applyRecurringExtra(const QByteArray& workFile,
                                         const RecurringExtraInput& input,
                                         const LoanValues& carried,
                                         const UpdateValues& carriedValues, const QLocale& locale) {
    const std::optional<typed::Amount> amount = typed::amount(input.amountText, locale);
    // An amount that cannot be read changes nothing: the same file and values come back with 0
    // years updated.
    if (!amount) return {workFile, carried, carriedValues, 0, {}};
    // The same amount goes to each payment, whatever its number. The lambda refers to the local
    // `amount`, which outlives this call.
    return addExtraPayments(
        workFile, input.loanName, input.first, input.last,
        [&amount](int) { return amount->currency; }, carried, carriedValues, locale);
}

RecurringExtraResult applyRecurringExtra(QIODevice& workFile, const RecurringExtraInput& input,
                                         const LoanValues& carried,
                                         const UpdateValues& carriedValues, const QLocale& locale,
                                         const KeepFile& keep) {
    const std::optional<typed::Amount> amount = typed::amount(input.amountText, locale);
    // As there is no held copy to return, `file` is empty here and `kept` stays false: the
    // caller's own file still stands.
    if (!amount) return {{}, carried, carriedValues, 0, {}};
    return addExtraPayments(
        workFile, input.loanName, input.first, input.last,
        [&amount](int) { return amount->currency; }, carried, carriedValues, locale, keep);
}

}  // namespace korvel
