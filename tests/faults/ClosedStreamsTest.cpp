// korvel-cli started with standard descriptors closed, as a careless caller may start it: the
// next file opened must not take their numbers, and output to a standard output that was closed
// still fails as the automation guides say.

#include "tests/support/ChildRun.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The status starts at -1, so a run that gave up before starting the child matches neither 0 nor
// 1, the only statuses the tests expect.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty, just like one with nothing in it. Where that
// difference matters, the caller has to compare with text known not to be empty.
std::string readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

class ClosedStreams : public ::testing::Test {
protected:
    // Runs once with every descriptor open to make the loan that the test's rows show and report
    // on. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        data_ = dir_.filePath("data");
        ASSERT_TRUE(QDir().mkpath(data_));
        const Ran made = run({"run", "-", "--data-dir", data_.toStdString()}, {},
                             "set MDIForm1.p 100000\nset MDIForm1.r 7.5\nset MDIForm1.YM 1\n"
                             "set MDIForm1.d 1/15/1997\nclick MDIForm1.NewLoanCalculation\n"
                             "close MDIForm1\n");
        ASSERT_EQ(made.status, 0) << made.err;
    }

    // Runs korvel-cli with the descriptors in `closed` closed and the others on files: standard
    // input holding `input`, the outputs read back.
    Ran run(const std::vector<std::string>& arguments, const std::vector<int>& closed,
            const std::string& input = {}) {
        const QString in = dir_.filePath("in"), out = dir_.filePath("out"),
                      err = dir_.filePath("err");
        QFile inFile(in);
        if (!inFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        inFile.write(input.data(), qint64(input.size()));
        // Closing flushes the buffered input to disk before the child opens the file.
        inFile.close();
        std::vector<std::string> argv{KORVEL_CLI};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        Ran ran;
        ran.status = korvel::testing::runChild(argv, {in, out, err, closed}).status;
        ran.out = readAll(out);
        ran.err = readAll(err);
        return ran;
    }

    // Every run reuses the names in, out and err in this folder, so runs must follow one another,
    // each read back before the next starts. The folder is deleted with the fixture.
    QTemporaryDir dir_;
    QString data_;
};

TEST_F(ClosedStreams, NoFileTakesTheirPlaceAndAClosedOutputFailsAsItShould) {
    const std::string work = (data_ + "/workfile.dat").toStdString();
    const std::string report = dir_.filePath("report.txt").toStdString();
    // Writing to a closed descriptor gives this system error. If another file had taken number 1,
    // the write could succeed and the text would end up in that file.
    const std::string lost = "korvel-cli: cannot write the output: Bad file descriptor\n";
    const struct {
        const char* fault;
        std::vector<std::string> arguments;
        std::vector<int> closed;
        std::string input;
        int status;
        std::string out;
        std::string err;
    } rows[] = {
        {"--version failed with Invalid argument", {"--version"}, {1}, "", 1, "", lost},
        {"a run's output went to Qt's own descriptor",
         {"run", "-", "--data-dir", data_.toStdString()},
         {1},
         "show MDIForm1.p\n",
         1,
         "",
         lost},
        {"a report to a file failed, its standard output unused",
         {"report", "anniversary", work, "--text", report},
         {1},
         "",
         0,
         "",
         ""},
        {"a run read its script from Qt's own descriptor",
         {"run", "-", "--data-dir", data_.toStdString()},
         {0},
         "",
         0,
         "",
         ""},
        {"a run without standard error still shows the loan",
         {"run", "-", "--data-dir", data_.toStdString()},
         {2},
         "show MDIForm1.p\n",
         0,
         "MDIForm1.p = \"100000\"\n",
         ""},
        {"nothing at all open",
         {"report", "anniversary", work, "--text", report},
         {0, 1, 2},
         "",
         0,
         "",
         ""},
    };
    // The report written to an open standard output is the standard for the rows below. The lambda
    // returns a value, so it can use EXPECT but not ASSERT.
    const std::string whole = [&] {
        const Ran ran = run({"report", "anniversary", work, "--text", "-"}, {});
        EXPECT_EQ(ran.status, 0);
        return ran.out;
    }();
    // Without this check an empty report would equal an empty `whole`, and the comparison below
    // would pass with nothing written.
    ASSERT_NE(whole.find("Payment"), std::string::npos);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fault);
        // Two rows write the same report path; a file left by the first would hide that the second
        // wrote none.
        QFile::remove(QString::fromStdString(report));
        const Ran ran = run(row.arguments, row.closed, row.input);
        EXPECT_EQ(ran.status, row.status) << ran.err;
        EXPECT_EQ(ran.out, row.out);
        EXPECT_EQ(ran.err, row.err);
        // A new file gets the lowest free descriptor, so with 0, 1 and 2 closed the report could
        // receive stray output. Comparing the whole text catches that as well as a missing report.
        if (row.arguments[0] == "report") {
            EXPECT_EQ(readAll(QString::fromStdString(report)), whole);
        }
    }
}

}  // namespace
