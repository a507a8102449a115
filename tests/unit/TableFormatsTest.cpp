/*
 * Checks how cells become CSV and JSON text, from a single field up to a whole loan schedule. A
 * Cell pairs a text with a kind, and the kind decides whether that text is quoted, guarded or
 * given a decimal comma. The loan tests first pass file bytes through readLoanTable, so they test
 * how fields are classified as well as how they are written. The last test takes one computed loan
 * along separate routes to the same output and requires them to agree. The tests share only
 * constant case tables, so their order does not matter.
 */
#include "outputs/LoanTable.h"
#include "outputs/TableFormats.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace {

using korvel::Cell;

// One cell with its expected text in both formats, the CSV in the default form with comma
// separators and decimal points.
struct FieldCase {
    const char* name;
    Cell cell;
    const char* csv;
    const char* json;
};

// The guard is an apostrophe before a text that starts with =, +, -, @, a tab or a carriage
// return, and it appears in CSV alone. Quoting is applied after it: =a,b becomes '=a,b and then,
// for its comma, "'=a,b". The kind matters as much as the text: the number -0.0021 is left alone,
// while the text -2+3 is guarded.
const FieldCase kFields[] = {
    {"plain text", Cell::textCell("Home"), "Home", "\"Home\""},
    {"comma is quoted", Cell::textCell("Home, sweet"), "\"Home, sweet\"", "\"Home, sweet\""},
    {"quote is doubled", Cell::textCell("a\"b"), "\"a\"\"b\"", "\"a\\\"b\""},
    {"line break is quoted", Cell::textCell("a\r\nb"), "\"a\r\nb\"", "\"a\\r\\nb\""},
    {"formula =", Cell::textCell("=SUM(A1:A9)"), "'=SUM(A1:A9)", "\"=SUM(A1:A9)\""},
    {"formula + ", Cell::textCell("+1"), "'+1", "\"+1\""},
    {"formula -", Cell::textCell("-2+3"), "'-2+3", "\"-2+3\""},
    {"formula @", Cell::textCell("@cmd"), "'@cmd", "\"@cmd\""},
    {"leading tab", Cell::textCell("\tx"), "'\tx", "\"\\tx\""},
    {"leading carriage return", Cell::textCell("\rx"), "\"'\rx\"", "\"\\rx\""},
    {"guarded and quoted", Cell::textCell("=a,b"), "\"'=a,b\"", "\"=a,b\""},
    {"formula sign later is harmless", Cell::textCell("a=b"), "a=b", "\"a=b\""},
    {"negative number is not a formula", Cell::number("-0.0021"), "-0.0021", "-0.0021"},
    {"date is as it is", Cell::date("1997-02-15"), "1997-02-15", "\"1997-02-15\""},
    {"empty", Cell(), "", "null"},
    {"yes or no is plain", Cell::boolean(false), "false", "false"},
    {"control character", Cell::textCell(QString(QChar(1))), "\x01", "\"\\u0001\""},
};

TEST(TableFormats, FieldsAreQuotedAndGuarded) {
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(korvel::csvField(c.cell).toStdString(), c.csv);
        EXPECT_EQ(korvel::jsonValue(c.cell).toStdString(), c.json);
    }
}

