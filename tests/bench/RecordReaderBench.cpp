// The record reader on runs of blank lines, which a hand-edited file may hold: the time per
// field must not grow with the run's length.

#include "workfile/Record.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvel;

// A working file's header, `blankLines` empty lines, then one row.
QByteArray withBlankLines(int blankLines) {
    QByteArray bytes = "\"Loan Name: \",\"\"\r\n";
    for (int i = 0; i < blankLines; ++i)
        bytes += "\r\n";
    bytes += "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,625,74.2145,0,99925.7855\r\n";
    return bytes;
}

void BM_ReadThroughBlankLines(benchmark::State& state) {
    const QByteArray bytes = withBlankLines(int(state.range(0)));
    for (auto _ : state) {
        RecordReader reader(bytes);
        int fields = 0;
        while (reader.next())
            ++fields;
        benchmark::DoNotOptimize(fields);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadThroughBlankLines)->RangeMultiplier(4)->Range(1'000, 256'000)->Complexity();

}  // namespace
