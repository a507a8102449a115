// The main window's start-up sequence against working files of every kind: what each box shows,
// the term unit, LoanMonths, the year buttons and Undo.

#include "automation/ScriptedDialogs.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "schedule/LoanState.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace korvel {
namespace {

// The term label is pasted between quotes with its trailing blank, while the term value goes in
// bare, so "abc" and an empty value reach the reader as unquoted fields. The quoted loan name
// contains a comma, so splitting the line at commas alone would break the LoanName check.
QByteArray header(const char* termLabel, const char* termValue) {
    return QByteArray(
               "\"Loan Name: \",\"Home, first\"\r\n\"Amount of Loan ($): \",100000\r\n"
               "\"Initial Interest Rate (%): \",7.5\r\n\"") +
           termLabel + "\"," + termValue + "\r\n\"Loan Starting Date: \",#1997-01-15#\r\n";
}

// One header and the window state expected after start-up. The label alone decides the unit, and a
// label that does not match to the letter counts as years with no term.
struct StartCase {
    const char* name;
    QByteArray workfile;
    bool monthsSelected;  // else years
    // 0 stands both for a term of zero and for one that gives no months: 3000 years would be
    // 36000, above the 16-bit limit of 32767. Negative terms in range are kept, as -5 shows.
    int loanMonths;
    // The count is the months divided by 12, rounded up, and at most 30: 18 months give 1.5 and so
    // 2 buttons, 30 months give 3, and 480 months stop at 30. For -5 the rounding up ends at 0.
    int buttons;  // enabled: YearButton1 up to this one
    // The term box shows the file's own text, even where no months could be derived from it.
    const char* ym;
};

// Each test gets its own fixture, and so an empty directory. Within a test, the files put for one
// case stay until a later put with the same name.
class StartUp : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no case goes on with an invalid
    // directory.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Passing nullopt leaves the file absent, while an empty array creates a file of zero length;
    // start-up is tested against both. The ASSERT leaves this helper only, not the test that
    // called it.
    void put(const char* name, const std::optional<QByteArray>& bytes) {
        const QString path = dir_.path() + u'/' + QLatin1String(name);
        // Removing first keeps an earlier case's file from showing through when this case wants
        // none.
        QFile::remove(path);
        if (!bytes) return;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are flushed when the local QFile closes at the end of the method, before the
        // caller goes on to start().
        file.write(*bytes);
    }

    // Replaces the program with a new one on the same directory, so nothing held in memory carries
    // over between cases. The window returned belongs to program_, so a reference kept from an
    // earlier call dangles after the next one.
    MDIForm1& start() {
        program_ =
            std::make_unique<Program>(Services{systemFileSystem(), dialogs_, clock_,
                                               QLocale(QLocale::English, QLocale::UnitedStates)},
                                      dir_.path());
        program_->start();
        return program_->main();
    }

    // Returns the highest enabled button, and reports a gap on the way: with 1, 2 and 4 enabled,
    // the check at 4 compares 4 with 3 and fails.
    static int enabledButtons(MDIForm1& w) {
        int n = 0;
        for (int k = 1; k <= 30; ++k) {
            if (w.YearButton(k).enabled) {
                EXPECT_EQ(k, n + 1) << "buttons enabled from 1 upward only";
                n = k;
            }
        }
        return n;
    }

    QTemporaryDir dir_;
    std::ostringstream out_;
    ScriptedDialogs dialogs_{out_};
    ScriptClock clock_;
    // Declared last, so it is destroyed first, while the dialogs, the clock and the directory it
    // was given still exist.
    std::unique_ptr<Program> program_;
};

