/*
 * Runs the compare command through runCli and checks its exit status, error text and output
 * against fixed expectations. Three of the four tests start from writeLoan, which has the program
 * itself make a 12-payment working file and hands back a copy; the last writes a loan header
 * without rows. Together they hold the statuses apart: 2 for arguments that cannot be used, 1 for
 * a loan with nothing to compare, 0 for a finished comparison. Each test has its own temporary
 * folder, so no loan file passes from one to another.
 */
#include "platform/ProgramFolder.h"
#include "tests/cli/CliRun.h"
#include "tests/support/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using korvel::testing::folderSnapshot;
using korvel::testing::runCli;

// A loan file's header with no row: a loan of no payment.
constexpr const char* kNoPayments =
    "\"Loan Name: \",\"Car\"\r\n\"Amount of Loan ($): \",12000\r\n"
    "\"Initial Interest Rate (%): \",6\r\n\"Months in Loan: \",12\r\n"
    "\"Loan Starting Date: \",#2024-01-15#\r\n";

// A year-long loan as the New Loan Calculation writes it (12 payments: scenarios start in it and
// can name a payment past it), copied to `name`.
QString writeLoan(const QTemporaryDir& folder, const QString& name) {
    // The script is left beside the loan in the caller's temporary folder and goes when that
    // folder is destroyed.
    const QString script = folder.filePath(QStringLiteral("loan.kvs"));
    QFile file(script);
    // The checks here are EXPECT and not ASSERT because ASSERT returns without a value, which a
    // function returning QString cannot do. A failure is recorded and the helper carries on, so
    // later failures in the same test may only follow from the first one reported here.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "set MDIForm1.p 12000\nset MDIForm1.r 6\nclick MDIForm1.OptionMonth\n"
        "set MDIForm1.YM 12\nset MDIForm1.d 1/15/2024\nclick MDIForm1.NewLoanCalculation\n");
    // Closing writes out what is still buffered; the command opens the script by its name and
    // could otherwise find it empty or cut short.
    file.close();
    // The run gets a data folder of its own under the temporary one. Its working file and whatever
    // else the run leaves there stay apart from the loan that the test names.
    const QString data = folder.filePath(QStringLiteral("made"));
    QDir().mkpath(data);
    // The script sets amount, rate, term and date before it clicks the calculation, so the rows
    // come from the program's own arithmetic and the tests need no copy of the file format for a
    // full loan.
    const auto run = runCli({"run", script, "--data-dir", data});
    EXPECT_EQ(run.status, 0) << run.err;
    QString path = folder.filePath(name);
    // QFile::copy does not overwrite, so `name` must not exist yet in the folder. A second call
    // with the same folder also needs a "made" folder whose leftovers do not disturb the run; the
    // tests call this once per folder.
    EXPECT_TRUE(QFile::copy(data + QStringLiteral("/workfile.dat"), path));
    return path;
}

// One refused command line. The test puts "compare" and the loan file before the arguments, and
// the command's prefix and a line end around the message, so an entry holds only what differs.
struct BadCase {
    QStringList arguments;  // after the loan file
    const char* message;    // after "korvel-cli compare: "
};

