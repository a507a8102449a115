/*
 * Reads comma-separated record fields from bytes held whole or from a device in chunks, and writes
 * fields in the same form. The reader moves a cursor over the current buffer: next() skips blanks,
 * picks a quoted, number-sign or plain field by its first byte, collects it through scan() and
 * steps over the delimiter. A run of blank lines is counted at once and given out later as empty
 * fields, a count that next() and atEnd() share. The writer starts a field with separate(), which
 * puts the comma where one is due, then fills room claimed in one growing buffer; endLine() closes
 * the line.
 */
#include "workfile/Record.h"

#include "numbers/DateText.h"
#include "numbers/DecimalDigits.h"
#include "numbers/DecimalNumber.h"
#include "numbers/Numbers.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace korvel {

using digits::digitCount;
using digits::digitsBackwards;
using digits::kDigitPairs;

namespace {

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The characters of a field: plain ASCII, as the program writes, takes the quick way.
QString textOf(const char* data, qsizetype length) {
    for (qsizetype i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) return QString::fromUtf8(data, length);
    }
    return QString::fromLatin1(data, length);
}

// At most the reader's limit of characters: a UTF-8 character takes at most four bytes.
QString limitedTextOf(const char* data, qsizetype length) {
    constexpr qsizetype limit = RecordReader::kTextLimit;
    if (length <= limit) return textOf(data, length);
    QString text = textOf(data, std::min(length, 4 * limit));
    if (text.size() > limit) {
        // Sizes here are UTF-16 units, so a character outside the basic plane counts as two and
        // the cut can fall between its halves.
        qsizetype keep = limit;
        if (text[keep - 1].isHighSurrogate()) --keep;  // never half a character
        text.truncate(keep);
    }
    return text;
}

// A number between quotes converts like a plain one; an empty field or a date gives nothing.
std::optional<DecimalNumber> numberOf(const Field& field) {
    if (field.kind != Field::Kind::Number && field.kind != Field::Kind::Text) return std::nullopt;
    return DecimalNumber::parseRecord(field.text);
}

// A part of a date of one to nine ASCII digits, which toInt reads the same; none otherwise.
std::optional<int> digitsAt(const QString& text, qsizetype& at, char16_t end) {
    // Nine digits keep the value within an int, which ten could pass. A longer part stops at a
    // digit where `end` should stand, so it gives nothing here and is left to the general way.
    int value = 0;
    const qsizetype first = at;
    while (at < text.size() && at - first < 9 && text[at] >= u'0' && text[at] <= u'9')
        value = 10 * value + (text[at++].unicode() - u'0');
    if (at == first) return std::nullopt;
    if (end == 0 ? at != text.size() : (at >= text.size() || text[at] != end)) return std::nullopt;
    if (end != 0) ++at;
    return value;
}

QDate parseRecordDate(const QString& text) {
    // The form the program writes, yyyy-mm-dd, read without splitting the text; anything else
    // the general way below.
    qsizetype at = 0;
    // The three calls share `at`, each starting past the dash the one before consumed, so they
    // must run in this order. For "2024-03-05" it goes from 0 to 5, 8 and 10.
    const std::optional<int> year = digitsAt(text, at, u'-');
    const std::optional<int> month = year ? digitsAt(text, at, u'-') : std::nullopt;
    const std::optional<int> day = month ? digitsAt(text, at, 0) : std::nullopt;
    if (day) return QDate(*year, *month, *day);

    // This way also takes blanks around the text. A day that does not exist, such as 2024-02-30,
    // gives an invalid QDate by either way.
    const QStringList parts = text.trimmed().split(u'-');
    if (parts.size() != 3) return QDate();
    bool okY = false, okM = false, okD = false;
    const int y = parts[0].toInt(&okY), m = parts[1].toInt(&okM), d = parts[2].toInt(&okD);
    if (!okY || !okM || !okD) return QDate();
    return QDate(y, m, d);
}

}  // namespace

std::optional<Currency> Field::toCurrency() const {
    const auto n = numberOf(*this);
    if (!n) return std::nullopt;
    return Currency::fromDecimal(*n);
}

std::optional<float> Field::toSingle() const {
    const auto n = numberOf(*this);
    if (!n) return std::nullopt;
    return numbers::toSingle(*n);
}

std::optional<double> Field::toDouble() const {
    const auto n = numberOf(*this);
    if (!n) return std::nullopt;
    return numbers::toDouble(*n);
}

