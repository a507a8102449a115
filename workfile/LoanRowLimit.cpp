#include "workfile/LoanRowLimit.h"

#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <cstdint>
#include <cstring>

namespace korvel {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu;

// The high bit of each of the eight bytes of `word` that equals `c`, the other bits clear.
std::uint64_t bytesEqual(std::uint64_t word, char c) {
    const std::uint64_t y = word ^ (kOnes * std::uint8_t(c));
    return ~(((y & kLow7) + kLow7) | y | kLow7);
}

std::uint64_t wordAt(const char* data) {
    std::uint64_t word;
    std::memcpy(&word, data, sizeof word);
    return word;
}

// The commas and line breaks of `bytes`, "\r\n" counted once: eight bytes at a time, as a full
// schedule is megabytes long.
long long delimitersIn(const QByteArray& bytes) {
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    long long count = 0;
    qsizetype i = 0;
    // Each word is compared with the one a byte further on for a carriage return's line feed.
    for (; i + 9 <= size; i += 8) {
        const std::uint64_t word = wordAt(data + i);
        const std::uint64_t lone = bytesEqual(word, '\r') & ~bytesEqual(wordAt(data + i + 1), '\n');
        // One high bit to a byte found: their sum lands in the top byte.
        const std::uint64_t found = bytesEqual(word, ',') | bytesEqual(word, '\n') | lone;
        count += (((found >> 7) * kOnes) >> 56);
    }
    for (; i < size; ++i) {
        const char c = data[i];
        count += c == ',' || c == '\n' || (c == '\r' && (i + 1 == size || data[i + 1] != '\n'));
    }
    return count;
}

}  // namespace

bool hasMoreRowsThanALoan(const QByteArray& bytes) {
    // Every field but the last takes at least a byte (a comma or a line break): a file too short
    // to hold that many fields is not read at all.
    constexpr long long kFields =
        workfile::kHeaderFields + static_cast<long long>(kMaxLoanRows) * workfile::kRowFields;
    if (bytes.size() < kFields) return false;
    // Each field but the last ends at a comma or a line break of its own ("\r\n" is one), so a
    // file with no more of them than that many fields needs no reading field by field.
    if (delimitersIn(bytes) + 1 <= kFields) return false;
    RecordReader reader(bytes);
    for (long long read = 0; read < kFields; ++read) {
        if (!reader.next()) return false;
    }
    return reader.next().has_value();
}

}  // namespace korvel
