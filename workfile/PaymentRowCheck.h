#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

namespace korvel {

// Whether every payment row of a working or loan file can be read as one: the check of the
// commands that hand a loan's figures on (compare, export), which must not present a cut or
// garbled file as a whole loan. The windows and reports keep their own field-by-field reading.

// The number of the first line after the header that is not a payment row: fewer or more than
// nine fields, an amount or rate that does not convert, a date that is not one, or a last row
// the file ends inside of (no line break after it). None when every row reads.
std::optional<int> firstLineNotAPaymentRow(const QByteArray& file);
// The same for a device read from where it stands, a line a part at a time.
std::optional<int> firstLineNotAPaymentRow(QIODevice& file);

// "Korvel cannot read 'PATH': line N is not a payment row."
QString notAPaymentRowMessage(const QString& path, int line);

}  // namespace korvel
