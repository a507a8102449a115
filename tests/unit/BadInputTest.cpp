// Hostile text in every input box of the main window: the New Loan Calculation must not crash,
// must refuse a box it cannot use with a message and change nothing, and must leave a complete
// working file that reads back.

#include "automation/ScriptedDialogs.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "schedule/LoanState.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace korvel {
namespace {

// TermYears and TermMonths type into the same box; they differ in that TermMonths first clicks
// OptionMonth, so the one text -5 becomes -60 months under the first and -5 under the second.
enum class Box { LoanFileName, LoanName, Amount, Rate, TermYears, TermMonths, Date };

// The hostile texts, each typed into every box.
const QString kFortyDigits = QStringLiteral("1234567890123456789012345678901234567890");
// The two name boxes must give all 10,000 characters back from the file; the number boxes and the
// date must refuse the same text.
const QString kTenThousandSevens(10000, u'7');
// The halves stay in this order so that the expected name can be written the same way: 5,000
// single quotes, then 5,000 blanks, one character for each one typed.
const QString kQuotesAndBreaks = QString(5000, u'"') + QString(5000, u'\n');

// What the working file and the shared variables hold after the command.
struct Loan {
    // Whole ten-thousandths keep the comparison exact: 100,000 is 1000000000 here, and a payment
    // of 6992145 is 699.2145.
    std::int64_t amount;  // LoanAmount, in 0.0001 units
    float rate;
    std::int16_t months;
    std::int64_t payment;  // MonthlyPayment, in 0.0001 units
    // Zero for a negative term: the file then ends after its header.
    int rows;              // of the working file
    // Not the same as having rows: -5 years has none and still enables the buttons, -5 months has
    // none and disables them.
    bool yearButtons;      // the first and the last are enabled
    // Chooses the label readBack expects on the term line. It stays true where a term in months is
    // refused, because the file is still the one written for 30 years.
    bool termInYears;      // the working file's term line
};

// The loan before: 100,000 at 7.5 % for 30 years from 15 January 1997.
constexpr Loan kBefore{1000000000, 7.5f, 360, 6992145, 360, true, true};

// One text in one box and what must hold after the calculation. A refused row carries kBefore,
// since a refusal may change nothing; so do the name rows and the empty date, which are taken but
// alter no figure compared here.
struct Row {
    const char* name;
    Box box;
    QString text;
    const char* refusedAs;  // the field the message names; null where the box is taken
    Loan loan;
    // Compared only for the two name boxes, so the other rows leave it out.
    QString written = QString();  // the loan's name, or korvel.lst's file name, as written
};

// clang-format off
const std::vector<Row>& rows() {
    // An accepted number has its own figures. An amount of -5 is -50000 units and its payment
    // -350, that is -0.0350; a rate of -5 brings the payment on 100,000 down to 119.1922. A new
    // row needs the figures of the whole loan, not only of the box it types into.
    static const std::vector<Row> table = {
        {"file name: empty", Box::LoanFileName, "", nullptr, kBefore, ""},
        {"file name: letters", Box::LoanFileName, "abc", nullptr, kBefore, "abc"},
        {"file name: 1e400", Box::LoanFileName, "1e400", nullptr, kBefore, "1e400"},
        {"file name: -5", Box::LoanFileName, "-5", nullptr, kBefore, "-5"},
        {"file name: forty digits", Box::LoanFileName, kFortyDigits, nullptr, kBefore, kFortyDigits},
        {"file name: a double quote becomes a single one", Box::LoanFileName, "\"", nullptr, kBefore, "'"},
        {"file name: ten thousand characters", Box::LoanFileName, kTenThousandSevens, nullptr, kBefore,
         kTenThousandSevens},
        {"file name: quotes and line breaks become single quotes and blanks", Box::LoanFileName,
         kQuotesAndBreaks, nullptr, kBefore, QString(5000, u'\'') + QString(5000, u' ')},

        {"loan name: empty", Box::LoanName, "", nullptr, kBefore, ""},
        {"loan name: letters", Box::LoanName, "abc", nullptr, kBefore, "abc"},
        {"loan name: 1e400", Box::LoanName, "1e400", nullptr, kBefore, "1e400"},
        {"loan name: -5", Box::LoanName, "-5", nullptr, kBefore, "-5"},
        {"loan name: forty digits", Box::LoanName, kFortyDigits, nullptr, kBefore, kFortyDigits},
        {"loan name: a double quote becomes a single one", Box::LoanName, "\"", nullptr, kBefore, "'"},
        {"loan name: ten thousand characters", Box::LoanName, kTenThousandSevens, nullptr, kBefore,
         kTenThousandSevens},
        {"loan name: quotes and line breaks become single quotes and blanks", Box::LoanName,
         kQuotesAndBreaks, nullptr, kBefore, QString(5000, u'\'') + QString(5000, u' ')},

        {"amount: empty", Box::Amount, "", "the amount of the loan", kBefore},
        {"amount: letters", Box::Amount, "abc", "the amount of the loan", kBefore},
        {"amount: 1e400", Box::Amount, "1e400", "the amount of the loan", kBefore},
        {"amount: -5 is an amount, paid back in negative payments", Box::Amount, "-5", nullptr,
         {-50000, 7.5f, 360, -350, 360, true, true}},
        {"amount: forty digits", Box::Amount, kFortyDigits, "the amount of the loan", kBefore},
        {"amount: a double quote", Box::Amount, "\"", "the amount of the loan", kBefore},
        {"amount: ten thousand digits", Box::Amount, kTenThousandSevens, "the amount of the loan", kBefore},
        {"amount: quotes and line breaks", Box::Amount, kQuotesAndBreaks, "the amount of the loan", kBefore},

        {"rate: empty", Box::Rate, "", "the interest rate", kBefore},
        {"rate: letters", Box::Rate, "abc", "the interest rate", kBefore},
        {"rate: 1e400", Box::Rate, "1e400", "the interest rate", kBefore},
        {"rate: -5 is a rate", Box::Rate, "-5", nullptr, {1000000000, -5.0f, 360, 1191922, 360, true, true}},
        {"rate: forty digits", Box::Rate, kFortyDigits, "the interest rate", kBefore},
        {"rate: a double quote", Box::Rate, "\"", "the interest rate", kBefore},
        {"rate: ten thousand digits", Box::Rate, kTenThousandSevens, "the interest rate", kBefore},
        {"rate: quotes and line breaks", Box::Rate, kQuotesAndBreaks, "the interest rate", kBefore},

        {"years: empty", Box::TermYears, "", "the term", kBefore},
        {"years: letters", Box::TermYears, "abc", "the term", kBefore},
        {"years: 1e400", Box::TermYears, "1e400", "the term", kBefore},
        // No row, and all 30 buttons: a negative number of years.
        {"years: -5 is a term without payments", Box::TermYears, "-5", nullptr,
         {1000000000, 7.5f, -60, -13787949, 0, true, true}},
        {"years: forty digits", Box::TermYears, kFortyDigits, "the term", kBefore},
        {"years: a double quote", Box::TermYears, "\"", "the term", kBefore},
        {"years: ten thousand digits", Box::TermYears, kTenThousandSevens, "the term", kBefore},
        {"years: quotes and line breaks", Box::TermYears, kQuotesAndBreaks, "the term", kBefore},

        // A refused term in months leaves the loan before, in years.
        {"months: empty", Box::TermMonths, "", "the term", kBefore},
        {"months: letters", Box::TermMonths, "abc", "the term", kBefore},
        {"months: 1e400", Box::TermMonths, "1e400", "the term", kBefore},
        {"months: -5 is a term without payments or buttons", Box::TermMonths, "-5", nullptr,
         {1000000000, 7.5f, -5, -197515576, 0, false, false}},
        {"months: forty digits", Box::TermMonths, kFortyDigits, "the term", kBefore},
        {"months: a double quote", Box::TermMonths, "\"", "the term", kBefore},
        {"months: ten thousand digits", Box::TermMonths, kTenThousandSevens, "the term", kBefore},
        {"months: quotes and line breaks", Box::TermMonths, kQuotesAndBreaks, "the term", kBefore},

        {"date: empty is a loan without dates", Box::Date, "", nullptr, kBefore},
        {"date: letters", Box::Date, "abc", "the starting date", kBefore},
        {"date: 1e400", Box::Date, "1e400", "the starting date", kBefore},
        {"date: -5", Box::Date, "-5", "the starting date", kBefore},
        {"date: forty digits", Box::Date, kFortyDigits, "the starting date", kBefore},
        {"date: a double quote", Box::Date, "\"", "the starting date", kBefore},
        {"date: ten thousand digits", Box::Date, kTenThousandSevens, "the starting date", kBefore},
        {"date: quotes and line breaks", Box::Date, kQuotesAndBreaks, "the starting date", kBefore},
    };
    return table;
}
// clang-format on

class BadInput : public ::testing::Test {
protected:
    // Runs once for the whole table, because a single test walks all the rows: they share this
    // program, its window and its folder.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // A fixed day, set before the program starts, keeps the results from depending on the day
        // of the run.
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
        // The row before may have left the term in months, and 30 would then be read as 30 months.
        // For the same reason every box a row can type into is filled again below, so no hostile
        // text is carried into the next row.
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

