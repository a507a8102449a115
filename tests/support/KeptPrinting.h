#pragma once

#include "platform/Printer.h"
#include "platform/PrinterText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel::testing {

// Print jobs rendered as text and kept, with a hook when each job begins (to see the windows as
// they are then).
class KeptPrinting final : public PrintService {
public:
    std::function<void()> onBegin;
    // How each job ends, besides its page count.
    PrintResult outcome = [] {
        PrintResult printed;
        printed.printed = true;
        return printed;
    }();
    std::vector<std::string> jobs;

    std::unique_ptr<Printer> beginJob() override {
        if (onBegin) onBegin();
        return std::make_unique<TextPrinter>([this](const QByteArray& text, int pages) {
            jobs.push_back(text.toStdString());
            PrintResult result = outcome;
            result.pages = pages;
            return result;
        });
    }
};

}  // namespace korvel::testing
