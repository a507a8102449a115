/*
 * Turns the boxes of one slot into a scenario, with the chosen kind deciding what each box means.
 * kind() recognises the choice by its shown text; from it showKind sets the labels and the enabled
 * boxes, boxes() lists the boxes to be checked, and scenario() reads the values. These three
 * branch on the kind separately, so a change to what a kind reads has to be made in each.
 * scenario() puts fallback values in place of unreadable text without reporting it, so a typing
 * error shows only through boxes().
 */
#include "compare/ScenarioSlot.h"

#include "forms/Control.h"
#include "forms/TypedBoxes.h"
#include "numbers/TypedInput.h"
#include "platform/Translations.h"
#include "whatif/WhatIfInput.h"

#include <QCoreApplication>

namespace korvel {

namespace {

// Sets the order of the list after "None" and the kinds that kind() can recognise: one left out
// here could be neither offered nor read back.
constexpr Scenario::Kind kKinds[] = {Scenario::Kind::ExtraMonthly, Scenario::Kind::ExtraYearly,
                                     Scenario::Kind::LumpSum,      Scenario::Kind::Recast,
                                     Scenario::Kind::Refinance,    Scenario::Kind::Biweekly,
                                     Scenario::Kind::BiweeklyPlan};

// A box that may be left empty: then it is not read.
TypedBox optional(TypedBox box) {
    // Blank text, spaces included, is let through; anything else keeps the verdict it came with.
    if (box.box.text.trimmed().isEmpty()) box.usable = true;
    return box;
}

}  // namespace

QString ScenarioSlot::noneText() {
    return QCoreApplication::translate("frmCompare", "None");
}

QStringList ScenarioSlot::kinds() {
    QStringList list{noneText()};
    for (Scenario::Kind k : kKinds)
        list << scenarioKindTitle(k);
    return list;
}

QStringList ScenarioSlot::termUnits() {
    // inYears() takes the last entry for months, so the order matters.
    return {QCoreApplication::translate("frmCompare", "Years"),
            QCoreApplication::translate("frmCompare", "Months")};
}

QStringList ScenarioSlot::costsPaid() {
    // scenario() takes the last entry for costs that are added to the loan, so the order matters
    // here too.
    return {QCoreApplication::translate("frmCompare", "Paid in cash"),
            QCoreApplication::translate("frmCompare", "Added to the loan")};
}

std::optional<Scenario::Kind> ScenarioSlot::kind() const {
    // The box holds the entry as shown, in the user's language.
    for (Scenario::Kind k : kKinds) {
        // Works only while the titles differ from one another and the box was filled in the
        // language now in use. "None" and any unmatched text give no value.
        if (kind_.text == scenarioKindTitle(k)) return k;
    }
    return std::nullopt;
}

void ScenarioSlot::showKind() {
    const std::optional<Scenario::Kind> k = kind();
    // k is tested before it is read, since it is empty for "None".
    const bool readsBoxes = k && *k != Scenario::Kind::Biweekly;
    amount_.enabled = readsBoxes;
    // The biweekly plan reads nothing but its fee, which is typed in the amount box.
    payment_.enabled = readsBoxes && *k != Scenario::Kind::BiweeklyPlan;
    // Comparing the optional itself gives false when it is empty, so "None" needs no separate test
    // here.
    last_.enabled = k == Scenario::Kind::ExtraMonthly;
    const bool refinance = k == Scenario::Kind::Refinance;
    for (Control* box : {&refinance_.term, &refinance_.unit, &refinance_.costs, &refinance_.points,
                         &refinance_.paid}) {
        box->enabled = refinance;
    }
    // The same box holds a rate for a refinance, a fee for the biweekly plan and an amount for the
    // other kinds; boxes() and scenario() read it accordingly.
    amountLabel_.text =
        k == Scenario::Kind::Refinance
            ? shownText("frmCompare", QT_TRANSLATE_NOOP("frmCompare", "New rate (%)"))
        : k == Scenario::Kind::BiweeklyPlan
            ? shownText("frmCompare", QT_TRANSLATE_NOOP("frmCompare", "Fee ($)"))
            : shownText("frmCompare", QT_TRANSLATE_NOOP("frmCompare", "Amount ($)"));
    paymentLabel_.text = k == Scenario::Kind::LumpSum || k == Scenario::Kind::Recast
                             ? QCoreApplication::translate("frmCompare", "At payment")
                             : QCoreApplication::translate("frmCompare", "From payment");
    lastLabel_.text = QCoreApplication::translate("frmCompare", "To payment");
}

bool ScenarioSlot::inYears() const {
    // Any text but the months entry counts as years, an empty one included.
    return refinance_.unit.text != termUnits().back();
}

std::vector<TypedBox> ScenarioSlot::boxes(int last, const QLocale& locale) const {
    const std::optional<Scenario::Kind> k = kind();
    if (!k || *k == Scenario::Kind::Biweekly) return {};
    // The fee may be left empty for none.
    if (*k == Scenario::Kind::BiweeklyPlan) return {optional(boxes::planFee(amount_, locale))};
    const bool monthly = *k == Scenario::Kind::ExtraMonthly || *k == Scenario::Kind::ExtraYearly;
    // Only a refinance gets as far as newRate: the other kinds are named before it or have already
    // returned.
    TypedBox amount = monthly ? boxes::recurringExtra(amount_, locale)
                      : *k == Scenario::Kind::LumpSum || *k == Scenario::Kind::Recast
                          ? boxes::lumpSum(amount_, locale)
                          : boxes::newRate(amount_, locale);
    std::vector<TypedBox> read{amount, boxes::paymentNumber(payment_, last, locale)};
    if (*k == Scenario::Kind::Refinance) {
        // Empty: the months of the term that are left, and no costs.
        read.push_back(optional(boxes::newTerm(refinance_.term, inYears(), locale)));
        read.push_back(optional(boxes::closingCosts(refinance_.costs, locale)));
        read.push_back(optional(boxes::points(refinance_.points, locale)));
    }
    if (*k == Scenario::Kind::ExtraMonthly) {
        // Empty: to the end of the loan.
        const int first = whatif::ValueForm::typed(locale).wholeNumber(payment_.text).value_or(1);
        read.push_back(optional(boxes::lastPayment(last_, first, last, locale)));
    }
    return read;
}

std::optional<Scenario> ScenarioSlot::scenario(const QLocale& locale) const {
    const std::optional<Scenario::Kind> k = kind();
    if (!k) return std::nullopt;
    Scenario s;
    s.kind = *k;
    if (*k == Scenario::Kind::Biweekly) return s;
    const whatif::ValueForm form = whatif::ValueForm::typed(locale);
    if (*k == Scenario::Kind::BiweeklyPlan) {
        s.fee = whatif::planFee(amount_.text, form).value_or(Currency());
        return s;
    }
    // An empty box leaves lastPayment at the Scenario's own default, while a text that cannot be
    // read sets it to 0.
    if (*k == Scenario::Kind::ExtraMonthly && !last_.text.trimmed().isEmpty())
        s.lastPayment = form.wholeNumber(last_.text).value_or(0);
    s.payment = form.wholeNumber(payment_.text).value_or(1);
    if (*k == Scenario::Kind::Refinance) {
        s.rate = whatif::rate(amount_.text, form).value_or(0);
        // The new loan's payment is worked out from the rate as typed, not from the Single.
        s.rateText = typed::recordFormOf(amount_.text, locale).value_or(QString());
        // A refinance box left empty keeps the Scenario's default for its field, so an empty term
        // stays distinct from a typed one.
        auto given = [](const Control& box) { return !box.text.trimmed().isEmpty(); };
        if (given(refinance_.term))
            s.termMonths = whatif::newTerm(refinance_.term.text, inYears(), form).value_or(0);
        if (given(refinance_.costs))
            s.closingCosts = whatif::closingCosts(refinance_.costs.text, form).value_or(Currency());
        if (given(refinance_.points))
            s.points = whatif::points(refinance_.points.text, form).value_or(Currency());
        // Compared with the shown text, so the box has to hold an entry of costsPaid() in the
        // current language; any other text means the costs are not rolled in.
        s.rolled = refinance_.paid.text == costsPaid().back();
    } else {
        s.amount = whatif::amount(amount_.text, form).value_or(Currency());
    }
    return s;
}

}  // namespace korvel
