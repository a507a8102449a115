#pragma once

#include "numbers/Currency.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <QDate>
#include <QString>

#include <optional>

namespace korvel {

struct LoanValues;

// One row of the working file's schedule as read: the nine fields, converted only when asked for,
// since the scans of a long schedule look at two or three of them.
struct ScheduleRow {
    std::optional<Field> fields[workfile::kRowFields];

    // Each field as read, by its column.
    const std::optional<Field>& yearLabelField() const { return fields[0]; }
    const std::optional<Field>& paymentLabelField() const { return fields[1]; }
    const std::optional<Field>& dateField() const { return fields[2]; }
    const std::optional<Field>& rateField() const { return fields[3]; }
    const std::optional<Field>& paymentField() const { return fields[4]; }
    const std::optional<Field>& interestField() const { return fields[5]; }
    const std::optional<Field>& principalField() const { return fields[6]; }
    const std::optional<Field>& extraField() const { return fields[7]; }
    const std::optional<Field>& balanceField() const { return fields[8]; }

    // Each field converted to its column's type.
    QString yearLabel() const { return workfile::textOf(yearLabelField()); }
    QString paymentLabel() const { return workfile::textOf(paymentLabelField()); }
    std::optional<QDate> date() const { return convert(dateField(), &Field::toDate); }
    std::optional<float> rate() const { return convert(rateField(), &Field::toSingle); }
    std::optional<Currency> payment() const { return convert(paymentField(), &Field::toCurrency); }
    std::optional<Currency> interest() const {
        return convert(interestField(), &Field::toCurrency);
    }
    std::optional<Currency> principal() const {
        return convert(principalField(), &Field::toCurrency);
    }
    std::optional<Currency> extra() const { return convert(extraField(), &Field::toCurrency); }
    std::optional<Currency> balance() const { return convert(balanceField(), &Field::toCurrency); }

    // The payment number of the label: its text from the eighth character on (" 48"), as a number.
    std::optional<int> paymentNumber() const;
    // The year number of the label from its fifth character on, blank included (" 5").
    QString yearNumberText() const { return yearLabel().mid(4); }

    // Puts the seven values into the shared loan variables; one that does not convert leaves its
    // variable as it was.
    void keepIn(LoanValues& values) const;

private:
    template <typename T>
    static std::optional<T> convert(const std::optional<Field>& field,
                                    std::optional<T> (Field::*to)() const) {
        if (!field) return std::nullopt;
        return (*field.*to)();
    }
};

// Converts a field whose text repeats row after row (the rate, the payment) once per new text.
template <typename T>
class RepeatingField {
public:
    explicit RepeatingField(std::optional<T> (Field::*to)() const) : to_(to) {}
    std::optional<T> operator()(const std::optional<Field>& field) {
        if (!field) return std::nullopt;
        if (!known_ || field->text != text_ || field->kind != kind_) {
            text_ = field->text;
            kind_ = field->kind;
            value_ = (*field.*to_)();
            known_ = true;
        }
        return value_;
    }

private:
    std::optional<T> (Field::*to_)() const;
    bool known_ = false;
    QString text_;
    Field::Kind kind_ = Field::Kind::Empty;
    std::optional<T> value_;
};

// The next row, or no value when the file has ended. A row cut short by the end of the file
// keeps the fields it has.
std::optional<ScheduleRow> readRow(RecordReader& reader);

// The number a label such as "Payment 48" or "Year 5" carries after its first `prefixLength`
// characters.
std::optional<int> numberAfter(const QString& label, int prefixLength);

}  // namespace korvel