    // A file that cannot be opened gives the same empty array as an empty file.
    QByteArray file(const char* name) {
        QFile f(dir_.path() + u'/' + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The order of these members matters. The dialogs are built on the stream, so it comes before
    // them; the program comes last and is therefore destroyed first, while its dialogs, clock and
    // folder still exist.
    QTemporaryDir dir_;
    std::ostringstream out_;
    ScriptedDialogs dialogs_{out_};
    ScriptClock clock_;
    std::unique_ptr<Program> program_;
};

// Reads the working file as a reader would: ten header fields with their labels, then whole
// rows of nine fields, nothing after. Checks them against `loan`, and returns the rows.
int readBack(const QByteArray& bytes, const Loan& loan) {
    RecordReader reader(bytes);
    const workfile::Header header = workfile::readHeader(reader);
    // In the order of the header's lines; only the fourth varies with the loan.
    const char* labels[] = {workfile::kLoanNameLabel, workfile::kAmountLabel, workfile::kRateLabel,
                            loan.termInYears ? workfile::kYearsLabel : workfile::kMonthsLabel,
                            workfile::kStartLabel};
    // Labels and values alternate: for i = 3 the label is field 6 and the term itself field 7. A
    // value left empty, as the starting date may be, must still be there as a field.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(header.fields[2 * i].has_value()) << "label " << i;
        // EXPECT does not stop the function, so a missing label must not be dereferenced.
        if (header.fields[2 * i]) {
            EXPECT_EQ(header.fields[2 * i]->text, QLatin1String(labels[i]));
        }
        EXPECT_TRUE(header.fields[2 * i + 1].has_value()) << "value " << i;
    }
    EXPECT_EQ(header.amount()->toCurrency(), Currency::fromRaw(loan.amount));
    // Compared without a tolerance: 7.5 and -5 are both exact in a float.
    EXPECT_EQ(header.rate()->toSingle(), loan.rate);
    int rows = 0;
    while (!reader.atEnd()) {
        ++rows;
        std::optional<Field> fields[workfile::kRowFields];
        for (auto& f : fields)
            f = reader.next();
        for (const auto& f : fields) {
            EXPECT_TRUE(f.has_value()) << "row " << rows;
            // The checks below dereference the fields, so a row cut short ends the reading here;
            // it is still counted.
            if (!f) return rows;
        }
        // Rows count from 1 and twelve make a year: row 12 gives 11 / 12 + 1 = 1, row 13 gives 2
        // and row 360 gives 30. The payment number runs on through the whole loan. Fields 2 and 5
        // to 8 need only be present.
        EXPECT_EQ(fields[0]->text, QStringLiteral("Year %1").arg((rows - 1) / 12 + 1));
        EXPECT_EQ(fields[1]->text, QStringLiteral("Payment %1").arg(rows));
        EXPECT_EQ(fields[3]->toSingle(), loan.rate);
        EXPECT_EQ(fields[4]->toCurrency(), Currency::fromRaw(loan.payment));
        // Bounds the loop if the file never seems to end; the longest loan expected has 360 rows.
        // Whatever is left unread then fails the check after the loop.
        if (rows > 1000) break;
    }
    EXPECT_FALSE(reader.next().has_value());
    return rows;
}

TEST_F(BadInput, EveryBoxEveryTextLeavesACompleteWorkingFile) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        goodLoan();
        LoanState& s = program_->state();
        // An ASSERT, as it ends the whole test: without the loan before in place, no later
        // comparison would mean anything.
        ASSERT_EQ(s.MonthlyPayment, Currency::fromRaw(kBefore.payment));
        MDIForm1& w = main();
        // From here the stream holds only what this row causes, which is what the message checks
        // below rely on.
        out_.str("");
        switch (row.box) {
            case Box::LoanFileName:
                w.LoanFileName.text = row.text;
                break;
            case Box::LoanName:
                w.LoanName.text = row.text;
                break;
            case Box::Amount:
                w.p.text = row.text;
                break;
            case Box::Rate:
                w.r.text = row.text;
                break;
            case Box::TermYears:
                w.YM.text = row.text;
                break;
            case Box::TermMonths:
                w.OptionMonth.onClick();
                w.YM.text = row.text;
                break;
            case Box::Date:
                w.d.text = row.text;
                break;
        }
        // Taken after goodLoan and before the click, so it is the good loan's file that a refusal
        // must leave byte for byte.
        const QByteArray workBefore = file("workfile.dat");
        w.NewLoanCalculation.onClick();
        if (row.refusedAs) {
            const std::string message = out_.str();
            // rfind from position 0 tests how the message starts. The typed text that follows is
            // not compared; the next check looks for the field's name after its closing quote.
            EXPECT_EQ(message.rfind("msgbox title=\"Korvel\" text=\"Korvel cannot use '", 0), 0u)
                << message;
            EXPECT_NE(message.find("' as " + std::string(row.refusedAs) + ": "), std::string::npos)
                << message;
            EXPECT_EQ(file("workfile.dat"), workBefore);  // nothing written
        } else {
            EXPECT_EQ(out_.str(), "");  // no message box of any kind
        }
        // From here on the checks cover refused and accepted rows alike. For a refused row the
        // expected loan is kBefore, so they also show that the shared variables kept their values.
        EXPECT_EQ(w.MousePointer(), Form::Pointer::Default);
        EXPECT_TRUE(w.Undo.enabled);

