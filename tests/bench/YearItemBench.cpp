// Opening a year and updating one, on a 40-year loan: the whole commands as the user runs them,
// on a real folder (the Update's figure includes its three flushes to disk).

#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "program/Program.h"
#include "schedule/LoanState.h"
#include "schedule/ScheduleUpdate.h"
#include "tests/support/TestDialogs.h"
#include "yearitem/YearItem.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace korvel;

// A program with a 40-year loan of 100,000 at 7.5 % calculated.
struct FortyYearLoan {
    QTemporaryDir dir;
    testing::RecordingDialogs dialogs{MessageAnswer::No};
    testing::FixedClock clock{QDate(2001, 3, 1)};
    Program program{Services{systemFileSystem(), dialogs, clock}, dir.path()};

    FortyYearLoan() {
        program.start();
        MDIForm1& m = program.main();
        m.p.text = "100000";
        m.r.text = "7.5";
        m.YM.text = "40";
        m.d.text = "1/15/1997";
        m.NewLoanCalculation.onClick();
    }
    YearItem& yearItem() { return *program.window<YearItem>(); }
};

void BM_OpenYear(benchmark::State& state) {
    FortyYearLoan loan;
    for (auto _ : state) {
        loan.program.main().YearButton(int(state.range(0))).onClick();
        benchmark::DoNotOptimize(loan.yearItem().EntireInterest.text);
    }
}
BENCHMARK(BM_OpenYear)->Arg(1)->Arg(5)->Arg(30)->Unit(benchmark::kMicrosecond);

// The whole Update of year 5 with the reload of the window; each run rewrites the same schedule.
void BM_UpdateYear5(benchmark::State& state) {
    FortyYearLoan loan;
    loan.program.main().YearButton(5).onClick();
    for (auto _ : state) {
        loan.yearItem().Command2.onClick();
    }
}
BENCHMARK(BM_UpdateYear5)->Unit(benchmark::kMicrosecond);

// The same Update's computation alone, without the files: what the flushes add is the difference.
void BM_UpdateYear5Computation(benchmark::State& state) {
    FortyYearLoan loan;
    QByteArray workFile;
    systemFileSystem().readFile(loan.program.paths().workFile, workFile);
    UpdateInput input{"", 48, "7.5", "$699.21", {}};
    for (QString& extra : input.extraTexts)
        extra = "$0.00";
    input.extraTexts[0] = "1000";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            computeUpdate(workFile, input, LoanValues(), UpdateValues(), loan.program.locale()));
    }
}
BENCHMARK(BM_UpdateYear5Computation)->Unit(benchmark::kMicrosecond);

}  // namespace
