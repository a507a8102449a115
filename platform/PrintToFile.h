#pragma once

#include "platform/Printer.h"
#include "platform/SystemLocale.h"

#include <QLocale>
#include <QString>

#include <functional>

namespace korvel {

class FileSystem;

// The print jobs of korvel-cli: each written to one file, replacing it, as a text rendering or
// as a PDF document, or rendered as text and thrown away. A finished job is announced with its
// page count; a file that cannot be written makes the job fail with the system's reason.
class PrintToFile final : public PrintService {
public:
    enum class Output { Discard, Text, Pdf };
    using Announce = std::function<void(int pages)>;
    explicit PrintToFile(FileSystem& fileSystem, Announce onPrinted = {},
                         const QLocale& locale = systemLocale())
        : fs_(fileSystem), onPrinted_(std::move(onPrinted)), locale_(locale) {}

    void setOutput(Output output, const QString& path);

    std::unique_ptr<Printer> beginJob() override;
    QString outputFile() override { return output_ == Output::Discard ? QString() : path_; }

private:
    PrintResult deliver(const QByteArray& bytes, int pages);

    FileSystem& fs_;
    Announce onPrinted_;
    QLocale locale_;
    Output output_ = Output::Discard;
    QString path_;
};

}  // namespace korvel
