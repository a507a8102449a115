#include "platform/PdfJobs.h"

#include "platform/PrintApplication.h"
#include "platform/PrintModule.h"

#include <QtGlobal>

namespace korvel {

// Bump the last number when PdfJobs or what it passes changes shape (`build` stays first, so
// that any module can be asked).
const char* const kPdfJobsBuild = "korvel " KORVEL_VERSION ", Qt " QT_VERSION_STR ", jobs 1";

namespace {

// Set before main by the PDF printer where it is linked in; constant-initialised, so it is there
// whichever static initialiser runs first.
constinit const PdfJobs* linked = nullptr;

}  // namespace

void setLinkedPdfJobs(const PdfJobs& jobs) {
    linked = &jobs;
}

std::unique_ptr<Printer> beginPdfJob(const QLocale& locale, PdfJobs::Deliver deliver,
                                     QString& why) {
    const PdfJobs* jobs = linked ? linked : loadPrintModule(why);
    if (!jobs) return nullptr;
    if (!PrintApplication::ensureGui(jobs->makeGuiApplication)) {
        why = QStringLiteral("Qt Gui is not available");
        return nullptr;
    }
    return jobs->beginJob(locale, std::move(deliver));
}

}  // namespace korvel