TEST_F(StartUp, TermUnitLoanMonthsAndYearButtons) {
    const StartCase cases[] = {
        {"2.5 years", header("Years in Loan: ", "2.5"), false, 30, 3, "2.5"},
        {"18 months", header("Months in Loan: ", "18"), true, 18, 2, "18"},
        {"30 years", header("Years in Loan: ", "30"), false, 360, 30, "30"},
        {"40 years", header("Years in Loan: ", "40"), false, 480, 30, "40"},
        {"0 years", header("Years in Loan: ", "0"), false, 0, 0, "0"},
        {"0 months", header("Months in Loan: ", "0"), true, 0, 0, "0"},
        {"12.5 months, to even", header("Months in Loan: ", "12.5"), true, 12, 1, "12.5"},
        {"13.5 months, to even", header("Months in Loan: ", "13.5"), true, 14, 2, "13.5"},
        {"2.625 years = 31.5 months, to even", header("Years in Loan: ", "2.625"), false, 32, 3,
         "2.625"},
        {"2.375 years = 28.5 months, to even", header("Years in Loan: ", "2.375"), false, 28, 3,
         "2.375"},
        {"-5 months: no year", header("Months in Loan: ", "-5"), true, -5, 0, "-5"},
        {"-13 months: a negative year count enables all", header("Months in Loan: ", "-13"), true,
         -13, 30, "-13"},
        {"3000 years is past 16 bits", header("Years in Loan: ", "3000"), false, 0, 0, "3000"},
        {"a term that is not a number", header("Years in Loan: ", "abc"), false, 0, 0, "abc"},
        {"an empty term", header("Months in Loan: ", ""), true, 0, 0, ""},
        {"a label of another case", header("months in loan: ", "18"), false, 0, 0, "18"},
        {"a label without its blank", header("Months in Loan:", "18"), false, 0, 0, "18"},
        {"a label of another unit", header("Weeks in Loan: ", "52"), false, 0, 0, "52"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        put("workfile.dat", c.workfile);
        MDIForm1& w = start();
        EXPECT_EQ(w.OptionMonth.selected, c.monthsSelected);
        // Checked apart from OptionMonth, since both options selected or neither would otherwise
        // pass.
        EXPECT_EQ(w.OptionYear.selected, !c.monthsSelected);
        EXPECT_EQ(w.YearOrMonth.text, c.monthsSelected ? "Months" : "Years");
        EXPECT_EQ(program_->state().LoanMonths, c.loanMonths);
        EXPECT_EQ(enabledButtons(w), c.buttons);
        EXPECT_EQ(w.YM.text, c.ym);
        // These four come from the fixed part of header(), so a bad term must not disturb the
        // other boxes. The date changes from the file's year-month-day to the US form.
        EXPECT_EQ(w.LoanName.text, "Home, first");
        EXPECT_EQ(w.p.text, "100000");
        EXPECT_EQ(w.r.text, "7.5");
        EXPECT_EQ(w.d.text, "1/15/1997");
    }
}

struct BoxesCase {
    const char* name;
    std::optional<QByteArray> workfile;
    const char* loanName;
    const char* p;
    const char* r;
    const char* ym;
    const char* d;
};

// Numbers show as the file writes them; a field the file lacks empties its box.
TEST_F(StartUp, BoxesShowTheFieldsAsWritten) {
    // Fields are taken in sequence, not by line: the loan on a single line fills all the boxes,
    // and the header cut after the rate's label keeps the name and amount but empties the rest.
    const BoxesCase cases[] = {
        {"no working file", std::nullopt, "", "", "", "", ""},
        {"an empty working file", QByteArray(), "", "", "", "", ""},
        {"numbers as written",
         QByteArray("\"Loan Name: \",\"x\"\r\n\"Amount of Loan ($): \",150000.50\r\n"
                    "\"Initial Interest Rate (%): \",.5\r\n\"Years in Loan: \",1E+1\r\n"
                    "\"Loan Starting Date: \",#2001-09-09#\r\n"),
         "x", "150000.50", ".5", "1E+1", "9/9/2001"},
        {"a header cut short",
         QByteArray("\"Loan Name: \",\"cut\"\r\n\"Amount of Loan ($): \",5000\r\n"
                    "\"Initial Interest Rate (%): \""),
         "cut", "5000", "", "", ""},
        {"empty values",
         QByteArray("\"Loan Name: \",\r\n\"Amount of Loan ($): \",\r\n"
                    "\"Initial Interest Rate (%): \",\r\n\"Years in Loan: \",\r\n"
                    "\"Loan Starting Date: \",\r\n"),
         "", "", "", "", ""},
        {"a date that is no day",
         header("Years in Loan: ", "1").replace("1997-01-15", "1997-02-30"), "Home, first",
         "100000", "7.5", "1", ""},
        {"the fields on one line",
         QByteArray("\"Loan Name: \",\"one\",\"Amount of Loan ($): \",7,"
                    "\"Initial Interest Rate (%): \",8,\"Months in Loan: \",9,"
                    "\"Loan Starting Date: \",#2020-02-29#\r\n"),
         "one", "7", "8", "9", "2/29/2020"},
    };
    // The comparison is of text, so 150000.50 must keep its last zero and 1E+1 must not turn into
    // 10.
    for (const BoxesCase& c : cases) {
        SCOPED_TRACE(c.name);
        put("workfile.dat", c.workfile);
        MDIForm1& w = start();
        EXPECT_EQ(w.LoanName.text, c.loanName);
        EXPECT_EQ(w.p.text, c.p);
        EXPECT_EQ(w.r.text, c.r);
        EXPECT_EQ(w.YM.text, c.ym);
        EXPECT_EQ(w.d.text, c.d);  // "MM/DD/YY" is replaced even by nothing
    }
}

struct BackupCase {
    const char* name;
    std::optional<QByteArray> bak;
    bool undo;
};

// A complete loan after an empty first line does not count, while a lone 0 or an unclosed quote
// does. No working file is put here, so the backup is the sole input that varies.
TEST_F(StartUp, UndoOnlyWhenTheBackupsFirstFieldIsNotEmpty) {
    const BackupCase cases[] = {
        {"no backup", std::nullopt, false},
        {"an empty file", QByteArray(), false},
        {"only a line end", QByteArray("\r\n"), false},
        {"an empty first line before a loan", "\r\n" + header("Years in Loan: ", "30"), false},
        {"an empty quoted first field", QByteArray("\"\",\"x\"\r\n"), false},
        {"an empty unquoted first field", QByteArray(",\"x\"\r\n"), false},
        {"a loan", header("Years in Loan: ", "30"), true},
        {"a number first", QByteArray("0\r\n"), true},
        {"a quote that never closes", QByteArray("\"Loan"), true},
    };
    for (const BackupCase& c : cases) {
        SCOPED_TRACE(c.name);
        put("workfile.bak", c.bak);
        EXPECT_EQ(start().Undo.enabled, c.undo);
    }
}

struct ListCase {
    const char* name;
    std::optional<QByteArray> list;
    const char* loanFileName;
};

TEST_F(StartUp, LoanFileNameFromTheList) {
    const ListCase cases[] = {
        {"no list", std::nullopt, ""},
        {"an empty list", QByteArray(), ""},
        {"a path", QByteArray("\"/srv/loans/home.dat\"\r\n"), "/srv/loans/home.dat"},
        {"a path with a comma", QByteArray("\"/srv/loans/a,b.dat\"\r\n"), "/srv/loans/a,b.dat"},
        {"no line end", QByteArray("\"/x.dat\""), "/x.dat"},
        {"an empty name", QByteArray("\"\"\r\n"), ""},
    };
    // Written once, as the loop replaces just the list file.
    put("workfile.dat", header("Years in Loan: ", "30"));
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        put("korvel.lst", c.list);
        MDIForm1& w = start();
        EXPECT_EQ(w.LoanFileName.text, c.loanFileName);
        EXPECT_EQ(w.p.text, "100000");  // the loan is shown all the same
    }
}

// What start-up shows, a new calculation takes back: the same working file comes out.
TEST_F(StartUp, AShownLoanCalculatesToTheSameFile) {
    put("workfile.dat", header("Years in Loan: ", "2.5"));
    // The handler is called directly and the file read straight after, so the calculation must
    // have written it by the time onClick returns.
    start().NewLoanCalculation.onClick();
    // The lambda's QFile closes on return, before the second calculation writes the same path. If
    // the open fails, first is empty and the startsWith check below fails.
    const QByteArray first = [&] {
        QFile f(dir_.path() + QStringLiteral("/workfile.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // This start reads the file the first calculation wrote, so its boxes are filled from the
    // program's own output.
    start().NewLoanCalculation.onClick();
    QFile f(dir_.path() + QStringLiteral("/workfile.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == first);
    EXPECT_TRUE(first.startsWith(header("Years in Loan: ", "2.5")));
    // Five header lines and one line per payment: 2.5 × 12 = 30.
    EXPECT_EQ(first.count("\r\n"), 5 + 30);
}

}  // namespace
}  // namespace korvel