std::optional<std::int16_t> Field::toInteger() const {
    const auto n = numberOf(*this);
    if (!n) return std::nullopt;
    return numbers::toInteger(*n);
}

std::optional<QDate> Field::toDate() const {
    // Only a field between number signs is a date: the same characters between quotes give
    // nothing.
    if (kind != Kind::Date || !date.isValid()) return std::nullopt;
    return date;
}

QString Field::toDisplayText(const QLocale& locale) const {
    if (kind == Kind::Date) return date.isValid() ? dates::shortDateText(date, locale) : text;
    return text;
}

// data_ and end_ are taken from whole_, not from the moved parameter; this works because whole_ is
// declared, and so initialised, before them.
RecordReader::RecordReader(QByteArray bytes)
    : whole_(std::move(bytes)), data_(whole_.constData()), end_(whole_.size()) {}

// The chunk is at least one byte, since a read of none would pass for the end of the input.
RecordReader::RecordReader(QIODevice& device, qsizetype chunk)
    : device_(&device), chunkSize_(std::max<qsizetype>(chunk, 1)) {}

RecordReader::RecordReader(std::unique_ptr<QIODevice> device, qsizetype chunk)
    : owned_(std::move(device)), device_(owned_.get()), chunkSize_(std::max<qsizetype>(chunk, 1)) {}

// Replaces the whole chunk, so a view into the old one is no longer good after a call, and peek()
// may be that call. At the end of the device, or when a read fails, the cursor and the end are
// both 0 and peek() gives -1. For bytes held whole the cursor stays where it is.
bool RecordReader::refill() {
    if (device_ == nullptr) return false;
    if (chunk_.size() != chunkSize_) chunk_.resize(chunkSize_);
    const qint64 got = device_->read(chunk_.data(), chunkSize_);
    pos_ = 0;
    end_ = got > 0 ? qsizetype(got) : 0;
    data_ = chunk_.constData();
    return end_ > 0;
}

// Adds bytes from..to of the current chunk to spilled_ until it holds `cap` bytes in all. The rest
// is dropped, noting only whether something other than a blank was among it.
void RecordReader::keep(qsizetype from, qsizetype to, qsizetype cap, bool& nonBlankBeyond) {
    const qsizetype take = std::min(to - from, std::max<qsizetype>(cap - spilled_.size(), 0));
    spilled_.append(data_ + from, take);
    for (qsizetype i = from + take; i < to && !nonBlankBeyond; ++i)
        nonBlankBeyond = !isBlank(data_[i]);
}

// The result points into the current buffer or into spilled_, so it must be used before the next
// scan or refill. The cap applies only to a field that crosses a chunk's end; one lying in a
// single buffer is given at its full length. The byte that stopped the scan stays under the
// cursor.
template <typename Stop>
QByteArrayView RecordReader::scan(Stop stop, qsizetype cap, bool& nonBlankBeyond) {
    nonBlankBeyond = false;
    bool spilled = false;
    qsizetype start = pos_;
    for (;;) {
        qsizetype i = pos_;
        while (i < end_ && !stop(data_[i]))
            ++i;
        pos_ = i;
        if (i < end_ || device_ == nullptr) break;
        if (!spilled) spilled_.clear();
        spilled = true;
        // The bytes must be saved before refill() overwrites the chunk they lie in.
        keep(start, i, cap, nonBlankBeyond);
        if (!refill()) return spilled_;
        start = pos_;
    }
    if (!spilled) return QByteArrayView(data_ + start, pos_ - start);
    keep(start, pos_, cap, nonBlankBeyond);
    return spilled_;
}

// Passes over blanks across chunks without storing them, stopping at the first other byte or the
// end of the input.
void RecordReader::skipBlanks() {
    for (;;) {
        while (pos_ < end_ && isBlank(data_[pos_]))
            ++pos_;
        if (pos_ < end_ || !refill()) return;
    }
}

