// Hostile text in every input box of the main window: the New Loan Calculation must not crash,
// must refuse a box it cannot use with a message and change nothing, and must leave a complete
// working file that reads back.

#include "automation/ScriptedDialogs.h"
#include "engine/LoanState.h"
#include "engine/Record.h"
#include "engine/WorkFile.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace korvel {
namespace {

enum class Box { LoanFileName, LoanName, Amount, Rate, TermYears, TermMonths, Date };

const char* nameOf(Box box) {
    switch (box) {
        case Box::LoanFileName:
            return "LoanFileName";
        case Box::LoanName:
            return "LoanName";
        case Box::Amount:
            return "p";
        case Box::Rate:
            return "r";
        case Box::TermYears:
            return "YM (years)";
        case Box::TermMonths:
            return "YM (months)";
        case Box::Date:
            return "d";
    }
    return "";
}

struct BadText {
    const char* name;
    QString text;
};

const std::vector<BadText>& badTexts() {
    static const std::vector<BadText> texts = {
        {"empty", QString()},
        {"letters", QStringLiteral("abc")},
        {"1e400", QStringLiteral("1e400")},
        {"-5", QStringLiteral("-5")},
        {"forty digits", QStringLiteral("1234567890123456789012345678901234567890")},
        {"a double quote", QStringLiteral("\"")},
        {"ten thousand characters", QString(10000, u'7')},
        {"ten thousand quotes and line breaks", QString(5000, u'"') + QString(5000, u'\n')},
    };
    return texts;
}

// The values the calculation works with, as the loan before left them or the box gave them.
struct Expected {
    Currency amount;
    float rate;
    std::int16_t months;
    Currency payment;
};

class BadInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        clock_.set(QDate(1998, 2, 3));
        program_ =
            std::make_unique<Program>(Services{systemFileSystem(), dialogs_, clock_,
                                               QLocale(QLocale::English, QLocale::UnitedStates)},
                                      dir_.path());
        program_->start();
    }

    MDIForm1& main() { return program_->main(); }

    // The loan before: 100,000 at 7.5 % for 30 years from 15 January 1997.
    void goodLoan() {
        MDIForm1& w = main();
        w.OptionYear.onClick();
        w.LoanFileName.text.clear();
        w.LoanName.text = "Home";
        w.p.text = "100000";
        w.r.text = "7.5";
        w.YM.text = "30";
        w.d.text = "1/15/1997";
        w.NewLoanCalculation.onClick();
    }

    QByteArray file(const char* name) {
        QFile f(dir_.path() + u'/' + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    std::ostringstream out_;
    ScriptedDialogs dialogs_{out_};
    ScriptClock clock_;
    std::unique_ptr<Program> program_;
};

// Reads the working file as a reader would: ten header fields with their labels, then whole
// rows of nine fields, nothing after. Returns the rows.
int readBack(const QByteArray& bytes, const LoanState& state, bool termInYears) {
    RecordReader reader(bytes);
    const workfile::Header header = workfile::readHeader(reader);
    const char* labels[] = {workfile::kLoanNameLabel, workfile::kAmountLabel, workfile::kRateLabel,
                            termInYears ? workfile::kYearsLabel : workfile::kMonthsLabel,
                            workfile::kStartLabel};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(header.fields[2 * i].has_value()) << "label " << i;
        if (header.fields[2 * i]) {
            EXPECT_EQ(header.fields[2 * i]->text, QLatin1String(labels[i]));
        }
        EXPECT_TRUE(header.fields[2 * i + 1].has_value()) << "value " << i;
    }
    EXPECT_EQ(workfile::textOf(header.loanName()),
              state.LoanNameValue.isEmpty() ? QString() : workfile::textOf(header.loanName()));
    EXPECT_EQ(header.amount()->toCurrency(), state.LoanAmount);
    EXPECT_EQ(header.rate()->toSingle(), state.CurrentRate);
    int rows = 0;
    while (!reader.atEnd()) {
        ++rows;
        std::optional<Field> fields[workfile::kRowFields];
        for (auto& f : fields)
            f = reader.next();
        for (const auto& f : fields) {
            EXPECT_TRUE(f.has_value()) << "row " << rows;
            if (!f) return rows;
        }
        EXPECT_EQ(fields[0]->text, QStringLiteral("Year %1").arg((rows - 1) / 12 + 1));
        EXPECT_EQ(fields[1]->text, QStringLiteral("Payment %1").arg(rows));
        EXPECT_EQ(fields[3]->toSingle(), state.CurrentRate);
        EXPECT_EQ(fields[4]->toCurrency(), state.MonthlyPayment);
        if (rows > 1000) break;
    }
    EXPECT_FALSE(reader.next().has_value());
    return rows;
}

