/*
 * Pairs an input box with its name in a message, a hint on how to type it, and the outcome of
 * parsing its present text. A window lists such entries in the order its commands check them, and
 * acceptTyped() refuses the first unusable one; Form::toolTips() shows the same hints. An entry
 * refers to its box and holds the verdict from the moment it was built, so it must not outlive the
 * box and has to be built again once the text changes.
 */
#include "forms/TypedBoxes.h"

#include "forms/Form.h"
#include "forms/WindowServices.h"
#include "numbers/DateText.h"
#include "whatif/WhatIfInput.h"

#include <QCoreApplication>

namespace korvel {

namespace boxes {

namespace {

// Hints start in lower case and end with a full stop because acceptTyped() puts them after a
// colon; Form::toolTips() raises the first letter for the tooltip.
QString rateHint() {
    return QCoreApplication::translate("TypedBoxes", "type a percentage such as 6.5.");
}

QString paymentNumberHint() {
    return QCoreApplication::translate("TypedBoxes", "type a payment number such as 13.");
}

}  // namespace

// Hands on the parse result itself, where the functions returning a TypedBox keep only whether
// there was a value.
TypedValue<typed::Amount> amountOfLoan(Control& box, const QLocale& locale) {
    return {
        box, QCoreApplication::translate("TypedBoxes", "the amount of the loan"),
        QCoreApplication::translate("TypedBoxes", "type a number such as 200000 or 200,000.00."),
        typed::amount(box.text, locale)};
}

TypedValue<typed::Rate> interestRate(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the interest rate"), rateHint(),
            typed::rate(box.text, locale)};
}

// inYears tells the parser the unit. The hint is the same for both units, so a wrong flag would
// show only in the resulting term.
TypedValue<typed::Term> term(Control& box, bool inYears, const QLocale& locale) {
    return {
        box, QCoreApplication::translate("TypedBoxes", "the term"),
        QCoreApplication::translate("TypedBoxes", "type a number of years or months such as 30."),
        typed::term(box.text, inYears, locale)};
}

TypedValue<typed::StartDate> startingDate(Control& box, const QLocale& locale, const QDate& today) {
    // 15 January of this year, in the locale's short form and as yyyy-mm-dd.
    const QDate example(today.year(), 1, 15);
    // Day 15 cannot be taken for a month, so the example shows the locale's order of day and
    // month; in 2024 the second form reads 2024-01-15.
    return {box, QCoreApplication::translate("TypedBoxes", "the starting date"),
            QCoreApplication::translate("TypedBoxes", "type a date such as %1 or %2.")
                .arg(dates::shortDateText(example, locale), example.toString(Qt::ISODate)),
            typed::startDate(box.text, locale, today)};
}

// Uses the same parser as amountOfLoan(), so both accept the same texts; only the name and the
// hint differ.
TypedValue<typed::Amount> monthlyPayment(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the monthly payment"),
            QCoreApplication::translate("TypedBoxes", "type an amount such as 1,264.14."),
            typed::amount(box.text, locale)};
}

// paymentNumber serves only the message, as in "the extra payment of payment 13", and plays no
// part in the check.
TypedBox extraPayment(Control& box, int paymentNumber, const QLocale& locale) {
    return {box,
            QCoreApplication::translate("TypedBoxes", "the extra payment of payment %1")
                .arg(paymentNumber),
            QCoreApplication::translate("TypedBoxes", "type an amount such as 500, or 0 for none."),
            typed::extraPayment(box.text, locale).has_value()};
}

TypedBox recurringExtra(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the extra payment"),
            QCoreApplication::translate("TypedBoxes", "type an amount such as 200."),
            whatif::amount(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

// The limits go to the parser with the text, so a number out of range gets the same hint as text
// that is no number.
TypedBox firstPayment(Control& box, int last, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the first payment"),
            paymentNumberHint(),
            whatif::payment(box.text, whatif::ValueForm::typed(locale), 1, last).has_value()};
}

// The lower limit is the first payment and not 1: with first 13 and last 360, the parser gets 13
// and 360. The caller therefore needs a first payment number before it can build this entry.
TypedBox lastPayment(Control& box, int first, int last, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the last payment"), paymentNumberHint(),
            whatif::payment(box.text, whatif::ValueForm::typed(locale), first, last).has_value()};
}

TypedBox paymentNumber(Control& box, int last, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the payment number"),
            paymentNumberHint(),
            whatif::payment(box.text, whatif::ValueForm::typed(locale), 1, last).has_value()};
}

TypedBox lumpSum(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the lump sum"),
            QCoreApplication::translate("TypedBoxes", "type an amount such as 10000."),
            whatif::amount(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox newRate(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the new rate"),
            QCoreApplication::translate("TypedBoxes", "type a rate such as 5."),
            whatif::rate(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

// The hint offers an empty box as an answer, so it has to change along with whatif::newTerm() if
// that ever refuses empty text.
TypedBox newTerm(Control& box, bool inYears, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the new term"),
            QCoreApplication::translate(
                "TypedBoxes",
                "type a number of years or months such as 30, or nothing to keep "
                "the months left."),
            whatif::newTerm(box.text, inYears, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox closingCosts(Control& box, const QLocale& locale) {
    return {
        box, QCoreApplication::translate("TypedBoxes", "the closing costs"),
        QCoreApplication::translate("TypedBoxes", "type an amount such as 3000, or 0 for none."),
        whatif::closingCosts(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox points(Control& box, const QLocale& locale) {
    return {
        box, QCoreApplication::translate("TypedBoxes", "the points"),
        QCoreApplication::translate("TypedBoxes", "type a percentage such as 1, or 0 for none."),
        whatif::points(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox planFee(Control& box, const QLocale& locale) {
    return {
        box, QCoreApplication::translate("TypedBoxes", "the fee"),
        QCoreApplication::translate("TypedBoxes", "type an amount such as 2.50, or 0 for none."),
        whatif::planFee(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox homeValue(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the home value"),
            QCoreApplication::translate("TypedBoxes", "type an amount such as 250000."),
            whatif::homeValue(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

TypedBox insuranceRate(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the insurance rate"),
            QCoreApplication::translate("TypedBoxes", "type a percentage such as 0.5."),
            whatif::insuranceRate(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

// The hint asks for the share as a percentage, so 78 stands for 78% of the home value.
TypedBox insuranceShare(Control& box, const QLocale& locale) {
    return {box, QCoreApplication::translate("TypedBoxes", "the share of the home value"),
            QCoreApplication::translate("TypedBoxes", "type a percentage such as 78."),
            whatif::insuranceShare(box.text, whatif::ValueForm::typed(locale)).has_value()};
}

}  // namespace boxes

// Stops at the first unusable entry, so the user gets one message at a time; an empty list passes.
// With "abc" as the interest rate the message reads: Korvel cannot use 'abc' as the interest rate:
// type a percentage such as 6.5.
bool acceptTyped(WindowServices& program, const std::vector<TypedBox>& boxes) {
    for (const TypedBox& typed : boxes) {
        if (typed.usable) continue;
        // One pass of the three: the typed text may hold anything, "%1" included.
        program.showMessage(
            QCoreApplication::translate("TypedBoxes", "Korvel cannot use '%1' as %2: %3")
                .arg(typed.box.text, typed.field, typed.hint));
        Form& form = typed.box.form();
        form.selectAllOf(typed.box);
        // A command may have set the hourglass before checking. An Hourglass that ends later sets
        // the same pointer again, which setMousePointer() ignores.
        form.setMousePointer(Form::Pointer::Default);
        return false;
    }
    return true;
}

}  // namespace korvel