// Keeps five counts instead of a list, so a run of any length costs the same memory. For the line
// ends CR, CR LF, CR, CR LF, CR followed by a field, each entry of runEnds_ is 1 and five empty
// fields are due. Several CRs between line feeds are grouped ahead of the later line feeds: the
// number of each kind is kept, not their exact order.
void RecordReader::countBlankRun() {
    qsizetype breaks = 0, lineFeeds = 0, crsBefore = 0, crsSince = 0, crsBetween = 0;
    for (;;) {
        skipBlanks();
        const int c = peek();
        if (c != '\r' && c != '\n') break;
        ++pos_;
        if (c == '\r' && peek() == '\n') ++pos_;
        ++breaks;
        // Looking for the line feed may have loaded a new chunk and set the cursor to 0. The break
        // was then a CR alone, and there is no byte before the cursor to look at.
        if (pos_ > 0 && data_[pos_ - 1] == '\n') {
            if (lineFeeds++ > 0) crsBetween += crsSince;
            crsSince = 0;
        } else if (lineFeeds == 0) {
            ++crsBefore;
        } else {
            ++crsSince;
        }
    }
    runEnds_[0] = crsBefore;
    runEnds_[1] = std::min<qsizetype>(lineFeeds, 1);
    runEnds_[2] = crsBetween;
    runEnds_[3] = std::max<qsizetype>(lineFeeds - 1, 0);
    runEnds_[4] = crsSince;
    // A comma right before the run ends one empty field, whatever follows.
    if (peek() < 0) {
        pendingEmpty_ = afterComma_ ? 1 : 0;
        // The first line feed's count stays, so that an empty field owed after a last comma is
        // still given with its line feed.
        runEnds_[0] = runEnds_[2] = runEnds_[3] = runEnds_[4] = 0;
        blankEnd_ = true;
        delimiter_ = pendingEmpty_ == 0 && lineFeeds > 0 ? " \n" : "";
    } else {
        // At least one break was counted here, as the run is entered only at a line break or at
        // the end. After a comma, the first break ends the empty field that follows the comma.
        pendingEmpty_ = breaks;
    }
    // The empty field after the comma is now part of pendingEmpty_; a flag left set would make
    // next() give it twice.
    afterComma_ = false;
}

// May move past blank lines, but what they hold stays in pendingEmpty_ for next(), so asking loses
// no field. After a last comma this is true while next() still has one empty field to give.
bool RecordReader::atEnd() {
    if (blankEnd_) return true;
    if (pendingEmpty_ > 0) return false;
    skipBlanks();
    const int c = peek();
    if (c >= 0 && !isLineBreak(char(c))) return false;
    countBlankRun();
    return blankEnd_;
}

// The characters up to the closing quote or number sign; whatever follows it up to the delimiter
// is not part of the field.
Field RecordReader::enclosedField(char close) {
    ++pos_;
    Field field;
    bool beyond = false;
    const QByteArrayView text =
        scan([close](char c) { return c == close; }, 4 * kTextLimit, beyond);
    // The text is copied out here because the peek and scan below may overwrite the bytes it
    // points to.
    field.text = limitedTextOf(text.data(), text.size());
    if (close == '#') {
        field.kind = Field::Kind::Date;
        field.date = parseRecordDate(field.text);
    } else {
        field.kind = Field::Kind::Text;
    }
    if (peek() == close) ++pos_;  // a field that never closes runs to the end
    // A cap of 0 stores nothing of what is skipped. In "abc"xyz,5 the field is abc, and the cursor
    // ends on the comma.
    scan([](char c) { return c == ',' || isLineBreak(c); }, 0, beyond);
    return field;
}

// The characters up to the delimiter, without the blanks that end them.
Field RecordReader::plainField() {
    Field field;
    bool beyond = false;
    QByteArrayView text =
        scan([](char c) { return c == ',' || isLineBreak(c); }, 4 * kTextLimit, beyond);
    // With something other than a blank past the cap, the blanks at the end of the kept part lie
    // inside the field and must stay.
    if (!beyond) {
        while (!text.isEmpty() && isBlank(text.back()))
            text.chop(1);
    }
    field.text = limitedTextOf(text.data(), text.size());
    // Number means only that the field was not enclosed; whether it converts shows when a
    // conversion is asked for. An empty pair of quotes, by contrast, is Text.
    field.kind = text.isEmpty() ? Field::Kind::Empty : Field::Kind::Number;
    return field;
}

// delimiter_ points at literals, not at the input: the peek after a CR can replace the chunk. At
// the end of the input it is empty.
void RecordReader::consumeDelimiter() {
    const int c = peek();
    afterComma_ = c == ',';
    if (c == ',' || c == '\n') {
        ++pos_;
        delimiter_ = c == ',' ? "," : "\n";
    } else if (c == '\r') {
        ++pos_;
        const bool lineFeed = peek() == '\n';
        if (lineFeed) ++pos_;
        delimiter_ = lineFeed ? "\r\n" : "\r";
    } else {
        delimiter_ = "";
    }
}

