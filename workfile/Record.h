#pragma once

#include "numbers/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include <QIODevice>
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
// It reads either bytes held whole or a device in chunks of a bounded size, so that a file of
// long fields or of blanks costs a chunk and a field, not the file.
class RecordReader {
public:
    RecordReader() = default;
    explicit RecordReader(QByteArray bytes);
    // Reads `device` from where it stands, `chunk` bytes at a time; the device must outlive the
    // reader.
    explicit RecordReader(QIODevice& device, qsizetype chunk = kChunk);
    // The same, the reader owning the device.
    explicit RecordReader(std::unique_ptr<QIODevice> device, qsizetype chunk = kChunk);

    // A text field holds at most this many characters; the rest of it is skipped. A real loan
    // description is one line.
    static constexpr qsizetype kTextLimit = 10'000;
    static constexpr qsizetype kChunk = 64 * 1024;

    // The next field, or no value at the end of the file (position unchanged).
    std::optional<Field> next();
    // Nothing but blanks and line breaks is left.
    bool atEnd();
    // Bytes that end the field next gave as it was ended (a comma, a line end of its kind, a
    // line of blanks), so that fields written with them read again as the same fields on the
    // same lines; after the last field, the line feed that ended the file, if one did.
    QByteArrayView delimiter() const { return delimiter_; }

private:
    // The byte under the cursor, or -1 at the end of the input.
    int peek() {
        if (pos_ < end_ || refill()) return static_cast<unsigned char>(data_[pos_]);
        return -1;
    }
    bool refill();
    void skipBlanks();
    // From a line break at the start of a field: how many empty fields the run of blanks and
    // line breaks there holds, and whether the input ends with it.
    void countBlankRun();
    Field enclosedField(char close);
    Field plainField();
    // Moves past bytes until `stop` holds for one, giving the bytes passed: in place when they
    // lie in one chunk, else their first `cap` (and whether a non-blank lies beyond those).
    template <typename Stop>
    QByteArrayView scan(Stop stop, qsizetype cap, bool& nonBlankBeyond);
    void keep(qsizetype from, qsizetype to, qsizetype cap, bool& nonBlankBeyond);
    void consumeDelimiter();

    // Held whole: const, so that reading a file shared with its caller never copies it.
    const QByteArray whole_;
    std::unique_ptr<QIODevice> owned_;
    QIODevice* device_ = nullptr;
    QByteArray chunk_;
    const char* data_ = nullptr;
    qsizetype end_ = 0;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
    qsizetype pendingEmpty_ = 0;  // empty fields of a run of blank lines, still to be given
    // How the run's line ends fall on lines, in order: CRs alone on the line before its first
    // line feed, that line feed, the CRs up to its last, the other line feeds, the CRs after.
    qsizetype runEnds_[5] = {};
    QByteArrayView delimiter_;
    bool blankEnd_ = false;  // only blanks and line breaks are left
    qsizetype chunkSize_ = 0;
    // The bytes of a field that a chunk's end cut in two.
    QByteArray spilled_;
};

// Writes record lines: fields separated by commas, CR LF line ends.
class RecordWriter {
public:
    RecordWriter() = default;
    // It writes through a pointer into its own buffer: never two writers on one buffer.
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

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
    // The fields another writer holds, as more fields of this line: what repeats row after row
    // (a schedule's rate and payment) is formatted once.
    RecordWriter& fieldsOf(const RecordWriter& other);
    RecordWriter& endLine();

    const QByteArray& bytes() const {
        out_.truncate(used_);
        return out_;
    }
    void reserve(qsizetype size) {
        if (size > out_.size()) grow(size - used_);
    }

private:
    // Room for `size` more bytes at the end of the output. A schedule is written field by field,
    // so each field goes straight into the buffer instead of through QByteArray::append.
    char* room(qsizetype size) {
        if (used_ + size > out_.size()) grow(size);
        char* at = begin_ + used_;
        used_ += size;
        return at;
    }
    void grow(qsizetype size);
    void put(const char* data, qsizetype size);
    void separate() {
        if (lineStarted_) *room(1) = ',';
        lineStarted_ = true;
    }
    void appendInteger(long long value);
    mutable QByteArray out_;  // holds `used_` bytes; beyond them, spare room
    char* begin_ = nullptr;   // out_'s data while it has room
    qsizetype used_ = 0;
    bool lineStarted_ = false;
    bool haveLastSingle_ = false;
    float lastSingle_ = 0;
    QByteArray lastSingleText_;
};

}  // namespace korvel
