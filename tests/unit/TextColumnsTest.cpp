/*
 * Checks that text is measured and padded by the terminal columns it fills, not by how many
 * characters it holds. One test compares displayWidth with a table of strings; the other sends
 * whole rows through writeColumns and compares the complete output, so padding, gap and line ends
 * all count.
 */
#include "cli/TextColumns.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using korvel::cli::displayWidth;
using korvel::cli::writeColumns;

struct WidthCase {
    const char* name;
    QString text;
    // Columns, not QChars: the accented "été"-like case has five QChars but fills 3, and the
    // emoji, a surrogate pair, fills 2 of its 7.
    qsizetype width;
};

TEST(TextColumns, DisplayWidthOfScripts) {
    const WidthCase cases[] = {
        {"latin", QStringLiteral("Balance"), 7},
        {"full-width yen and digits", QStringLiteral("\uFFE5336.95"), 8},
        {"kanji and kana", QStringLiteral("\u8FD4\u6E08\u984D\u30ED\u30FC\u30F3"), 12},
        {"hangul syllables", QStringLiteral("\uB300\uCD9C"), 4},
        {"right-to-left marks count nothing",
         QStringLiteral("\u0663\u0663\u0666\u066B\u0669\u0665 \u062C.\u0645.\u200F"), 11},
        {"arabic letter mark", QStringLiteral("\u061C-5"), 2},
        {"combining accent", QStringLiteral("e\u0301te\u0301"), 3},
        {"ideograph outside the basic plane", QStringLiteral("\U00020B9F!"), 3},
        {"emoji outside the basic plane", QStringLiteral("\U0001F3E0 home"), 7},
        {"empty", QString(), 0},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayWidth(c.text), c.width);
    }
}

std::string columns(const std::vector<std::vector<QString>>& lines, std::size_t leftAligned) {
    std::ostringstream out;
    writeColumns(lines, leftAligned, out);
    return out.str();
}

// Figures line up on their right edge and labels on their left by the columns a terminal shows,
// whatever the number of characters that draw them.
TEST(TextColumns, PadsByDisplayWidth) {
    const std::vector<std::vector<QString>> lines = {
        {QStringLiteral("Scenario"), QStringLiteral("Interest")},
        {QStringLiteral("\u7E70\u4E0A\u8FD4\u6E08"), QStringLiteral("\uFFE55.42")},
        {QStringLiteral("Caf\u00E9\u0301"),
         QStringLiteral("\u0665\u066B\u0664\u0662 \u062C.\u0645.\u200F")},
    };
    // The widest cells fill 8 and 9 columns, with a gap of 2. The yen amount fills 6, so 3 of
    // padding and the gap put 5 spaces before it; "Interest" fills 8 and gets 3.
    EXPECT_EQ(columns(lines, 1),
              "Scenario   Interest\n"
              "\u7E70\u4E0A\u8FD4\u6E08     \uFFE55.42\n"
              "Caf\u00E9\u0301      \u0665\u066B\u0664\u0662 \u062C.\u0645.\u200F\n");
}

}  // namespace
