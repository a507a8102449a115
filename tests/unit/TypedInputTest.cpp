// A typed box's text read once into every form the loan's arithmetic takes it in, and what a box
// refuses.

#include "numbers/TypedInput.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace korvel {
namespace {

// A fixed locale keeps the grouping commas, decimal points and dollar signs in the cases
// independent of the machine's settings. It is built on the first call and shared after that.
const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

struct AmountCase {
    const char* name;
    const char* text;
    // 200000 is held as 2000000000. An empty value also means that real is not compared.
    std::optional<std::int64_t> raw;  // the Currency, in 0.0001 units; none: no amount at all
    double real;                      // the Double, where there is an amount
    // Kept apart from raw because an amount can be readable yet out of bounds: 100000000000.0001
    // has a raw value but is refused by the box.
    bool boxTakesIt;
};

// Each text goes through both readers: amountOf, limited by what Currency can hold, and amount,
// which also refuses anything beyond 100000000000 either way. 0.00025 is 2.5 units, a tie that
// goes to the even 2.
TEST(TypedAmount, IsReadAsItsCurrencyAndItsDoubleWithinTheBoxBounds) {
    const AmountCase cases[] = {
        {"plain", "200000", 2000000000, 200000.0, true},
        {"grouped with cents", "200,000.00", 2000000000, 200000.0, true},
        {"a currency symbol and parentheses", "($1,264.14)", -12641400, -1264.14, true},
        {"past the fourth decimal the Currency rounds, ties to even; the Double keeps it",
         "0.00025", 2, 0.00025, true},
        {"the largest a box takes", "100000000000", 1000000000000000, 1e11, true},
        {"the smallest a box takes", "-100000000000", -1000000000000000, -1e11, true},
        {"just past the largest: an amount, not one a box takes", "100000000000.0001",
         1000000000000001, 100000000000.0001, false},
        {"past Currency's range", "1e15", std::nullopt, 0, false},
        {"not a number", "abc", std::nullopt, 0, false},
        {"empty", "", std::nullopt, 0, false},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<typed::Amount> read =
            typed::amountOf(QString::fromLatin1(c.text), enUS());
        // An assertion, not an expectation, because *c.raw is read below; a mismatch ends the
        // whole test, leaving later cases unrun.
        ASSERT_EQ(read.has_value(), c.raw.has_value());
        if (read) {
            EXPECT_EQ(read->currency.raw(), *c.raw);
            // Exact equality shows that the Double comes from the text and not from the rounded
            // Currency, which would give 0.0002 for 0.00025.
            EXPECT_EQ(read->real, c.real);
        }
        const std::optional<typed::Amount> boxed =
            typed::amount(QString::fromLatin1(c.text), enUS());
        ASSERT_EQ(boxed.has_value(), c.boxTakesIt);
        if (boxed) {
            // read can be dereferenced here: every case the box takes also has a raw value, and
            // the first assertion has matched the two.
            EXPECT_EQ(boxed->currency, read->currency);
            EXPECT_EQ(boxed->real, read->real);
        }
    }
}

struct RateCase {
    const char* name;
    const char* text;
    std::optional<float> single;  // none: the box refuses it
    double real;
};

// The bounds of 1000 and -1000 are themselves accepted. 1e-50 lies below the smallest Single above
// zero, so it becomes 0 there without being refused.
TEST(TypedRate, IsReadAsItsSingleAndItsDouble) {
    const RateCase cases[] = {
        // 7.1 has no exact binary form: the Single and the Double are different numbers.
        {"a decimal fraction", "7.1", 7.1f, 7.1},
        {"zero", "0", 0.0f, 0.0},
        {"a negative rate is a number", "-5", -5.0f, -5.0},
        {"too small for a Single: 0, while the Double keeps it", "1e-50", 0.0f, 1e-50},
        {"the largest a box takes", "1000", 1000.0f, 1000.0},
        {"just past the largest", "1000.001", std::nullopt, 0},
        {"the most negative a box takes", "-1000", -1000.0f, -1000.0},
        {"a percent sign", "7.5%", std::nullopt, 0},
        {"empty", "", std::nullopt, 0},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<typed::Rate> read = typed::rate(QString::fromLatin1(c.text), enUS());
        ASSERT_EQ(read.has_value(), c.single.has_value());
        if (read) {
            EXPECT_EQ(read->single, *c.single);
            // A Double widened from the Single would fail here: 7.1f widens to about 7.0999999,
            // not 7.1.
            EXPECT_EQ(read->real, c.real);
        }
    }
}

struct TermCase {
    const char* name;
    const char* text;
    bool inYears;
    std::optional<std::int16_t> months;  // none: the box refuses it
    // Set only for a term typed in years, and kept as typed: 2.54 stays 2.54 although its 30
    // payments make 2.5 years.
    std::optional<float> years;
};

// The limit applies to the payments, not to the number typed: 2731 years is refused because 12 ×
// 2731 = 32772 is more than the 32767 a 16-bit count holds.
TEST(TypedTerm, GivesItsPaymentsAndInYearsTheYearsAsTyped) {
    const TermCase cases[] = {
        {"thirty years", "30", true, 360, 30.0f},
        {"a part year: 12 × 2.54 rounded", "2.54", true, 30, 2.54f},
        {"12 × 2.625 is 31.5: to the even 32", "2.625", true, 32, 2.625f},
        {"months", "361", false, 361, std::nullopt},
        {"half a month to the even whole number", "2.5", false, 2, std::nullopt},
        {"a negative term is a number", "-5", false, -5, std::nullopt},
        {"the most months a count holds", "32767", false, 32767, std::nullopt},
        {"one month more", "32768", false, std::nullopt, std::nullopt},
        {"years giving more months than a count holds", "2731", true, std::nullopt, std::nullopt},
        {"not a number", "thirty", true, std::nullopt, std::nullopt},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<typed::Term> read =
            typed::term(QString::fromLatin1(c.text), c.inYears, enUS());
        ASSERT_EQ(read.has_value(), c.months.has_value());
        if (read) {
            EXPECT_EQ(read->months, *c.months);
            // Compares the optionals themselves, so a term typed in months must come back with no
            // years at all, not with 0 or a converted value.
            EXPECT_EQ(read->years, c.years);
        }
    }
}

}  // namespace
}  // namespace korvel