        EXPECT_EQ(s.LoanAmount, Currency::fromRaw(row.loan.amount));
        EXPECT_EQ(s.CurrentRate, row.loan.rate);
        EXPECT_EQ(s.LoanMonths, row.loan.months);
        EXPECT_EQ(s.MonthlyPayment, Currency::fromRaw(row.loan.payment))
            << s.MonthlyPayment.toRecordText().toStdString();
        // Reads the file afresh from disk; readBack checks its contents, and the number of rows is
        // compared here.
        EXPECT_EQ(readBack(file("workfile.dat"), row.loan), row.loan.rows);
        EXPECT_EQ(w.YearButton(30).enabled, row.loan.yearButtons);
        EXPECT_EQ(w.YearButton(1).enabled, row.loan.yearButtons);

        if (row.box == Box::LoanName || row.box == Box::LoanFileName) {
            // A quote or a line break cannot reach the file; the text reads back whole.
            RecordReader reader(row.box == Box::LoanName ? file("workfile.dat")
                                                         : file("korvel.lst"));
            // In the working file the label comes before the loan's name; in korvel.lst the name
            // is the first field.
            if (row.box == Box::LoanName) reader.next();
            const auto field = reader.next();
            ASSERT_TRUE(field.has_value());
            EXPECT_EQ(field->text, row.written);
            if (row.box == Box::LoanFileName) {
                // One field is all the list may hold, however many calculations ran before this
                // row.
                EXPECT_FALSE(reader.next().has_value());
            }
        }
        // Refused dates are left out because their file still has the good loan's date. An empty
        // date is written as nothing at all between the comma and the line end, without quotes.
        if (row.box == Box::Date && !row.refusedAs) {
            EXPECT_TRUE(file("workfile.dat").contains("\"Loan Starting Date: \",\r\n"));
        }
    }
}

}  // namespace
}  // namespace korvel