std::optional<Field> RecordReader::next() {
    if (pendingEmpty_ == 0 && !blankEnd_) {
        skipBlanks();
        const int c = peek();
        // An empty line holds one empty field, as a line break right after a comma ends one;
        // only blank lines at the very end of the file are no field at all.
        if (!afterComma_ && (c < 0 || isLineBreak(char(c)))) countBlankRun();
    }
    if (pendingEmpty_ > 0) {
        // A blank before each line end keeps a CR from joining the LF after it.
        --pendingEmpty_;
        int kind = 0;
        // Takes the first kind that still has line ends left, in the order in which runEnds_ lists
        // them.
        while (kind < 4 && runEnds_[kind] == 0)
            ++kind;
        delimiter_ = runEnds_[kind] == 0 ? "" : kind == 1 || kind == 3 ? " \n" : " \r";
        if (runEnds_[kind] > 0) --runEnds_[kind];
        return Field();
    }
    if (blankEnd_) {
        // Keeps the final line feed that countBlankRun() left here, so repeated calls at the end
        // give the same delimiter.
        if (delimiter_ != QByteArrayView(" \n")) delimiter_ = "";
        return std::nullopt;
    }
    const int c = peek();
    Field field = c == '"' || c == '#' ? enclosedField(char(c)) : plainField();
    consumeDelimiter();
    return field;
}

// At least doubling keeps the copying small over a long schedule. The resize may move the buffer,
// so begin_ has to be taken again, and a pointer from an earlier room() is no longer good.
void RecordWriter::grow(qsizetype size) {
    out_.resize(std::max(2 * out_.size(), used_ + size + 256));
    begin_ = out_.data();
}

void RecordWriter::put(const char* data, qsizetype size) {
    char* at = room(size);
    if (size <= 16) {
        // The short pieces of a schedule row: a plain loop beats a call to memcpy.
        for (qsizetype i = 0; i < size; ++i)
            at[i] = data[i];
    } else {
        std::memcpy(at, data, std::size_t(size));
    }
}

// CR LF becomes one blank, not two: "a\r\nb" is written as "a b". The length is not limited here,
// while RecordReader keeps only its first kTextLimit characters.
RecordWriter& RecordWriter::text(const QString& value) {
    separate();
    QString clean;
    clean.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"') {
            clean += u'\'';
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n') ++i;
            clean += u' ';
        } else {
            clean += c;
        }
    }
    const QByteArray utf8 = clean.toUtf8();
    char* at = room(utf8.size() + 2);
    *at = '"';
    std::memcpy(at + 1, utf8.constData(), std::size_t(utf8.size()));
    at[utf8.size() + 1] = '"';
    return *this;
}

// The hot path of every schedule: the length is worked out first and the digits written straight
// into the output (a small buffer copied out after byte-wise writes stalls on the copy's load).
RecordWriter& RecordWriter::currency(Currency value) {
    separate();
    char* const at = room(Currency::kRecordTextLimit);
    // Room was claimed for the longest text; the part the amount did not fill is given back, so
    // the next field follows directly.
    used_ -= Currency::kRecordTextLimit - value.writeRecordText(at);
    return *this;
}

// The sign is compared as well because 0 and -0 are equal as floats. A NaN never equals itself, so
// it is formatted each time.
RecordWriter& RecordWriter::single(float value) {
    separate();
    // A schedule repeats one rate row after row; format each value once.
    if (!haveLastSingle_ || lastSingle_ != value ||
        std::signbit(lastSingle_) != std::signbit(value)) {
        lastSingleText_ = numbers::singleRecordText(value).toLatin1();
        lastSingle_ = value;
        haveLastSingle_ = true;
    }
    put(lastSingleText_.constData(), lastSingleText_.size());
    return *this;
}

RecordWriter& RecordWriter::integer(int value) {
    separate();
    appendInteger(value);
    return *this;
}

void RecordWriter::appendInteger(long long value) {
    // Negating as unsigned also works for the smallest long long, whose positive counterpart does
    // not fit the signed type.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    const int sign = value < 0 ? 1 : 0;
    const int digits = digitCount(magnitude);
    char* at = room(sign + digits);
    if (sign) *at = '-';
    // The digits are written from the last to the first, so the pointer passed is the one just
    // past the number. For -120 that is at + 4: one sign and three digits.
    digitsBackwards(at + sign + digits, magnitude);
}

