// The balance chart follows the working file while it is open: every command that rewrites,
// restores or replaces workfile.dat reads the chart again, and nothing else does.

#include "LoanFilesTestSupport.h"

#include "chart/frmChart.h"
#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"
#include "yearitem/YearItem.h"

#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <functional>

namespace korvel::testing {
namespace {

class BalanceChartRefresh : public ProgramFixture {
protected:
    void newLoan(const QString& years) { ProgramFixture::newLoan("100000", years, "1/15/1997"); }
    YearItem& year(int k) {
        main().YearButton(k).onClick();
        return *program_->window<YearItem>();
    }
    frmChart& chart() { return *program_->window<frmChart>(); }
};

TEST_F(BalanceChartRefresh, EveryCommandThatChangesTheWorkingFileRedrawsTheChart) {
    // A loan file of two years, to be opened.
    const QString twoYears = otherFile("two years.dat");
    writeFile(twoYears,
              computeNewLoan({"Two", "5000", "6", "2", "1/15/1997", true}, LoanValues(),
                             QLocale(QLocale::English, QLocale::UnitedStates), QDate(1998, 2, 3))
                  .file);
    start();
    main().BalanceChart.onClick();
    ASSERT_NE(program_->window<frmChart>(), nullptr);
    EXPECT_EQ(chart().Status.text, "There is no schedule to chart.");

    struct Step {
        const char* command;
        std::function<void()> run;
        int fileMonths;
    };
    const Step steps[] = {
        {"New Loan Calculation", [&] { newLoan("30"); }, 360},
        {"Update with an extra payment",
         [&] {
             YearItem& y = year(5);
             y.e1(0).text = "10000";
             y.Command2.onClick();
         },
         283},
        {"Undo Update", [&] { main().UndoUpdate.onClick(); }, 360},
        {"a second New Loan Calculation", [&] { newLoan("15"); }, 180},
        {"Undo New Loan Calculation", [&] { main().Undo.onClick(); }, 360},
        {"Open",
         [&] {
             dialogs_.answers = {MessageAnswer::No};  // the loan is not saved
             dialogs_.choices = {twoYears};
             main().Open.onClick();
         },
         24},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        const int before = chart().revision();
        step.run();
        ASSERT_NE(program_->window<frmChart>(), nullptr);
        EXPECT_GT(chart().revision(), before);
        EXPECT_EQ(chart().chart().fileMonths, step.fileMonths);
        EXPECT_EQ(chart().Status.text, "");
    }
    EXPECT_EQ(chart().chart().loanAmount, Currency::fromUnits(5000));

    // Opening a year or saving leaves the working file as it is: the chart is not read again.
    const int before = chart().revision();
    year(1);
    dialogs_.choices = {otherFile("saved.dat")};
    main().Saveas.onClick();
    EXPECT_EQ(chart().revision(), before);
}

TEST_F(BalanceChartRefresh, AWorkingFileGoneForAMomentEmptiesTheChartUntilItIsBack) {
    start();
    newLoan("30");
    main().BalanceChart.onClick();
    const QByteArray loan = *readFile(dataFile("workfile.dat"));
    Files& files = program_->files();
    files.removeIfPresent(dataFile("workfile.dat"));
    EXPECT_TRUE(chart().chart().empty());
    EXPECT_EQ(chart().Status.text, "There is no schedule to chart.");
    files.writeWhole(dataFile("workfile.dat"), loan);
    EXPECT_EQ(chart().chart().fileMonths, 360);
    EXPECT_EQ(chart().Status.text, "");
}

TEST_F(BalanceChartRefresh, AClosedChartIsNotRead) {
    start();
    main().BalanceChart.onClick();
    chart().Command1.onClick();
    EXPECT_EQ(program_->window<frmChart>(), nullptr);
    newLoan("30");  // would touch the window if it were still told
    main().BalanceChart.onClick();
    EXPECT_EQ(chart().chart().fileMonths, 360);
}

// What the program is told of: every name whose contents a step changed, never the temporary
// names it went through, and nothing for a step skipped on a missing file.
TEST(FilesChanges, TellTheNamesAStepChanged) {
    QTemporaryDir dir;
    Files files(systemFileSystem());
    QStringList told;
    files.onChanged = [&told](const QString& path) { told << QFileInfo(path).fileName(); };
    const QString a = dir.filePath("a.dat"), b = dir.filePath("b.dat"), c = dir.filePath("c.dat");
    struct Step {
        const char* name;
        std::function<FileResult()> run;
        QStringList told;
    };
    const Step steps[] = {
        {"write", [&] { return files.writeWhole(a, "1"); }, {"a.dat"}},
        {"rewrite keeping a backup",
         [&] {
             return files.writeWhole(a, "2", {true, b});
         },
         {"b.dat", "a.dat"}},
        {"copy", [&] { return files.copyKeepingTime(a, c); }, {"c.dat"}},
        {"move", [&] { return files.moveOver(c, b); }, {"c.dat", "b.dat"}},
        {"remove", [&] { return files.removeIfPresent(b); }, {"b.dat"}},
        {"remove a missing file", [&] { return files.removeIfPresent(b); }, {}},
        {"move a missing file", [&] { return files.moveOver(c, b); }, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        told.clear();
        EXPECT_FALSE(step.run().failed());
        EXPECT_EQ(told, step.told);
    }
}

}  // namespace
}  // namespace korvel::testing