// A message quotes the part that fails, not always the whole value: '200@3@4' is quoted whole
// because its shape is wrong, while '200@' quotes the empty payment. In --refinance a comma ends
// an item, so costs=3,000 reads as costs=3 and then '000'. Limits are tried just past their ends:
// 2731y is 32,772 months, over 32,767, where 2730y would be 32,760. Payment 32768 fails on its
// number alone, while 13 fails only against this loan's 12 payments, so that check needs the loan
// to have been read.
const BadCase kBad[] = {
    {{"--extra-monthly"}, "--extra-monthly needs a value"},
    {{"--extra-monthly", "ten"},
     "--extra-monthly must be a positive number with a period for decimals, such as 250000 or "
     "1234.56, not 'ten'"},
    {{"--extra-monthly", "1,5"},
     "--extra-monthly must be a positive number with a period for decimals, such as 250000 or "
     "1234.56, not '1,5'"},
    {{"--extra-monthly", "0@3"},
     "--extra-monthly must be a positive number with a period for decimals, such as 250000 or "
     "1234.56, not '0'"},
    {{"--extra-monthly", "0.00004"},
     "--extra-monthly must be an amount from 0.0001 to 100000000000, not '0.00004'"},
    {{"--extra-monthly", "100000000000.01"},
     "--extra-monthly must be an amount from 0.0001 to 100000000000, not '100000000000.01'"},
    {{"--extra-monthly", "200@3@4"},
     "--extra-monthly must be AMOUNT, AMOUNT@PAYMENT or AMOUNT@FROM-TO, such as 200, 200@13 or "
     "200@13-60, not '200@3@4'"},
    {{"--extra-monthly", "200@"},
     "--extra-monthly must give the payment as a whole number from 1 to 32767 after @, not ''"},
    {{"--lump-sum", "10000"}, "--lump-sum must be AMOUNT@PAYMENT, such as 10000@60, not '10000'"},
    {{"--lump-sum", "@6"},
     "--lump-sum must be a positive number with a period for decimals, such as 250000 or "
     "1234.56, not ''"},
    {{"--lump-sum", "10000@0"},
     "--lump-sum must give the payment as a whole number from 1 to 32767 after @, not '0'"},
    {{"--lump-sum", "10000@+6"},
     "--lump-sum must give the payment as a whole number from 1 to 32767 after @, not '+6'"},
    {{"--lump-sum", "10000@6.5"},
     "--lump-sum must give the payment as a whole number from 1 to 32767 after @, not '6.5'"},
    {{"--lump-sum", "10000@32768"},
     "--lump-sum must give the payment as a whole number from 1 to 32767 after @, not '32768'"},
    {{"--lump-sum", "10000@13"},
     "--lump-sum must name a payment of the loan, from 1 to 12, not 13"},
    {{"--extra-monthly", "5", "--extra-monthly", "5@20"},
     "--extra-monthly must name a payment of the loan, from 1 to 12, not 20"},
    {{"--refinance", "5"}, "--refinance must be RATE@PAYMENT, such as 5@61, not '5'"},
    {{"--refinance", "-1@3"},
     "--refinance must be a non-negative number with a period for decimals, such as 7.5 "
     "(percent a year), not '-1'"},
    {{"--refinance", "501@3"}, "--refinance must be at most 500 (percent a year), not '501'"},
    {{"--refinance", "5@13"}, "--refinance must name a payment of the loan, from 1 to 12, not 13"},
    {{"--refinance", "5@3,term=30"},
     "--refinance must give the new term in years or months up to 32767 months, such as "
     "term=30y or term=360m, not 'term=30'"},
    {{"--refinance", "5@3,term=0y"},
     "--refinance must give the new term in years or months up to 32767 months, such as "
     "term=30y or term=360m, not 'term=0y'"},
    {{"--refinance", "5@3,term=32768m"},
     "--refinance must give the new term in years or months up to 32767 months, such as "
     "term=30y or term=360m, not 'term=32768m'"},
    {{"--refinance", "5@3,term=2731y"},
     "--refinance must give the new term in years or months up to 32767 months, such as "
     "term=30y or term=360m, not 'term=2731y'"},
    {{"--refinance", "5@3,term=-5y"},
     "--refinance must give the new term in years or months up to 32767 months, such as "
     "term=30y or term=360m, not 'term=-5y'"},
    {{"--refinance", "5@3,costs=-1"},
     "--refinance must give the closing costs as an amount from 0 to 100000000000, such as "
     "costs=3000, not 'costs=-1'"},
    {{"--refinance", "5@3,costs=3,000"},
     "--refinance takes term=, costs=, points= and rolled after the payment, not '000'"},
    {{"--refinance", "5@3,costs=100000000000.01"},
     "--refinance must give the closing costs as an amount from 0 to 100000000000, such as "
     "costs=3000, not 'costs=100000000000.01'"},
    {{"--refinance", "5@3,points=100.5"},
     "--refinance must give the points as a percentage from 0 to 100, such as points=1, not "
     "'points=100.5'"},
    {{"--refinance", "5@3,points="},
     "--refinance must give the points as a percentage from 0 to 100, such as points=1, not "
     "'points='"},
    {{"--refinance", "5@3,rolled=yes"},
     "--refinance takes term=, costs=, points= and rolled after the payment, not 'rolled=yes'"},
    {{"--refinance", "5@3,"},
     "--refinance takes term=, costs=, points= and rolled after the payment, not ''"},
    {{"--refinance", "5@3,fees=10"},
     "--refinance takes term=, costs=, points= and rolled after the payment, not 'fees=10'"},
    {{"--refinance", "5@3,costs=1,costs=2"}, "--refinance gives costs twice"},
    {{"--refinance", "5,costs=1"}, "--refinance must be RATE@PAYMENT, such as 5@61, not '5'"},
    {{"--extra-monthly", "200@20-10"},
     "--extra-monthly must give a last payment no earlier than its first, not '20-10'"},
    {{"--extra-monthly", "200@2-x"},
     "--extra-monthly must give the last payment as a whole number from 1 to 32767 after -, not "
     "'x'"},
    {{"--extra-monthly", "200@2-"},
     "--extra-monthly must give the last payment as a whole number from 1 to 32767 after -, not "
     "''"},
    {{"--extra-monthly", "200@-5"},
     "--extra-monthly must give the payment as a whole number from 1 to 32767 after @, not ''"},
    {{"--extra-monthly", "200@2-13"},
     "--extra-monthly must name a payment of the loan, from 1 to 12, not 13"},
    {{"--lump-sum", "200@2-5"},
     "--lump-sum must give the payment as a whole number from 1 to 32767 after @, not '2-5'"},
    {{"--recast", "500"}, "--recast must be AMOUNT@PAYMENT, such as 10000@60, not '500'"},
    {{"--recast", "0@3"},
     "--recast must be a positive number with a period for decimals, such as 250000 or "
     "1234.56, not '0'"},
    {{"--recast", "500@13"}, "--recast must name a payment of the loan, from 1 to 12, not 13"},
    {{"--extra-yearly", "100"},
     "--extra-yearly must be AMOUNT@PAYMENT, such as 10000@60, not '100'"},
    {{"--extra-yearly", "100000000000.01@1"},
     "--extra-yearly must be an amount from 0.0001 to 100000000000, not '100000000000.01'"},
    {{"--extra-yearly", "100@0"},
     "--extra-yearly must give the payment as a whole number from 1 to 32767 after @, not '0'"},
    {{"--biweekly-plan=1000.01"},
     "--biweekly-plan must give a fee from 0 to 1000 with a period for decimals, such as 2.50, "
     "not '1000.01'"},
    {{"--biweekly-plan=-1"},
     "--biweekly-plan must give a fee from 0 to 1000 with a period for decimals, such as 2.50, "
     "not '-1'"},
    {{"--biweekly-plan=2,50"},
     "--biweekly-plan must give a fee from 0 to 1000 with a period for decimals, such as 2.50, "
     "not '2,50'"},
    // The fee only after =: a word after the flag is an operand.
    {{"--biweekly-plan", "2.50"}, "unexpected argument '2.50'"},
    {{"--biweekly=yes"}, "--biweekly takes no value"},
    {{"--biweekly", "--biweekly"}, "--biweekly is given twice"},
    {{"--home-value", "250000"}, "--home-value must come with --insurance-rate"},
    {{"--insurance-rate", "0.5"}, "--insurance-rate must come with --home-value"},
    {{"--insurance-ends-at", "80"}, "--insurance-ends-at must come with --home-value"},
    {{"--insurance-rate", "0.5", "--insurance-ends-at", "80"},
     "--insurance-rate must come with --home-value"},
    {{"--home-value", "0", "--insurance-rate", "0.5"},
     "--home-value must be an amount from 0.0001 to 100000000000, not '0'"},
    {{"--home-value", "250,000", "--insurance-rate", "0.5"},
     "--home-value must be an amount from 0.0001 to 100000000000, not '250,000'"},
    {{"--home-value", "100000000000.01", "--insurance-rate", "0.5"},
     "--home-value must be an amount from 0.0001 to 100000000000, not '100000000000.01'"},
    {{"--home-value", "250000", "--insurance-rate", "-0.5"},
     "--insurance-rate must be a percentage from 0 to 100, not '-0.5'"},
    {{"--home-value", "250000", "--insurance-rate", "100.01"},
     "--insurance-rate must be a percentage from 0 to 100, not '100.01'"},
    {{"--home-value", "250000", "--insurance-rate", "0.5%"},
     "--insurance-rate must be a percentage from 0 to 100, not '0.5%'"},
    {{"--home-value", "250000", "--insurance-rate", "0.5", "--insurance-ends-at", "0.99"},
     "--insurance-ends-at must be a percentage from 1 to 100, not '0.99'"},
    {{"--home-value", "250000", "--insurance-rate", "0.5", "--insurance-ends-at", "101"},
     "--insurance-ends-at must be a percentage from 1 to 100, not '101'"},
    {{"--home-value", "250000", "--insurance-rate", "0.5", "--insurance-ends-at="},
     "--insurance-ends-at must be a percentage from 1 to 100, not ''"},
    {{"--home-value", "1", "--home-value", "2", "--insurance-rate", "0.5"},
     "--home-value is given twice"},
    {{"--format", "xml"}, "--format must be text, csv or json, not 'xml'"},
    {{"--format", "csv", "--format", "json"}, "--format is given twice"},
    {{"--decimal-comma"}, "unknown option '--decimal-comma'"},
    {{"second.dat"}, "unexpected argument 'second.dat'"},
};

