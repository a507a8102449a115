#include "outputs/LoanTable.h"
#include "outputs/TableFormats.h"
#include "workfile/CompactRecords.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace korvel {
namespace {

const QByteArray kHeader =
    "\"Loan Name: \",\"Home\"\r\n\"Amount of Loan ($): \",100000\r\n"
    "\"Initial Interest Rate (%): \",7.5\r\n\"Years in Loan: \",1\r\n"
    "\"Loan Starting Date: \",#1997-01-15#\r\n";
const QByteArray kRow = "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,625,74.2145,0,9.5\r\n";

// What export wrote when it held the loan: the table of the compacted records, written whole.
QByteArray wholeOutput(const QByteArray& file, bool json, const CsvForm& form) {
    QBuffer device;
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    const auto table = readLoanTable(compactRecords(device).bytes);
    if (!table) return "no table";
    return json ? writeJson(*table) : writeCsv(*table, form);
}

// The same read from the file itself a row at a time and handed on in chunks.
QByteArray streamedOutput(const QByteArray& file, bool json, const CsvForm& form) {
    QBuffer device;
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    LoanTableReader reader(device);
    if (!reader.header()) return "no table";
    LoanTable::Row row;
    const TableRows next = [&]() -> const LoanTable::Row* {
        return reader.next(row) ? &row : nullptr;
    };
    QByteArray out;
    const TableSink sink = [&out](QByteArray& written) {
        out += written;
        written.resize(0);
    };
    if (json) {
        streamJson(*reader.header(), next, sink);
    } else {
        streamCsv(*reader.header(), form, next, sink);
    }
    return out;
}

// Streamed from the file, every form gives byte for byte what the whole table gave, on files
// whose fields the reader cuts, trims, joins or keeps as texts.
TEST(StreamedTable, WritesWhatTheWholeTableWrote) {
    QByteArray many = kHeader;
    for (int i = 0; i < 3000; ++i)  // past a chunk of output, and of the reader's input
        many += QByteArray(kRow).replace("\"Year 1\"", "\"Year 1" + QByteArray(90, ' ') + '"');
    const struct {
        const char* name;
        QByteArray file;
    } files[] = {
        {"a loan as the program writes it", kHeader + kRow + kRow},
        {"long labels over many chunks", many},
        {"numbers padded by blanks",
         kHeader + QByteArray(kRow).replace(",", "," + QByteArray(70'000, ' '))},
        {"a label past the text bound",
         kHeader + QByteArray(kRow).replace("Year 1", "Year 1" + QByteArray(50'000, ' ') + 'x')},
        {"a number cut at the bound, ending in blanks",
         kHeader + QByteArray(kRow).replace(",625,", "," + QByteArray(39'999, '6') + "   7,")},
        {"texts a spreadsheet would run, quotes, separators and other scripts",
         QByteArray(kHeader).replace("\"Home\"", "\"=1+2; \\\"x\\\", \xC3\xA9t\xC3\xA9\"") +
             QByteArray(kRow)
                 .replace("\"Payment 1\"", "\"@SUM(A1)\"")
                 .replace(",7.5,", ",\"-7,5\",")},
        {"line ends of every kind and blank lines",
         kHeader + "\r\n \r\n" + QByteArray(kRow).replace("\r\n", "\r") + "\n" + kRow + "\n\n  "},
        {"a short last row without a line end", kHeader + kRow + "\"Year 1\",\"Payment 2\",#19"},
        {"junk after closing quotes and dates that are none",
         kHeader +
             QByteArray(kRow).replace("\",", "\"junk,").replace("#1997-02-15#", "#1997-2-31#")},
        {"no rows", kHeader},
    };
    for (const auto& file : files) {
        for (const bool json : {false, true}) {
            for (const CsvForm form : {CsvForm{}, CsvForm{true, true}}) {
                SCOPED_TRACE(std::string(file.name) + (json ? " json" : " csv"));
                const QByteArray whole = wholeOutput(file.file, json, form);
                ASSERT_NE(whole, "no table");
                EXPECT_EQ(streamedOutput(file.file, json, form), whole);
            }
        }
    }
}

}  // namespace
}  // namespace korvel