// A table other than a schedule's goes through the same fields: texts quoted and guarded,
// numbers and yes/no plain, empty cells empty or null, and the values before the array.
TEST(TableFormats, RecordsOfAnotherTable) {
    // Each column has two names: the heading for CSV and the key for JSON.
    const std::vector<korvel::RecordColumn> columns = {
        {"Kind", "kind"}, {"Amount ($)", "amount"}, {"Paid Off", "paidOff"}, {"Date", "date"}};
    const std::vector<std::vector<Cell>> records = {
        {Cell::textCell("=a, b"), Cell::number("-0.5"), Cell::boolean(true), Cell()},
        {Cell::textCell("plain"), Cell(), Cell::boolean(false), Cell::date("2030-01-15")},
    };
    // The first record ends in an empty cell, and its separator is still written after true, so
    // the line keeps four fields.
    EXPECT_EQ(korvel::writeCsvRecords(columns, records).toStdString(),
              "Kind,Amount ($),Paid Off,Date\r\n\"'=a, b\",-0.5,true,\r\n"
              "plain,,false,2030-01-15\r\n");
    // With semicolons between fields, the first text loses its quotes but keeps its guard, and
    // -0.5 becomes -0,5.
    EXPECT_EQ(korvel::writeCsvRecords(columns, records, {.decimalComma = true}).toStdString(),
              "Kind;Amount ($);Paid Off;Date\r\n'=a, b;-0,5;true;\r\nplain;;false;2030-01-15\r\n");
    // The leading values keep the order given, and an empty cell among them is null, as in a
    // record.
    EXPECT_EQ(korvel::writeJsonRecords({{"total", Cell::number("12.5")}, {"start", Cell()}}, "rows",
                                       columns, records)
                  .toStdString(),
              "{\n  \"total\": 12.5,\n  \"start\": null,\n  \"rows\": [\n"
              "    {\"kind\": \"=a, b\", \"amount\": -0.5, \"paidOff\": true, \"date\": null},\n"
              "    {\"kind\": \"plain\", \"amount\": null, \"paidOff\": false, "
              "\"date\": \"2030-01-15\"}\n  ]\n}\n");
    // Without values or records the output must still be valid JSON: no comma before the array,
    // and the array closed on the same line.
    EXPECT_EQ(korvel::writeJsonRecords({}, "rows", columns, {}).toStdString(),
              "{\n  \"rows\": []\n}\n");
}

