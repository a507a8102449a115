#include "calculator/CalculatorText.h"
#include "calculator/LoanCalculation.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

// Expected texts were worked out apart from the program: the formulas evaluated in double
// precision, then rounded to 0.0001 ties to even and to cents halves away from zero.

namespace {

using korvel::calculator::CalculatorInput;
using korvel::calculator::CalculatorResult;
using Box = CalculatorResult::Box;

constexpr bool kYears = true;
constexpr bool kMonths = false;

struct Solved {
    const char* name;
    CalculatorInput input;
    Box box;
    const char* text;
    const char* status;  // "" when the caption stays
};

const Solved kSolved[] = {
    {"worked example: payment", {"100000", "8", "30", "", kYears}, Box::M, "733.76", ""},
    {"months mode, 360 months", {"100000", "8", "360", "", kMonths}, Box::M, "733.76", ""},
    {"fractional years", {"1234.5", "7.25", "2.5", "", kYears}, Box::M, "45.12", ""},
    {"fractional months", {"5000", "10", "0.5", "", kMonths}, Box::M, "10,062.46", ""},
    {"payment with grouping", {"1000000000", "8", "30", "", kYears}, Box::M, "7,337,645.74", ""},
    {"typed with symbol and grouping",
     {"$100,000.00", "8", "30", "", kYears},
     Box::M,
     "733.76",
     ""},
    {"negative amount: leading minus", {"-100000", "8", "30", "", kYears}, Box::M, "-733.76", ""},
    {"amount from the payment", {"", "8", "30", "733.76", kYears}, Box::P, "99,999.38", ""},
    {"amount, months mode", {"", "6", "360", "1500", kMonths}, Box::P, "250,187.42", ""},
    {"amount over 40 years", {"", "18", "40", "1,234.56", kYears}, Box::P, "82,239.18", ""},
    {"worked example: time in loan",
     {"100000", "8", "", "800", kYears},
     Box::Y,
     "22.47 Years or\r\n269.66 Months",
     "Time In Loan"},
    {"time in loan ignores the unit",
     {"100000", "8", "", "800", kMonths},
     Box::Y,
     "22.47 Years or\r\n269.66 Months",
     "Time In Loan"},
    {"time in loan, grouped inputs",
     {"1,234,567.89", "6.25", "", "10,000", kYears},
     Box::Y,
     "16.52 Years or\r\n198.28 Months",
     "Time In Loan"},
    {"time in loan, negative rate",
     {"100000", "-6", "", "800", kYears},
     Box::Y,
     "8.07 Years or\r\n96.86 Months",
     "Time In Loan"},
    {"unpayable",
     {"100000", "12", "", "900", kYears},
     Box::Y,
     "Your Minimum Monthly Payment Is $1,000.00",
     "Unpayable Loan !!!"},
    // A payment that only meets the first month's interest never pays the loan off either.
    {"payment equal to the interest (q = 0)",
     {"100000", "12", "", "1000", kYears},
     Box::Y,
     "Your Minimum Monthly Payment Is $1,000.00",
     "Unpayable Loan !!!"},
    // Above 2^53 cents a double's hundredths drift: the digits come from the whole cents.
    {"amount of a trillion a month: grouped, to the cent",
     {"", "8", "30", "1,000,000,000,000", kYears},
     Box::P,
     "136,283,494,133,962.91",
     ""},
    // At 0 % the formulas are 0 / 0; their limits give the straight figures.
    {"rate 0: payment P / N", {"100000", "0", "30", "", kYears}, Box::M, "277.78", ""},
    {"rate 0: payment, months mode", {"1000", "0", "7", "", kMonths}, Box::M, "142.86", ""},
    {"rate 0: amount M × N", {"", "0", "30", "733.76", kYears}, Box::P, "264,153.60", ""},
    {"rate 0: time in loan P / M months",
     {"100000", "0", "", "800", kYears},
     Box::Y,
     "10.42 Years or\r\n125.00 Months",
     "Time In Loan"},
    {"rate 0: a payment of 0 never pays off",
     {"100000", "0", "", "0", kYears},
     Box::Y,
     "Your Minimum Monthly Payment Is $0.00",
     "Unpayable Loan !!!"},
    {"rate 0: a negative payment never pays off",
     {"100000", "0", "", "-800", kYears},
     Box::Y,
     "Your Minimum Monthly Payment Is $0.00",
     "Unpayable Loan !!!"},
    // A rate too small to move 1 + R / 1200 has no growth either: taken as 0, not as a failure.
    {"rate 1e-50: payment", {"100000", "1e-50", "30", "", kYears}, Box::M, "277.78", ""},
    {"rate 1e-50: amount", {"", "1e-50", "30", "733.76", kYears}, Box::P, "264,153.60", ""},
    {"rate 1e-50: time in loan",
     {"100000", "1e-50", "", "800", kYears},
     Box::Y,
     "10.42 Years or\r\n125.00 Months",
     "Time In Loan"},
};

TEST(CalculatorCalculation, SolvesTheFirstEmptyBox) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (const Solved& row : kSolved) {
        SCOPED_TRACE(row.name);
        const auto result = korvel::calculator::calculate(row.input, us);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->box, row.box);
        EXPECT_EQ(result->text.toStdString(), row.text);
        EXPECT_EQ(result->status.toStdString(), row.status);
    }
}

