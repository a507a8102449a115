#pragma once

#include "engine/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

class QLocale;

namespace korvel {

// One field of a record file as it was written.
struct Field {
    enum class Kind { Empty, Text, Number, Date };
    Kind kind = Kind::Empty;
    QString text;  // the characters between the quotes, the number signs or the commas
    QDate date;    // for Kind::Date; invalid when the text is not a real yyyy-mm-dd date

    // Conversions a reader applies to the variable it reads into; no value means the variable
    // keeps what it had. An empty field converts to nothing.
    std::optional<Currency> toCurrency() const;
    std::optional<float> toSingle() const;
    std::optional<double> toDouble() const;
    std::optional<std::int16_t> toInteger() const;
    std::optional<QDate> toDate() const;
    // The field as a text box shows it: numbers as written, a date in the short date form.
    QString toDisplayText(const QLocale& locale) const;
};

// Reads record fields one at a time, without regard to where the lines break: a field ends at
// a comma or at the end of a line. This is the open reading channel that commands hand over.
class RecordReader {
public:
    RecordReader() = default;
    explicit RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    // The next field, or no value at the end of the file (position unchanged).
    std::optional<Field> next();
    // Nothing but blanks and line breaks is left.
    bool atEnd() const;

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
};

// Writes record lines: fields separated by commas, CR LF line ends.
class RecordWriter {
public:
    // Text between double quotes. A double quote cannot be written inside one, so each becomes a
    // single quote, and each line break becomes a blank, keeping the file readable.
    RecordWriter& text(const QString& value);
    RecordWriter& currency(Currency value);
    RecordWriter& single(float value);
    RecordWriter& integer(int value);
    // #yyyy-mm-dd#, or an empty value for no date.
    RecordWriter& date(const std::optional<QDate>& value);
    RecordWriter& date(int year, int month, int day);
    // A text field made of a label and a number, such as "Payment 12".
    RecordWriter& labelledNumber(const char* label, int value);
    RecordWriter& empty();
    RecordWriter& endLine();

    const QByteArray& bytes() const { return out_; }
    void reserve(qsizetype size) { out_.reserve(size); }

private:
    void separate();
    void appendInteger(long long value);
    QByteArray out_;
    bool lineStarted_ = false;
    bool haveLastSingle_ = false;
    float lastSingle_ = 0;
    QByteArray lastSingleText_;
};

}  // namespace korvel
