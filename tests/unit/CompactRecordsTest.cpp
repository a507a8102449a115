/*
 * Checks that compacting a loan file shrinks it without changing what a reader gets from it.
 * compactOf runs the bytes through compactRecords, and readAll lists the fields of both forms
 * together with the reader's end state, so the two can be compared step by step. The second test
 * checks where compacting gives up on a file with too many rows.
 */
#include "workfile/CompactRecords.h"
#include "workfile/PaymentRowCheck.h"
#include "workfile/Record.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

CompactRecords compactOf(const QByteArray& bytes) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    return compactRecords(device);
}

// Everything a RecordReader tells on its way through the bytes. endedBefore has one entry more
// than fields.
struct Read {
    std::vector<Field> fields;
    std::vector<bool> endedBefore;  // what atEnd said before each field, and after the last
};

Read readAll(const QByteArray& bytes) {
    RecordReader reader(bytes);
    Read read;
    // atEnd is asked before the first read and after each one, because trailing blank lines or a
    // final comma can change its answer without changing the fields.
    read.endedBefore.push_back(reader.atEnd());
    while (auto field = reader.next()) {
        read.fields.push_back(*field);
        read.endedBefore.push_back(reader.atEnd());
    }
    return read;
}

const QByteArray kHeader =
    "\"Loan Name: \",\"Home\"\r\n\"Amount of Loan ($): \",100000\r\n"
    "\"Initial Interest Rate (%): \",7.5\r\n\"Years in Loan: \",1\r\n"
    "\"Loan Starting Date: \",#1997-01-15#\r\n";
const QByteArray kRow = "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,625,74.2145,0,9.5\r\n";

// Read again, the compacted records give the fields the file gives, and a damaged row is found on
// the line it is on in the file.
TEST(CompactRecords, GiveTheFieldsAndLinesOfTheFile) {
    // Put after each of the row's 8 commas, these make 240,000 bytes of padding that must shrink
    // to under 400 with the header.
    const QByteArray blanks(30'000, ' ');
    const struct {
        const char* name;
        QByteArray bytes;
        // The cases near 10'400 hold a field cut at 10,000 characters, plus the same 400 for the
        // rest. In the cut number, '1' and 9,999 blanks fill the bound exactly, so the '2' lies
        // past it.
        qsizetype atMost;  // bytes the compacted form may take
    } rows[] = {
        {"a loan as the program writes it", kHeader + kRow + kRow,
         kHeader.size() + 2 * kRow.size()},
        {"numbers padded by blanks", kHeader + QByteArray(kRow).replace(",", "," + blanks), 400},
        {"blank lines inside and at the end", kHeader + "\r\n \r\n\r\r\n" + kRow + "\n\n  \r\n",
         400},
        {"line ends of every kind", kHeader + QByteArray(kRow).replace("\r\n", "\r") + "\n" + kRow,
         400},
        {"junk after closing quotes", kHeader + QByteArray(kRow).replace("\",", "\"junk,"), 400},
        {"a text past its bound", kHeader + '"' + QByteArray(50'000, 'x') + "\"\r\n", 10'400},
        {"a number cut at its bound with blanks at the cut",
         kHeader + '1' + QByteArray(9'999, ' ') + '2' + "\r\n", 10'400},
        {"a damaged row after padding", kHeader + kRow + blanks + "\r\n" + "1,2\r\n" + kRow, 400},
        {"a last row without its line end", kHeader + kRow + kRow.chopped(2), 400},
        {"a comma before blanks at the end", kHeader + "1,  \r\n\r\n", 400},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CompactRecords compact = compactOf(row.bytes);
        EXPECT_FALSE(compact.moreRowsThanALoan);
        EXPECT_LE(compact.bytes.size(), row.atMost);
        const Read file = readAll(row.bytes), again = readAll(compact.bytes);
        // The sizes must match before the loop, which indexes both lists by the same i.
        ASSERT_EQ(again.fields.size(), file.fields.size());
        for (std::size_t i = 0; i < file.fields.size(); ++i) {
            EXPECT_EQ(again.fields[i].kind, file.fields[i].kind) << i;
            EXPECT_EQ(again.fields[i].text, file.fields[i].text) << i;
        }
        EXPECT_EQ(again.endedBefore, file.endedBefore);
        // Blank lines may be dropped from the bytes but must still count, or a damaged row would
        // be reported on the wrong line.
        EXPECT_EQ(firstLineNotAPaymentRow(compact.bytes), firstLineNotAPaymentRow(row.bytes));
    }
}

// Reading stops at the first field past the most rows a loan can have, whatever the file holds.
TEST(CompactRecords, StopPastTheMostRowsALoanCanHave) {
    QByteArray most = kHeader;
    for (int i = 0; i < 32'768; ++i)
        most += kRow;
    // Exactly 32,768 rows are still accepted; one more field, even a lone "1", is too many.
    EXPECT_FALSE(compactOf(most).moreRowsThanALoan);
    const CompactRecords over = compactOf(most + "1\r\n");
    EXPECT_TRUE(over.moreRowsThanALoan);
    // A refused file gives no bytes at all, so a part of it cannot be taken for the whole loan.
    EXPECT_TRUE(over.bytes.isEmpty());
    // The limit does not wait for line ends: 32,768 rows of nine fields are 294,912 fields, and a
    // million commas pass that within a single line.
    const CompactRecords commas = compactOf(kHeader + QByteArray(1'000'000, ','));
    EXPECT_TRUE(commas.moreRowsThanALoan);
}

}  // namespace
}  // namespace korvel
