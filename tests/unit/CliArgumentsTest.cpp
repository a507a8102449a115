/*
 * Runs korvel-cli with bad, unusual or unusable input and compares its exit status, standard
 * output and standard error with the exact expected text. Most checks are rows of a table fed to
 * runCli, with the row's name traced so that a failure can be told apart. The statuses checked are
 * 0 for success, 1 for a file or folder that fails, 2 for a usage or script error, and 4 for a
 * folder held by another program. Where a command is refused before it produces anything, its
 * standard output must be empty.
 */
#include "platform/ProgramFolder.h"
#include "tests/cli/CliRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using korvel::testing::runCli;

// A valid command line that the bad cases alter in one place, so that each message can have only
// one cause. It must stay defined above kBad, whose initializer reads it through loanWith() before
// any test runs.
const QStringList kLoan = {"schedule", "--amount", "100000",  "--rate",    "7.5",
                           "--years",  "30",       "--start", "1997-01-15"};

// kLoan with one option's value replaced, or the option left out when `value` is null.
QStringList loanWith(const char* option, const char* value) {
    QStringList args = kLoan;
    // The option must be one of those in kLoan, since indexOf() gives -1 for one that is not
    // there. For "--rate" it gives 3, and the value to replace is at 4.
    const qsizetype at = args.indexOf(QLatin1String(option));
    // Null and "" differ: null takes the option away, while "" keeps it with an empty value, as in
    // the "amount empty" case.
    if (value) {
        args[at + 1] = QLatin1String(value);
    } else {
        // Removes the option and its value together; a value left behind would be a stray operand.
        args.remove(at, 2);
    }
    return args;
}

struct BadCase {
    const char* name;
    // The whole command line, command name included, because some cases name no command or a wrong
    // one.
    QStringList arguments;
    const char* err;  // the whole message: it names the argument
};

