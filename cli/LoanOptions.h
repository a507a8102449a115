#pragma once

#include "cli/Arguments.h"

#include <QString>

#include <optional>
#include <ostream>

namespace korvel::cli {

// The loan figures that schedule, calc and compare take as options, each checked once here. Every
// reader writes "korvel-cli COMMAND: --OPTION ..." to `err` and gives no value when the option
// is not what it must be.
class LoanOptions {
public:
    LoanOptions(const Arguments& args, QString command, std::ostream& err)
        : args_(args), command_(std::move(command)), err_(err) {}

    // A positive amount of money (--amount, --payment), as typed and as a number.
    struct Amount {
        QString text;
        double value = 0;
    };
    std::optional<Amount> amount(const QString& option);
    // The annual rate in percent, 0 or more.
    struct Rate {
        QString text;
        double value = 0;
    };
    std::optional<Rate> rate();
    // --years Y or --months M, exactly one of them.
    struct Term {
        bool inYears = true;
        QString text;
        double months = 0;  // 12 × years need not be whole
    };
    std::optional<Term> term();
    // The same checks of a text taken from part of an option's value (the AMOUNT of
    // --lump-sum AMOUNT@PAYMENT); the message names the option.
    std::optional<Amount> amountIn(const QString& option, const QString& text);
    std::optional<Rate> rateIn(const QString& option, const QString& text);

    bool error(const QString& message);

private:
    // `form`: the translatable message of the kind of number, %1 the option, %2 the text.
    std::optional<double> positiveNumber(const QString& option, const QString& text,
                                         const char* form, bool zeroAllowed);

    const Arguments& args_;
    QString command_;
    std::ostream& err_;
};

}  // namespace korvel::cli