// For a spreadsheet that writes a decimal comma: semicolons split the fields, so a comma needs no
// quotes, and only numbers change.
TEST(TableFormats, DecimalCommaFields) {
    // The change of decimal sign goes by the cell's kind, not by how its text looks: the number
    // 1264.136 becomes 1264,136, while the text No. 1.5 keeps its period. Guard and quotes still
    // combine, now for a semicolon, as =1;2 shows.
    const struct {
        const char* name;
        Cell cell;
        const char* csv;
    } cases[] = {
        {"decimals", Cell::number("1264.136"), "1264,136"},
        {"negative", Cell::number("-0.0021"), "-0,0021"},
        {"whole", Cell::number("750"), "750"},
        {"a comma in a text stays plain", Cell::textCell("Home, sweet"), "Home, sweet"},
        {"a semicolon is quoted", Cell::textCell("a;b"), "\"a;b\""},
        {"a period in a text stays", Cell::textCell("No. 1.5"), "No. 1.5"},
        {"formula still guarded", Cell::textCell("=1;2"), "\"'=1;2\""},
        {"date is as it is", Cell::date("1997-02-15"), "1997-02-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(korvel::csvField(c.cell, {.decimalComma = true}).toStdString(), c.csv);
    }
}

// A loan file written by hand or by another program: what is not a number or a date where one
// belongs stays text, and as text it is guarded.
TEST(TableFormats, FieldsThatAreNotWhatTheirPlaceCallsForStayText) {
    // Payment 1 is cut down to the number 1, but Payment x keeps its whole label. 30 February
    // stays as the text between the # signs, while 1997-3-5 is a real day and comes out padded as
    // 1997-03-05. The rate -rate is a text, and so gains the apostrophe that a negative number
    // would not.
    const QByteArray file =
        "\"Loan Name: \",\"@Home\"\r\n"
        "\"Amount of Loan ($): \",1000.50\r\n"
        "\"Initial Interest Rate (%): \",-rate\r\n"
        "\"Months in Loan: \",2\r\n"
        "\"Loan Starting Date: \",\r\n"
        "\"Year 1\",\"Payment 1\",,8,500,6.67,493.33,0,507.17\r\n"
        "\"Year 1\",\"Payment x\",#1997-02-30#,8,500,3.38,496.62,0,10.55\r\n"
        "\"Year 1\",\"Payment 3\",#1997-3-5#,8,500,0.07,10.55,0,0\r\n";
    const auto table = korvel::readLoanTable(file);
    ASSERT_TRUE(table);
    // withLoan repeats the loan's six values before the nine of each payment, with the term's
    // label turned into a unit column. The missing start date and the missing first payment date
    // leave empty fields, so the columns stay aligned.
    EXPECT_EQ(korvel::writeCsv(*table, {.withLoan = true}).toStdString(),
              "Loan Name,Amount of Loan ($),Initial Interest Rate (%),Term,Term Unit,"
              "Loan Starting Date,Year,Payment,Date,Rate (%),Monthly Payment ($),Interest ($),"
              "Principal ($),Extra Payment ($),Balance ($)\r\n"
              "'@Home,1000.5,'-rate,2,months,,1,1,,8,500,6.67,493.33,0,507.17\r\n"
              "'@Home,1000.5,'-rate,2,months,,1,Payment x,1997-02-30,8,500,3.38,496.62,0,10.55\r\n"
              "'@Home,1000.5,'-rate,2,months,,1,3,1997-03-05,8,500,0.07,10.55,0,0\r\n");
}

// Amounts are given as the record file writes them, however the file spelled them.
TEST(TableFormats, AmountsInRecordForm) {
    // Amounts are held to four decimals, and a half goes to the even neighbour: 0.00005 is half a
    // ten-thousandth and becomes 0, while 0.00015 is one and a half and becomes 0.0002. Trailing
    // zeros, leading zeros, exponents and the sign of -0 disappear.
    const struct {
        const char* written;
        const char* exported;
    } cases[] = {
        {"750", "750"},
        {"699.2145", "699.2145"},
        {"-0.0021", "-0.0021"},
        {"0", "0"},
        {"-0", "0"},
        {"007", "7"},
        {"12.50", "12.5"},
        {"1e3", "1000"},
        {"0.00005", "0"},
        {"0.00015", "0.0002"},
        {".5", "0.5"},
        {"123456789012345", "123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // The same spelling is used for the loan amount and for the payment's balance, so header
        // and rows are held to the same form.
        const QByteArray file =
            QByteArray("\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",") + c.written +
            "\r\n\"Initial Interest Rate (%): \",8\r\n\"Months in Loan: \",1\r\n"
            "\"Loan Starting Date: \",\r\n\"Year 1\",\"Payment 1\",,8,1,2,3,4," +
            c.written + "\r\n";
        const auto table = korvel::readLoanTable(file);
        ASSERT_TRUE(table);
        // The text alone would not show the difference, since 750 kept as a text reads the same as
        // the number.
        EXPECT_EQ(table->amount.kind, Cell::Kind::Number);
        EXPECT_EQ(table->amount.text.toStdString(), c.exported);
        // Fatal, because the next line indexes the first row.
        ASSERT_EQ(table->rows.size(), 1u);
        EXPECT_EQ(table->rows[0][korvel::LoanTable::Balance].text.toStdString(), c.exported);
    }
}

// An empty file, a CSV from elsewhere and a single line with a different label all give no table,
// which is distinct from the table without rows below.
TEST(TableFormats, AFileThatIsNoLoanFileIsRefused) {
    EXPECT_FALSE(korvel::readLoanTable(""));
    EXPECT_FALSE(korvel::readLoanTable("name,amount\r\nHome,1000\r\n"));
    EXPECT_FALSE(korvel::readLoanTable("\"Loan\",1\r\n"));
}

TEST(TableFormats, AHeaderWithoutRowsGivesAnEmptyTable) {
    const QByteArray file =
        "\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",5\r\n\"Initial Interest Rate (%): "
        "\",8\r\n"
        "\"Years in Loan: \",0\r\n\"Loan Starting Date: \",#1997-01-15#\r\n";
    const auto table = korvel::readLoanTable(file);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->rows.empty());
    // The empty loan name is a text cell and so is written as "", not as the null of an empty
    // cell.
    EXPECT_EQ(korvel::writeJson(*table).toStdString(),
              "{\n  \"format\": \"korvel-schedule\",\n  \"version\": 1,\n"
              "  \"loanName\": \"\",\n  \"amount\": 5,\n  \"initialRate\": 8,\n"
              "  \"termUnit\": \"years\",\n  \"term\": 0,\n  \"startDate\": \"1997-01-15\",\n"
              "  \"payments\": []\n}\n");
}

// The table schedule builds from its computed rows must be the one export reads from the same
// file, cell for cell, and so write the same CSV and JSON: a row built wrongly (a date, an
// amount's form, a year label) would differ from the file it stands for.
struct ComputedCase {
    const char* name;
    korvel::NewLoanTexts input;
};

// The last member is true for a term in years and false for months. The cases lean on dates and
// signs: 31 months from 31 January meet months with fewer days, 24 months from June 9999 run past
// the last four-digit year, and one loan has no date at all.
const ComputedCase kComputed[] = {
    {"40 years", {"Forty years", "250000", "6.5", "40", "2024-01-15", true}},
    {"month end, odd term", {"=x, \"y\" Zürich", "1234.5678", "7.25", "31", "2024-01-31", false}},
    {"negative interest", {"Odd", "1000", "-3", "2", "1999-12-31", true}},
    {"near the last four-digit year", {"Late", "100", "5", "24", "9998-06-30", false}},
    {"past the last four-digit year", {"Later", "100", "5", "24", "9999-06-30", false}},
    {"no start date", {"Undated", "5000", "4", "12", "", false}},
};

TEST(TableFormats, AComputedScheduleGivesTheTableOfItsFile) {
    const QLocale enUs(QLocale::English, QLocale::UnitedStates);
    for (const ComputedCase& c : kComputed) {
        SCOPED_TRACE(c.name);
        // The date argument is a constant, so the input is the same on whatever day the test runs.
        const korvel::NewLoanResult computed =
            korvel::computeNewLoan(c.input, korvel::LoanValues(), enUs, QDate(2026, 1, 1));
        const auto built = korvel::loanTableOf(computed);
        const auto read = korvel::readLoanTable(computed.file);
        ASSERT_TRUE(built && read);
        // The loops below take their bounds from the table that was read, so the built one must
        // have as many rows before it is indexed.
        ASSERT_EQ(built->rows.size(), read->rows.size());
        for (std::size_t r = 0; r < read->rows.size(); ++r) {
            for (std::size_t k = 0; k < read->rows[r].size(); ++k) {
                // The kind is compared as well as the text, since a number and a text with the
                // same characters are written differently. These checks are fatal, so one shifted
                // row does not repeat its failure through hundreds of payments.
                ASSERT_EQ(built->rows[r][k].kind, read->rows[r][k].kind) << "row " << r;
                ASSERT_EQ(built->rows[r][k].text, read->rows[r][k].text) << "row " << r;
            }
        }
        using Write = std::function<QByteArray(const korvel::LoanTable&)>;
        // The cell loop above covers the payment rows; the loan's own values, such as its name and
        // start date, are compared through the writers that include them.
        const Write writes[] = {
            [](const auto& table) { return korvel::writeCsv(table); },
            [](const auto& table) {
                return korvel::writeCsv(table, {.withLoan = true, .decimalComma = true});
            },
            [](const auto& table) { return korvel::writeJson(table); },
        };
        for (const Write& write : writes)
            EXPECT_EQ(write(*built), write(*read));
        // The schedule command's CSV, written straight from the computed values.
        for (const korvel::CsvForm form : {korvel::CsvForm{},
                                           {.withLoan = true},
                                           {.decimalComma = true},
                                           {.withLoan = true, .decimalComma = true}}) {
            // This overload takes the computed result without a table between, and its result is
            // tested before use. All four combinations of the two options are compared with the
            // CSV of the table read from the file.
            const auto direct = korvel::writeCsv(computed, form);
            ASSERT_TRUE(direct);
            EXPECT_EQ(*direct, korvel::writeCsv(*read, form));
        }
    }
}

}  // namespace
