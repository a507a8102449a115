/*
 * Compares a loan with the scenarios given as options and prints the result as text, CSV or JSON.
 * The arguments are checked before the loan is read: first against the option table, then the
 * scenarios in command line order, then the insurance. A fault in the last two writes a message
 * and ends with kExitUsage. Once the loan is read, the payment numbers are checked again, this
 * time against its last row, and then the comparison is worked out and written. Option names, help
 * rules and messages share the words of scenarioKindName, so these have to stay in step with the
 * table.
 */
#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/LoanFile.h"
#include "cli/LoanOptions.h"
#include "cli/OptionTable.h"
#include "cli/TableOptions.h"
#include "cli/TextColumns.h"
#include "cli/Translated.h"
#include "numbers/Currency.h"
#include "numbers/DecimalNumber.h"
#include "numbers/Numbers.h"
#include "numbers/TypedInput.h"
#include "platform/SystemLocale.h"
#include "whatif/Comparison.h"
#include "whatif/ComparisonRecords.h"
#include "whatif/ComparisonSummary.h"
#include "whatif/WhatIfInput.h"
#include "workfile/PaymentRowCheck.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel::cli {

namespace {

// The options are named as the records name the kinds.
const QString kExtraMonthly = scenarioKindName(Scenario::Kind::ExtraMonthly);
const QString kLumpSum = scenarioKindName(Scenario::Kind::LumpSum);
// Made before main runs, so scenarioKindName has to answer without an application object or
// installed translations.
const QString kRefinance = scenarioKindName(Scenario::Kind::Refinance);
const QString kBiweekly = scenarioKindName(Scenario::Kind::Biweekly);
const QString kRecast = scenarioKindName(Scenario::Kind::Recast);
const QString kExtraYearly = scenarioKindName(Scenario::Kind::ExtraYearly);
const QString kBiweeklyPlan = scenarioKindName(Scenario::Kind::BiweeklyPlan);

// A payment number: ASCII digits alone, from 1 to the most payments a loan has (a payment count
// is 16-bit); the loan's own last payment bounds it once the loan is read.
std::optional<int> paymentNumber(const QString& text) {
    // The bounds come to 1 and 32767, so 0 and 32768 are refused here. The callers' messages spell
    // 32767 out and have to change with the type.
    return whatif::payment(text, whatif::ValueForm::fixed(), 1,
                           std::numeric_limits<std::int16_t>::max());
}

// The scenarios in the order of the command line, each option's value checked; the first fault
// is written to `err`.
class ScenarioOptions {
public:
    // The faults found in this class go through numbers_.error, so they share the command name and
    // the stream given here with the amount and rate checks.
    ScenarioOptions(const Arguments& args, const QString& command, std::ostream& err)
        : args_(args), numbers_(args, command, err) {}

