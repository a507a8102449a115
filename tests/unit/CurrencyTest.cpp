#include "numbers/Currency.h"
#include "numbers/DecimalNumber.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "workfile/Record.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace korvel {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

std::optional<std::int64_t> rawOf(const std::optional<Currency>& c) {
    if (!c) return std::nullopt;
    return c->raw();
}

struct TextCase {
    const char* text;
    std::optional<std::int64_t> raw;  // no value: the conversion fails
};

// Each row would fail under a wrong rounding mode (half away from zero, truncation, floor), a
// binary double on the way (0.00015 is just below the tie as a double), a lost sign or a
// missed overflow.
const TextCase kTextCases[] = {
    {"0", 0},
    {"750", 7500000},
    {"699.2145", 6992145},
    {"0.00005", 0},              // tie, 0 is even; away from zero would give 0.0001
    {"-0.00005", 0},             // a negative tie that rounds to zero
    {"0.00015", 2},              // tie to even 2; a double intermediate gives 1
    {"0.00025", 2},              // tie to even 2; a double intermediate gives 3
    {"-0.00015", -2},            // the sign survives the rounding
    {"1000.00005", 10000000},    // tie to even: 1000
    {"1000.00015", 10000002},    // a double intermediate gives 1000.0001
    {"1000.00025", 10000002},    // a double intermediate gives 1000.0003
    {"12345.67895", 123456790},  // a double intermediate gives 12345.6789
    {"1.00005", 10000},          // a double intermediate gives 1.0001
    {"699.21445", 6992144},      // a double intermediate gives 699.2145
    {"0.000050001", 1},          // just past the tie
    {"0.00006", 1},              // truncation would give 0
    {"-0.00004", 0},             // floor would give -0.0001
    {"-0.00006", -1},            // truncation would give 0
    {"15e-5", 2},                // the exponent counts in the exact value
    {"1e-400", 0},               // far below a ten-thousandth
    {"1e3", 10000000},
    {"922337203685477.5807", kMax},
    {"922337203685477.58065", kMax - 1},  // tie to even 6
    {"922337203685477.58074", kMax},
    {"922337203685477.58075", std::nullopt},  // rounds up past the range
    {"922337203685477.5808", std::nullopt},
    {"-922337203685477.5808", kMin},
    {"-922337203685477.5809", std::nullopt},
    {"1e15", std::nullopt},
    {"1e400", std::nullopt},
    {"9999999999999999999999999999999999999999", std::nullopt},
};

TEST(CurrencyFromText, RoundsTheExactDecimalValueTiesToEven) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.text);
        const auto decimal = DecimalNumber::parseRecord(QString::fromLatin1(c.text));
        ASSERT_TRUE(decimal.has_value());
        EXPECT_EQ(rawOf(Currency::fromDecimal(*decimal)), c.raw);
        // The typed form and a record field take the same road.
        const auto typedAmount = typed::amountOf(QString::fromLatin1(c.text), enUS());
        EXPECT_EQ(typedAmount ? rawOf(typedAmount->currency) : std::nullopt, c.raw);
        Field field{Field::Kind::Number, QString::fromLatin1(c.text), {}};
        EXPECT_EQ(rawOf(field.toCurrency()), c.raw);
    }
}

struct DoubleCase {
    double value;
    std::optional<std::int64_t> raw;
};

// Rounded from the exact binary value: 0.00005 is a little above the tie as a double, 0.03125
// (1/32) and 0.09375 are exact ties.
TEST(CurrencyFromDouble, RoundsTheExactBinaryValueTiesToEven) {
    const double inf = std::numeric_limits<double>::infinity();
    const DoubleCase cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {0.00005, 1},
        {0.00015, 1},
        {0.03125, 312},
        {0.09375, 938},
        {-0.03125, -312},
        {-0.09375, -938},
        {625.0, 6250000},
        {699.21454999999997, 6992145},
        {0.1, 1000},
        {-1234.5678, -12345678},
        {1e-300, 0},
        {std::ldexp(1.0, -70), 0},
        {std::ldexp(1.0, -15), 0},  // 0.0000305...: below half a ten-thousandth
        {std::ldexp(3.0, -15), 1},  // 0.0000915...
        {922337203685477.5, 9223372036854775000},
        {922337203685477.625, std::nullopt},
        {-922337203685477.5, -9223372036854775000},
        {1e15, std::nullopt},
        {-1e15, std::nullopt},
        {1e300, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(rawOf(Currency::fromDouble(c.value)), c.raw);
    }
}

struct ProductCase {
    std::int64_t a, b;
    std::optional<std::int64_t> product;
};

TEST(CurrencyMultiply, RoundsTheExactProductTiesToEven) {
    const ProductCase cases[] = {
        {999257855, 75000, 7494433912},  // 99925.7855 × 7.5 = 749443.39125
        {1000000000, 75000, 7500000000},
        {3, 5000, 2},  // 0.0003 × 0.5 = 0.00015
        {1, 5000, 0},  // 0.0001 × 0.5 = 0.00005
        {-3, 5000, -2},
        {-3, -5000, 2},
        {-1, -5000, 0},
        {1, 6000, 1},
        {100000000000, 100000000000, 1000000000000000000},  // 1e7 × 1e7
        {1000000000000, 1000000000000, std::nullopt},       // 1e8 × 1e8
        {kMax, 20000, std::nullopt},
        {kMin, 10000, kMin},  // × 1: the most negative value survives
        {kMin, -10000, std::nullopt},
        {kMax, -10000, -kMax},
        {0, kMax, 0},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " × " << c.b);
        EXPECT_EQ(rawOf(Currency::multiply(Currency::fromRaw(c.a), Currency::fromRaw(c.b))),
                  c.product);
        EXPECT_EQ(rawOf(Currency::multiply(Currency::fromRaw(c.b), Currency::fromRaw(c.a))),
                  c.product);
    }
}

