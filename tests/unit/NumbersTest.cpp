#include "numbers/Currency.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "workfile/Record.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace korvel {
namespace {

const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

std::optional<std::int64_t> rawOf(const std::optional<Currency>& c) {
    if (!c) return std::nullopt;
    return c->raw();
}

const QString kFortyDigits = QStringLiteral("1234567890123456789012345678901234567890");

struct TypedCase {
    QString text;
    std::optional<std::int64_t> currency;  // ten-thousandths
    std::optional<double> real;
};

// What a person may type into an amount, rate or term box.
TEST(TypedNumber, AcceptsTheLocaleFormsAndNothingElse) {
    const std::nullopt_t no = std::nullopt;
    const TypedCase cases[] = {
        {"100000", 1000000000, 100000.0},
        {"  7.5  ", 75000, 7.5},
        {"$1,234.50", 12345000, 1234.5},
        {"(5.00)", -50000, -5.0},
        {"($1,234.50)", -12345000, -1234.5},
        {"-$5", -50000, -5.0},
        {"$-5", -50000, -5.0},
        {"+5", 50000, 5.0},
        {"-5", -50000, -5.0},
        {"1e3", 10000000, 1000.0},
        {"1E3", 10000000, 1000.0},
        {"2.5e-1", 2500, 0.25},
        {".5", 5000, 0.5},
        {"5.", 50000, 5.0},
        {"12,345,678.9", 123456789000, 12345678.9},
        {"1,234", 12340000, 1234.0},
        {"0", 0, 0.0},
        {"1e400", no, no},
        {"1e-400", 0, 0.0},  // underflow is a tiny number, not a failure
        {"", no, no},
        {"   ", no, no},
        {"abc", no, no},
        {"7.5%", no, no},
        {"1,23", no, no},      // a group of two
        {"1,2345", no, no},    // a group of four
        {"1234,567", no, no},  // a first group of four
        {",123", no, no},
        {"1,,234", no, no},
        {"1,234,", no, no},
        {"1 000", no, no},
        {"1.2.3", no, no},
        {"1e", no, no},
        {"e3", no, no},
        {".", no, no},
        {"--5", no, no},
        {"(-5)", no, no},
        {"(5", no, no},
        {"5)", no, no},
        {"\"", no, no},
        {"$", no, no},
        {"0x10", no, no},
        {"1/2", no, no},
        {kFortyDigits, no, 1.2345678901234568e39},
        {QString(10000, u'9'), no, no},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.text.left(60).toStdString());
        // An amount is read into both forms at once, as a Double is read on its own.
        const std::optional<typed::Amount> amount = typed::amountOf(c.text, enUS());
        EXPECT_EQ(amount ? rawOf(amount->currency) : std::nullopt, c.currency);
        if (amount) {
            EXPECT_EQ(amount->real, c.real);
        }
        EXPECT_EQ(numbers::typedDouble(c.text, enUS()), c.real);
    }
}

struct SingleCase {
    QString text;
    std::optional<float> value;
};

TEST(TypedNumber, SingleIsTheNearestFloatAndFailsOutOfRange) {
    const SingleCase cases[] = {
        {"7.5", 7.5f},
        {"8.125", 8.125f},
        {"0.1", 0.1f},
        {"-5", -5.0f},
        {"3.4e38", 3.4e38f},
        {"3.5e38", std::nullopt},
        {"1e400", std::nullopt},
        {"1e-50", 0.0f},  // below the smallest Single: rounds to zero
        {"-1e-50", -0.0f},
        {"1e-45", 1e-45f},
        {kFortyDigits, std::nullopt},
        {"", std::nullopt},
        // Just above the tie between 1 and the next float: through a double it would become
        // the tie itself and then round down to 1.
        {"1.0000000596046447753906251", std::nextafter(1.0f, 2.0f)},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(numbers::typedSingle(c.text, enUS()), c.value);
    }
}

struct IntegerCase {
    QString text;
    std::optional<std::int16_t> value;
};

TEST(TypedNumber, IntegerRoundsHalvesToEvenWithinSixteenBits) {
    const IntegerCase cases[] = {
        {"13", 13},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.51", 3},
        {"32767", 32767},
        {"32767.49", 32767},
        {"32767.5", std::nullopt},  // rounds to 32768
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"-32768.5", -32768},  // rounds to the even -32768
        {"-32769", std::nullopt},
        {"1e4", 10000},
        {"1e5", std::nullopt},
        {"1,000", 1000},
        {kFortyDigits, std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(numbers::typedInteger(c.text, enUS()), c.value);
    }
}

TEST(NumberConversions, FromDouble) {
    EXPECT_EQ(numbers::integerFromDouble(0.5), 0);
    EXPECT_EQ(numbers::integerFromDouble(1.5), 2);
    EXPECT_EQ(numbers::integerFromDouble(-0.5), 0);
    EXPECT_EQ(numbers::integerFromDouble(12.0 * 2.5), 30);
    EXPECT_EQ(numbers::integerFromDouble(32767.4), 32767);
    EXPECT_EQ(numbers::integerFromDouble(-32768.4), -32768);
    EXPECT_EQ(numbers::integerFromDouble(32768.0), std::nullopt);
    EXPECT_EQ(numbers::integerFromDouble(std::nan("")), std::nullopt);
    EXPECT_EQ(numbers::integerFromDouble(std::numeric_limits<double>::infinity()), std::nullopt);
}

struct SingleTextCase {
    float value;
    const char* text;
};

// Seven significant digits, trailing zeros dropped, the leading zero kept, plain form up to
// fifteen characters.
TEST(SingleRecordText, SevenDigitsPlainUntilFifteenCharacters) {
    const SingleTextCase cases[] = {
        {7.5f, "7.5"},
        {8.125f, "8.125"},
        {0.5f, "0.5"},
        {-0.0021f, "-0.0021"},
        {0.1f, "0.1"},
        {30.0f, "30"},
        {2.5f, "2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {123456789.0f, "123456800"},
        {5000.0f, "5000"},
        {1e14f, "100000000000000"},  // fifteen characters
        {1e15f, "1E+15"},            // sixteen
        {1.5e20f, "1.5E+20"},
        {1e-13f, "0.0000000000001"},  // fifteen characters
        {1e-14f, "1E-14"},
        {1.234567e-10f, "1.234567E-10"},
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const SingleTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbers::singleRecordText(c.value), QString::fromLatin1(c.text));
        // Every form is one the record reader takes back.
        Field field{Field::Kind::Number, QString::fromLatin1(c.text), {}};
        const auto back = field.toSingle();
        ASSERT_TRUE(back.has_value());
        EXPECT_FLOAT_EQ(*back, c.value);
    }
}

// The program runs with the system's C locale (Qt sets it), which may write a comma for the
// decimal point; the record file must not follow it.
TEST(SingleRecordText, KeepsThePeriodUnderACommaLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const QString rate = numbers::singleRecordText(6.5f);
    const QString small = numbers::singleRecordText(1.234567e-10f);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(rate, "6.5");
    EXPECT_EQ(small, "1.234567E-10");
}

}  // namespace
}  // namespace korvel