    // None means a fault was found and reading stopped there. An empty list is a valid answer: no
    // scenario was asked for and the loan stands alone.
    std::optional<std::vector<Scenario>> read() {
        std::vector<Scenario> scenarios;
        bool biweekly = false;
        // Options may be repeated and keep their places: --lump-sum 10000@60 --biweekly --lump-sum
        // 5000@12 gives three scenarios in that order. Whatever given() lists is taken for a
        // scenario, so options such as --home-value must not be among them.
        for (const Arguments::Given& given : args_.given()) {
            if (given.option == kBiweekly) {
                // With no value to tell them apart, a second one could do no more than repeat the
                // same scenario.
                if (biweekly) {
                    numbers_.error(
                        translated(QT_TRANSLATE_NOOP("korvel-cli", "--biweekly is given twice")));
                    return std::nullopt;
                }
                biweekly = true;
                scenarios.push_back({Scenario::Kind::Biweekly, {}, 0, 1});
                continue;
            }
            if (given.option == kBiweeklyPlan) {
                // Handled before scenarioOf, which would look for an @ in the fee and refuse it.
                const auto plan = planOf(given);
                if (!plan) return std::nullopt;
                scenarios.push_back(*plan);
                continue;
            }
            const auto scenario = scenarioOf(given);
            if (!scenario) return std::nullopt;
            scenarios.push_back(*scenario);
        }
        return scenarios;
    }

private:
    // A biweekly plan, with the fee given after = (none without it).
    std::optional<Scenario> planOf(const Arguments::Given& given) {
        Scenario plan{Scenario::Kind::BiweeklyPlan, {}, 0, 1};
        // An empty value is not a fault here: the plan goes back with the fee it was made with. A
        // fee of 0 typed out takes the longer way through planFee.
        if (given.value.isEmpty()) return plan;
        const auto fee = whatif::planFee(given.value, whatif::ValueForm::fixed());
        // planFee decides the range; the 0 and 1000 in the message are words alone and have to
        // follow it.
        if (!fee) {
            numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                        "--%1 must give a fee from 0 to 1000 "
                                                        "with a period for decimals, such as "
                                                        "2.50, not '%2'"))
                               .arg(given.option, given.value));
            return std::nullopt;
        }
        plan.fee = *fee;
        return plan;
    }

    // The last payment of an extra every month, after the first and a dash: no earlier than the
    // first. Writes the fault and gives none when it is not one.
    std::optional<int> lastPaymentOf(const Arguments::Given& given, const QString& text,
                                     int first) {
        // An empty text fails here too, so 200@13- is refused rather than read as an extra without
        // an end.
        const auto last = paymentNumber(text);
        if (!last) {
            numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                        "--%1 must give the last payment as a "
                                                        "whole number from 1 to 32767 after -, "
                                                        "not '%2'"))
                               .arg(given.option, text));
            return std::nullopt;
        }
        // Equal numbers pass: 200@13-13 is an extra at payment 13 alone.
        if (*last < first) {
            // Quotes everything after the @, so 200@60-13 is reported as '60-13'. The order is
            // what is wrong, and the last number alone would not show it.
            numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                        "--%1 must give a last payment no earlier "
                                                        "than its first, not '%2'"))
                               .arg(given.option, given.value.mid(given.value.indexOf(u'@') + 1)));
            return std::nullopt;
        }
        return last;
    }

    // A refinance's terms after its payment, each after a comma: term=30y or term=360m, costs=,
    // points= and rolled, each at most once. Writes the fault and gives false when one is not.
    bool refinanceTermsOf(const QString& option, const QString& text, Scenario& scenario) {
        // Holds the keys met so far, without their values, so costs=1,costs=2 counts as a repeat.
        QStringList seen;
        const whatif::ValueForm fixed = whatif::ValueForm::fixed();
        // The split keeps empty parts, so a trailing comma, as in 5@61, gives one empty part,
        // which is refused below as an unknown term.
        for (const QString& part : text.split(u',')) {
            const qsizetype equals = part.indexOf(u'=');
            const QString key = equals < 0 ? part : part.left(equals);
            const QString value = equals < 0 ? QString() : part.mid(equals + 1);
            // The equals sign is part of the test: rolled=1 is refused because rolled takes no
            // value, and a bare term because it needs one.
            const bool known =
                (key == u"rolled" && equals < 0) ||
                (equals >= 0 && (key == u"term" || key == u"costs" || key == u"points"));
            if (!known) {
                numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                            "--%1 takes term=, costs=, points= "
                                                            "and rolled after the payment, not "
                                                            "'%2'"))
                                   .arg(option, part));
                return false;
            }
            // Without this the later value would silently replace the earlier one.
            if (seen.contains(key)) {
                numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 gives %2 twice"))
                                   .arg(option, key));
                return false;
            }
            seen << key;
            // The branches below just choose a message; it is written in one place after them. The
            // texts are marked for translation here and translated there.
            const char* fault = nullptr;
            if (key == u"rolled") {
                scenario.rolled = true;
            } else if (key == u"term") {
                // The last character is the unit: 30y passes 30 on as years, 360m passes 360 as
                // months, and a bare 30 is refused since 0 is no unit. The test for an empty value
                // comes first because back() must not be called on an empty string.
                const QChar unit = value.isEmpty() ? QChar() : value.back();
                const std::optional<int> months =
                    unit == u'y' || unit == u'm'
                        ? whatif::newTerm(value.chopped(1), unit == u'y', fixed)
                        : std::nullopt;
                // A refused term stores 0 for a moment, but the fault then makes this method
                // return false and scenarioOf drops the scenario. Costs and points below work the
                // same way.
                scenario.termMonths = months.value_or(0);
                if (!months) {
                    fault = QT_TRANSLATE_NOOP("korvel-cli",
                                              "--%1 must give the new term in years or months up "
                                              "to 32767 months, such as term=30y or term=360m, "
                                              "not '%2'");
                }
            } else if (key == u"costs") {
                const std::optional<Currency> costs = whatif::closingCosts(value, fixed);
                scenario.closingCosts = costs.value_or(Currency());
                if (!costs) {
                    fault = QT_TRANSLATE_NOOP("korvel-cli",
                                              "--%1 must give the closing costs as an amount from "
                                              "0 to 100000000000, such as costs=3000, not '%2'");
                }
            } else {
                // Points is what remains once `known` has let the key through. A key added to that
                // test needs a branch of its own above, or its value would be read as points.
                const std::optional<Currency> points = whatif::points(value, fixed);
                scenario.points = points.value_or(Currency());
                if (!points) {
                    fault = QT_TRANSLATE_NOOP("korvel-cli",
                                              "--%1 must give the points as a percentage from 0 "
                                              "to 100, such as points=1, not '%2'");
                }
            }
            if (fault) {
                // Quotes the whole part, key included, so a long list of terms shows which one is
                // at fault: term=30, not just 30.
                numbers_.error(translated(fault).arg(option, part));
                return false;
            }
        }
        return true;
    }

    // Reads the value of an option that carries a figure, in the form FIGURE@PAYMENT. A refinance
    // is first cut at its comma and its head read by a second call; the figure is then checked as
    // a rate or an amount by the option's name.
    std::optional<Scenario> scenarioOf(const Arguments::Given& given) {
        if (given.option == kRefinance) {
            // For 5@61,term=30y,rolled the head is 5@61 and the terms are term=30y,rolled. Other
            // options skip this, so a comma in their figure is left for the amount check to judge.
            const qsizetype comma = given.value.indexOf(u',');
            if (comma >= 0) {
                // The head ends before the first comma, so the inner call finds none and goes on
                // to the plain form; the recursion is one level deep.
                std::optional<Scenario> scenario =
                    scenarioOf({given.option, given.value.left(comma)});
                // A faulty head ends it before the terms are looked at, which keeps the report to
                // the first fault. The terms are then written into the scenario the head gave.
                if (scenario &&
                    !refinanceTermsOf(given.option, given.value.mid(comma + 1), *scenario)) {
                    return std::nullopt;
                }
                return scenario;
            }
        }
        const QString& option = given.option;
        const bool rate = option == kRefinance;
        const qsizetype at = given.value.indexOf(u'@');
        const bool atOptional = option == kExtraMonthly;
        // Two faults share one message: no @ where one is needed, as in --lump-sum 10000, and a
        // second @ in any of these options, as in 200@13@60. Just an extra every month may go
        // without one.
        if ((at < 0 && !atOptional) || (at >= 0 && given.value.indexOf(u'@', at + 1) >= 0)) {
            const char* form =
                rate         ? QT_TRANSLATE_NOOP("korvel-cli", "RATE@PAYMENT, such as 5@61")
                : atOptional ? QT_TRANSLATE_NOOP("korvel-cli",
                                                 "AMOUNT, AMOUNT@PAYMENT or AMOUNT@FROM-TO, such "
                                                 "as 200, 200@13 or 200@13-60")
                             : QT_TRANSLATE_NOOP("korvel-cli", "AMOUNT@PAYMENT, such as 10000@60");
            // The three texts go in with one arg call. Chained calls would also replace a %2 or %3
            // that was typed as part of the value.
            numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 must be %2, not '%3'"))
                               .arg(option, translated(form), given.value));
            return std::nullopt;
        }
        const QString figure = at < 0 ? given.value : given.value.left(at);
        Scenario scenario;
        // Without an @ this block is skipped and the scenario keeps the payment and last payment
        // it was made with; the help gives these as payment 1 and the end of the loan.
        if (at >= 0) {
            QString number = given.value.mid(at + 1);
            // An extra every month may end at a payment of its own: FROM-TO.
            QString lastText;
            // The first dash divides the two: 13-60 gives 13 and 60, while 13-20-30 leaves 20-30
            // as the last payment, which is refused. For the other options the dash stays in the
            // number, so 5@61-70 fails as a payment number.
            const qsizetype dash = atOptional ? number.indexOf(u'-') : -1;
            if (dash >= 0) {
                // Copied out before truncate cuts the dash and what follows from `number`.
                lastText = number.mid(dash + 1);
                number.truncate(dash);
            }
            // Only digits count, so 200@-5 fails here: the dash at the start leaves an empty
            // number before it.
            const auto payment = paymentNumber(number);
            if (!payment) {
                numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                            "--%1 must give the payment as a whole "
                                                            "number from 1 to 32767 after @, not "
                                                            "'%2'"))
                                   .arg(option, number));
                return std::nullopt;
            }
            scenario.payment = *payment;
            if (dash >= 0) {
                // Comes after the first payment has passed, since the last is measured against it.
                const auto last = lastPaymentOf(given, lastText, *payment);
                if (!last) return std::nullopt;
                scenario.lastPayment = *last;
            }
        }
        if (rate) {
            // The typed figure goes to rateIn, and whatif::rate then reads the text that gives
            // back, not the typed one. The same checked text is kept in rateText beside the
            // number, so the two agree.
            const auto checked = numbers_.rateIn(option, figure);
            const auto single =
                checked ? whatif::rate(checked->text, whatif::ValueForm::fixed()) : std::nullopt;
            if (!single) return std::nullopt;
            scenario.kind = Scenario::Kind::Refinance;
            scenario.rate = *single;
            scenario.rateText = checked->text;
        } else {
            const auto checked = numbers_.amountIn(option, figure);
            if (!checked) return std::nullopt;
            // The window's boxes take the same amounts: one that rounds to 0.0000 changes nothing.
            const auto amount = whatif::amount(checked->text, whatif::ValueForm::fixed());
            // The amount has passed amountIn by now, so this second check needs a message of its
            // own.
            if (!amount) {
                numbers_.error(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                            "--%1 must be an amount from 0.0001 to "
                                                            "100000000000, not '%2'"))
                                   .arg(option, figure));
                return std::nullopt;
            }
            // A lump sum is what is left when no other name fits. Biweekly options are taken out
            // in read() and a refinance in the branch above; a new kind without a test here would
            // be handled as a lump sum.
            scenario.kind = option == kExtraMonthly  ? Scenario::Kind::ExtraMonthly
                            : option == kRecast      ? Scenario::Kind::Recast
                            : option == kExtraYearly ? Scenario::Kind::ExtraYearly
                                                     : Scenario::Kind::LumpSum;
            scenario.amount = *amount;
        }
        return scenario;
    }

    // Kept by reference, so the arguments must outlive this object. execute() makes it as a
    // temporary that is gone once read() has returned.
    const Arguments& args_;
    LoanOptions numbers_;  // the checks of the other commands' amounts and rates
};

