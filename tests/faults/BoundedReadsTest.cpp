// Every reader against files it must not take whole, through korvel-cli on the real disk: a file
// over the bound, a device, a FIFO, an endless script and an endless text field each end in the
// program's message, and the peak memory of the process (from the kernel's own account of it)
// stays near what the program needs with no loan at all.

#include "tests/support/ChildRun.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr long long kOverTheBound = 64LL * 1024 * 1024 + 1;

// Under the sanitizers, shadow memory and the quarantine of freed blocks make a peak mean little:
// there only what the program says is checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeaksMeanSomething = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPeaksMeanSomething = false;
#else
constexpr bool kPeaksMeanSomething = true;
#endif
#else
constexpr bool kPeaksMeanSomething = true;
#endif

struct Ran {
    int status = -1;
    std::string out;
    long peakMegabytes = 0;
};

std::string readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// Runs korvel-cli with `arguments`, standard input from `input`, both outputs into one file.
Ran runCli(const std::vector<std::string>& arguments, const QString& input, const QString& out) {
    std::vector<std::string> argv{KORVEL_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const korvel::testing::ChildRun child = korvel::testing::runChild(argv, {input, out, {}, {}});
    return {child.status, readAll(out), child.peakMegabytes};
}

class BoundedReads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        data_ = dir_.filePath("data");
        ASSERT_TRUE(QDir().mkpath(data_));
        script_ = dir_.filePath("script.kvs");
        // A one-year loan to start on, made by the program itself.
        write(script_,
              "set MDIForm1.p 100000\nset MDIForm1.r 7.5\nset MDIForm1.YM 1\n"
              "set MDIForm1.d 1/15/1997\nclick MDIForm1.NewLoanCalculation\nclose MDIForm1\n");
        const Ran made = run({"run", "-", "--data-dir", data_.toStdString()});
        ASSERT_EQ(made.status, 0) << made.out;
        baseline_ = run({"run", "-", "--data-dir", data_.toStdString()}).peakMegabytes;
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A file of `size` bytes that takes no room on the disk.
    static void sparse(const QString& path, long long size) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(size));
    }
    Ran run(const std::vector<std::string>& arguments) {
        return runCli(arguments, script_, dir_.filePath("out"));
    }
    std::string path(const QString& name) const { return dir_.filePath(name).toStdString(); }
    std::string dataPath(const QString& name) const { return (data_ + u'/' + name).toStdString(); }

    QTemporaryDir dir_;
    QString data_;
    QString script_;
    long baseline_ = 0;
};

