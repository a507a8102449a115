/*
 * Checks dates as text in both directions: a date written as a short date or as month and year,
 * and typed text read back into a date. The count of months between two dates is checked at the
 * end. The formatting and parsing calls are handed their locale, and the parser also today's date,
 * so results don't hang on the machine's settings or clock. Larger sets of inputs are tables run
 * through one loop, where SCOPED_TRACE names the row that failed.
 */
#include "numbers/DateText.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

namespace korvel {
namespace {

// Static, so the reference stays valid for the whole run; the tables below keep references to it.
const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

TEST(ShortDate, FourDigitYearInEveryCentury) {
    EXPECT_EQ(dates::shortDateFormat(enUS()), QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(dates::shortDateText(QDate(1997, 2, 15), enUS()), QStringLiteral("2/15/1997"));
    EXPECT_EQ(dates::shortDateText(QDate(2045, 12, 1), enUS()), QStringLiteral("12/1/2045"));
    EXPECT_EQ(dates::shortDateText(QDate(1905, 1, 31), enUS()), QStringLiteral("1/31/1905"));
    // An invalid date gives empty text. QString compares null and empty as equal, so either
    // passes.
    EXPECT_EQ(dates::shortDateText(QDate(), enUS()), QString());
}

TEST(MonthYear, OnePeriodAfterTheAbbreviatedMonth) {
    // The rows below hold references to these locales, so they must be declared before the table
    // and outlive it.
    const QLocale deDE(QLocale::German, QLocale::Germany), frFR(QLocale::French, QLocale::France),
        esES(QLocale::Spanish, QLocale::Spain);
    const struct {
        const QLocale& locale;
        QDate date;
        const char* text;
    } cases[] = {
        {enUS(), QDate(2046, 11, 15), "Nov. 2046"},
        {enUS(), QDate(2046, 5, 1), "May. 2046"},
        // These abbreviations end in a period of their own.
        {deDE, QDate(2046, 11, 15), "Nov. 2046"},
        {deDE, QDate(2046, 3, 15), "M\u00e4rz. 2046"},
        {frFR, QDate(2046, 2, 15), "f\u00e9vr. 2046"},
        {frFR, QDate(2046, 5, 15), "mai. 2046"},
        {esES, QDate(2046, 11, 15), "nov. 2046"},
        {enUS(), QDate(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale.name().toStdString() << " " << c.text);
        // The accented month names are narrow literals holding UTF-8; reading them as Latin-1
        // would split each accented letter in two.
        EXPECT_EQ(dates::monthYearText(c.date, c.locale), QString::fromUtf8(c.text));
    }
}

TEST(ShortDate, EveryRunOfYearLettersBecomesFour) {
    // The locales' own short forms, with one, two or four year letters.
    for (const auto& [language, country] :
         {std::pair{QLocale::German, QLocale::Germany}, std::pair{QLocale::French, QLocale::France},
          std::pair{QLocale::Spanish, QLocale::Spain},
          std::pair{QLocale::Japanese, QLocale::Japan}}) {
        const QLocale locale(language, country);
        const QString format = dates::shortDateFormat(locale);
        SCOPED_TRACE(locale.name().toStdString() + ": " + format.toStdString());
        // Neither count is enough alone: "yyyy" once would still allow a stray "yy" elsewhere, and
        // four letters could be two runs of two. Together they leave one run of exactly four.
        EXPECT_EQ(format.count(QStringLiteral("yyyy")), 1);
        EXPECT_EQ(format.count(u'y'), 4);
        // With the year letters taken out of both, the order of day and month and the separators
        // must be the locale's own. The copy is needed because remove() changes the string in
        // place.
        EXPECT_EQ(QString(format).remove(u'y'),
                  locale.dateFormat(QLocale::ShortFormat).remove(u'y'));
        EXPECT_TRUE(dates::shortDateText(QDate(2045, 12, 1), locale).contains(u"2045"));
    }
}

struct TypedDateCase {
    const char* text;
    QDate today;
    // Empty when the text must be refused.
    std::optional<QDate> date;
};

TEST(TypedDate, ShortFormIsoFormAndTheTwoDigitYearWindow) {
    // Two clocks show that the window moves. In 2026 it spans 1946 to 2045, so 45 gives 2045 and
    // 46 gives 1946; in 1998 it spans 1918 to 2017, so 17 gives 2017 and 18 gives 1918.
    const QDate in2026(2026, 6, 1), in1998(1998, 2, 3);
    const std::nullopt_t no = std::nullopt;
    const TypedDateCase cases[] = {
        {"1/15/1997", in2026, QDate(1997, 1, 15)},
        {"01/05/1997", in2026, QDate(1997, 1, 5)},
        {" 2/15/1997 ", in2026, QDate(1997, 2, 15)},
        {"2/29/1996", in2026, QDate(1996, 2, 29)},
        {"1997-02-15", in2026, QDate(1997, 2, 15)},
        {"1997-2-5", in2026, QDate(1997, 2, 5)},
        // The window runs from 80 years before to 19 years after the clock's year.
        {"1/1/45", in2026, QDate(2045, 1, 1)},
        {"1/1/46", in2026, QDate(1946, 1, 1)},
        {"1/1/97", in2026, QDate(1997, 1, 1)},
        {"1/1/00", in2026, QDate(2000, 1, 1)},
        {"1/1/17", in1998, QDate(2017, 1, 1)},
        {"1/1/18", in1998, QDate(1918, 1, 1)},
        {"1/1/97", in1998, QDate(1997, 1, 1)},
        {"2/30/1997", in2026, no},
        {"2/29/1997", in2026, no},
        {"4/31/1997", in2026, no},
        {"1997-02-30", in2026, no},
        {"13/1/1997", in2026, no},
        {"0/1/1997", in2026, no},
        {"1/0/1997", in2026, no},
        {"15/1/1997", in2026, no},  // not the day-first order of other locales
        {"1/15", in2026, no},
        {"1/15/199", in2026, no},
        {"1/15/19970", in2026, no},
        {"1/15/1997x", in2026, no},
        {"1-15-1997", in2026, no},
        {"1//1997", in2026, no},
        {"/1/15/1997", in2026, no},
        {"MM/DD/YY", in2026, no},
        {"", in2026, no},
        {"   ", in2026, no},
        {"\"", in2026, no},
        {"1e400", in2026, no},
        {"-5", in2026, no},
        {"1234567890123456789012345678901234567890", in2026, no},
    };
    for (const TypedDateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.today.year());
        // A refusal must be an empty optional: one holding an invalid QDate would not compare
        // equal to it.
        EXPECT_EQ(dates::parseTypedDate(QString::fromLatin1(c.text), enUS(), c.today), c.date);
    }
}

TEST(TypedDate, ShownDateReadsBackAsTheSameDate) {
    const QDate today(2026, 6, 1);
    // 1800, 1905 and 2099 lie outside the two-digit window of 2026, so they come back right only
    // because the shown year has four digits; "05" would be read as 2005.
    for (const QDate& date : {QDate(1905, 3, 4), QDate(1946, 1, 1), QDate(2045, 12, 31),
                              QDate(2099, 7, 9), QDate(1800, 2, 28)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(dates::parseTypedDate(dates::shortDateText(date, enUS()), enUS(), today), date);
    }
}

TEST(TypedDate, ALongTextIsNotADate) {
    EXPECT_EQ(dates::parseTypedDate(QString(10000, u'1'), enUS(), QDate(2026, 1, 1)), std::nullopt);
    EXPECT_EQ(dates::parseTypedDate(QString(10000, u'/'), enUS(), QDate(2026, 1, 1)), std::nullopt);
}

// Dates as far apart as a record file can name give more months than an int holds: the count
// stops at the int's bounds instead of overflowing.
TEST(DateText, MonthsBetweenFarDatesStopsAtTheBoundsOfAnInt) {
    // Twelve times this year number is about 25.8 billion months, far beyond an int.
    const QDate farFuture(2147483647, 12, 31), farPast(-2147483647, 1, 1);
    const QDate today(2026, 12, 30);
    ASSERT_TRUE(farFuture.isValid());
    // The count runs from the first date to the second, so going back in time is negative and
    // stops at the lower bound.
    EXPECT_EQ(dates::monthsBetween(farFuture, today), std::numeric_limits<int>::min());
    EXPECT_EQ(dates::monthsBetween(today, farFuture), std::numeric_limits<int>::max());
    EXPECT_EQ(dates::monthsBetween(farPast, farFuture), std::numeric_limits<int>::max());
    // Calendar months are subtracted and the days ignored: 12 for the year plus 1 from January to
    // February is 13, though the 15th of February isn't reached.
    EXPECT_EQ(dates::monthsBetween(QDate(1997, 1, 15), QDate(1998, 2, 3)), 13);
}

}  // namespace
}  // namespace korvel