// What each scenario works out, in the words the window and the instructions use, each rule
// wrapped beside its option.
// `text` after `start`, its words wrapped at 90 columns onto lines indented by `indent`.
QString wrappedAfter(QString start, const QString& text, int indent) {
    constexpr int kWidth = 90;
    // Counts the characters of the current line. `start` has to be a single line, since its whole
    // length is taken as already used.
    qsizetype used = start.size();
    bool first = true;
    for (const QString& word : text.split(u' ')) {
        // The 1 is the space before the word: with 84 columns used, a word of five letters ends at
        // 90 and stays, one of six would reach 91 and moves down. A word too long for any line is
        // not split but stands on a line by itself.
        if (!first && used + 1 + word.size() > kWidth) {
            start += QLatin1Char('\n') + QString(indent, u' ');
            used = indent;
            // The indent or `start` already supplies the gap, so the next word goes in without a
            // space. This also lets the first word stay beside `start` whatever its length.
            first = true;
        }
        if (!first) {
            start += QLatin1Char(' ');
            ++used;
        }
        start += word;
        used += word.size();
        first = false;
    }
    return start;
}

// Builds the rules at the moment help is printed. The column of 20 serves both as the place where
// the first line of a rule starts and as the indent of its further lines.
std::string rulesHelp() {
    constexpr int kIndent = 20;
    std::string help =
        translatedText(QT_TRANSLATE_NOOP("korvel-cli", "  What each scenario works out:\n"));
    // The kinds are listed by hand, so a new one has to be added here to get its rule into the
    // help.
    for (const Scenario::Kind kind :
         {Scenario::Kind::ExtraMonthly, Scenario::Kind::LumpSum, Scenario::Kind::Refinance,
          Scenario::Kind::Biweekly, Scenario::Kind::Recast, Scenario::Kind::ExtraYearly,
          Scenario::Kind::BiweeklyPlan}) {
        const QString option = QStringLiteral("  --") + scenarioKindName(kind);
        // --recast with its two leading spaces has 10 characters, is padded to 19 and gets one
        // space, so its rule starts after 20. A name longer than that is not cut and still has a
        // space after it.
        help += wrappedAfter(option.leftJustified(kIndent - 1) + QLatin1Char(' '),
                             scenarioRule(kind), kIndent)
                    .toStdString() +
                '\n';
    }
    return help;
}

