/*
 * Reopens the yearly window on a chosen loan year and puts an updated schedule in as the working
 * file. A reopening notes the focus, unloads the window, moves a reader past the payments before
 * that year and hands it over through the program's shared state. On the paths that hold the file
 * whole, what is known of it is listed while the window is shown, so code run by the show can ask
 * for it.
 */
#include "forms/YearOpening.h"

#include "forms/Form.h"
#include "forms/WindowServices.h"
#include "workfile/WorkFile.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace korvel {

void unloadYearItem(WindowServices& program) {
    program.unload(kYearItem);
}

int firstPaymentOfYearShown(WindowServices& program) {
    const int year = program.state().yearOpened;
    const bool shown = program.loadedForm(kYearItem) != nullptr && year > 0;
    // Loan years are counted from 1: year 1 starts at payment 1, year 3 at 12 * 2 + 1 = 25.
    return shown ? 12 * (year - 1) + 1 : 1;
}

QString yearItemFocus(WindowServices& program) {
    const Form* year = program.loadedForm(kYearItem);
    const Control* focus = year ? year->focus() : nullptr;
    return focus ? focus->qualifiedName() : QString();
}

void showYearItemFrom(WindowServices& program, std::unique_ptr<RecordReader> reader, int year,
                      const QString& focus) {
    // Both are set before the show, because the window reads its rows from channel1.
    program.state().channel1 = std::move(reader);
    program.state().yearOpened = year;
    Form* shown = program.show(kYearItem);
    if (!shown || focus.isEmpty()) return;
    // If the control is missing or disabled in the year now shown, the focus stays where show()
    // left it.
    for (Control* control : shown->controls()) {
        if (control->qualifiedName() == focus && control->enabled) shown->setFocus(control);
    }
}

namespace {

// What each program's reopenYear or reopenYearOn knows of the working file while it shows the
// yearly window: an entry lives for the length of that show.
std::vector<std::pair<const WindowServices*, const KnownWorkFile*>>& beingShown() {
    static std::vector<std::pair<const WindowServices*, const KnownWorkFile*>> shown;
    return shown;
}

// YearItem shown on the year after payment `before` of the known working file, with the focus
// on `focus`.
void showYearAfter(WindowServices& program, const KnownWorkFile& known, int before, SkipMatch match,
                   const QString& focus) {
    auto reader = std::make_unique<RecordReader>(known.file);
    workfile::readHeader(*reader);
    skipToPayment(*reader, program.state(), before, match);
    auto& shown = beingShown();
    shown.emplace_back(&program, &known);
    // Takes the entry off again when the show returns or throws. It matches by the address of
    // `known`, so a show nested inside another on a different KnownWorkFile leaves the outer entry
    // in place.
    struct Done {
        std::vector<std::pair<const WindowServices*, const KnownWorkFile*>>& shown;
        const KnownWorkFile* known;
        ~Done() {
            std::erase_if(shown, [this](const auto& entry) { return entry.second == known; });
        }
    } done{shown, &known};
    // With 24 payments passed, 24 / 12 + 1 opens year 3.
    showYearItemFrom(program, std::move(reader), before / 12 + 1, focus);
}

}  // namespace

const KnownWorkFile* workFileBeingShown(const WindowServices& program) {
    // The latest first: a show inside another show is the one asked about.
    const auto& shown = beingShown();
    const auto at = std::find_if(shown.rbegin(), shown.rend(),
                                 [&program](const auto& entry) { return entry.first == &program; });
    return at == shown.rend() ? nullptr : at->second;
}

bool reopenYear(WindowServices& program, int before, SkipMatch match) {
    // Asked before the unload, since yearItemFocus finds nothing once the window is gone.
    const QString focus = yearItemFocus(program);
    unloadYearItem(program);
    std::optional<Files::Readable> read = program.files().readOrOpen(program.paths().workFile);
    if (!read) return false;
    if (!read->file) {
        // KnownWorkFile only refers to the bytes; `read` holds them until the show has returned.
        showYearAfter(program, KnownWorkFile{read->bytes}, before, match, focus);
        return true;
    }
    // A file larger than the program's own is read a part at a time, here and by the window.
    auto reader = std::make_unique<RecordReader>(std::move(read->file));
    workfile::readHeader(*reader);
    skipToPayment(*reader, program.state(), before, match);
    showYearItemFrom(program, std::move(reader), before / 12 + 1, focus);
    return true;
}

void reopenYearOn(WindowServices& program, const KnownWorkFile& known, int before,
                  SkipMatch match) {
    const QString focus = yearItemFocus(program);
    unloadYearItem(program);
    showYearAfter(program, known, before, match, focus);
}

bool rotateIn(WindowServices& program, const QByteArray& schedule) {
    Files& files = program.files();
    const ProgramPaths& paths = program.paths();
    // An earlier workfile.tmp is removed first. Each step runs only if the one before it
    // succeeded, and the working file is not replaced until the last.
    if (program.reportFailure(files.removeIfPresent(paths.updateTemp))) return false;
    if (program.reportFailure(files.writeWhole(paths.updateTemp, schedule))) return false;
    return rotateInWritten(program);
}

bool rotateInWritten(WindowServices& program) {
    const ProgramPaths& paths = program.paths();
    program.state().Bk1FilePath = paths.updateBackup;
    return !program.reportFailure(
        program.files().moveInPlace(paths.updateTemp, paths.workFile, {true, paths.updateBackup}));
}

}  // namespace korvel