const BadCase kBad[] = {
    {"amount with a comma", loanWith("--amount", "100,000"),
     "korvel-cli schedule: --amount must be a positive number with a period for decimals, such "
     "as 250000 or 1234.56, not '100,000'\n"},
    {"amount with a currency symbol", loanWith("--amount", "$100000"),
     "korvel-cli schedule: --amount must be a positive number with a period for decimals, such "
     "as 250000 or 1234.56, not '$100000'\n"},
    {"amount that is a word", loanWith("--amount", "lots"),
     "korvel-cli schedule: --amount must be a positive number with a period for decimals, such "
     "as 250000 or 1234.56, not 'lots'\n"},
    {"amount empty", loanWith("--amount", ""),
     "korvel-cli schedule: --amount must be a positive number with a period for decimals, such "
     "as 250000 or 1234.56, not ''\n"},
    {"amount zero", loanWith("--amount", "0"),
     "korvel-cli schedule: --amount must be a positive number with a period for decimals, such "
     "as 250000 or 1234.56, not '0'\n"},
    {"amount past any loan", loanWith("--amount", "1e13"),
     "korvel-cli schedule: --amount must be at most 1000000000000, not '1e13'\n"},
    {"amount missing", loanWith("--amount", nullptr), "korvel-cli schedule: --amount is needed\n"},
    {"rate negative", loanWith("--rate", "-1"),
     "korvel-cli schedule: --rate must be a non-negative number with a period for decimals, "
     "such as 7.5 (percent a year), not '-1'\n"},
    {"rate with a decimal comma", loanWith("--rate", "7,5"),
     "korvel-cli schedule: --rate must be a non-negative number with a period for decimals, "
     "such as 7.5 (percent a year), not '7,5'\n"},
    {"rate not a number", loanWith("--rate", "nan"),
     "korvel-cli schedule: --rate must be a non-negative number with a period for decimals, "
     "such as 7.5 (percent a year), not 'nan'\n"},
    {"years not a number", loanWith("--years", "thirty"),
     "korvel-cli schedule: --years must be a positive number with a period for decimals, such "
     "as 30 or 2.5, not 'thirty'\n"},
    {"years too short for a payment", loanWith("--years", "0.01"),
     "korvel-cli schedule: --years must give at least one payment, not '0.01'\n"},
    {"years past 32767 months", loanWith("--years", "3000"),
     "korvel-cli schedule: --years must give at most 32767 months, not '3000'\n"},
    {"months not whole",
     QStringList(loanWith("--years", nullptr)) << "--months"
                                               << "12.5",
     "korvel-cli schedule: --months must be a whole number, not '12.5'\n"},
    {"both years and months",
     QStringList(kLoan) << "--months"
                        << "360",
     "korvel-cli schedule: give --years or --months, not both\n"},
    {"no term", loanWith("--years", nullptr),
     "korvel-cli schedule: --years or --months is needed\n"},
    {"date that does not exist", loanWith("--start", "1997-02-30"),
     "korvel-cli schedule: --start must be a date such as 1997-01-15 or 1/15/1997, not "
     "'1997-02-30'\n"},
    {"two-digit year", loanWith("--start", "1/15/97"),
     "korvel-cli schedule: --start must be a date such as 1997-01-15 or 1/15/1997, not "
     "'1/15/97'\n"},
    {"date that is a word", loanWith("--start", "tomorrow"),
     "korvel-cli schedule: --start must be a date such as 1997-01-15 or 1/15/1997, not "
     "'tomorrow'\n"},
    {"unknown format",
     QStringList(kLoan) << "--format"
                        << "xml",
     "korvel-cli schedule: --format must be csv, json or text, not 'xml'\n"},
    {"unknown option",
     QStringList(kLoan) << "--extra"
                        << "5",
     "korvel-cli schedule: unknown option '--extra'\n"},
    {"option without its value", QStringList(kLoan) << "--name",
     "korvel-cli schedule: --name needs a value\n"},
    {"option given twice",
     QStringList(kLoan) << "--rate"
                        << "8",
     "korvel-cli schedule: --rate is given twice\n"},
    {"stray operand", QStringList(kLoan) << "now",
     "korvel-cli schedule: unexpected argument 'now'\n"},
    {"export: two files",
     {"export", "a.dat", "b.dat"},
     "korvel-cli export: unexpected argument 'b.dat'\n"},
    {"export: text is no export format",
     {"export", "a.dat", "--format", "text"},
     "korvel-cli export: --format must be csv or json, not 'text'\n"},
    {"the CSV's options with another format",
     {"export", "a.dat", "--format", "json", "--decimal-comma"},
     "korvel-cli export: --decimal-comma is only for --format csv\n"},
    {"the CSV's options with the text table", QStringList(kLoan) << "--with-loan",
     "korvel-cli schedule: --with-loan is only for --format csv\n"},
    {"a flag given a value",
     {"export", "--with-loan=yes"},
     "korvel-cli export: --with-loan takes no value\n"},
    {"a flag given twice",
     {"export", "--with-loan", "--with-loan"},
     "korvel-cli export: --with-loan is given twice\n"},
    {"calc: four figures",
     {"calc", "--amount", "1", "--rate", "1", "--months", "1", "--payment", "1"},
     "korvel-cli calc: give three of --amount, --rate, --years or --months, and --payment; the "
     "fourth is solved\n"},
    {"calc: two figures",
     {"calc", "--amount", "1", "--rate", "1"},
     "korvel-cli calc: give three of --amount, --rate, --years or --months, and --payment; the "
     "fourth is solved\n"},
    {"calc: a payment that is not a number",
     {"calc", "--amount", "1000", "--rate", "5", "--payment", "1k"},
     "korvel-cli calc: --payment must be a positive number with a period for decimals, such as "
     "250000 or 1234.56, not '1k'\n"},
    {"no such command",
     {"amortize"},
     "korvel-cli: there is no command 'amortize'; korvel-cli --help lists them\n"},
    {"global --data-dir without a folder",
     {"--data-dir"},
     "korvel-cli: --data-dir needs a folder\n"},
};

TEST(CliArguments, BadArgumentsAreUsageErrorsNamingTheArgument) {
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.name);
        const auto run = runCli(c.arguments);
        EXPECT_EQ(run.status, 2);
        // Compared whole, so a change to the wording or the line end of a message must be made in
        // the table too.
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");  // never a schedule
    }
}

