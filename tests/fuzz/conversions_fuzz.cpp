// The number, amount and date conversions on arbitrary text, as typed and as read from a file:
// none crashes, and an amount or date read back from its own display form is the same.

#include "numbers/Currency.h"
#include "numbers/DateText.h"
#include "numbers/DecimalNumber.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdlib>

using namespace korvel;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const QLocale& locale = fuzz::enUS();

    if (const auto amount = typed::amountOf(text, locale)) {
        // Shown as currency and typed back in, an amount keeps its cents.
        const Currency& typed = amount->currency;
        const QString shown = typed.toCurrencyText(locale);
        const auto back = typed::amountOf(shown, locale);
        check(back.has_value());
        check(back->currency.raw() == typed.roundedCents() * 100);
        const auto record = DecimalNumber::parseRecord(typed.toRecordText());
        check(record && Currency::fromDecimal(*record) == typed);
    }
    numbers::typedDouble(text, locale);
    numbers::typedSingle(text, locale);
    numbers::typedInteger(text, locale);
    if (const auto n = DecimalNumber::parseRecord(text)) {
        n->toDouble();
        n->toSingle();
        numbers::toInteger(*n);
        Currency::fromDecimal(*n);
    }
    if (const auto f = numbers::typedSingle(text, locale)) numbers::singleRecordText(*f);

    const QDate today(2026, 12, 30);
    if (const auto date = dates::parseTypedDate(text, locale, today)) {
        check(date->isValid());
        const QString shown = dates::shortDateText(*date, locale);
        check(dates::parseTypedDate(shown, locale, today) == date);
        dates::monthsBetween(*date, today);
    }
    return 0;
}