// Writes the sentences and the table from the same comparison and locale, so a figure is formed by
// one set of rules in both.
void writeComparisonText(const Comparison& comparison, const QLocale& locale, std::ostream& out) {
    // What each scenario comes to, a line each, above the table as the window shows it.
    const std::vector<QString> sentences = comparisonSummary(comparison, locale);
    for (const QString& sentence : sentences)
        out << sentence.toStdString() << '\n';
    // Parts the sentences from the table; with no sentences the output starts at the table, not
    // with a blank line.
    if (!sentences.empty()) out << '\n';
    const ComparisonTable table = comparisonTable(comparison, locale);
    std::vector<std::vector<QString>> lines;
    lines.reserve(table.rows.size() + 1);
    // The empty cell stands over the row labels. Without it the headers would sit one column too
    // far left.
    std::vector<QString> heading{QString()};
    heading.insert(heading.end(), table.headers.begin(), table.headers.end());
    lines.push_back(std::move(heading));
    for (const ComparisonTable::Row& row : table.rows) {
        // Without insurance its rows, which no column has a figure for, are left out.
        if (row.insurance && !comparison.insurance) continue;
        // The label comes first, under the empty heading cell, and the figures follow in the order
        // of the headers.
        std::vector<QString> line{row.label};
        line.insert(line.end(), row.cells.begin(), row.cells.end());
        lines.push_back(std::move(line));
    }
    writeColumns(lines, 1, out);
}