// Start-up counts a refused file as missing; Open refuses it and changes nothing.
TEST_F(BoundedReads, TheWindowsRefuseWhatTheyMustNotReadWhole) {
    const QString large = dir_.filePath("large.dat");
    sparse(large, kOverTheBound);
    const QString fifo = dir_.filePath("loan.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QByteArray work = readAll(data_ + "/workfile.dat").c_str();

    const struct {
        const char* fault;
        QString replace;  // the program folder's file made hostile, if any
        QString with;     // what it becomes: a large file or a link to this
        QString script;
        std::string message;
    } rows[] = {
        {"a working file over the bound read whole at start-up", "workfile.dat", large,
         "show MDIForm1.p\n",
         "Korvel cannot read '" + dataPath("workfile.dat") + "': it is larger than 64 MB."},
        {"korvel.lst as /dev/zero read until memory ran out", "korvel.lst", "/dev/zero",
         "click MDIForm1.NewLoanCalculation\n",
         "Korvel cannot read '" + dataPath("korvel.lst") + "': it is not a regular file."},
        {"the backup as /dev/urandom", "workfile.bak", "/dev/urandom", "show MDIForm1.Undo\n",
         "Korvel cannot read '" + dataPath("workfile.bak") + "': it is not a regular file."},
        {"Open of a FIFO hung for ever",
         {},
         {},
         "choose " + fifo + "\nclick MDIForm1.Open\n",
         "Korvel cannot read '" + fifo.toStdString() + "': it is not a regular file."},
        {"Open of a loan file over the bound",
         {},
         {},
         "choose " + large + "\nclick MDIForm1.Open\n",
         "Korvel cannot read '" + large.toStdString() + "': it is larger than 64 MB."},
        {"Open of /dev/zero",
         {},
         {},
         "choose /dev/zero\nclick MDIForm1.Open\n",
         "Korvel cannot read '/dev/zero': it is not a regular file."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fault);
        write(data_ + "/workfile.dat", work);
        if (!row.replace.isEmpty()) {
            const QString target = data_ + u'/' + row.replace;
            QFile::remove(target);
            ASSERT_TRUE(QFile::link(row.with, target));
        }
        write(script_, row.script.toUtf8());
        const Ran ran = run({"run", "-", "--data-dir", data_.toStdString()});
        EXPECT_EQ(ran.status, 0) << ran.out;
        EXPECT_NE(ran.out.find("text=\"" + row.message + "\""), std::string::npos) << ran.out;
        if (kPeaksMeanSomething) {
            EXPECT_LT(ran.peakMegabytes, baseline_ + 64) << "baseline " << baseline_;
        }
        if (!row.replace.isEmpty()) QFile::remove(data_ + u'/' + row.replace);
    }
}

// The other commands say why on standard error and exit 1; a script is bounded by its size,
// whatever kind of file it is, and one text field by its first 10,000 characters.
TEST_F(BoundedReads, TheCommandsRefuseWhatTheyMustNotReadWhole) {
    const QString large = dir_.filePath("large.dat");
    sparse(large, kOverTheBound);
    QByteArray described = readAll(data_ + "/workfile.dat").c_str();
    described.replace("\"Loan Name: \",\"\"",
                      "\"Loan Name: \",\"" + QByteArray(10 * 1024 * 1024, 'x') + '"');
    write(dir_.filePath("described.dat"), described);
    // Rows past the loan's end, as a hand-edited file may hold, up to the most a loan can have
    // (more are refused).
    QByteArray longFile = readAll(data_ + "/workfile.dat").c_str();
    const QByteArray row = "\"Year 2\",\"Payment 13\",#1998-02-15#,7.5,699.2145,0,0,0,0\r\n";
    for (qsizetype rows = longFile.count("\"Payment "); rows < 32'768; ++rows)
        longFile += row;
    write(dir_.filePath("long.dat"), longFile);
    std::string zeros;
    for (int i = 0; i < 80; ++i)
        zeros += "\\x00";

    const struct {
        const char* fault;
        std::vector<std::string> arguments;
        int status;
        std::string output;
        long extraMegabytes;
    } rows[] = {
        {"report of a file over the bound",
         {"report", "anniversary", path("large.dat"), "--text", path("r.txt")},
         1,
         "Korvel cannot read '" + path("large.dat") + "': it is larger than 64 MB.\n",
         64},
        {"export of /dev/zero",
         {"export", "/dev/zero"},
         1,
         "Korvel cannot read '/dev/zero': it is not a regular file.\n",
         64},
        // One endless line: refused at 64 KB, as any line that long; without a bound it grew by
        // gigabytes, and with only the file's bound to 64 MB held twice over.
        {"run of /dev/zero grew without end and exited 0",
         {"run", "/dev/zero", "--data-dir", data_.toStdString()},
         2,
         "line 1: the line is longer than 64 KB: \"" + zeros + "\"\n",
         64},
        {"run of a script file over the bound",
         {"run", path("large.dat")},
         1,
         "Korvel cannot read '" + path("large.dat") + "': it is larger than 64 MB.\n",
         64},
        {"report of a ten-megabyte loan description",
         {"report", "anniversary", path("described.dat"), "--text", path("r.txt")},
         0,
         "",
         64},
        // Every page of the text was held until the job ended (300 MB for 140,000 rows).
        {"an entire-loan text report of the most rows a loan can have",
         {"report", "anniversary", path("long.dat"), "--text", "/dev/null"},
         0,
         "",
         96},
        // One year's report read every row into a table first, only to check the file's kind.
        {"a one-year report of the most rows a loan can have",
         {"report", "anniversary-year", path("long.dat"), "--year", "1", "--text", "/dev/null"},
         0,
         "",
         48},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fault);
        const Ran ran = run(row.arguments);
        EXPECT_EQ(ran.status, row.status) << ran.out;
        EXPECT_EQ(ran.out, row.output);
        if (kPeaksMeanSomething) {
            EXPECT_LT(ran.peakMegabytes, baseline_ + row.extraMegabytes)
                << "baseline " << baseline_;
        }
    }
    // The description is printed as its first 10,000 characters.
    const std::string report = readAll(dir_.filePath("r.txt"));
    EXPECT_NE(report.find(std::string(10'000, 'x')), std::string::npos);
    EXPECT_EQ(report.find(std::string(10'001, 'x')), std::string::npos);
}

// Standard input is spooled to a file no one else can open, which leaves no name behind; where
// no temporary file can be made it is read into memory as before, and the output is the same.
TEST_F(BoundedReads, StandardInputIsReadTheSameWithOrWithoutATemporaryFolder) {
    const QString loan = data_ + "/workfile.dat";
    const Ran named = run({"export", loan.toStdString()});
    ASSERT_EQ(named.status, 0) << named.out;
    const QString temporary = dir_.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(temporary));
    const QByteArray before = qgetenv("TMPDIR");
    for (const QString& folder : {temporary, dir_.filePath("missing")}) {
        SCOPED_TRACE(folder.toStdString());
        qputenv("TMPDIR", QFile::encodeName(folder));
        const Ran piped = runCli({"export", "-"}, loan, dir_.filePath("out"));
        EXPECT_EQ(piped.status, 0) << piped.out;
        EXPECT_EQ(piped.out, named.out);
    }
    if (before.isNull()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", before);
    }
    EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace

namespace {

// What this process holds now, in MB (0 where the system does not tell).
long residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    }
    return 0;
}

// A loan of as many rows as a loan can have, one past it, and one line of commas, each against
// the same command on a one-row loan: every reader refuses the last two, and no command holds a
// row as much more than the row itself.
class LoanSizes : public BoundedReads {
protected:
    // A loan of `years` made by the program itself, in a folder of its own; its working file.
    QString makeLoan(const QString& name, const char* years) {
        const QString folder = dir_.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        write(script_, QByteArray("set MDIForm1.p 100000\nset MDIForm1.r 0.5\nset MDIForm1.YM ") +
                           years +
                           "\nset MDIForm1.d 1/15/1997\nclick MDIForm1.NewLoanCalculation\n"
                           "close MDIForm1\n");
        const Ran made = run({"run", "-", "--data-dir", folder.toStdString()});
        EXPECT_EQ(made.status, 0) << made.out;
        return folder + "/workfile.dat";
    }
};

TEST_F(LoanSizes, RowsPastALoanAreRefusedAndALoanCostsLittleMoreThanOneRow) {
    const QString one = makeLoan("one", "0.0833");
    const QString longest = makeLoan("longest", "2730.5833");  // 32,767 months
    QByteArray rows = readAll(longest).c_str();
    ASSERT_EQ(rows.count("\"Payment "), 32767);
    rows += "\"Year 2731\",\"Payment 32768\",#4727-09-15#,0.5,41.6667,41.6667,0,0,100000\r\n";
    write(dir_.filePath("most.dat"), rows);  // a row to spare, as an Update may leave
    rows += "\"Year 2731\",\"Payment 32769\",#4727-10-15#,0.5,41.6667,41.6667,0,0,100000\r\n";
    write(dir_.filePath("over.dat"), rows);
    QByteArray commas = readAll(one).c_str();
    commas.truncate(commas.indexOf("\"Year 1\""));
    write(dir_.filePath("commas.dat"), commas + QByteArray(60'000'000, ','));
    const QString most = dir_.filePath("most.dat");
    // The same loan with every field after a comma padded by blanks to near the read bound, and
    // the one-row loan with one field padded so: the file was held whole, and each line of it
    // copied once more to check it as a payment row (123 MB against 12 MB).
    QByteArray padded = readAll(most).c_str();
    padded.replace(",", "," + QByteArray(220, ' '));
    ASSERT_LT(padded.size(), 64LL * 1024 * 1024);
    ASSERT_GT(padded.size(), 56LL * 1024 * 1024);
    write(dir_.filePath("padded.dat"), padded);
    QByteArray paddedRow = readAll(one).c_str();
    ASSERT_TRUE(paddedRow.contains(",100041.6667,"));
    paddedRow.replace(",100041.6667,", "," + QByteArray(60'000'000, ' ') + "100041.6667,");
    write(dir_.filePath("padded-row.dat"), paddedRow);
    const QString paddedFile = dir_.filePath("padded.dat");
    const QString paddedRowFile = dir_.filePath("padded-row.dat");
    // The same loan with long labels ("Year 1" and 900 blanks): the texts are the records, and
    // export held them, its table and its whole output (90 MB against 11 MB).
    QByteArray labelled = readAll(most).c_str();
    for (const char* prefix : {"\"Year ", "\"Payment "}) {
        for (qsizetype at = labelled.indexOf(prefix); at >= 0; at = labelled.indexOf(prefix, at)) {
            const qsizetype close = labelled.indexOf('"', at + 1);
            labelled.insert(close, QByteArray(900, ' '));
            at = close + 901;
        }
    }
    ASSERT_LT(labelled.size(), 64LL * 1024 * 1024);
    ASSERT_GT(labelled.size(), 56LL * 1024 * 1024);
    write(dir_.filePath("labelled.dat"), labelled);
    const QString labelledFile = dir_.filePath("labelled.dat");
    // A child's peak counts the memory it was forked with: held here, these files' bytes were
    // every command's peak (185 MB, one row and the longest loan alike).
    for (QByteArray* held : {&rows, &commas, &padded, &paddedRow, &labelled})
        *held = QByteArray();
    // Under the sanitizers the test's own memory is their shadow and quarantine.
    if (kPeaksMeanSomething) {
        ASSERT_LT(residentMegabytes(), 40);
    }

    const auto refused = [](const QString& file) {
        return "Korvel cannot read '" + file.toStdString() +
               "': it has more rows than a loan can have.";
    };
    // Each command is run on the one-row loan first, for its own baseline.
    const struct {
        const char* fault;
        std::vector<std::string> arguments;  // FILE stands for the loan
        QString file;
        int status;
        std::string output;  // what the output holds
        long extraMegabytes;
    } commands[] = {
        {"export of the longest loan", {"export", "FILE"}, most, 0, "32768,", 40},
        {"compare of the longest loan", {"compare", "FILE", "--biweekly"}, most, 0, "", 40},
        {"report of the longest loan",
         {"report", "anniversary", "FILE", "--text", "/dev/null"},
         most,
         0,
         "",
         40},
        // Every page and every shaped text was held until the end: 135 MB.
        {"PDF report of the longest loan",
         {"report", "anniversary", "FILE", "--pdf", path("r.pdf")},
         most,
         0,
         "",
         40},
        {"export of the longest loan padded by blanks",
         {"export", "FILE"},
         paddedFile,
         0,
         "32768,",
         40},
        {"compare of the longest loan padded by blanks",
         {"compare", "FILE", "--biweekly"},
         paddedFile,
         0,
         "",
         40},
        {"report of the longest loan padded by blanks",
         {"report", "anniversary", "FILE", "--text", "/dev/null"},
         paddedFile,
         0,
         "",
         40},
        {"PDF report of the longest loan padded by blanks",
         {"report", "anniversary", "FILE", "--pdf", path("r.pdf")},
         paddedFile,
         0,
         "",
         40},
        {"export of the longest loan with long labels",
         {"export", "FILE"},
         labelledFile,
         0,
         "32768,",
         40},
        {"JSON export of the longest loan with long labels",
         {"export", "FILE", "--format", "json"},
         labelledFile,
         0,
         "\"payment\": 32768,",
         40},
        // The labels are the records: the text report held them (86 MB against 12 MB), the PDF
        // them and the glyphs of 4,096 labels shaped (150 MB against 23 MB), compare them
        // compacted (74 MB against 11 MB).
        {"report of the longest loan with long labels",
         {"report", "anniversary", "FILE", "--text", "/dev/null"},
         labelledFile,
         0,
         "",
         40},
        {"PDF report of the longest loan with long labels",
         {"report", "anniversary", "FILE", "--pdf", path("r.pdf")},
         labelledFile,
         0,
         "",
         40},
        {"compare of the longest loan with long labels",
         {"compare", "FILE", "--biweekly"},
         labelledFile,
         0,
         "",
         40},
        // Standard input was held whole before its records were compacted (77 MB against 10 MB).
        {"export of the padded loan from standard input",
         {"export", "-"},
         paddedFile,
         0,
         "32768,",
         40},
        {"compare of the padded loan from standard input",
         {"compare", "-", "--biweekly"},
         paddedFile,
         0,
         "",
         40},
        {"report of the padded loan from standard input",
         {"report", "anniversary", "-", "--text", "/dev/null"},
         paddedFile,
         0,
         "",
         40},
        {"export of one row padded by blanks",
         {"export", "FILE"},
         paddedRowFile,
         0,
         "100041.6667",
         40},
        {"compare of one row padded by blanks",
         {"compare", "FILE", "--biweekly"},
         paddedRowFile,
         0,
         "",
         40},
        {"export of 32,769 rows",
         {"export", "FILE"},
         dir_.filePath("over.dat"),
         1,
         refused(dir_.filePath("over.dat")),
         40},
        {"compare of 32,769 rows",
         {"compare", "FILE", "--biweekly"},
         dir_.filePath("over.dat"),
         1,
         refused(dir_.filePath("over.dat")),
         40},
        // The file itself is held while it is read; its seven million empty rows never are.
        {"export of a line of commas cost 2.5 GB",
         {"export", "FILE"},
         dir_.filePath("commas.dat"),
         1,
         refused(dir_.filePath("commas.dat")),
         64 + 16},
        {"compare of a line of commas took 10 s",
         {"compare", "FILE", "--biweekly"},
         dir_.filePath("commas.dat"),
         1,
         refused(dir_.filePath("commas.dat")),
         64 + 16},
        {"report of a line of commas",
         {"report", "anniversary", "FILE", "--text", "/dev/null"},
         dir_.filePath("commas.dat"),
         1,
         refused(dir_.filePath("commas.dat")),
         64 + 16},
    };
    for (const auto& row : commands) {
        SCOPED_TRACE(row.fault);
        // FILE stands for the loan, - reads it from standard input.
        auto with = [&](const QString& file) {
            std::vector<std::string> arguments = row.arguments;
            bool piped = false;
            for (std::string& a : arguments) {
                if (a == "FILE") a = file.toStdString();
                piped = piped || a == "-";
            }
            return piped ? runCli(arguments, file, dir_.filePath("out")) : run(arguments);
        };
        const Ran baseline = with(one);
        ASSERT_EQ(baseline.status, 0) << baseline.out;
        const Ran ran = with(row.file);
        EXPECT_EQ(ran.status, row.status);
        EXPECT_NE(ran.out.find(row.output), std::string::npos) << ran.out.substr(0, 200);
        if (kPeaksMeanSomething) {
            EXPECT_LT(ran.peakMegabytes, baseline.peakMegabytes + row.extraMegabytes)
                << "one row: " << baseline.peakMegabytes;
        }
    }

    // The windows: start-up counts such a working file as missing, and Open refuses it.
    const struct {
        const char* fault;
        QString work;  // the working file's contents come from here
        std::string script;
        std::string message;
    } windows[] = {
        {"start-up on 32,769 rows", dir_.filePath("over.dat"), "show MDIForm1.p\n",
         refused(data_ + "/workfile.dat")},
        {"start-up on a line of commas", dir_.filePath("commas.dat"), "show MDIForm1.p\n",
         refused(data_ + "/workfile.dat")},
        {"Open of 32,769 rows", one,
         "choose " + dir_.filePath("over.dat").toStdString() + "\nclick MDIForm1.Open\n",
         refused(dir_.filePath("over.dat"))},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.fault);
        write(data_ + "/workfile.dat", readAll(window.work).c_str());
        write(script_, window.script.c_str());
        const Ran ran = run({"run", "-", "--data-dir", data_.toStdString()});
        EXPECT_EQ(ran.status, 0) << ran.out.substr(0, 400);
        EXPECT_NE(ran.out.find("text=\"" + window.message + "\""), std::string::npos)
            << ran.out.substr(0, 400);
    }
    // The windows on the padded loan, each against the same script on the one-row loan: start-up
    // and a year read it, and Open copies it, byte for byte (held whole, 71 MB against 13 MB).
    write(dir_.filePath("one.dat"), readAll(one).c_str());
    const struct {
        const char* fault;
        QString work;    // the working file at start, FILE in the script stands for it
        QString padded;  // the same with the padded loan
        std::string script;
    } windows2[] = {
        {"start-up and a year of the padded loan", one, paddedFile,
         "show MDIForm1.p\nclick MDIForm1.YearButton1\n"},
        // The windows held its records for the header and again for the year (75 MB against
        // 11 MB).
        {"start-up and a year of the loan with long labels", one, labelledFile,
         "show MDIForm1.p\nclick MDIForm1.YearButton1\n"},
        {"Open of the padded loan", one, paddedFile,
         "choose FILE\nclick MDIForm1.Open\nshow MDIForm1.p\n"},
    };
    int folders = 0;
    for (const auto& window : windows2) {
        SCOPED_TRACE(window.fault);
        auto runOn = [&](const QString& file, bool open) {
            const QString folder = dir_.filePath(QStringLiteral("windows%1").arg(++folders));
            EXPECT_TRUE(QDir().mkpath(folder));
            write(folder + "/workfile.dat", readAll(open ? one : file).c_str());
            std::string script = window.script;
            if (const auto at = script.find("FILE"); at != std::string::npos)
                script.replace(at, 4,
                               (file == one ? dir_.filePath("one.dat") : file).toStdString());
            write(script_, script.c_str());
            return run({"run", "-", "--data-dir", folder.toStdString()});
        };
        const bool open = window.script.find("Open") != std::string::npos;
        const Ran baseline = runOn(window.work, open);
        ASSERT_EQ(baseline.status, 0) << baseline.out.substr(0, 400);
        const Ran ran = runOn(window.padded, open);
        EXPECT_EQ(ran.status, 0) << ran.out.substr(0, 400);
        EXPECT_NE(ran.out.find("MDIForm1.p = \"100000\""), std::string::npos)
            << ran.out.substr(0, 400);
        if (open) {
            EXPECT_EQ(readAll(dir_.filePath(QStringLiteral("windows%1/workfile.dat").arg(folders))),
                      readAll(window.padded));
        }
        if (kPeaksMeanSomething) {
            EXPECT_LT(ran.peakMegabytes, baseline.peakMegabytes + 40)
                << "one row: " << baseline.peakMegabytes;
        }
    }
    // The longest loan itself is read, and its last year shown.
    write(data_ + "/workfile.dat", readAll(most).c_str());
    write(script_, "show MDIForm1.p\nclick MDIForm1.YearButton5\n");
    const Ran shown = run({"run", "-", "--data-dir", data_.toStdString()});
    EXPECT_EQ(shown.status, 0) << shown.out.substr(0, 400);
    EXPECT_NE(shown.out.find("MDIForm1.p = \"100000\""), std::string::npos);
}

// The file's SHA-256, read a part at a time: held here, a loan file's bytes would count in every
// child's peak.
QByteArray digestOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// The longest loan padded past any file the program writes, opened from a loan file: each window
// shows what it shows, and writes what it writes, on the loan unpadded, within the same script's
// peak on a one-row loan plus 40 MB. Held whole, the long labels cost the chart 125 MB more,
// Compare 200 MB, the Extra Payment window and Open 63 MB.
TEST_F(LoanSizes, TheWindowsShowAPaddedLoanAsTheLoanItselfAtLittleMoreThanOneRow) {
    const QString one = makeLoan("one", "0.0833");
    const QString longest = makeLoan("longest", "2730.5833");  // 32,767 months
    const QByteArray loan = readAll(longest).c_str();
    ASSERT_EQ(loan.count("\"Payment "), 32767);
    // Blanks after every comma, and 900 blanks at the end of every row's labels.
    QByteArray padded = loan;
    padded.replace(",", "," + QByteArray(220, ' '));
    QByteArray labelled = loan;
    for (const char* prefix : {"\"Year ", "\"Payment "}) {
        for (qsizetype at = labelled.indexOf(prefix); at >= 0; at = labelled.indexOf(prefix, at)) {
            const qsizetype close = labelled.indexOf('"', at + 1);
            labelled.insert(close, QByteArray(900, ' '));
            at = close + 901;
        }
    }
    for (const QByteArray* file : {&padded, &labelled}) {
        ASSERT_LT(file->size(), 64LL * 1024 * 1024);
        ASSERT_GT(file->size(), 56LL * 1024 * 1024);
    }
    const QString paddedFile = dir_.filePath("padded.dat");
    const QString labelledFile = dir_.filePath("labelled.dat");
    write(paddedFile, padded);
    write(labelledFile, labelled);
    padded = QByteArray();
    labelled = QByteArray();
    if (kPeaksMeanSomething) {
        ASSERT_LT(residentMegabytes(), 40);
    }

    const struct {
        const char* window;
        std::string script;  // FOLDER stands for the program folder
        bool showsLabels;    // the labels' blanks are shown: only the peak is compared
        QString writes;      // the file the window writes in the folder, if any
    } windows[] = {
        {"the yearly window", "click MDIForm1.YearButton1\nshow YearItem\n", true, {}},
        {"the balance chart", "click MDIForm1.BalanceChart\nshow frmChart\n", false, {}},
        {"Compare with an extra payment every month",
         "click MDIForm1.CompareScenarios\nset frmCompare.Text1(0) 200\n"
         "click frmCompare.Command1\nshow frmCompare\n",
         false,
         {}},
        {"the Extra Payment window", "click MDIForm1.ExtraMonthly\nshow frmExtra\n", false, {}},
        // Export, Print to File, Undo and the yearly window's commands held the file whole, Export
        // its table and its output too, and Update every row as its fields: on the long labels
        // 95 MB for Export, 87 MB for Print to File, 76 MB for Undo and Calculate and 210 MB for
        // Update, against 12 MB.
        {"Export as CSV", "choose FOLDER/loan.csv\nclick MDIForm1.Export\n", true, "loan.csv"},
        {"Export as JSON", "choose FOLDER/loan.json\nclick MDIForm1.Export\n", true, "loan.json"},
        {"Print to File of the entire loan",
         "printer text FOLDER/report.txt\nclick MDIForm1.Print\nclick frmPrint.Command2\n", true,
         "report.txt"},
        {"Print to File of one year",
         "printer text FOLDER/report.txt\nclick MDIForm1.Print\nset frmPrint.CAYear 2\n"
         "click frmPrint.Command5\n",
         true, "report.txt"},
        // The backup a calculation keeps of the loan, read back by Undo.
        {"Undo of a calculation",
         "set MDIForm1.YM 0.0833\nclick MDIForm1.NewLoanCalculation\nclick MDIForm1.Undo\n"
         "show MDIForm1.p\nshow MDIForm1.YM\nshow MDIForm1.Undo\n",
         false,
         {}},
        {"Calculate in the yearly window",
         "click MDIForm1.YearButton1\nset YearItem.IRate 9\nclick YearItem.NewMP\n"
         "show YearItem.MPay\n",
         false,
         {}},
        {"Update",
         "click MDIForm1.YearButton1\nset YearItem.e1(0) 1000\nclick YearItem.Command2\n"
         "show YearItem.TotalExtraPaid\nshow YearItem.r1(11)\n",
         false, "workfile.dat"},
        {"Undo Update",
         "click MDIForm1.YearButton1\nset YearItem.e1(0) 1000\nclick YearItem.Command2\n"
         "click MDIForm1.UndoUpdate\nshow YearItem.TotalExtraPaid\nshow YearItem.r1(11)\n",
         false,
         {}},
        // Apply of the extra payment every month held the file and, on the long labels, every row
        // of it as its fields: 215 MB against 12 MB.
        {"Apply in the Extra Payment window",
         "click MDIForm1.ExtraMonthly\nset frmExtra.XPay 100\nclick frmExtra.Command1\n"
         "show YearItem.TotalExtraPaid\nshow YearItem.r1(11)\nshow MDIForm1.UndoUpdate\n",
         false, "workfile.dat"},
    };
    int folders = 0;
    // Opens `file` over the one-row working loan, then shows the window; the digest of what the
    // window wrote. What is shown follows the dialog's line, which names the file.
    auto openAndShow = [&](const QString& file, const auto& window, QByteArray& written) {
        const QString folder = dir_.filePath(QStringLiteral("shown%1").arg(++folders));
        EXPECT_TRUE(QDir().mkpath(folder));
        write(folder + "/workfile.dat", readAll(one).c_str());
        std::string script = window.script;
        for (auto at = script.find("FOLDER"); at != std::string::npos; at = script.find("FOLDER"))
            script.replace(at, 6, folder.toStdString());
        write(script_,
              ("choose " + file.toStdString() + "\nclick MDIForm1.Open\nshow MDIForm1.p\n" + script)
                  .c_str());
        Ran ran = run({"run", "-", "--data-dir", folder.toStdString()});
        ran.out.erase(0, ran.out.find('\n') + 1);
        const std::string named = folder.toStdString();
        for (auto at = ran.out.find(named); at != std::string::npos; at = ran.out.find(named))
            ran.out.replace(at, named.size(), "FOLDER");
        // Open copies the loan file byte for byte (and Undo and Undo Update put it back).
        if (window.writes != u"workfile.dat") {
            EXPECT_EQ(digestOf(folder + "/workfile.dat"), digestOf(file));
        }
        if (!window.writes.isEmpty()) {
            written = digestOf(folder + u'/' + window.writes);
            QFile::remove(folder + u'/' + window.writes);
        }
        return ran;
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.window);
        QByteArray written;
        const Ran baseline = openAndShow(one, window, written);
        ASSERT_EQ(baseline.status, 0) << baseline.out.substr(0, 400);
        QByteArray writtenUnpadded;
        const Ran unpadded = openAndShow(longest, window, writtenUnpadded);
        ASSERT_EQ(unpadded.status, 0) << unpadded.out.substr(0, 400);
        ASSERT_EQ(unpadded.out.rfind("MDIForm1.p = \"100000\"\n", 0), 0) << unpadded.out;
        if (!window.writes.isEmpty()) {
            ASSERT_FALSE(writtenUnpadded.isEmpty());
        }
        for (const QString& file : {paddedFile, labelledFile}) {
            SCOPED_TRACE(file.toStdString());
            const Ran ran = openAndShow(file, window, written);
            EXPECT_EQ(ran.status, 0) << ran.out.substr(0, 400);
            if (file == paddedFile || !window.showsLabels) {
                EXPECT_EQ(ran.out, unpadded.out);
                // The blanks between fields are never written back, and a label's are.
                if (window.writes != u"workfile.dat" || file == paddedFile) {
                    EXPECT_EQ(written, writtenUnpadded);
                }
            }
            if (kPeaksMeanSomething) {
                EXPECT_LT(ran.peakMegabytes, baseline.peakMegabytes + 40)
                    << "one row: " << baseline.peakMegabytes;
            }
        }
    }
}

// The extra payment every month from late in a loan whose year labels are long runs an Update a
// year, each copying the earlier rows with their labels as written: the files between them are
// kept on the disk, not held (320 MB against 12 MB when they were).
TEST_F(LoanSizes, TheExtraPaymentEveryMonthKeepsTheFilesOfItsUpdatesOnTheDisk) {
    const QString one = makeLoan("one", "0.0833");
    const QString longest = makeLoan("longest", "2730.5833");  // 32,767 months
    QByteArray labelled = readAll(longest).c_str();
    for (qsizetype at = labelled.indexOf("\"Year "); at >= 0;
         at = labelled.indexOf("\"Year ", at)) {
        const qsizetype close = labelled.indexOf('"', at + 1);
        labelled.insert(close, QByteArray(1750, ' '));
        at = close + 1751;
    }
    ASSERT_LT(labelled.size(), 64LL * 1024 * 1024);
    ASSERT_GT(labelled.size(), 56LL * 1024 * 1024);
    const QString labelledFile = dir_.filePath("labelled.dat");
    write(labelledFile, labelled);
    // A child's peak counts what this process holds when it starts it.
    labelled = QByteArray();
    if (kPeaksMeanSomething) {
        ASSERT_LT(residentMegabytes(), 40);
    }

    // Payments 30,001 to 30,024: two Updates, after 30,000 rows copied as they were.
    auto apply = [&](const QString& file, const char* first, const char* last, const char* name) {
        const QString folder = dir_.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        write(folder + "/workfile.dat", readAll(one).c_str());
        write(script_, ("choose " + file.toStdString() +
                        "\nclick MDIForm1.Open\nclick MDIForm1.ExtraMonthly\n"
                        "set frmExtra.XPay 10\nset frmExtra.FirstPay " +
                        first + "\nset frmExtra.LastPay " + last +
                        "\nclick frmExtra.Command1\nshow YearItem.TotalExtraPaid\n"
                        "show YearItem.r1(11)\nshow MDIForm1.UndoUpdate\n")
                           .c_str());
        Ran ran = run({"run", "-", "--data-dir", folder.toStdString()});
        ran.out.erase(0, ran.out.find('\n') + 1);
        return std::pair{ran, folder};
    };
    const auto [baseline, baselineFolder] = apply(one, "1", "1", "baseline");
    ASSERT_EQ(baseline.status, 0) << baseline.out;
    const auto [unpadded, unpaddedFolder] = apply(longest, "30001", "30024", "unpadded");
    ASSERT_EQ(unpadded.status, 0) << unpadded.out;
    const auto [ran, folder] = apply(labelledFile, "30001", "30024", "labelled");
    ASSERT_EQ(ran.status, 0) << ran.out.substr(0, 400);
    EXPECT_EQ(ran.out, unpadded.out);
    EXPECT_NE(ran.out.find("YearItem.TotalExtraPaid"), std::string::npos) << ran.out;
    // The rows before the first payment as they were, labels included; the rows from it on as
    // the unpadded loan gets them; the file opened kept as the backup.
    const QByteArray fromRow = "\"Year 2501";
    labelled = readAll(labelledFile).c_str();
    const QByteArray written = readAll(folder + "/workfile.dat").c_str();
    const QByteArray writtenUnpadded = readAll(unpaddedFolder + "/workfile.dat").c_str();
    ASSERT_GT(writtenUnpadded.indexOf(fromRow), 0);
    EXPECT_TRUE(written == labelled.left(labelled.indexOf(fromRow)) +
                               writtenUnpadded.sliced(writtenUnpadded.indexOf(fromRow)));
    EXPECT_EQ(digestOf(folder + "/workfile.bk1"), digestOf(labelledFile));
    EXPECT_FALSE(QFile::exists(folder + "/workfile.tmp"));
    if (kPeaksMeanSomething) {
        EXPECT_LT(ran.peakMegabytes, baseline.peakMegabytes + 40)
            << "one row: " << baseline.peakMegabytes;
    }
}

}  // namespace
