#include "numbers/DecimalNumber.h"

#include <QLocale>

#include <charconv>

namespace korvel {

namespace {

constexpr long long kExponentLimit = 1'000'000'000LL;  // far beyond any representable value

// Reads ASCII digits from `text` at `pos`; returns them.
std::string takeDigits(const QString& text, qsizetype& pos) {
    std::string out;
    while (pos < text.size() && isAsciiDigit(text[pos]))
        out.push_back(char(text[pos++].unicode()));
    return out;
}

// An exponent marker followed by an optional sign and digits, or nothing at all.
bool takeExponent(const QString& text, qsizetype& pos, std::string& expText) {
    // Success without a marker leaves pos alone, so callers must still compare pos with the text's
    // size to catch trailing characters.
    if (pos >= text.size() || (text[pos] != u'e' && text[pos] != u'E')) return true;
    ++pos;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        expText.push_back(char(text[pos++].unicode()));
    }
    const std::string digits = takeDigits(text, pos);
    if (digits.empty()) return false;
    expText += digits;
    return true;
}

bool consumePrefix(QString& s, const QString& prefix) {
    // Every string starts with an empty prefix, so a sign or symbol the locale leaves empty would
    // otherwise count as seen.
    if (prefix.isEmpty() || !s.startsWith(prefix)) return false;
    s = s.mid(prefix.size());
    return true;
}

bool consumeSuffix(QString& s, const QString& suffix) {
    if (suffix.isEmpty() || !s.endsWith(suffix)) return false;
    s.chop(suffix.size());
    s = s.trimmed();
    return true;
}

bool isDirectionMark(char16_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString plainLocaleText(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (isDirectionMark(c.unicode())) continue;
        // The category is tested because digitValue also answers for characters such as a
        // superscript two, which must not become an ordinary digit.
        const int digit = c.category() == QChar::Number_DecimalDigit ? c.digitValue() : -1;
        plain += digit >= 0 ? QChar(u'0' + digit) : c;
    }
    return plain;
}

std::optional<DecimalNumber> DecimalNumber::fromParts(bool negative, const std::string& intDigits,
                                                      const std::string& fracDigits,
                                                      const std::string& expText) {
    if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
    long long exp = 0;
    if (!expText.empty()) {
        bool expNegative = expText[0] == '-';
        std::size_t i = (expText[0] == '-' || expText[0] == '+') ? 1 : 0;
        for (; i < expText.size(); ++i) {
            exp = exp * 10 + (expText[i] - '0');
            // Clamping after each digit keeps exp * 10 + 9 far inside long long, however many
            // digits the exponent has.
            if (exp > kExponentLimit) exp = kExponentLimit;
        }
        if (expNegative) exp = -exp;
    }
    DecimalNumber n;
    n.negative_ = negative;
    std::string all = intDigits + fracDigits;
    // Joining the fraction to the integer digits shifts the exponent down by its length; dropped
    // trailing zeros shift it back up. For "0012.50", all is "001250" and exp becomes -2; first is
    // 2 and last is 4, so digits_ is "125" and exponent_ is -2 + 1 = -1.
    exp -= static_cast<long long>(fracDigits.size());
    std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return n;  // zero
    std::size_t last = all.find_last_not_of('0');
    n.exponent_ = exp + static_cast<long long>(all.size() - 1 - last);
    n.digits_ = all.substr(first, last - first + 1);
    return n;
}

std::optional<DecimalNumber> DecimalNumber::parseRecord(const QString& text) {
    const QString s = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == u'-' || s[pos] == u'+')) negative = s[pos++] == u'-';
    const std::string intDigits = takeDigits(s, pos);
    std::string fracDigits;
    if (pos < s.size() && s[pos] == u'.') {
        ++pos;
        fracDigits = takeDigits(s, pos);
    }
    std::string expText;
    if (!takeExponent(s, pos, expText) || pos != s.size()) return std::nullopt;
    return fromParts(negative, intDigits, fracDigits, expText);
}

std::optional<DecimalNumber> DecimalNumber::parseTyped(const QString& text, const QLocale& locale) {
    const QString plain = plainLocaleText(text);
    // The order decides ambiguous text. With German separators "1.234" is 1234, since the locale
    // form accepts a group of three, while "1.5" breaks the grouping rule there and the record
    // syntax reads it as 1.5.
    if (auto number = parseLocaleForm(plain, locale)) return number;
    return parseRecord(plain);
}

