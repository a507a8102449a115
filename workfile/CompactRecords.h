#pragma once

#include <QByteArray>

class QIODevice;

namespace korvel {

// A working or loan file brought to the form the program writes: each field as the reader gives
// it, with the comma or line end that ended it, without the blanks, the bytes past a text's
// bound or the junk after a closing quote that the reader skips. Read again, it gives every field
// the file gives, on the same lines, so the program can hold it in place of a file padded to the
// read bound.
struct CompactRecords {
    QByteArray bytes;
    // A payment row past the most a loan can have was reached; the reading stopped there.
    bool moreRowsThanALoan = false;
};

// What becomes of a payment row's labels ("Year 1", "Payment 1"). The figures of a loan read of
// them only their numbers and whether they are the program's own, which never end in a blank:
// for them a run of blanks at a label's end may stand as one.
enum class RowLabels { AsRead, TrailingBlanksAsOne };

// Reads `device` from where it stands, a chunk at a time.
CompactRecords compactRecords(QIODevice& device, RowLabels labels = RowLabels::AsRead);
// Only whether the file has a payment row past the most a loan can have, for a reader that
// reads it again a part at a time rather than hold its records.
bool hasMoreRowsThanALoan(QIODevice& device);

}  // namespace korvel