// Takes every entry of kBad through the command with the same valid loan, so that the argument is
// the only thing that can be refused.
TEST(CliCompare, ABadArgumentIsNamedAndExitsWithTheUsageStatus) {
    QTemporaryDir folder;
    // Made once for all cases, as making a loan takes a run of its own. The "from 1 to 12" in the
    // expected messages depends on its term: a change to writeLoan's months changes them too.
    const QString loan = writeLoan(folder, QStringLiteral("car.dat"));
    for (const BadCase& c : kBad) {
        // The cases share the same checks, so the joined arguments are what tells in a failure
        // report which entry failed.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto run = runCli(QStringList{"compare", loan} + c.arguments);
        // Status 2 stands for a command line that cannot be used. A readable loan without payments
        // gives 1 instead, as the last test here checks.
        EXPECT_EQ(run.status, 2);
        // The whole error text is compared, so one message and no more may appear. With
        // --insurance-rate and --insurance-ends-at but no --home-value, for example, two options
        // lack their companion, yet only the first is reported.
        EXPECT_EQ(run.err, std::string("korvel-cli compare: ") + c.message + "\n");
        // A refused command must leave standard output empty, so that a caller who redirects it
        // does not take part of a table for a result.
        EXPECT_EQ(run.out, "");
    }
}