// The label is copied as it stands, without the replacements text() makes, so it must hold no
// double quote or line break.
RecordWriter& RecordWriter::labelledNumber(const char* label, int value) {
    separate();
    const qsizetype length = qsizetype(std::strlen(label));
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - std::uint64_t(std::int64_t(value)) : std::uint64_t(value);
    constexpr int kShort = 32;  // a short label and its number: built backwards, copied at once
    if (length <= 16) {
        // The longest case takes 29 bytes: two quotes, 16 of label, a sign and ten digits. So `p`
        // stays within the first half, and the second half lets 32 bytes be read from wherever it
        // starts.
        char buffer[2 * kShort];
        char* const end = buffer + kShort - 1;
        *end = '"';
        char* p = digitsBackwards(end, magnitude);
        if (value < 0) *--p = '-';
        p -= length;
        for (qsizetype i = 0; i < length; ++i)
            p[i] = label[i];
        *--p = '"';
        // Room for all 32 bytes is needed though fewer count: "Payment 12" with its quotes moves
        // used_ on by 12.
        if (used_ + kShort > out_.size()) grow(kShort);
        std::memcpy(begin_ + used_, p, kShort);  // reads within `buffer`; only the text counts
        used_ += end + 1 - p;
        return *this;
    }
    const int sign = value < 0 ? 1 : 0;
    const int digits = digitCount(magnitude);
    char* at = room(length + sign + digits + 2);
    *at = '"';
    std::memcpy(at + 1, label, std::size_t(length));
    if (sign) at[length + 1] = '-';
    digitsBackwards(at + length + 1 + sign + digits, magnitude);
    at[length + 1 + sign + digits] = '"';
    return *this;
}

RecordWriter& RecordWriter::fieldsOf(const RecordWriter& other) {
    separate();
    const qsizetype size = other.used_;
    // Both buffers must really have 16 bytes, the source to read and this one to write. Otherwise
    // put() copies the exact size.
    if (size <= 16 && other.out_.size() >= 16 && out_.size() - used_ >= 16) {
        // A copy of a fixed 16 bytes is a few moves; only `size` of them count.
        std::memcpy(begin_ + used_, other.begin_, 16);
        used_ += size;
    } else {
        put(other.begin_, size);
    }
    return *this;
}

RecordWriter& RecordWriter::date(const std::optional<QDate>& value) {
    if (value && value->isValid()) return date(value->year(), value->month(), value->day());
    return empty();
}

RecordWriter& RecordWriter::date(int year, int month, int day) {
    separate();
    // Checks ranges, not the calendar, and keeps each index inside the table of two-digit pairs.
    // Year 2024 takes pair 20 at offset 40 and pair 24 at offset 48.
    if (year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        char* at = room(12);  // #yyyy-mm-dd#
        const char* century = kDigitPairs + 2 * (year / 100);
        const char* inCentury = kDigitPairs + 2 * (year % 100);
        at[0] = '#';
        at[1] = century[0];
        at[2] = century[1];
        at[3] = inCentury[0];
        at[4] = inCentury[1];
        at[5] = '-';
        at[6] = kDigitPairs[2 * month];
        at[7] = kDigitPairs[2 * month + 1];
        at[8] = '-';
        at[9] = kDigitPairs[2 * day];
        at[10] = kDigitPairs[2 * day + 1];
        at[11] = '#';
        return *this;
    }
    // A year outside 0 to 9999 has no fixed width, so the text is built from its end towards its
    // start and then copied.
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    *--p = '#';
    p = digitsBackwards(p, std::uint64_t(day), 2);
    *--p = '-';
    p = digitsBackwards(p, std::uint64_t(month), 2);
    *--p = '-';
    const std::uint64_t y = year < 0 ? std::uint64_t(-(long long)year) : std::uint64_t(year);
    p = digitsBackwards(p, y, 4);
    if (year < 0) *--p = '-';
    *--p = '#';
    put(p, end - p);
    return *this;
}

// The field is only its separator. As the sole field of a line it leaves the line blank, which
// RecordReader gives back as one empty field unless nothing but blank lines follows.
RecordWriter& RecordWriter::empty() {
    separate();
    return *this;
}

RecordWriter& RecordWriter::endLine() {
    char* at = room(2);
    at[0] = '\r';
    at[1] = '\n';
    // Without this the next line would begin with a comma, that is, with an extra empty field.
    lineStarted_ = false;
    return *this;
}

}  // namespace korvel
