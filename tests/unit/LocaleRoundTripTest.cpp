// Every date and amount the program shows in a box reads back as the same value, under every
// locale: the locale's own digits (Arabic-Indic, Persian), its direction marks, grouping, decimal
// sign and currency symbol, and the plain record form the boxes show numbers from a file in.
// The locales are built directly, so no installed locale is needed.

#include "numbers/Currency.h"
#include "numbers/DateText.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct LocaleCase {
    const char* name;
    QLocale locale;
};

const LocaleCase kLocales[] = {
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
    {"en_GB", QLocale(QLocale::English, QLocale::UnitedKingdom)},
    {"ja_JP", QLocale(QLocale::Japanese, QLocale::Japan)},
    {"ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt)},
    {"fa_IR", QLocale(QLocale::Persian, QLocale::Iran)},
    {"ko_KR", QLocale(QLocale::Korean, QLocale::SouthKorea)},
    {"fr_CH", QLocale(QLocale::French, QLocale::Switzerland)},
};

TEST(LocaleRoundTrip, ShownDatesReadBack) {
    const QDate today(2026, 12, 30);
    const QDate dates[] = {QDate(1997, 1, 15), QDate(2026, 12, 30), QDate(2045, 2, 28),
                           QDate(1900, 10, 1)};
    for (const LocaleCase& l : kLocales) {
        for (const QDate& date : dates) {
            const QString shown = dates::shortDateText(date, l.locale);
            SCOPED_TRACE(std::string(l.name) + " '" + shown.toStdString() + "'");
            EXPECT_EQ(dates::parseTypedDate(shown, l.locale, today), date);
        }
        // The ISO form reads in every locale.
        EXPECT_EQ(dates::parseTypedDate(QStringLiteral("2026-01-15"), l.locale, today),
                  QDate(2026, 1, 15))
            << l.name;
    }
}

TEST(LocaleRoundTrip, ShownAmountsReadBack) {
    const std::int64_t amounts[] = {0, 12641400, -12345000, 1000000000000, 50, 1234567890123400};
    for (const LocaleCase& l : kLocales) {
        for (const std::int64_t raw : amounts) {
            const Currency amount = Currency::fromRaw(raw);
            const QString shown = amount.toCurrencyText(l.locale);
            SCOPED_TRACE(std::string(l.name) + " '" + shown.toStdString() + "'");
            const std::optional<typed::Amount> read = typed::amountOf(shown, l.locale);
            ASSERT_TRUE(read.has_value());
            // The text shows cents: it reads back as the amount rounded to cents.
            EXPECT_EQ(read->currency.raw(), amount.roundedCents() * 100);
        }
    }
}

// The boxes show numbers from a file in their record form (7.125, 25000.125, 1e-05), whatever the
// locale; they read back as those numbers where the locale's own form cannot read them.
TEST(LocaleRoundTrip, RecordFormsInBoxesReadBack) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"7.5", 7.5},
                 {"25000.125", 25000.125},
                 {"100000", 100000},
                 {"-0.0021", -0.0021},
                 {"30", 30}};
    for (const LocaleCase& l : kLocales) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l.name) + " " + c.text);
            EXPECT_EQ(numbers::typedDouble(QString::fromLatin1(c.text), l.locale), c.value);
        }
    }
}

// A number typed in the locale's own form, its own digits included.
TEST(LocaleRoundTrip, LocaleFormsOfTypedNumbers) {
    for (const LocaleCase& l : kLocales) {
        const QString typed = l.locale.toString(1234567.25, 'f', 2);
        SCOPED_TRACE(std::string(l.name) + " '" + typed.toStdString() + "'");
        EXPECT_EQ(numbers::typedDouble(typed, l.locale), 1234567.25);
        const QString negative = l.locale.toString(-6.5, 'f', 1);
        EXPECT_EQ(numbers::typedDouble(negative, l.locale), -6.5) << negative.toStdString();
    }
}

}  // namespace
}  // namespace korvel