// Mixes the kinds and repeats some of them, which shows that the rows are neither grouped by kind
// nor merged when a kind comes again.
TEST(CliCompare, ScenariosStandInTheOrderGivenWhateverTheirKind) {
    QTemporaryDir folder;
    const QString loan = writeLoan(folder, QStringLiteral("car.dat"));
    // Both ways of giving a value are used, after a space and after =. The second --biweekly-plan
    // has no fee and is followed by --format, which must still be read as an option and not as the
    // fee.
    const auto run = runCli({"compare",
                             loan,
                             "--refinance",
                             "4@7",
                             "--extra-monthly",
                             "100",
                             "--biweekly",
                             "--extra-monthly=50@3",
                             "--lump-sum",
                             "500@12",
                             "--recast",
                             "500@6",
                             "--biweekly-plan=2.5",
                             "--extra-yearly",
                             "100@2",
                             "--extra-monthly",
                             "50@3-9",
                             "--biweekly-plan",
                             "--format",
                             "csv"});
    // Stops here on a failed run, with its error text, instead of going on to compare rows that
    // were never written.
    ASSERT_EQ(run.status, 0) << run.err;
    QStringList kinds;
    // CSV lines end in CR LF, so splitting leaves an empty piece after the last one; it is dropped
    // below before the rows are compared.
    for (const QString& line : QString::fromStdString(run.out).split(QStringLiteral("\r\n"))) {
        // Keeps fields 0 to 5, the ones that describe the scenario. The calculated figures after
        // them are left out, so a change in those does not fail a test about order. A plain comma
        // split is enough because none of these six fields holds a comma.
        if (!line.isEmpty()) kinds << line.section(u',', 0, 5);
    }
    // The working loan comes first, before the scenarios. Defaults show as values: 100 without @
    // starts at payment 1, and a plan without a fee shows 0. What was not given stays empty, so
    // 50@3 has no last payment while 50@3-9 has 9.
    EXPECT_EQ(kinds, (QStringList{
                         "Scenario,Amount ($),Rate (%),Payment Number,Last Payment Number,Fee ($)",
                         "working-loan,,,,,", "refinance,,4,7,,", "extra-monthly,100,,1,,",
                         "biweekly,,,,,", "extra-monthly,50,,3,,", "lump-sum,500,,12,,",
                         "recast,500,,6,,", "biweekly-plan,,,,,2.5", "extra-yearly,100,,2,,",
                         "extra-monthly,50,,3,9,", "biweekly-plan,,,,,0"}));
}

