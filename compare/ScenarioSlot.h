#pragma once

#include "whatif/Comparison.h"

#include <QString>
#include <QStringList>

#include <optional>

class QLocale;

namespace korvel {

class Control;
struct TypedBox;

// The boxes of a slot that only a refinance reads: its new term and the unit it is typed in, its
// closing costs, its points, and whether the costs are paid in cash or added to the loan.
struct RefinanceBoxes {
    Control& term;
    Control& unit;
    Control& costs;
    Control& points;
    Control& paid;
};

// One of the comparison window's scenario slots: the box that chooses its kind, the box of its
// amount (or rate, or fee) and the box of its payment number, with their labels, the box of the
// last payment an extra every month may end at, and a refinance's own boxes. It knows what each
// kind reads, how its boxes are called, and the scenario they make.
class ScenarioSlot {
public:
    ScenarioSlot(Control& kind, Control& amountLabel, Control& amount, Control& paymentLabel,
                 Control& payment, Control& lastLabel, Control& last, RefinanceBoxes refinance)
        : kind_(kind),
          amountLabel_(amountLabel),
          amount_(amount),
          paymentLabel_(paymentLabel),
          payment_(payment),
          lastLabel_(lastLabel),
          last_(last),
          refinance_(refinance) {}

    // The kinds in the order the list offers them, as shown (translated when asked, not at
    // start-up, so that the user's language is already installed); "None" leaves the slot out.
    static QString noneText();
    static QStringList kinds();
    // The units of a refinance's new term, years first; and how its costs are paid, in cash first.
    static QStringList termUnits();
    static QStringList costsPaid();

    // The kind chosen; none for "None".
    std::optional<Scenario::Kind> kind() const;
    // The labels say what the boxes of the kind hold; boxes the kind does not read are disabled.
    void showKind();
    // The boxes the kind reads, for the typed-input check; `last` is the loan's last payment.
    std::vector<TypedBox> boxes(int last, const QLocale& locale) const;
    // The scenario of the boxes, once they have passed the check; none for an empty slot.
    std::optional<Scenario> scenario(const QLocale& locale) const;

private:
    // Whether a refinance's new term is typed in years.
    bool inYears() const;

    Control& kind_;
    Control& amountLabel_;
    Control& amount_;
    Control& paymentLabel_;
    Control& payment_;
    Control& lastLabel_;
    Control& last_;
    RefinanceBoxes refinance_;
};

}  // namespace korvel
