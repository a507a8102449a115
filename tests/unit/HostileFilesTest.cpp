// Loan files no program of ours would write, opened and then used: the program answers each
// without a crash, and what it leaves in the working file starts up and takes a new loan.

#include "mainwindow/MDIForm1.h"
#include "printing/frmPrint.h"
#include "program/Program.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "tests/support/TestDialogs.h"
#include "workfile/LoanValues.h"
#include "workfile/Record.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"
#include "yearitem/YearItem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

namespace korvel {
namespace {

// The payment rows a reader has left, each read and set aside.
int rowsLeftIn(RecordReader& reader) {
    int rows = 0;
    while (!reader.atEnd() && readRow(reader))
        ++rows;
    return rows;
}

QLocale enUS() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QByteArray scheduleOf(const QString& term, bool years) {
    return computeNewLoan({"Hostile", "100000", "7.5", term, "1/31/1997", years}, LoanValues(),
                          enUS(), QDate(2026, 12, 30))
        .file;
}

QByteArray header(const QByteArray& termLine, const QByteArray& dateField) {
    return "\"Loan Name: \",\"Hostile\"\r\n\"Amount of Loan ($): \",100000\r\n"
           "\"Initial Interest Rate (%): \",7.5\r\n" +
           termLine + "\r\n\"Loan Starting Date: \"," + dateField + "\r\n";
}

// A whole 30-year loan, then rows on and on past its end, to `size` bytes.
QByteArray rowsPastTheEnd(qsizetype size) {
    QByteArray b = scheduleOf("30", true);
    const QByteArray row = "\"Year 31\",\"Payment 361\",#2027-02-28#,7.5,699.2145,0,0,0,0\r\n";
    b.reserve(size + row.size());
    while (b.size() < size)
        b.append(row);
    return b;
}

struct HostileFile {
    const char* name;
    std::function<QByteArray()> bytes;
    // Opening years and printing read every row; for the largest file, start-up and a new loan
    // (which read the header only) keep the test short.
    bool readAllRows = true;
    // More rows than a loan can have: Open refuses it, and nothing changes.
    bool refused = false;
};

const HostileFile kHostileFiles[] = {
    {"Empty", [] { return QByteArray(); }},
    {"Binary",
     [] {
         QByteArray b;
         for (int i = 0; i < 65536; ++i)
             b.append(char((i * 7919) % 256));
         return b;
     }},
    // Just under the bound of what the program reads (a larger file is refused).
    {"SixtyMegabytes", [] { return rowsPastTheEnd(60 * 1024 * 1024); }, false, true},
    {"RowsPastTheEnd", [] { return rowsPastTheEnd(1024 * 1024); }},
    {"OneEndlessLine", [] { return QByteArray(4 * 1024 * 1024, '7'); }},
    // Read as over a hundred thousand empty rows.
    {"EndlessLineOfCommas", [] { return QByteArray(1024 * 1024, ','); }, true, true},
    {"Term32767Months", [] { return scheduleOf("32767", false); }},
    {"RowsOutOfOrder",
     [] {
         QByteArray b = header("\"Months in Loan: \",36", "#1997-01-31#");
         for (int m : {30, 2, 17, 1, 36, 12, 13, 25, 24}) {
             b += "\"Year " + QByteArray::number((m - 1) / 12 + 1) + "\",\"Payment " +
                  QByteArray::number(m) + "\",#1998-01-31#,7.5,3110.62,600,2510.62,0," +
                  QByteArray::number(100000 - m * 2500) + "\r\n";
         }
         return b;
     }},
    {"QuotedFieldNeverCloses",
     [] { return header("\"Years in Loan: \",3", "#1997-01-31#") + "\"Year 1\",\"Payment 1,#19"; }},
    {"DateOutOfRange",
     [] {
         QByteArray b = scheduleOf("3", true);
         b.replace("#1997-01-31#", "#9999-99-99#");
         b.replace("#1997-02-28#", "#9999-99-99#");
         return b;
     }},
};

class HostileFiles : public ::testing::TestWithParam<HostileFile> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + "/data";
        ASSERT_TRUE(QDir().mkpath(folder_));
    }
    std::unique_ptr<Program> start() {
        auto program = std::make_unique<Program>(
            Services{systemFileSystem(), dialogs_, clock_, enUS()}, folder_);
        program->start();
        return program;
    }
    static void click(Control& control) {
        if (control.enabled && control.onClick) control.onClick();
    }
    // Everything that reads the working file: years, the yearly window, reports.
    void useLoan(Program& program) {
        MDIForm1& main = program.main();
        int last = 0;
        for (int k = 1; k <= 30; ++k) {
            if (main.YearButton(k).enabled) last = k;
        }
        for (int k : {1, last}) {
            if (k >= 1) click(main.YearButton(k));
        }
        if (YearItem* year = program.window<YearItem>()) click(year->Command3);
        for (int layout = 0; layout < 4; ++layout) {
            click(main.Print);
            frmPrint* print = program.window<frmPrint>();
            ASSERT_NE(print, nullptr);
            Control* buttons[] = {&print->Command2, &print->Command3, &print->Command4,
                                  &print->Command5};
            click(*buttons[layout]);
            program.unload(frmPrint::kName);
        }
    }

    QTemporaryDir dir_;
    QString folder_;
    testing::RecordingDialogs dialogs_{MessageAnswer::No};
    testing::FixedClock clock_;
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_P(HostileFiles, OpenedUsedAndStartedUpOn) {
    const QString hostile = dir_.path() + "/hostile.dat";
    const QByteArray bytes = GetParam().bytes();
    writeFile(hostile, bytes);

    auto program = start();
    dialogs_.choices = {hostile};
    click(program->main().Open);
    const QString work = folder_ + "/workfile.dat";
    if (GetParam().refused) {
        EXPECT_EQ(program->main().LoanFileName.text, "*.*");
        EXPECT_EQ(dialogs_.messages, QStringList{"Korvel cannot read '" + hostile +
                                                 "': it has more rows than a loan can have."});
        EXPECT_FALSE(QFile::exists(work));
        writeFile(work, bytes);
    } else if (bytes.startsWith("\"Loan Name: \"")) {
        EXPECT_EQ(program->main().LoanFileName.text, hostile);
    } else {
        // Open refuses it; left as the working file by other means, it must still start up.
        EXPECT_EQ(dialogs_.messages, QStringList{"Korvel cannot open '" + hostile +
                                                 "': it is not a Korvel loan file."});
        EXPECT_FALSE(QFile::exists(work));
        writeFile(work, bytes);
    }
    program.reset();

    // The working file it leaves starts up, and a new loan replaces it whole.
    auto next = start();
    if (GetParam().readAllRows) useLoan(*next);
    MDIForm1& main = next->main();
    main.p.text = "120000";
    main.r.text = "6";
    main.OptionYear.onClick();
    main.YM.text = "15";
    main.d.text = "3/1/2001";
    click(main.NewLoanCalculation);
    QFile written(work);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    RecordReader reader(written.readAll());
    const workfile::Header loaded = workfile::readHeader(reader);
    ASSERT_TRUE(loaded.amount());
    EXPECT_EQ(loaded.amount()->text, "120000");
    EXPECT_EQ(rowsLeftIn(reader), 180);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFiles, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

void PrintTo(const HostileFile& file, std::ostream* out) {
    *out << file.name;
}

}  // namespace
}  // namespace korvel