TEST(CliArguments, OptionsTakeEitherForm) {
    const auto spaced = runCli(kLoan + QStringList{"--format", "csv"});
    // Besides the joined form, this writes the start date as 1/15/1997 where kLoan has 1997-01-15,
    // so equal output also shows that both spellings mean the same day.
    const auto joined = runCli({"schedule", "--amount=100000", "--rate=7.5", "--years=30",
                                "--start=1/15/1997", "--format=csv"});
    // The statuses are checked as well, because two runs that failed alike would also have equal
    // output.
    EXPECT_EQ(spaced.status, 0);
    EXPECT_EQ(joined.status, 0);
    EXPECT_EQ(spaced.out, joined.out);
}

TEST(CliArguments, EveryCommandHasHelpAndTheProgramListsThem) {
    const auto program = runCli({"--help"});
    EXPECT_EQ(program.status, 0);
    for (const char* command : {"run", "schedule", "export", "calc"}) {
        SCOPED_TRACE(command);
        // The spaces around the name make it match as an entry of the list and not as part of a
        // longer word.
        EXPECT_NE(program.out.find(std::string("  ") + command + " "), std::string::npos);
        const auto help = runCli({command, "--help"});
        EXPECT_EQ(help.status, 0);
        // rfind() with position 0 can match only at the start, so this checks that the help begins
        // with the usage line.
        EXPECT_EQ(help.out.rfind(std::string("usage: korvel-cli ") + command, 0), 0u) << help.out;
        EXPECT_EQ(help.err, "");
    }
    // No command at all is a usage error, the list on standard error.
    const auto none = runCli({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, program.out);
}

}  // namespace

// A program folder that cannot be used is a failure (1) for every command that uses it, with
// the system's reason; only another program holding the folder is 4.
TEST(CliArguments, AFolderThatCannotBeUsedIsAFailureAndOnlyAHeldOneIsBusy) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a file"));
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    // Only the file's existence matters. Using it as a folder, or as the parent of one, makes the
    // system answer "Not a directory".
    made.close();
    const QString under = file + QStringLiteral("/data");
    // The messages quote the full path, which differs from run to run, so the expected texts are
    // built around it.
    const std::string shown = file.toStdString();
    // The file in each message shows where the command first touches the folder: run stops at
    // korvel.lock, while export, compare and report stop at workfile.dat.
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        std::string err;
    } cases[] = {
        {"run on a file",
         {"run", "-", "--data-dir", file},
         1,
         "Korvel could not write '" + shown + "/korvel.lock': Not a directory\n"},
        {"run on a folder that cannot be made",
         {"run", "-", "--data-dir", under},
         1,
         "Korvel could not write '" + shown + "/data/korvel.lock': Not a directory\n"},
        {"export on a file",
         {"export", "--data-dir", file},
         1,
         "korvel-cli export: cannot read '" + shown + "/workfile.dat': Not a directory\n"},
        {"compare on a folder that cannot be made",
         {"compare", "--biweekly", "--data-dir", under},
         1,
         "korvel-cli compare: cannot read '" + shown + "/data/workfile.dat': Not a directory\n"},
        {"report on a file",
         {"report", "anniversary", "--text", "-", "--data-dir", file},
         1,
         "korvel-cli report: cannot read '" + shown + "/workfile.dat': Not a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every command gets the script on standard input, but only run, given "-", is told to
        // read it. The empty output shows that its line was not carried out.
        const auto run = runCli(c.arguments, "show MDIForm1.p\n");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }

    const QString data = dir.filePath(QStringLiteral("data"));
    // The folder is made beforehand, so that the lock is the only thing in the way of the run.
    ASSERT_TRUE(QDir().mkpath(data));
    // Held until the end of the test, and so throughout the run below. The assertion that it was
    // acquired comes first, because without the lock the run would have nothing to collide with.
    korvel::ProgramLock lock(data);
    ASSERT_TRUE(lock.acquired());
    const auto held = runCli({"run", "-", "--data-dir", data}, "show MDIForm1.p\n");
    // The same command gives 1 when the folder is unusable, so a caller can tell a busy folder,
    // worth another try later, from a broken one.
    EXPECT_EQ(held.status, 4);
    EXPECT_EQ(held.err, "Another Korvel is using the folder '" + data.toStdString() + "'.\n");
}