// Compares the same loan twice, once as a named file and once as the working file of a locked
// folder, and expects the same answer and an untouched folder.
TEST(CliCompare, ReadsTheWorkingFileWhileAnotherProgramHoldsTheFolder) {
    QTemporaryDir folder;
    const QString loan = writeLoan(folder, QStringLiteral("car.dat"));
    const QString data = folder.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    ASSERT_TRUE(QFile::copy(loan, data + QStringLiteral("/workfile.dat")));
    // The reference run comes from the loan named outright, before any lock is taken. The locked
    // run is then held to this output, so no figures need to be written into the test.
    const auto named = runCli({"compare", loan, "--lump-sum", "1000@2"});
    ASSERT_EQ(named.status, 0) << named.err;

    // Stands in for the other program. It is held until the end of the test, so the run and both
    // snapshots happen under it; a command that needed the lock for itself could not get it.
    korvel::ProgramLock lock(data);
    ASSERT_TRUE(lock.acquired());
    // Taken after the lock, so that anything the lock itself puts in the folder is in both
    // snapshots and only the command's own changes would differ.
    const QStringList before = folderSnapshot(data);
    // No loan file is named here, which makes the command read the working file in --data-dir.
    const auto run = runCli({"compare", "--lump-sum", "1000@2", "--data-dir", data});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, named.out);
    EXPECT_EQ(folderSnapshot(data), before);  // nothing written, no lock of its own
}

// A header alone is a readable loan file, so this is not a usage error: the arguments are good and
// the loan has nothing to work on.
TEST(CliCompare, ALoanFileWithoutPaymentsHasNothingToCompare) {
    QTemporaryDir folder;
    QFile loan(folder.filePath(QStringLiteral("empty.dat")));
    ASSERT_TRUE(loan.open(QIODevice::WriteOnly));
    loan.write(kNoPayments);
    // The file has to be closed before the run, which reads it by name. The QFile keeps that name
    // after closing, so it still serves for the argument and the message.
    loan.close();
    const auto run = runCli({"compare", loan.fileName(), "--biweekly"});
    EXPECT_EQ(run.status, 1);
    // The message shows the path with the platform's separators while Qt's own paths use '/', so
    // the expected text is converted; without that the test would fail on Windows.
    EXPECT_EQ(run.err, "korvel-cli compare: '" +
                           QDir::toNativeSeparators(loan.fileName()).toStdString() +
                           "' has no payment to compare\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
