/*
 * Provides a print service whose text jobs report success and their page count while their bytes
 * are ignored.
 */
#include "platform/Printer.h"
#include "platform/PrinterText.h"

#include <memory>

namespace korvel {

PrintService& discardPrinting() {
    class Discard final : public PrintService {
    public:
        std::unique_ptr<Printer> beginJob() override {
            return std::make_unique<TextPrinter>([](const QByteArray&, int pages) {
                PrintResult result;
                result.printed = true;
                result.pages = pages;
                return result;
            });
        }
    };
    // Built on the first call and shared by every caller; it holds no state.
    static Discard service;
    return service;
}

}  // namespace korvel