// A loan file whose read fails (the kernel refuses to read this process's memory at its start)
// is a failure with the system's reason for every command that reads one, never an empty file.
TEST(CliArguments, AFileThatFailsToReadIsAFailureAndNotAnEmptyFile) {
    // This file opens normally and fails only on reading, which tests the read itself and not the
    // opening.
    const QString failing = QStringLiteral("/proc/self/mem");
    // Systems without /proc have no such file, so the test is skipped there and does not fail.
    if (!QFile::exists(failing)) GTEST_SKIP() << "no " << failing.toStdString();
    // Each command is given the file as its operand, and the message must carry that command's
    // name.
    const struct {
        const char* command;
        QStringList arguments;
    } cases[] = {
        {"export", {"export", failing}},
        {"compare", {"compare", failing, "--biweekly"}},
        {"report", {"report", "anniversary", failing, "--text", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto run = runCli(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string("korvel-cli ") + c.command +
                               ": cannot read '/proc/self/mem': Input/output error\n");
        EXPECT_EQ(run.out, "");
    }
}

// The string constructor can repeat only a single char; this repeats a sequence such as the two
// bytes of one UTF-8 letter. Zero times gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A script that cannot be read says why; a line is bounded, and the lines before it have run.
TEST(CliArguments, AScriptThatCannotBeReadOrHasAnEndlessLineIsAScriptError) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString missing = dir.filePath(QStringLiteral("missing.kvs"));
    // Exactly 65,536 bytes, the longest line allowed. It begins with '#', and a run over such
    // lines prints nothing for them.
    const std::string longest(64 * 1024, '#');
    // "show MDIForm1.p " is 16 characters, and 64 more make the 80 that the message quotes.
    const std::string first80 = "show MDIForm1.p " + std::string(64, 'x');
    // The bound counts bytes and the quotation counts characters: 40,000 two-byte letters are
    // 80,000 bytes and too long, yet 80 whole letters are quoted. An escaped control character
    // counts as one, so ESC, "[7m" and the tab are 5 characters and 75 x's follow. In the row with
    // three lines, the first prints its value, the second stops the script and the third never
    // runs. A line's CR LF is left out of its length, so `longest` passes with it, and one more
    // '#' does not.
    const struct {
        const char* name;
        QString script;
        std::string input;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"a missing script exited 2 without a reason", missing, "", 2, "",
         "korvel-cli: cannot read the script '" + missing.toStdString() +
             "': No such file or directory\n"},
        {"a folder was read as an empty script", dir.path(), "", 2, "",
         "korvel-cli: cannot read the script '" + dir.path().toStdString() + "': Is a directory\n"},
        {"a line over the bound was held whole and quoted whole", "-",
         "show MDIForm1.r\n" + first80 + std::string(70'000, 'x') + "\nshow MDIForm1.p\n", 2,
         "MDIForm1.r = \"\"\n", "line 2: the line is longer than 64 KB: \"" + first80 + "\"\n"},
        {"a line of the bound, its CR LF not counted", "-",
         longest + "\r\n" + longest + "\nshow MDIForm1.r\n", 0, "MDIForm1.r = \"\"\n", ""},
        {"one byte over the bound", "-", longest + "#\r\nshow MDIForm1.r\n", 2, "",
         "line 1: the line is longer than 64 KB: \"" + std::string(80, '#') + "\"\n"},
        {"the first 80 characters, not bytes", "-", repeated("\xc3\xa9", 40'000) + '\n', 2, "",
         "line 1: the line is longer than 64 KB: \"" + repeated("\xc3\xa9", 80) + "\"\n"},
        {"control bytes reached the terminal", "-", "\x1b[7m\t" + std::string(70'000, 'x'), 2, "",
         "line 1: the line is longer than 64 KB: \"\\x1b[7m\\t" + std::string(75, 'x') + "\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The input matters only for "-"; the other rows name a path and leave it empty. The data
        // folder is the same for all rows, so each run has to release it before the next one
        // starts.
        const auto run = runCli({"run", c.script, "--data-dir", data}, c.input);
        EXPECT_EQ(run.status, c.status);
        // For a script that stops halfway this is the output of the lines before the bad one, so
        // it need not be empty when the status is 2.
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}
