/*
 * Checks a decimal number read from record text in two steps. Parsing splits the text into a sign,
 * a digit string and a power of ten, which keeps the value exact; turning that into a double or a
 * float is a later step that may round. Both steps report failure as an empty optional.
 */
#include "numbers/DecimalNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvel {
namespace {

// The value is digits times ten to the exponent, with zeros at both ends of the digits dropped:
// "00120.0500" is 12005 with exponent -2, and "750" is 75 with exponent 1. Zero has no digits and
// exponent 0 but keeps its sign.
struct RecordCase {
    const char* text;
    bool parses;
    bool negative;
    const char* digits;
    long long exponent;
};

// The plain record-file syntax: no symbol, no grouping, a period, an optional exponent.
TEST(DecimalNumber, RecordSyntaxKeepsTheExactValue) {
    const RecordCase cases[] = {
        {"699.2145", true, false, "6992145", -4},
        {"00120.0500", true, false, "12005", -2},
        {"-0.0021", true, true, "21", -4},
        {"750", true, false, "75", 1},
        {".5", true, false, "5", -1},
        {"5.", true, false, "5", 0},
        {"+5", true, false, "5", 0},
        {"1E+15", true, false, "1", 15},
        {"2.5e-3", true, false, "25", -4},
        {"0", true, false, "", 0},
        {"-0.000", true, true, "", 0},
        {"1e-2000000000", true, false, "1", -1000000000},  // clamped, still tiny
        {"", false, false, "", 0},
        {" ", false, false, "", 0},
        {".", false, false, "", 0},
        {"$5", false, false, "", 0},
        {"1,5", false, false, "", 0},
        {"1e", false, false, "", 0},
        {"1e+", false, false, "", 0},
        {"--1", false, false, "", 0},
        {"1.2.3", false, false, "", 0},
        {"0x1", false, false, "", 0},
        {"(5)", false, false, "", 0},
        {"5 5", false, false, "", 0},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto n = DecimalNumber::parseRecord(QString::fromLatin1(c.text));
        ASSERT_EQ(n.has_value(), c.parses);
        // Rejected rows end here, as there is no number to look into.
        if (!n) continue;
        EXPECT_EQ(n->negative(), c.negative);
        EXPECT_EQ(n->digits(), std::string(c.digits));
        EXPECT_EQ(n->exponent(), c.exponent);
    }
}

TEST(DecimalNumber, BinaryConversionsFailOutOfRange) {
    // Dereferences without a check, so each text passed must be valid record syntax.
    const auto parse = [](const char* text) { return *DecimalNumber::parseRecord(text); };
    EXPECT_EQ(parse("0.1").toDouble(), 0.1);
    EXPECT_EQ(parse("1e308").toDouble(), 1e308);
    EXPECT_EQ(parse("1e309").toDouble(), std::nullopt);
    EXPECT_EQ(parse("-1e400").toDouble(), std::nullopt);
    EXPECT_EQ(parse("1e-400").toDouble(), 0.0);  // underflow rounds to zero
    // Within a double's range but below the smallest float, so it becomes zero.
    EXPECT_EQ(parse("1e-50").toSingle(), 0.0f);
    EXPECT_EQ(parse("-0").toDouble(), 0.0);
    // Rounds to the largest finite float; 1e39 below is past it, though a double could hold it.
    EXPECT_EQ(parse("3.4028234e38").toSingle(), 3.4028234e38f);
    EXPECT_EQ(parse("1e39").toSingle(), std::nullopt);
    // More digits than a double holds are rounded, not refused.
    EXPECT_EQ(parse("1234567890123456789012345678901234567890").toDouble(), 1.2345678901234568e39);
}

}  // namespace
}  // namespace korvel