struct Unsolved {
    const char* name;
    CalculatorInput input;
};

const Unsolved kUnsolved[] = {
    {"term 0: payment", {"100000", "8", "0", "", kYears}},
    {"term 0: amount", {"", "8", "0", "733.76", kMonths}},
    // The limits at 0 % hold only where there are months to pay.
    {"rate 0, term 0: payment", {"100000", "0", "0", "", kYears}},
    {"rate 0, negative term: amount", {"", "0", "-12", "733.76", kMonths}},
    {"rate 0: time in loan too long for a double", {"1e300", "0", "", "1e-300", kYears}},
    {"M and P empty: the payment fails on P", {"", "8", "30", "", kYears}},
    {"M and Y empty: the payment fails on Y", {"100000", "8", "", "", kYears}},
    {"P and Y empty: the amount fails on Y", {"", "8", "", "733.76", kYears}},
    {"R empty", {"100000", "", "30", "", kYears}},
    {"Y and R empty", {"100000", "", "", "800", kYears}},
    {"all boxes filled", {"100000", "8", "30", "733.76", kYears}},
    {"Y blank is not empty", {"100000", "8", " ", "800", kYears}},
    {"M blank is not empty: amount fails on it", {"", "8", "30", " ", kYears}},
    {"Y holds a computed time in loan",
     {"100000", "8", "22.47 Years or\r\n269.66 Months", "", kYears}},
    {"Y holds the minimum payment",
     {"100000", "12", "Your Minimum Monthly Payment Is $1,000.00", "", kYears}},
    {"not a number", {"lots", "8", "30", "", kYears}},
    {"grouping in the wrong place", {"1,00,000", "8", "30", "", kYears}},
    {"payment of 0: division by zero", {"100000", "8", "", "0", kYears}},
    {"overflow in the arithmetic", {"1e300", "1e10", "30", "", kYears}},
    {"power overflows", {"100000", "8", "1e9", "", kYears}},
    {"term in years overflows", {"100000", "8", "1e308", "", kYears}},
    {"result too large for an amount", {"1e18", "8", "30", "", kYears}},
    {"minimum payment too large for an amount", {"1e18", "12", "", "1", kYears}},
    {"logarithm of a negative number", {"100000", "-1300", "", "800", kYears}},
    {"rate of -1200: division by zero", {"100000", "-1200", "", "800", kYears}},
    {"power with no real value", {"100000", "-2400", "2.5", "", kMonths}},
};

TEST(CalculatorCalculation, FailsSilently) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (const Unsolved& row : kUnsolved) {
        SCOPED_TRACE(row.name);
        const auto result = korvel::calculator::calculate(row.input, us);
        EXPECT_FALSE(result.has_value()) << result->text.toStdString();
    }
}

