#pragma once

#include "workfile/Record.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace korvel {

class WindowServices;

// The records of a working or loan file on a reader of their own: held whole where the program
// could have written the file, else read from the file a part at a time, so that a file padded
// with long fields costs a chunk rather than its records. None when it cannot be read (the
// program has said why, as for every read).
std::unique_ptr<RecordReader> openRecords(WindowServices& program, const QString& path);

// The records of a working or loan file as a window that shows a loan's figures and never a
// row's label reads them: the file held whole where the program could have written it, else
// compacted as its figures read it (RowLabels::TrailingBlanksAsOne), with the first line of the
// file itself that is not a payment row when `check` asks for it. None when it cannot be read.
struct FigureRecords {
    QByteArray records;
    std::optional<int> lineNotAPaymentRow;
};
enum class RowCheck { None, PaymentRows };
std::optional<FigureRecords> readFigureRecords(WindowServices& program, const QString& path,
                                               RowCheck check = RowCheck::None);

}  // namespace korvel