// Declared ahead because the table below needs its address, while its body stands after the table.
std::string numbersAndRulesHelp();

// The insurance's rule, wrapped as the scenarios' rules are.
std::string insuranceHelp() {
    constexpr int kIndent = 2;
    // The start is the two spaces themselves, so the first line and the wrapped ones begin at the
    // same column.
    return wrappedAfter(QString(kIndent, u' '), insuranceRule(), kIndent).toStdString() + '\n';
}

// The names must be the words of scenarioKindName for scenarios, and the literals insuranceOption
// looks up for the insurance. A scenario name that differed would match none of the constants
// above and be read as a lump sum. The help stays in its source language here, since the table is
// made before main, and commandHelp translates it when it prints.
const CommandLine kCommandLine{
    .command = "compare",
    .maxOperands = 1,
    .options =
        {{.name = "extra-monthly",
          .valueName = "AMOUNT[@FROM[-TO]]",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "AMOUNT more every month from payment FROM (without it, 1) to\n"
                                    "payment TO (without it, the end of the loan)"),
          .inOrder = true},
         {.name = "extra-yearly",
          .valueName = "AMOUNT@PAYMENT",
          .help = QT_TRANSLATE_NOOP(
              "korvel-cli", "AMOUNT more at payment PAYMENT and every twelfth payment after it"),
          .inOrder = true},
         {.name = "lump-sum",
          .valueName = "AMOUNT@PAYMENT",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "AMOUNT once, as the extra payment of payment PAYMENT"),
          .inOrder = true},
         {.name = "recast",
          .valueName = "AMOUNT@PAYMENT",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "AMOUNT once at payment PAYMENT, then the payment worked out "
                                    "anew\nfor the balance left over the months of the term "
                                    "that are left"),
          .inOrder = true},
         {.name = "refinance",
          .valueName = "RATE@PAYMENT[,term=T][,costs=C][,points=P][,rolled]",
          .help = QT_TRANSLATE_NOOP(
              "korvel-cli",
              "the annual rate RATE in percent from payment PAYMENT on, the payment\n"
              "worked out anew over the new term T (30y for years, 360m for months;\n"
              "without it, the months of the term that are left), with closing costs\n"
              "C and points P (percent of the balance), paid in cash or, with rolled,\n"
              "added to the balance"),
          .inOrder = true},
         {.name = "biweekly",
          .help = QT_TRANSLATE_NOOP("korvel-cli", "half the monthly payment every 14 days"),
          .inOrder = true},
         {.name = "biweekly-plan",
          .valueName = "FEE",
          .valueOptional = true,
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "one twelfth of each month's payment more every month, with "
                                    "a fee\nof FEE a month (without it, none)"),
          .inOrder = true},
         {.name = "home-value",
          .valueName = "AMOUNT",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "the home's value, for the mortgage insurance every column "
                                    "pays")},
         {.name = "insurance-rate",
          .valueName = "PERCENT",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "the insurance a year, in percent of the loan amount, charged "
                                    "monthly\n"
                                    "(with --home-value)")},
         {.name = "insurance-ends-at",
          .valueName = "PERCENT",
          .help = QT_TRANSLATE_NOOP("korvel-cli",
                                    "the share of the home value, in percent, at which the "
                                    "insurance ends\n"
                                    "(without it, 78)")},
         {.name = "format",
          .valueName = "F",
          .choices =
              {{"text", QT_TRANSLATE_NOOP("korvel-cli",
                                          "(the default) the table Compare Scenarios shows, in "
                                          "the locale's forms")},
               {"csv",
                QT_TRANSLATE_NOOP("korvel-cli",
                                  "one header row, then one row per column, the loan first: the "
                                  "scenario\n"
                                  "(kind, amount, rate, payment number, last payment number, "
                                  "fee, new\n"
                                  "term, closing costs, points, costs rolled), payment, payment "
                                  "after\n"
                                  "recast, payments, payoff date and month, total interest, "
                                  "total paid,\n"
                                  "paid off, interest and months saved, refinance costs, "
                                  "break-even\n"
                                  "payment, insurance paid, the payment it ends after and the "
                                  "total\n"
                                  "cost with it;\n"
                                  "numbers and dates in the forms of korvel-cli export, an empty "
                                  "field\n"
                                  "for what a column does not have")},
               {"json", QT_TRANSLATE_NOOP("korvel-cli",
                                          "one object with the loan's amount and starting date "
                                          "and a \"columns\"\n"
                                          "array of the same records, null for what a column "
                                          "does not have")}},
          .badChoice =
              QT_TRANSLATE_NOOP("korvel-cli", "--format must be text, csv or json, not '%1'")},
         dataDirOption()},
    .helpHead = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "usage: korvel-cli compare [LOANFILE] [--extra-monthly AMOUNT[@FROM[-TO]]]\n"
        "                          [--extra-yearly AMOUNT@PAYMENT] [--lump-sum AMOUNT@PAYMENT]\n"
        "                          [--recast AMOUNT@PAYMENT]\n"
        "                          [--refinance "
        "RATE@PAYMENT[,term=T][,costs=C][,points=P][,rolled]]\n"
        "                          [--biweekly] [--biweekly-plan[=FEE]]\n"
        "                          [--home-value AMOUNT --insurance-rate PERCENT\n"
        "                          [--insurance-ends-at PERCENT]] [--format text|csv|json]\n"
        "                          [--data-dir DIR]\n"
        "  Compares the working loan (workfile.dat in the program folder), or a loan file, with\n"
        "  scenarios, as Compare Scenarios does: for each, the payment, the number of payments,\n"
        "  the payoff, the total interest, the total paid, and the interest and time saved\n"
        "  against the loan. Each option adds one scenario, in the order given, and may be given\n"
        "  again (--biweekly once); with none, the loan alone. With a home value and an\n"
        "  insurance rate, every column also shows the mortgage insurance it pays. Only reads;\n"
        "  takes no lock.\n"
        "  LOANFILE is a loan file, or - for standard input.\n"),
    .helpTail = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "  Exit status: 0 done, 1 the file cannot be read, is no loan file or has no payment, or\n"
        "  the output cannot be written, 2 a bad argument.\n"),
    .moreHelp = numbersAndRulesHelp,
};