std::optional<DecimalNumber> DecimalNumber::parseLocaleForm(const QString& plain,
                                                            const QLocale& locale) {
    QString s = plain.trimmed();
    const QString symbol =
        plainLocaleText(locale.currencySymbol(QLocale::CurrencySymbol)).trimmed();
    // The signs get the same cleaning as the input; one that carries a direction mark would
    // otherwise never match.
    const QString minus = plainLocaleText(locale.negativeSign());
    const QString plus = plainLocaleText(locale.positiveSign());
    bool negative = false;
    bool signSeen = false;
    if (s.size() >= 2 && s.startsWith(u'(') && s.endsWith(u')')) {
        s = s.mid(1, s.size() - 2).trimmed();
        negative = true;
        // Parentheses count as the sign, so another one inside, as in "(-5)", stays in the text
        // and makes it fail.
        signSeen = true;
    }
    bool symbolSeen = consumePrefix(s, symbol);
    if (symbolSeen) s = s.trimmed();
    if (!signSeen) {
        if (consumePrefix(s, minus) || consumePrefix(s, QStringLiteral("-"))) {
            negative = true;
            signSeen = true;
        } else if (consumePrefix(s, plus) || consumePrefix(s, QStringLiteral("+"))) {
            signSeen = true;
        }
    }
    // Looking again after the sign accepts "-$5" as well as "$-5".
    if (!symbolSeen) symbolSeen = consumePrefix(s, symbol);
    if (!symbolSeen) symbolSeen = consumeSuffix(s, symbol);
    if (!signSeen && consumeSuffix(s, minus)) negative = true;  // locales with a trailing sign

    const QString group = plainLocaleText(locale.groupSeparator());
    const QString decimal = plainLocaleText(locale.decimalPoint());
    qsizetype pos = 0;
    std::string intDigits;
    std::vector<std::size_t> groupSizes;
    std::size_t current = 0;
    bool grouped = false;
    while (pos < s.size()) {
        if (isAsciiDigit(s[pos])) {
            intDigits.push_back(char(s[pos++].unicode()));
            ++current;
        } else if (!group.isEmpty() && s.mid(pos, group.size()) == group && current > 0) {
            groupSizes.push_back(current);
            current = 0;
            grouped = true;
            pos += group.size();
        } else {
            break;
        }
    }
    if (grouped) {
        // The last group has no separator after it and is added here. "1,234,567" gives 1, 3, 3
        // and passes; "1,23" gives 1, 2 and "1," gives 1, 0, and both fail.
        groupSizes.push_back(current);
        if (groupSizes.front() > 3) return std::nullopt;
        for (std::size_t i = 1; i < groupSizes.size(); ++i) {
            if (groupSizes[i] != 3) return std::nullopt;
        }
    }
    std::string fracDigits;
    if (!decimal.isEmpty() && s.mid(pos, decimal.size()) == decimal) {
        pos += decimal.size();
        fracDigits = takeDigits(s, pos);
    }
    std::string expText;
    if (!takeExponent(s, pos, expText) || pos != s.size()) return std::nullopt;
    return fromParts(negative, intDigits, fracDigits, expText);
}

std::string DecimalNumber::scientificAscii() const {
    std::string out = negative_ ? "-" : "";
    out += digits_.empty() ? std::string("0") : digits_;
    out += 'e';
    out += std::to_string(exponent_);
    return out;
}

std::optional<double> DecimalNumber::toDouble() const {
    if (isZero()) return 0.0;
    const std::string ascii = scientificAscii();
    double value = 0;
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars reports overflow and underflow with the same code, so the magnitude tells them
    // apart: 1e-400 has -400 + 1 <= 0 and becomes a signed zero, while 1e400 falls through to no
    // value.
    if (ec == std::errc::result_out_of_range && isTiny()) return negative_ ? -0.0 : 0.0;
    if (ec != std::errc() || ptr != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

std::optional<float> DecimalNumber::toSingle() const {
    if (isZero()) return 0.0f;
    const std::string ascii = scientificAscii();
    float value = 0;
    // Parsed straight to float: going through a double would round twice and could land on a
    // neighbouring float.
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range && isTiny()) return negative_ ? -0.0f : 0.0f;
    if (ec != std::errc() || ptr != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

}  // namespace korvel