TEST_F(BadInput, EveryBoxEveryTextLeavesACompleteWorkingFile) {
    const Expected before{Currency::fromUnits(100000), 7.5f, 360, Currency::fromRaw(6992145)};
    for (Box box : {Box::LoanFileName, Box::LoanName, Box::Amount, Box::Rate, Box::TermYears,
                    Box::TermMonths, Box::Date}) {
        for (const BadText& bad : badTexts()) {
            SCOPED_TRACE(testing::Message() << nameOf(box) << ": " << bad.name);
            goodLoan();
            LoanState& s = program_->state();
            ASSERT_EQ(s.MonthlyPayment, before.payment);
            MDIForm1& w = main();
            out_.str("");
            switch (box) {
                case Box::LoanFileName:
                    w.LoanFileName.text = bad.text;
                    break;
                case Box::LoanName:
                    w.LoanName.text = bad.text;
                    break;
                case Box::Amount:
                    w.p.text = bad.text;
                    break;
                case Box::Rate:
                    w.r.text = bad.text;
                    break;
                case Box::TermYears:
                    w.YM.text = bad.text;
                    break;
                case Box::TermMonths:
                    w.OptionMonth.onClick();
                    w.YM.text = bad.text;
                    break;
                case Box::Date:
                    w.d.text = bad.text;
                    break;
            }
            const QByteArray workBefore = file("workfile.dat");
            w.NewLoanCalculation.onClick();
            const bool isMinusFive = bad.text == QLatin1String("-5");
            // The number boxes take -5 (a number) and nothing else here; the date box also takes
            // the empty text (a loan without dates).
            const bool numberBox = box == Box::Amount || box == Box::Rate ||
                                   box == Box::TermYears || box == Box::TermMonths;
            const bool refused =
                (numberBox && !isMinusFive) || (box == Box::Date && !bad.text.isEmpty());
            if (refused) {
                EXPECT_EQ(out_.str().rfind("msgbox title=\"Korvel\" text=\"Korvel cannot use '", 0),
                          0u)
                    << out_.str();
                EXPECT_EQ(file("workfile.dat"), workBefore);  // nothing written
            } else {
                EXPECT_EQ(out_.str(), "");  // no message box of any kind
            }
            EXPECT_EQ(w.MousePointer(), Form::Pointer::Default);
            EXPECT_TRUE(w.Undo.enabled);

            // What each box may change; everything else is the loan before.
            Expected now = before;
            if (box == Box::Amount && isMinusFive) {
                now.amount = Currency::fromUnits(-5);
                now.payment = Currency::fromRaw(-350);  // -0.0349607… rounded
            }
            if (box == Box::Rate && isMinusFive) now.rate = -5.0f;
            if (box == Box::TermYears && isMinusFive) now.months = -60;
            if (box == Box::TermMonths && isMinusFive) now.months = -5;
            EXPECT_EQ(s.LoanAmount, now.amount);
            EXPECT_EQ(s.CurrentRate, now.rate);
            EXPECT_EQ(s.LoanMonths, now.months);
            // A negative rate or term is a number: the formula gives some payment.
            const bool newPayment = isMinusFive && (box == Box::Rate || box == Box::TermYears ||
                                                    box == Box::TermMonths);
            if (!newPayment) {
                EXPECT_EQ(s.MonthlyPayment, now.payment);
            }

            const bool years = box != Box::TermMonths || refused;
            const int rows = readBack(file("workfile.dat"), s, years);
            EXPECT_EQ(rows, now.months > 0 ? now.months : 0);
            // Year buttons: all 30 for 360 months and for a negative number of years.
            const bool allButtons = now.months >= 360 || (box == Box::TermYears && isMinusFive);
            EXPECT_EQ(w.YearButton(30).enabled, allButtons);
            EXPECT_EQ(w.YearButton(1).enabled, allButtons);

            if (box == Box::LoanName || box == Box::LoanFileName) {
                // A quote or a line break cannot reach the file; the text reads back whole.
                const QString written = QString(bad.text).replace(u'"', u'\'').replace(u'\n', u' ');
                RecordReader reader(box == Box::LoanName ? file("workfile.dat")
                                                         : file("korvel.lst"));
                if (box == Box::LoanName) reader.next();
                const auto field = reader.next();
                ASSERT_TRUE(field.has_value());
                EXPECT_EQ(field->text, written);
                EXPECT_FALSE(reader.next().has_value() && box == Box::LoanFileName);
            }
            if (box == Box::Date && !refused) {
                EXPECT_TRUE(file("workfile.dat").contains("\"Loan Starting Date: \",\r\n"));
            }
        }
    }
}

}  // namespace
}  // namespace korvel
