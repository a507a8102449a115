#include "forms/YearOpening.h"

#include "engine/ScheduleRow.h"
#include "engine/WorkFile.h"
#include "forms/WindowServices.h"

namespace korvel {

void skipToPayment(RecordReader& reader, LoanState& state, int before, SkipMatch match) {
    if (before == 0) return;
    const QString wanted = QLatin1String(workfile::kPaymentPrefix) + QString::number(before);
    RepeatingField<float> rateOf(&Field::toSingle);
    // Each row read overwrites the one before: only the last one's values are kept.
    std::optional<ScheduleRow> last;
    while (auto row = readRow(reader)) {
        const bool found = match == SkipMatch::Label ? row->paymentLabel() == wanted
                                                     : row->paymentNumber() == before;
        if (match == SkipMatch::Label) {
            if (const auto rate = rateOf(row->fields[3])) state.CurrentRate = *rate;
        } else {
            last = std::move(row);
        }
        if (found) break;
    }
    if (last) last->keepIn(state);
}

void unloadYearItem(WindowServices& program) {
    program.unload(kYearItem);
}

void showYearItemFrom(WindowServices& program, std::unique_ptr<RecordReader> reader, int year) {
    program.state().channel1 = std::move(reader);
    program.state().yearOpened = year;
    program.show(kYearItem);
}

bool reopenYear(WindowServices& program, int before, SkipMatch match) {
    unloadYearItem(program);
    const std::optional<QByteArray> bytes = program.files().read(program.paths().workFile);
    if (!bytes) return false;
    auto reader = std::make_unique<RecordReader>(*bytes);
    workfile::readHeader(*reader);
    skipToPayment(*reader, program.state(), before, match);
    showYearItemFrom(program, std::move(reader), before / 12 + 1);
    return true;
}

}  // namespace korvel
