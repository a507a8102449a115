#include "forms/YearOpening.h"

#include "workfile/WorkFile.h"
#include "forms/Form.h"
#include "forms/WindowServices.h"

namespace korvel {

void unloadYearItem(WindowServices& program) {
    program.unload(kYearItem);
}

int firstPaymentOfYearShown(WindowServices& program) {
    const int year = program.state().yearOpened;
    const bool shown = program.loadedForm(kYearItem) != nullptr && year > 0;
    return shown ? 12 * (year - 1) + 1 : 1;
}

QString yearItemFocus(WindowServices& program) {
    const Form* year = program.loadedForm(kYearItem);
    const Control* focus = year ? year->focus() : nullptr;
    return focus ? focus->qualifiedName() : QString();
}

void showYearItemFrom(WindowServices& program, std::unique_ptr<RecordReader> reader, int year,
                      const QString& focus) {
    program.state().channel1 = std::move(reader);
    program.state().yearOpened = year;
    Form* shown = program.show(kYearItem);
    if (!shown || focus.isEmpty()) return;
    for (Control* control : shown->controls()) {
        if (control->qualifiedName() == focus && control->enabled) shown->setFocus(control);
    }
}

namespace {

// YearItem shown on the year after payment `before` of `workFile`, with the focus on `focus`.
void showYearAfter(WindowServices& program, const QByteArray& workFile, int before,
                   SkipMatch match, const QString& focus) {
    auto reader = std::make_unique<RecordReader>(workFile);
    workfile::readHeader(*reader);
    skipToPayment(*reader, program.state(), before, match);
    showYearItemFrom(program, std::move(reader), before / 12 + 1, focus);
}

}  // namespace

bool reopenYear(WindowServices& program, int before, SkipMatch match) {
    const QString focus = yearItemFocus(program);
    unloadYearItem(program);
    const std::optional<QByteArray> bytes = program.files().read(program.paths().workFile);
    if (!bytes) return false;
    showYearAfter(program, *bytes, before, match, focus);
    return true;
}

void reopenYearOn(WindowServices& program, const QByteArray& workFile, int before,
                  SkipMatch match) {
    const QString focus = yearItemFocus(program);
    unloadYearItem(program);
    showYearAfter(program, workFile, before, match, focus);
}

bool rotateIn(WindowServices& program, const QByteArray& schedule) {
    Files& files = program.files();
    const ProgramPaths& paths = program.paths();
    if (program.reportFailure(files.removeIfPresent(paths.updateTemp))) return false;
    if (program.reportFailure(files.writeWhole(paths.updateTemp, schedule))) return false;
    program.state().Bk1FilePath = paths.updateBackup;
    return !program.reportFailure(
        files.moveInPlace(paths.updateTemp, paths.workFile, {true, paths.updateBackup}));
}

}  // namespace korvel