// Printed between the options and the exit statuses. It is a function rather than a text in the
// table because the rules are put together from scenarioRule and insuranceRule when help is asked
// for.
std::string numbersAndRulesHelp() {
    return translatedText(QT_TRANSLATE_NOOP(
               "korvel-cli",
               "  Numbers take a period for decimals and no grouping, whatever the locale; a "
               "payment\n"
               "  is a whole number from 1 to the loan's last payment.\n")) +
           rulesHelp() + insuranceHelp();
}

// The mortgage insurance of --home-value, --insurance-rate and --insurance-ends-at, each checked
// as the window's boxes are; none when none of them is given. The first fault is written to
// `err` and gives `ok` false.
struct InsuranceOption {
    // Empty has two meanings, told apart by `ok`: no insurance was asked for, or a fault was
    // found.
    std::optional<Insurance> insurance;
    bool ok = true;
};

// Looks first at which options came together, then at their values in the order home value, rate,
// share. A missing partner is therefore reported before a bad number.
InsuranceOption insuranceOption(const Arguments& args, std::ostream& err) {
    const QString home = QStringLiteral("home-value"), rate = QStringLiteral("insurance-rate"),
                  share = QStringLiteral("insurance-ends-at");
    // Writes the message and makes the failed result in one step, so a check can end with return
    // fault(...).
    auto fault = [&err](const QString& message) {
        badArgument(err, QStringLiteral("compare"), message);
        return InsuranceOption{std::nullopt, false};
    };
    // A result with its defaults: no insurance, and `ok` true, so the comparison goes on without
    // one.
    if (!args.has(home) && !args.has(rate) && !args.has(share)) return {};
    if (!args.has(home)) {
        // Names an option that was given, the rate before the share. With --insurance-ends-at 80
        // alone the message says that it must come with --home-value.
        return fault(translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 must come with --%2"))
                         .arg(args.has(rate) ? rate : share, home));
    }
    // A share makes no difference here: --home-value 300000 --insurance-ends-at 80 is still told
    // that --home-value must come with --insurance-rate.
    if (!args.has(rate)) {
        return fault(translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 must come with --%2"))
                         .arg(home, rate));
    }
    const whatif::ValueForm form = whatif::ValueForm::fixed();
    Insurance insurance;
    const std::optional<Currency> value = whatif::homeValue(args.value(home), form);
    if (!value) {
        return fault(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                  "--%1 must be an amount from 0.0001 to "
                                                  "100000000000, not '%2'"))
                         .arg(home, args.value(home)));
    }
    insurance.homeValue = *value;
    const std::optional<Currency> percent = whatif::insuranceRate(args.value(rate), form);
    // By the range in the message a rate of 0 is accepted. It still gives an insurance, which is
    // not the same as giving none.
    if (!percent) {
        return fault(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                  "--%1 must be a percentage from 0 to 100, not "
                                                  "'%2'"))
                         .arg(rate, args.value(rate)));
    }
    insurance.rate = *percent;
    // Without the option, endsAt keeps what a new Insurance starts with; the help tells the user
    // it is 78, so the two have to agree.
    if (args.has(share)) {
        const std::optional<Currency> endsAt = whatif::insuranceShare(args.value(share), form);
        if (!endsAt) {
            return fault(translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                      "--%1 must be a percentage from 1 to 100, "
                                                      "not '%2'"))
                             .arg(share, args.value(share)));
        }
        insurance.endsAt = *endsAt;
    }
    return {insurance, true};
}

