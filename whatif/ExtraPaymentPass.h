#pragma once

#include "numbers/Currency.h"
#include "schedule/ScheduleUpdate.h"
#include "whatif/RecurringExtra.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QIODevice;
class QLocale;

namespace korvel {

// The boxes of one year's window as the extra payment every month fills them before its Update:
// each payment from `first` to `last` holds its stored extra payment plus the amount added, the
// others what the window shows. None when Update would refuse a box. Without `typedTexts` the
// boxes the amount goes into are left without their text, for a pass that reads only `extras`.
struct ShownExtra {
    Currency stored;  // as the file holds it
    QString box;      // as the window shows it
};
struct YearBoxes {
    UpdateInput update;
    // What Update reads from each extra payment box, and from the rate and payment boxes.
    std::array<Currency, 12> extras;
    float rate = 0;
    Currency payment;
};
std::optional<YearBoxes> yearBoxes(const QString& loanName, int before, const QString& rateText,
                                   const QString& paymentText, const std::vector<ShownExtra>& shown,
                                   int first, int last, const AddedExtra& added,
                                   const QLocale& locale, bool typedTexts = true);

// The Updates of each loan year from the one holding `first` to the one holding `last`, worked
// out in one forward pass over the rows instead of rereading and rewriting the whole file once a
// year: each year with the rule of the year an Update shows, the years after the last with the
// rule of its later years. The file and the values are those the Updates give one after the other.
// Extra payments stored in the later years are carried on as each Update carries them. None where
// the pass does not apply (a row that is not a plain payment row of the program's own numbering,
// a header it cannot read): the caller then runs the Updates themselves.
std::optional<RecurringExtraResult> addExtraPaymentsInOnePass(const QByteArray& workFile,
                                                              const QString& loanName, int first,
                                                              int last, const AddedExtra& added,
                                                              const LoanValues& carried,
                                                              const UpdateValues& carriedValues,
                                                              const QLocale& locale);

// The same on a file too large to hold, read a row at a time from where `workFile` stands; an
// empty `file` when no year was updated.
std::optional<RecurringExtraResult> addExtraPaymentsInOnePass(
    QIODevice& workFile, const QString& loanName, int first, int last, const AddedExtra& added,
    const LoanValues& carried, const UpdateValues& carriedValues, const QLocale& locale);

}  // namespace korvel
