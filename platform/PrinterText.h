#pragma once

#include "platform/PrintedPage.h"

#include <QByteArray>

#include <functional>

namespace korvel {

// A print job rendered as text, page by page as each is finished, and handed to `deliver` when
// it ends: every character one column wide, text column n is character column n, trailing blanks
// dropped, each line ended by LF, and pages separated by a line holding only a form feed. Font
// name, size and weight are not shown.
class TextPrinter final : public PagedPrinter {
public:
    using Deliver = std::function<PrintResult(const QByteArray& text, int pages)>;
    explicit TextPrinter(Deliver deliver) : deliver_(std::move(deliver)) {}

protected:
    double columnX(int column, const PrintFont&) override { return column - 1; }
    Measure measure(const QString& text, const PrintFont&) override;
    PrintResult render(const std::vector<PrintedPage>& pages) override;
    bool takePage(const PrintedPage& page) override;

private:
    Deliver deliver_;
    QByteArray text_;
};

}  // namespace korvel