// What compare is asked for, its arguments checked.
struct CompareRequest {
    QString path;  // the loan file, or - for standard input
    // In command line order, and empty for the loan alone. Their payment numbers are known to lie
    // within 32767 but not yet within the loan.
    std::vector<Scenario> scenarios;
    TableFormat format = TableFormat::Text;
    // None when no insurance option was given; it goes to compareScenarios as it is.
    std::optional<Insurance> insurance;
};

// Does its work in two steps: execute() turns the arguments into a CompareRequest, and compare()
// reads the loan and writes the result. Nothing is read from the loan while an argument is still
// in doubt.
class CompareCommand : public Command {
public:
    explicit CompareCommand(std::istream& in) : in_(in) {}

    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        // When no arguments come back there is nothing left to run, and the status the parser
        // chose is returned unchanged.
        const ParsedArguments parsed = parseCommandLine(arguments, kCommandLine, out, err);
        if (!parsed.arguments) return parsed.status;
        const Arguments& args = *parsed.arguments;
        // Comes before the insurance, so a command line with a fault in both reports the
        // scenario's.
        auto scenarios = ScenarioOptions(args, QStringLiteral("compare"), err).read();
        if (!scenarios) return kExitUsage;
        const InsuranceOption insurance = insuranceOption(args, err);
        if (!insurance.ok) return kExitUsage;
        return compare({loanFilePath(args, 0), std::move(*scenarios), tableFormatOf(args),
                        insurance.insurance},
                       out, err);
    }

