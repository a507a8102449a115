#include "engine/Record.h"

#include "engine/DateText.h"
#include "engine/DecimalNumber.h"
#include "engine/Numbers.h"

#include <QLocale>

#include <cmath>

namespace korvel {

namespace {

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<DecimalNumber> numberOf(const Field& field) {
    if (field.kind != Field::Kind::Number && field.kind != Field::Kind::Text) return std::nullopt;
    return DecimalNumber::parseRecord(field.text);
}

QDate parseRecordDate(const QString& text) {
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
    if (kind != Kind::Date || !date.isValid()) return std::nullopt;
    return date;
}

QString Field::toDisplayText(const QLocale& locale) const {
    if (kind == Kind::Date) return date.isValid() ? dates::shortDateText(date, locale) : text;
    return text;
}

bool RecordReader::atEnd() const {
    for (qsizetype i = pos_; i < bytes_.size(); ++i) {
        const char c = bytes_[i];
        if (!isBlank(c) && !isLineBreak(c)) return false;
    }
    return true;
}

std::optional<Field> RecordReader::next() {
    const qsizetype size = bytes_.size();
    qsizetype p = pos_;
    // A field that starts a line may be preceded by blank lines; right after a comma a line break
    // ends an empty field.
    while (p < size && (isBlank(bytes_[p]) || (!afterComma_ && isLineBreak(bytes_[p])))) ++p;
    if (p >= size && !afterComma_) return std::nullopt;

    Field field;
    qsizetype valueEnd = p;
    if (p < size && (bytes_[p] == '"' || bytes_[p] == '#')) {
        const char close = bytes_[p];
        const qsizetype start = p + 1;
        qsizetype q = start;
        while (q < size && bytes_[q] != close) ++q;  // a field that never closes runs to the end
        const QByteArray inner = bytes_.mid(start, q - start);
        field.text = QString::fromUtf8(inner);
        if (close == '#') {
            field.kind = Field::Kind::Date;
            field.date = parseRecordDate(field.text);
        } else {
            field.kind = Field::Kind::Text;
        }
        valueEnd = q < size ? q + 1 : q;
        p = valueEnd;
        // Whatever follows the closing quote up to the delimiter is not part of the field.
        while (p < size && bytes_[p] != ',' && !isLineBreak(bytes_[p])) ++p;
    } else {
        const qsizetype start = p;
        while (p < size && bytes_[p] != ',' && !isLineBreak(bytes_[p])) ++p;
        QByteArray raw = bytes_.mid(start, p - start).trimmed();
        field.text = QString::fromUtf8(raw);
        field.kind = raw.isEmpty() ? Field::Kind::Empty : Field::Kind::Number;
    }
    // Consume the delimiter.
    if (p < size && bytes_[p] == ',') {
        ++p;
        afterComma_ = true;
    } else {
        if (p < size && bytes_[p] == '\r') ++p;
        if (p < size && bytes_[p] == '\n') ++p;
        afterComma_ = false;
    }
    pos_ = p;
    return field;
}

void RecordWriter::separate() {
    if (lineStarted_) out_.append(',');
    lineStarted_ = true;
}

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
    out_.append('"');
    out_.append(clean.toUtf8());
    out_.append('"');
    return *this;
}

namespace {

// Writes the decimal digits of `value` ending just before `end`; returns the first character.
char* digitsBackwards(char* end, std::uint64_t value, int minDigits = 1) {
    char* p = end;
    do {
        *--p = char('0' + value % 10);
        value /= 10;
        --minDigits;
    } while (value != 0 || minDigits > 0);
    return p;
}

}  // namespace

// The hot path of every schedule: formatted straight into the buffer, no temporary strings.
RecordWriter& RecordWriter::currency(Currency value) {
    separate();
    char buffer[32];
    char* end = buffer + sizeof buffer;
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    std::uint64_t fraction = magnitude % std::uint64_t(Currency::kScale);
    char* p = end;
    if (fraction != 0) {
        int decimals = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --decimals;
        }
        p = digitsBackwards(p, fraction, decimals);
        *--p = '.';
    }
    p = digitsBackwards(p, magnitude / std::uint64_t(Currency::kScale));
    if (raw < 0) *--p = '-';
    out_.append(p, end - p);
    return *this;
}

RecordWriter& RecordWriter::single(float value) {
    separate();
    // A schedule repeats one rate row after row; format each value once.
    if (!haveLastSingle_ || lastSingle_ != value || std::signbit(lastSingle_) != std::signbit(value)) {
        lastSingleText_ = numbers::singleRecordText(value).toLatin1();
        lastSingle_ = value;
        haveLastSingle_ = true;
    }
    out_.append(lastSingleText_);
    return *this;
}

RecordWriter& RecordWriter::integer(int value) {
    separate();
    appendInteger(value);
    return *this;
}

void RecordWriter::appendInteger(long long value) {
    char buffer[24];
    char* end = buffer + sizeof buffer;
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    char* p = digitsBackwards(end, magnitude);
    if (value < 0) *--p = '-';
    out_.append(p, end - p);
}

RecordWriter& RecordWriter::labelledNumber(const char* label, int value) {
    separate();
    out_.append('"');
    out_.append(label);
    appendInteger(value);
    out_.append('"');
    return *this;
}

RecordWriter& RecordWriter::date(const std::optional<QDate>& value) {
    if (value && value->isValid()) return date(value->year(), value->month(), value->day());
    return empty();
}

RecordWriter& RecordWriter::date(int year, int month, int day) {
    separate();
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
    out_.append(p, end - p);
    return *this;
}

RecordWriter& RecordWriter::empty() {
    separate();
    return *this;
}

RecordWriter& RecordWriter::endLine() {
    out_.append("\r\n");
    lineStarted_ = false;
    return *this;
}

}  // namespace korvel