TEST(CurrencyArithmetic, AddAndSubtractFailInsteadOfWrapping) {
    const Currency max = Currency::fromRaw(kMax), min = Currency::fromRaw(kMin);
    const Currency tick = Currency::fromRaw(1);
    EXPECT_EQ(rawOf(Currency::add(max, tick)), std::nullopt);
    EXPECT_EQ(rawOf(Currency::add(min, Currency::fromRaw(-1))), std::nullopt);
    EXPECT_EQ(rawOf(Currency::subtract(min, tick)), std::nullopt);
    EXPECT_EQ(rawOf(Currency::subtract(max, Currency::fromRaw(-1))), std::nullopt);
    EXPECT_EQ(rawOf(Currency::subtract(Currency(), min)), std::nullopt);
    EXPECT_EQ(rawOf(Currency::add(max, min)), -1);
    EXPECT_EQ(rawOf(Currency::subtract(min, Currency::fromRaw(-1))), kMin + 1);
    EXPECT_EQ(rawOf(Currency::subtract(Currency::fromRaw(6992145), Currency::fromRaw(6250000))),
              742145);
}

struct CentsCase {
    std::int64_t raw;
    std::int64_t cents;
    const char* text;  // en_US currency form
};

// Cents are rounded from the four decimals with halves away from zero, never to even.
TEST(CurrencyCents, HalvesAwayFromZeroAndNoNegativeZero) {
    const CentsCase cases[] = {
        {0, 0, "$0.00"},
        {50, 1, "$0.01"},
        {49, 0, "$0.00"},
        {-50, -1, "($0.01)"},
        {-49, 0, "$0.00"},  // rounds to no cents: not a negative zero
        {-1, 0, "$0.00"},
        {12350, 124, "$1.24"},
        {12450, 125, "$1.25"},  // to even would give 1.24
        {-12450, -125, "($1.25)"},
        {6992145, 69921, "$699.21"},
        {12345650, 123457, "$1,234.57"},
        {-12345650, -123457, "($1,234.57)"},
        {9007199254740991, 90071992547410, "$900,719,925,474.10"},
        {900719925474099100, 9007199254740991, "$90,071,992,547,409.91"},  // 2^53 − 1 cents
        // Far past 2^46 dollars a double no longer holds the cents: the digits are exact.
        {899999999899990999, 8999999998999910, "$89,999,999,989,999.10"},
        {INT64_MAX, 92233720368547758, "$922,337,203,685,477.58"},
        {INT64_MIN, -92233720368547758, "($922,337,203,685,477.58)"},
    };
    for (const CentsCase& c : cases) {
        SCOPED_TRACE(c.raw);
        const Currency value = Currency::fromRaw(c.raw);
        EXPECT_EQ(value.roundedCents(), c.cents);
        EXPECT_EQ(value.toCurrencyText(enUS()), QString::fromLatin1(c.text));
    }
}

TEST(CurrencyCents, ShownInTheLocalesOwnPattern) {
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Currency::fromRaw(123456500).toCurrencyText(de),
              QString::fromUtf8("12.345,65\u00a0€"));
    EXPECT_EQ(Currency::fromRaw(-123456500).toCurrencyText(de),
              QString::fromUtf8("-12.345,65\u00a0€"));
    EXPECT_EQ(Currency::fromRaw(899999999899990999).toCurrencyText(de),
              QString::fromUtf8("89.999.999.989.999,10\u00a0€"));
}

TEST(CurrencyCents, WholeUnitsRoundHalvesAwayFromZeroFromTheExactAmount) {
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct {
        std::int64_t raw;
        const char* enUS;
        const char* de;
    } cases[] = {
        {0, "$0", "0\u00a0€"},
        {1000000000, "$100,000", "100.000\u00a0€"},
        {4999, "$0", "0\u00a0€"},  // 0.4999: its cents would round to 0.50, then to 1
        {5000, "$1", "1\u00a0€"},
        {-5000, "($1)", "-1\u00a0€"},
        {-4999, "$0", "0\u00a0€"},  // no negative zero
        {INT64_MAX, "$922,337,203,685,478", "922.337.203.685.478\u00a0€"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Currency::fromRaw(c.raw).toWholeCurrencyText(enUS()), QString::fromUtf8(c.enUS));
        EXPECT_EQ(Currency::fromRaw(c.raw).toWholeCurrencyText(de), QString::fromUtf8(c.de));
    }
}

struct RecordTextCase {
    std::int64_t raw;
    const char* text;
};

// The record-file form: up to four decimals, no trailing zeros, the leading zero kept.
TEST(CurrencyRecordText, WrittenPlainAndReadBackExactly) {
    const RecordTextCase cases[] = {
        {0, "0"},
        {7500000, "750"},
        {125000, "12.5"},
        {6992145, "699.2145"},
        {5000, "0.5"},
        {-21, "-0.0021"},
        {-5000, "-0.5"},
        {1, "0.0001"},
        {-10000, "-1"},
        {98, "0.0098"},
        {1000000000, "100000"},
        {kMax, "922337203685477.5807"},
        {kMin, "-922337203685477.5808"},
    };
    for (const RecordTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Currency value = Currency::fromRaw(c.raw);
        EXPECT_EQ(value.toRecordText(), QString::fromLatin1(c.text));
        RecordWriter writer;
        writer.currency(value);
        EXPECT_EQ(writer.bytes(), QByteArray(c.text));
        RecordReader reader(writer.bytes());
        const auto field = reader.next();
        ASSERT_TRUE(field.has_value());
        EXPECT_EQ(rawOf(field->toCurrency()), c.raw);
    }
}

}  // namespace
}  // namespace korvel
