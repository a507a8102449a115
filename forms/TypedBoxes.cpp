#include "forms/TypedBoxes.h"

#include "engine/DateText.h"
#include "engine/TypedInput.h"
#include "engine/WhatIfInput.h"
#include "engine/WorkFile.h"
#include "forms/Form.h"
#include "forms/WindowServices.h"

namespace korvel {

namespace boxes {

namespace {

const QString kRateHint = QStringLiteral("type a percentage such as 6.5.");
const QString kPaymentNumberHint = QStringLiteral("type a payment number such as 13.");

}  // namespace

TypedBox amountOfLoan(Control& box, const QLocale& locale) {
    return {box, QStringLiteral("the amount of the loan"),
            QStringLiteral("type a number such as 200000 or 200,000.00."),
            typed::amount(box.text, locale).has_value()};
}

TypedBox interestRate(Control& box, const QLocale& locale) {
    return {box, QStringLiteral("the interest rate"), kRateHint,
            typed::rate(box.text, locale).has_value()};
}

TypedBox term(Control& box, bool inYears, const QLocale& locale) {
    return {box, QStringLiteral("the term"),
            QStringLiteral("type a number of years or months such as 30."),
            workfile::typedLoanMonths(box.text, inYears, locale).has_value()};
}

TypedBox startingDate(Control& box, const QLocale& locale, const QDate& today) {
    // 15 January of this year, in the locale's short form and as yyyy-mm-dd.
    const QDate example(today.year(), 1, 15);
    return {box, QStringLiteral("the starting date"),
            QStringLiteral("type a date such as %1 or %2.")
                .arg(dates::shortDateText(example, locale), example.toString(Qt::ISODate)),
            typed::startDate(box.text, locale, today).has_value()};
}

TypedBox monthlyPayment(Control& box, const QLocale& locale) {
    return {box, QStringLiteral("the monthly payment"),
            QStringLiteral("type an amount such as 1,264.14."),
            typed::amount(box.text, locale).has_value()};
}

TypedBox extraPayment(Control& box, int paymentNumber, const QLocale& locale) {
    return {box, QStringLiteral("the extra payment of payment %1").arg(paymentNumber),
            QStringLiteral("type an amount such as 500, or 0 for none."),
            typed::extraPayment(box.text, locale).has_value()};
}

TypedBox recurringExtra(Control& box, const QLocale& locale) {
    return {box, QStringLiteral("the extra payment"), QStringLiteral("type an amount such as 200."),
            whatif::amount(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox firstPayment(Control& box, int last, const QLocale& locale) {
    return {box, QStringLiteral("the first payment"), kPaymentNumberHint,
            whatif::payment(box.text, whatif::ValueForm::typed(locale), 1, last).has_value()};
}

TypedBox lastPayment(Control& box, int first, int last, const QLocale& locale) {
    return {box, QStringLiteral("the last payment"), kPaymentNumberHint,
            whatif::payment(box.text, whatif::ValueForm::typed(locale), first, last).has_value()};
}

TypedBox paymentNumber(Control& box, int last, const QLocale& locale) {
    return {box, QStringLiteral("the payment number"), kPaymentNumberHint,
            whatif::payment(box.text, whatif::ValueForm::typed(locale), 1, last).has_value()};
}

TypedBox lumpSum(Control& box, const QLocale& locale) {
    return {box, QStringLiteral("the lump sum"), QStringLiteral("type an amount such as 10000."),
            whatif::amount(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox newRate(Control& box, const QLocale& locale) {
    return {box, QStringLiteral("the new rate"), QStringLiteral("type a rate such as 5."),
            whatif::rate(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

}  // namespace boxes

bool acceptTyped(WindowServices& program, const std::vector<TypedBox>& boxes) {
    for (const TypedBox& typed : boxes) {
        if (typed.usable) continue;
        // Joined, not formatted: the typed text may hold anything, "%1" included.
        program.showMessage(QStringLiteral("Korvel cannot use '") + typed.box.text +
                            QStringLiteral("' as ") + typed.field + QStringLiteral(": ") +
                            typed.hint);
        Form& form = typed.box.form();
        form.selectAllOf(typed.box);
        form.setMousePointer(Form::Pointer::Default);
        return false;
    }
    return true;
}

}  // namespace korvel