private:
    // Each check relies on the one before it: the file could be read, its rows are payment rows,
    // the scenarios fall within them, there is something to compare. Output starts after the last
    // of these, so a failed run leaves `out` empty.
    int compare(const CompareRequest& request, std::ostream& out, std::ostream& err) {
        const QString& path = request.path;
        // Its figures only: a row's labels as long as the figures read them.
        const auto bytes =
            readLoanFile(path, in_, QStringLiteral("compare"), err, Hold::RecordsForFigures);
        if (!bytes) return kExitFailed;
        // Must come before the records are used, since lastRowOf and compareScenarios would
        // otherwise work from a file with a row that is no payment.
        if (const std::optional<int> line = bytes->lineNotAPaymentRow) {
            err << notAPaymentRowMessage(path, *line).toStdString() << '\n';
            return kExitFailed;
        }
        // The loan's length is not known until now. A number past its end is still a bad argument,
        // so the status is kExitUsage although the file was read without trouble.
        if (!scenariosWithinLoan(request.scenarios, lastRowOf(bytes->records), err))
            return kExitUsage;
        // Taken once and used for both the comparison and the text table. The CSV and JSON writers
        // are given no locale.
        const QLocale locale = systemLocale();
        const Comparison comparison =
            compareScenarios(bytes->records, request.scenarios, request.insurance, locale);
        // A loan without payments gets past the scenario check, which has no last payment to
        // measure against, and is caught here with a message about the file.
        if (comparison.empty()) {
            err << translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                "korvel-cli compare: '%1' has no payment to "
                                                "compare"))
                       .arg(QDir::toNativeSeparators(path))
                       .toStdString()
                << '\n';
            return kExitFailed;
        }
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // here when a format is added.
        switch (request.format) {
            case TableFormat::Csv:
                put(out, writeComparisonCsv(comparison));
                break;
            case TableFormat::Json:
                put(out, writeComparisonJson(comparison));
                break;
            case TableFormat::Text:
                writeComparisonText(comparison, locale, out);
                break;
        }
        // Whether the output was really written is not decided here: runCli hands this status to
        // finishOutput together with the output.
        return kExitOk;
    }

    // A scenario that starts after the last payment would compare nothing; a loan without
    // payments (`last` 0) bounds none.
    static bool scenariosWithinLoan(const std::vector<Scenario>& scenarios, int last,
                                    std::ostream& err) {
        if (last <= 0) return true;
        for (const Scenario& scenario : scenarios) {
            // Both ends are checked. On a loan of 360 payments, 200@13-400 passes with 13 and is
            // refused for 400, and the message gives the range as 1 to 360.
            for (const int payment : {scenario.payment, scenario.lastPayment}) {
                // A last payment of 0 stands for no end of its own and is passed over. A first
                // payment of 0 beside a real last one is still checked, and refused.
                if (payment == scenario.lastPayment && payment == 0) continue;
                if (!whatif::paymentWithin(payment, 1, last)) {
                    badArgument(err, QStringLiteral("compare"),
                                translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                             "--%1 must name a payment of the "
                                                             "loan, from 1 to %2, not %3"))
                                    .arg(scenarioKindName(scenario.kind))
                                    .arg(last)
                                    .arg(payment));
                    return false;
                }
            }
        }
        return true;
    }

    // Not owned: the stream has to outlive the command. runCli passes std::cin, and a test can
    // pass a stream of its own.
    std::istream& in_;
};

}  // namespace

std::unique_ptr<Command> makeCompareCommand(std::istream& in) {
    return std::make_unique<CompareCommand>(in);
}

}  // namespace korvel::cli
