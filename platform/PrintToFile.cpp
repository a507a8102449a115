/*
 * Turns a finished job's bytes into one file, or drops them. beginJob gives the job a callback
 * into deliver, which writes, announces and returns the result. That callback holds a bare this,
 * so this object must outlive its jobs.
 */
#include "platform/PrintToFile.h"

#include "platform/Files.h"
#include "platform/PdfJobs.h"
#include "platform/PrinterText.h"

namespace korvel {

void PrintToFile::setOutput(Output output, const QString& path) {
    output_ = output;
    path_ = path;
}

// Reads output_ and path_ when the job ends, so setOutput during an open job redirects it. A
// failed write returns before onPrinted_, leaving the job unannounced.
PrintResult PrintToFile::deliver(const QByteArray& bytes, int pages) {
    if (output_ != Output::Discard) {
        Files files(fs_);
        const FileResult written = files.writeWhole(path_, bytes, {false, {}, Files::Owner::User});
        if (written.outcome != FileResult::Outcome::Done) {
            return PrintResult::failure(QString::fromStdString(written.error.message()));
        }
    }
    PrintResult result;
    result.printed = true;
    result.pages = pages;
    if (onPrinted_) onPrinted_(pages);
    return result;
}

std::unique_ptr<Printer> PrintToFile::beginJob() {
    auto deliver = [this](const QByteArray& bytes, int pages) {
        return this->deliver(bytes, pages);
    };
    if (output_ == Output::Pdf) {
        QString why;
        if (std::unique_ptr<Printer> job = beginPdfJob(locale_, deliver, why)) return job;
        // Still a job, so the report runs its course; it ends reporting why nothing came of it.
        return std::make_unique<TextPrinter>(
            [why](const QByteArray&, int) { return PrintResult::failure(why); });
    }
    return std::make_unique<TextPrinter>(deliver);
}

}  // namespace korvel