TEST(CalculatorCalculation, BoxTextRoundsAsAnAmount) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {733.7645738793778, "733.76"},
        {1234.5, "1,234.50"},
        {0.125, "0.13"},  // exact half cent: away from zero
        {-0.125, "-0.13"},
        {0.00495, "0.01"},   // to 0.0050 first, then away from zero
        {0.004949, "0.00"},  // to 0.0049 first
        {-0.004, "0.00"},    // never a negative zero
        {-1234.5, "-1,234.50"},
        {922337203685477.0, "922,337,203,685,477.00"},
        {-136283494133962.90625, "-136,283,494,133,962.91"},  // to ...962.9062, then away
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        const auto text = korvel::calculator::boxText(row.value, us);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->toStdString(), row.text);
    }
    EXPECT_FALSE(korvel::calculator::boxText(1e15, us).has_value());
    EXPECT_FALSE(korvel::calculator::boxText(std::numeric_limits<double>::quiet_NaN(), us));
}

// Results in a box read back as typed numbers, whatever the locale's grouping, decimal sign and
// currency symbol, so a result can be the input of the next calculation.
TEST(CalculatorCalculation, OtherLocalesShowPlainNumbers) {
    const QLocale de(QLocale::German, QLocale::Germany);
    auto payment = korvel::calculator::calculate({"100.000", "8", "30", "", kYears}, de);
    ASSERT_TRUE(payment.has_value());
    EXPECT_EQ(payment->text.toStdString(), "733,76");

    auto amount = korvel::calculator::calculate({"", "8", "30", payment->text, kYears}, de);
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->text.toStdString(), "99.999,38");

    auto again = korvel::calculator::calculate({amount->text, "8", "30", "", kYears}, de);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->text.toStdString(), "733,76");

    auto time = korvel::calculator::calculate({"100.000", "8", "", "800", kYears}, de);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->text.toStdString(), "22,47 Years or\r\n269,66 Months");

    // The minimum payment keeps the locale's full currency form, symbol after the number.
    auto unpayable = korvel::calculator::calculate({"100.000", "12", "", "900", kYears}, de);
    ASSERT_TRUE(unpayable.has_value());
    EXPECT_EQ(unpayable->text, QStringLiteral("Your Minimum Monthly Payment Is ") +
                                   korvel::calculator::currencyText(1000, de).value());
    EXPECT_TRUE(korvel::calculator::currencyText(1000, de)->contains(u"€"));

    // "733.76" is no German number (a group of two digits), but it is the plain form the boxes
    // show numbers from a file in, and reads as that; "733.760" is grouped, so German.
    auto plain = korvel::calculator::calculate({"", "8", "30", "733.76", kYears}, de);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->text.toStdString(), "99.999,38");
    auto grouped = korvel::calculator::calculate({"", "8", "30", "733.760", kYears}, de);
    ASSERT_TRUE(grouped.has_value());
    EXPECT_NE(grouped->text, plain->text);
}

TEST(CalculatorCalculation, ResultsReadBackInEveryLocaleForm) {
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),      // symbol after the number
        QLocale(QLocale::German, QLocale::Switzerland),  // several letters before it
        QLocale(QLocale::French, QLocale::France),       // a blank as group separator
        QLocale(QLocale::Dutch, QLocale::Netherlands),   // negative sign after the symbol
        QLocale(QLocale::Swedish, QLocale::Sweden),      // a minus sign that is not "-"
        QLocale(QLocale::English, QLocale::India),       // groups of two above the thousands
        QLocale(QLocale::Spanish, QLocale::Spain),       // no group in the thousands
    };
    const double values[] = {1234567.891, -98765.4321, 0.5};
    for (const QLocale& locale : locales) {
        for (double value : values) {
            SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(value));
            const auto text = korvel::calculator::boxText(value, locale);
            ASSERT_TRUE(text.has_value());
            EXPECT_FALSE(text->contains(locale.currencySymbol())) << text->toStdString();
            const auto back = korvel::typed::amountOf(*text, locale);
            ASSERT_TRUE(back.has_value()) << text->toStdString();
            const auto expected =
                korvel::typed::amountOf(QString::number(value, 'f', 2), QLocale::c());
            EXPECT_EQ(back->currency.raw(), expected->currency.raw());
        }
    }
}

}  // namespace
