/*
 * Checks the schedule command, which works a loan out from its options alone, against rows and
 * text fixed in advance. The loan helper builds the arguments for CSV output, runCli runs them and
 * csvLines cuts the result into rows for the table test. Other tests hold two date forms to the
 * same output, see that no program folder is made, and fix the text form whole.
 */
#include "tests/cli/CliRun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using korvel::testing::runCli;

// The CSV lines of a schedule, without their CR LF.
std::vector<std::string> csvLines(const std::string& csv) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text closed by CR LF counts as a line: "a\r\nb\r\n" gives "a" and "b", while a tail
    // without its line end is dropped. Moving on by 2 skips the CR LF itself.
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(csv.substr(start, end - start));
    }
    return lines;
}

constexpr std::size_t kFirstRow = 1;  // below the header row

// termOption is --years or --months and says how `term` is read. The start date has a default
// because few cases depend on it.
QStringList loan(const char* amount, const char* rate, const char* termOption, const char* term,
                 const char* start = "1997-01-15") {
    return {"schedule", "--amount", amount, "--rate",   rate, "--start",
            start,      termOption, term,   "--format", "csv"};
}

// Rows worked out apart from the program, with exact fractions for every Currency step; at 0 %
// by hand (1000 / 3 = 333.3333, leaving 0.0001).
struct RowCase {
    const char* name;
    QStringList arguments;
    // The number of payments, without the header row.
    std::size_t rows;
    const char* firstRow;
    const char* lastRow;
};

// Only the first and last rows are fixed, but the last carries the rounding of all before it. At 0
// %, three payments of 333.3333 make 999.9999 and leave 0.0001, which the last payment does not
// clear. 2.5 years is 30 rows, so year 3 holds payments 25 to 30. From 31 January the dates are 28
// February and then 31 March: each is counted from the start, not from the shortened date before
// it.
const RowCase kRows[] = {
    {"30 years at 7.5 %", loan("100000", "7.5", "--years", "30"), 360,
     "1,1,1997-02-15,7.5,699.2145,625,74.2145,0,99925.7855",
     "30,360,2027-01-15,7.5,699.2145,4.343,694.8715,0,0.0098"},
    {"2.5 years: three loan years, the last of six payments", loan("1000", "8", "--years", "2.5"),
     30, "1,1,1997-02-15,8,36.8883,6.6667,30.2216,0,969.7784",
     "3,30,1999-07-15,8,36.8883,0.2443,36.644,0,0.0009"},
    {"13 months", loan("1000", "8", "--months", "13"), 13,
     "1,1,1997-02-15,8,80.5605,6.6667,73.8938,0,926.1062",
     "2,13,1998-02-15,8,80.5605,0.5335,80.027,0,0.0002"},
    {"0 %: the straight payment", loan("1000", "0", "--months", "3"), 3,
     "1,1,1997-02-15,0,333.3333,0,333.3333,0,666.6667",
     "1,3,1997-04-15,0,333.3333,0,333.3333,0,0.0001"},
    // The quotient is a Double: 0.0006 / 4 is a little below 0.00015 in binary.
    {"0 %: the quotient rounded from its binary value", loan("0.0006", "0", "--months", "4"), 4,
     "1,1,1997-02-15,0,0.0001,0,0.0001,0,0.0005", "1,4,1997-05-15,0,0.0001,0,0.0001,0,0.0002"},
    {"starting on 31 January: month ends", loan("1000", "8", "--months", "2", "1/31/1997"), 2,
     "1,1,1997-02-28,8,505.0055,6.6667,498.3388,0,501.6612",
     "1,2,1997-03-31,8,505.0055,3.3444,501.6611,0,0.0001"},
};

TEST(CliSchedule, RowsOfTheNewLoanCalculation) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.name);
        const auto run = runCli(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = csvLines(run.out);
        // An ASSERT, since the lines below index into the vector and would read past its end if it
        // were empty.
        ASSERT_EQ(lines.size(), kFirstRow + c.rows);
        EXPECT_EQ(lines[kFirstRow], c.firstRow);
        EXPECT_EQ(lines.back(), c.lastRow);
    }
}

// 31 January makes the dates sensitive to the day, so a start date read differently in either form
// would show in the rows.
TEST(CliSchedule, DateFormsAgree) {
    const auto iso = runCli(loan("1000", "8", "--months", "13", "1997-01-31"));
    const auto shortForm = runCli(loan("1000", "8", "--months", "13", "01/31/1997"));
    EXPECT_EQ(iso.status, 0);
    EXPECT_EQ(iso.out, shortForm.out);
}

// The folder is offered both by the environment and by --data-dir, and must not be created through
// either.
TEST(CliSchedule, LeavesTheProgramFolderAlone) {
    QTemporaryDir temp;
    const QString folder = temp.path() + QStringLiteral("/never-made");
    const QByteArray before = qgetenv("KORVEL_DATA_DIR");
    qputenv("KORVEL_DATA_DIR", folder.toLocal8Bit());
    const auto run =
        runCli(QStringList(loan("1000", "8", "--months", "13")) << "--data-dir" << folder);
    qputenv("KORVEL_DATA_DIR", before);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(QDir(folder).exists());
}

TEST(CliSchedule, TextFormReadsInTheLocale) {
    const auto run = runCli({"schedule", "--amount", "100000", "--rate", "7.5", "--months", "2",
                             "--start", "1997-01-15", "--name", "Home"});
    EXPECT_EQ(run.status, 0);
    // Each amount is rounded to cents by itself from four decimals. In payment 2, $313.47 and
    // $50,155.76 add up to $50,469.23, a cent under the payment shown, and that is expected.
    EXPECT_EQ(
        run.out,
        "Loan Name: Home\n"
        "Amount of Loan: $100,000.00\n"
        "Initial Interest Rate: 7.5 %\n"
        "Term: 2 months\n"
        "Loan Starting Date: 1/15/1997\n"
        "\n"
        "Year  Payment       Date  Rate  Monthly Payment  Interest   Principal  Extra     Balance\n"
        "   1        1  2/15/1997   7.5       $50,469.24   $625.00  $49,844.24  $0.00  $50,155.76\n"
        "   1        2  3/15/1997   7.5       $50,469.24   $313.47  $50,155.76  $0.00       "
        "$0.00\n");
}

}  // namespace
