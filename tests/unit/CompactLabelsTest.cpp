// A loan's records with its rows' labels shortened to what the figures read of them: every
// scenario compares as on the records as read, while a file of long labels costs its numbers.

#include "tests/support/NewLoanTexts.h"
#include "whatif/Comparison.h"
#include "whatif/ComparisonRecords.h"
#include "workfile/CompactRecords.h"

#include <QBuffer>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvel {
namespace {

QByteArray compactOf(const QByteArray& bytes, RowLabels labels) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    return compactRecords(device, labels).bytes;
}

// The file with `blanks(n)` blanks put at the end of the n-th label, counted over the year labels
// and then the payment labels.
QByteArray padLabels(QByteArray file, const std::function<int(int)>& blanks) {
    int n = 0;
    for (const char* prefix : {"\"Year ", "\"Payment "}) {
        for (qsizetype at = file.indexOf(prefix); at >= 0; at = file.indexOf(prefix, at)) {
            const qsizetype close = file.indexOf('"', at + 1);
            const int count = blanks(n++);
            file.insert(close, QByteArray(count, ' '));
            at = close + count + 1;
        }
    }
    return file;
}

TEST(CompactLabels, CompareAsTheRecordsAsReadAndCostTheirNumbers) {
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    const QByteArray own =
        computeNewLoan(NewLoanTexts{"Home", "200000", "6.5", "30", "1/15/1997", true}, LoanValues(),
                       enUS, QDate(1997, 1, 1))
            .file;
    const struct {
        const char* name;
        std::function<int(int)> blanks;
    } files[] = {
        {"every label long", [](int) { return 900; }},
        {"no blank, one, or a few", [](int n) { return n % 5; }},
        // Year 1's first rows the program's own, the rest not: the one-pass Update is refused.
        {"the first rows the program's own", [](int n) { return n % 360 < 2 ? 0 : 3; }},
        {"one label in seven long", [](int n) { return n % 7 == 0 ? 900 : 0; }},
    };
    auto scenario = [](Scenario::Kind kind, int amount, float rate, int payment) {
        Scenario s;
        s.kind = kind;
        s.amount = Currency::fromUnits(amount);
        s.rate = rate;
        s.payment = payment;
        return s;
    };
    const std::vector<Scenario> scenarios = {
        scenario(Scenario::Kind::Biweekly, 0, 0, 1),
        scenario(Scenario::Kind::LumpSum, 5000, 0, 24),
        scenario(Scenario::Kind::Refinance, 0, 4.5f, 60),
        scenario(Scenario::Kind::ExtraMonthly, 100, 0, 13),
        scenario(Scenario::Kind::ExtraMonthly, 50, 0, 1),
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QByteArray padded = padLabels(own, file.blanks);
        const QByteArray asRead = compactOf(padded, RowLabels::AsRead);
        const QByteArray shortened = compactOf(padded, RowLabels::TrailingBlanksAsOne);
        // A label keeps one blank of its run: without it, "Year 1 " would read as the program's.
        EXPECT_LE(shortened.size(), own.size() + 720);
        for (const Scenario& each : scenarios) {
            SCOPED_TRACE(int(each.kind));
            const Comparison expected = compareScenarios(asRead, {each}, enUS);
            const Comparison got = compareScenarios(shortened, {each}, enUS);
            EXPECT_EQ(writeComparisonCsv(got), writeComparisonCsv(expected));
            EXPECT_EQ(writeComparisonJson(got), writeComparisonJson(expected));
        }
    }
}

}  // namespace
}  // namespace korvel
