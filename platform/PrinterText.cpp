#include "platform/PrinterText.h"

#include <cmath>

namespace korvel {

namespace {

// Characters, not UTF-16 units: a character outside the basic plane is one column too.
qsizetype characters(const QString& text) {
    qsizetype count = 0;
    for (const QChar c : text) {
        if (!c.isLowSurrogate()) ++count;
    }
    return count;
}

QString renderLine(const PrintLine& line) {
    QString out;
    qsizetype column = 0;  // characters in `out`
    for (const PrintRun& run : line.runs) {
        const qsizetype start = qsizetype(std::llround(run.x));
        if (start > column) {
            out += QString(start - column, u' ');
            column = start;
        }
        out += run.text;
        column += characters(run.text);
    }
    qsizetype end = out.size();
    while (end > 0 && out[end - 1] == u' ')
        --end;
    out.truncate(end);
    return out;
}

void appendPage(QByteArray& out, const PrintedPage& page, bool first) {
    if (!first) out += "\f\n";
    for (const PrintLine& line : page.lines) {
        out += renderLine(line).toUtf8();
        out += '\n';
    }
}

}  // namespace

PagedPrinter::Measure TextPrinter::measure(const QString& text, const PrintFont&) {
    return {double(characters(text))};
}

bool TextPrinter::takePage(const PrintedPage& page) {
    appendPage(text_, page, pagesTaken() == 0);
    return true;
}

PrintResult TextPrinter::render(const std::vector<PrintedPage>&) {
    // Every page was taken as it was finished: none is left here.
    return deliver_(text_, pagesTaken());
}

}  // namespace korvel
