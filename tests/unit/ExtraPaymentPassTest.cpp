// The extra payment every month worked out in one pass gives every byte of the file and every
// value carried on that the Updates of each year give one after the other, on loans of every
// kind: rates from 0 to 25 %, terms from one month to forty years and odd months, with and
// without a start date, after a rate change, with extra payments stored before the first year,
// in the years concerned and after them (some of them past the end the new schedule comes to).

#include "schedule/NewLoan.h"
#include "schedule/ScheduleUpdate.h"
#include "schedule/WholeLoanSummary.h"
#include "tests/support/NewLoanTexts.h"
#include "tests/support/SameLoan.h"
#include "whatif/ExtraPaymentPass.h"
#include "whatif/RecurringExtra.h"
#include "workfile/WorkFile.h"
#include "workfile/YearRows.h"

#include <QBuffer>
#include <QLocale>

#include <memory>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace korvel {
namespace {

const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// An extra payment typed into the yearly window's box of a payment.
struct StoredExtra {
    int payment;
    const char* amount;
};

struct PassCase {
    const char* name;
    NewLoanTexts loan;
    // An Update of this year first, at this rate (none when empty) with this extra payment in its
    // first month (none when empty).
    int updateYear;
    const char* newRate;
    const char* storedExtra;
    const char* amount;
    int first, last;
    // Typed in by the Updates of their years after all that, in order.
    std::vector<StoredExtra> stored = {};
};

void PrintTo(const PassCase& c, std::ostream* out) {
    *out << c.name;
}

QByteArray workingFile(const PassCase& c, LoanValues& loan, UpdateValues& values) {
    const NewLoanResult fresh = computeNewLoan(c.loan, LoanValues(), enUS(), QDate(2026, 12, 30));
    loan = fresh.values;
    QByteArray file = fresh.file;
    if (c.updateYear) {
        UpdateInput update{c.loan.loanName,
                           12 * (c.updateYear - 1),
                           *c.newRate ? c.newRate : c.loan.rate,
                           "1,000.00",
                           {}};
        for (QString& extra : update.extraTexts)
            extra = "0";
        if (*c.storedExtra) update.extraTexts[0] = c.storedExtra;
        const UpdateResult updated = computeUpdate(file, update, loan, values, enUS());
        file = updated.file;
        loan = updated.loan;
        values = updated.values;
    }
    for (std::size_t k = 0; k < c.stored.size();) {
        // One Update a year, its window opened as a year button opens it.
        const int before = 12 * ((c.stored[k].payment - 1) / 12);
        RecordReader reader(file);
        workfile::readHeader(reader);
        skipToPayment(reader, loan, before, SkipMatch::Label);
        const YearRows year = readYearRows(&reader, loan, enUS());
        UpdateInput update{c.loan.loanName, before, year.rateText, year.paymentText, {}};
        for (std::size_t i = 0; i < 12; ++i)
            update.extraTexts[i] = i < year.rows.size() ? year.rows[i].e1 : QStringLiteral("0");
        while (k < c.stored.size() && c.stored[k].payment > before &&
               c.stored[k].payment <= before + 12) {
            update.extraTexts[c.stored[k].payment - before - 1] = c.stored[k].amount;
            ++k;
        }
        const UpdateResult updated = computeUpdate(file, update, loan, values, enUS());
        file = updated.file;
        loan = updated.loan;
        values = updated.values;
    }
    return file;
}

class ExtraPaymentPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(ExtraPaymentPass, GivesWhatTheUpdatesOfEachYearGive) {
    const PassCase& c = GetParam();
    LoanValues loan;
    UpdateValues values;
    const QByteArray file = workingFile(c, loan, values);
    const Currency amount = *Currency::fromDouble(QString(c.amount).toDouble());
    const AddedExtra added = [amount](int) { return amount; };
    const RecurringExtraResult sequence = addExtraPaymentsYearByYear(
        file, c.loan.loanName, c.first, c.last, added, loan, values, enUS());
    const std::optional<RecurringExtraResult> pass = addExtraPaymentsInOnePass(
        file, c.loan.loanName, c.first, c.last, added, loan, values, enUS());
    ASSERT_TRUE(pass.has_value());
    ASSERT_GT(sequence.yearsUpdated, 0);
    EXPECT_EQ(pass->yearsUpdated, sequence.yearsUpdated);
    EXPECT_EQ(pass->file, sequence.file);
    expectSameLoanValues(pass->loan, sequence.loan);
    EXPECT_EQ(pass->values.NewPayment, sequence.values.NewPayment);
    EXPECT_EQ(pass->values.NewRate, sequence.values.NewRate);
}

// The files kept by a run on a device, each as the parts it was handed over in.
struct KeptFiles {
    std::vector<QByteArray> files;
    std::vector<int> parts;
    bool refuse = false;  // keeping fails, as on a full disk
    KeepFile keep() {
        return [this](const ProduceUpdate& produce) -> std::unique_ptr<QIODevice> {
            if (refuse) return nullptr;
            QByteArray whole;
            int count = 0;
            const std::error_code error = produce([&](const QByteArray& part) {
                whole += part;
                ++count;
                return std::error_code();
            });
            EXPECT_FALSE(error);
            files.push_back(whole);
            parts.push_back(count);
            auto device = std::make_unique<QBuffer>();
            device->setData(whole);
            device->open(QIODevice::ReadOnly);
            return device;
        };
    }
};

// Read from a device, the pass and the Updates give what they give on the file held, every
// Update's file going to `keep` instead of being held; a file whose labels are not the program's
// own leaves it to the Updates there too.
TEST_P(ExtraPaymentPass, OnADeviceGivesWhatItGivesOnTheFileHeld) {
    const PassCase& c = GetParam();
    LoanValues loan;
    UpdateValues values;
    QByteArray file = workingFile(c, loan, values);
    const Currency amount = *Currency::fromDouble(QString(c.amount).toDouble());
    const AddedExtra added = [amount](int) { return amount; };
    // The device is read from where it stands.
    QBuffer device;
    device.setData("ahead" + file);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    device.seek(5);
    KeptFiles kept;
    const std::optional<RecurringExtraResult> pass = addExtraPaymentsInOnePass(
        file, c.loan.loanName, c.first, c.last, added, loan, values, enUS());
    const std::optional<RecurringExtraResult> passOnDevice = addExtraPaymentsInOnePass(
        device, c.loan.loanName, c.first, c.last, added, loan, values, enUS());
    ASSERT_TRUE(pass && passOnDevice);
    EXPECT_EQ(passOnDevice->file, pass->file);
    EXPECT_EQ(passOnDevice->yearsUpdated, pass->yearsUpdated);
    EXPECT_EQ(passOnDevice->rows.size(), pass->rows.size());
    expectSameLoanValues(passOnDevice->loan, pass->loan);

    // Long year labels: the Updates run, each copying the rows before its year as they were.
    file.replace("\"Year ", "\"Year   ");
    device.close();
    device.setData(file);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const RecurringExtraResult held =
        addExtraPayments(file, c.loan.loanName, c.first, c.last, added, loan, values, enUS());
    const RecurringExtraResult onDevice = addExtraPayments(
        device, c.loan.loanName, c.first, c.last, added, loan, values, enUS(), kept.keep());
    ASSERT_GT(held.yearsUpdated, 0);
    EXPECT_EQ(onDevice.yearsUpdated, held.yearsUpdated);
    EXPECT_TRUE(onDevice.kept && !onDevice.failed && onDevice.file.isEmpty());
    ASSERT_EQ(kept.files.size(), std::size_t(held.yearsUpdated));
    EXPECT_EQ(kept.files.back(), held.file);
    expectSameLoanValues(onDevice.loan, held.loan);
    EXPECT_EQ(onDevice.values.NewPayment, held.values.NewPayment);
    EXPECT_EQ(onDevice.values.NewRate, held.values.NewRate);
    // A file of more rows than a part holds is handed over in parts.
    if (held.file.count('\n') > 300) {
        EXPECT_GT(kept.parts.back(), 1);
    }

    // A file that cannot be kept stops the run: nothing is left to put in.
    KeptFiles full;
    full.refuse = true;
    device.seek(0);
    const RecurringExtraResult stopped = addExtraPayments(device, c.loan.loanName, c.first, c.last,
                                                          added, loan, values, enUS(), full.keep());
    EXPECT_TRUE(stopped.failed);
    EXPECT_EQ(stopped.yearsUpdated, 0);
}

// In a locale with a decimal comma the rate box shows the held rate with it, and the pass reads
// it back as the Updates do: 6.125 % stays 6.125 %, not 6125 %.
TEST(ExtraPaymentPassLocale, ReadsTheRateAsTheBoxShowsItWithTheLocalesDecimalSign) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const NewLoanResult fresh = computeNewLoan({"", "200000", "6.125", "30", "1/15/2025", true},
                                               LoanValues(), enUS(), QDate(2025, 1, 1));
    const AddedExtra added = [](int) { return Currency::fromUnits(100); };
    const RecurringExtraResult sequence = addExtraPaymentsYearByYear(
        fresh.file, "", 13, 360, added, fresh.values, UpdateValues(), german);
    const std::optional<RecurringExtraResult> pass = addExtraPaymentsInOnePass(
        fresh.file, "", 13, 360, added, fresh.values, UpdateValues(), german);
    ASSERT_TRUE(pass.has_value());
    ASSERT_GT(sequence.yearsUpdated, 0);
    EXPECT_EQ(pass->file, sequence.file);
    EXPECT_TRUE(pass->file.contains(",6.125,")) << pass->file.left(400).toStdString();
}

// The yearly window shown afterwards takes the whole-loan figures from the rows the pass worked
// out: they are those of reading its file, to the last bit of every figure and variable.
TEST_P(ExtraPaymentPass, ItsRowsGiveTheWholeLoanFiguresOfItsFile) {
    const PassCase& c = GetParam();
    LoanValues loan;
    UpdateValues values;
    const QByteArray file = workingFile(c, loan, values);
    const Currency amount = *Currency::fromDouble(QString(c.amount).toDouble());
    const std::optional<RecurringExtraResult> pass = addExtraPaymentsInOnePass(
        file, c.loan.loanName, c.first, c.last, [amount](int) { return amount; }, loan, values,
        enUS());
    ASSERT_TRUE(pass.has_value());
    // Variables the summary does not set keep what they held.
    LoanValues carried = pass->loan;
    carried.LoanYears = 17.5f;
    carried.LoanNameValue = QStringLiteral("held");
    const WholeLoanResult read = summarizeWholeLoan(pass->file, carried);
    const std::optional<WholeLoanResult> held = summarizeWholeLoan(pass->file, pass->rows, carried);
    ASSERT_TRUE(held.has_value());
    expectSameWholeLoan(*held, read);
}

NewLoanTexts loanOf(const char* amount, const char* rate, const char* term, const char* start,
                    bool years) {
    return {"Loan", amount, rate, term, start, years};
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ExtraPaymentPass,
    ::testing::Values(
        PassCase{"ThirtyYearsToTheEnd", loanOf("200000", "6.5", "30", "1/15/2025", true), 0, "", "",
                 "200", 1, 360},
        PassCase{"ZeroRateOneCentUndated", loanOf("1000", "0", "1200", "", false), 0, "", "",
                 "0.01", 1, 1200},
        PassCase{"HighRateOddMonthsFromTheMiddle",
                 loanOf("534858.72", "24.3", "431", "1/15/2025", false), 0, "", "", "50", 100, 431},
        PassCase{"AfterARateChange", loanOf("75000", "11.25", "7", "3/31/2024", true), 3, "9.5", "",
                 "100", 13, 84},
        PassCase{"RateChangeThenAStretchInTheMiddle",
                 loanOf("300000", "6.1", "30", "1/31/2025", true), 5, "7", "", "500", 61, 200},
        PassCase{"ShortOddMonths", loanOf("30000", "3.9", "14", "8/31/2023", false), 0, "", "",
                 "25", 2, 14},
        PassCase{"StoredExtraBeforeTheFirstYear", loanOf("150000", "17.9", "40", "1/1/2020", true),
                 3, "", "2000.0021", "10", 37, 480},
        PassCase{"OneMonth", loanOf("5000", "25", "1", "6/15/2022", false), 0, "", "", "100", 1, 1},
        PassCase{"PaidOffInTheFirstYearShown", loanOf("100000", "7.5", "30", "1/15/1997", true), 0,
                 "", "", "50000", 1, 360},
        PassCase{"OnePayment", loanOf("200000", "6.5", "30", "1/15/2025", true), 0, "", "", "200",
                 60, 60},
        PassCase{"HalfYearTerm", loanOf("12000", "9", "2.5", "2/29/2024", true), 0, "", "", "30", 5,
                 30},
        // Extra payments stored in and after the years concerned: each concerned box holds its
        // own plus the amount, the others are carried on as long as the schedule reaches them.
        PassCase{"StoredExtraInAYearConcerned", loanOf("200000", "6.5", "30", "1/15/2025", true), 5,
                 "", "10000", "200", 1, 360},
        // The extra payment of payment 320 is carried while the files reach it, then dropped once
        // one ends before it.
        PassCase{"StoredInTheFirstYearLaterAndPastTheNewEnd",
                 loanOf("200000", "6.5", "30", "1/15/2025", true),
                 0,
                 "",
                 "",
                 "200",
                 13,
                 360,
                 {{14, "500.5"}, {100, "10000.0021"}, {320, "3000"}}},
        // Not one rate: each later year's payment is worked out from a balance that the stored
        // extra payments bring down; payment 130, in the last year but after the last payment
        // concerned, keeps what its box shows, to the cent.
        PassCase{"StoredAfterARateChangeAndAfterTheLastPayment",
                 loanOf("300000", "6.1", "30", "1/31/2025", true),
                 5,
                 "7",
                 "",
                 "50",
                 61,
                 126,
                 {{70, "2500"}, {130, "1.2345"}, {200, "7000.5"}}},
        PassCase{"StoredNearTheEndOfAZeroRateLoan",
                 loanOf("1000", "0", "1200", "", false),
                 0,
                 "",
                 "",
                 "0.01",
                 1,
                 1200,
                 {{600, "100"}, {1075, "0.5"}}},
        PassCase{"StoredAtHighRateInTheMiddle",
                 loanOf("534858.72", "24.3", "431", "1/15/2025", false),
                 0,
                 "",
                 "",
                 "50",
                 100,
                 431,
                 {{150, "20000"}, {300, "100000"}}},
        // A stored extra payment pays the loan off in a later year, before the last payment
        // concerned.
        PassCase{"StoredPaysOffBeforeAnotherStored",
                 loanOf("75000", "11.25", "7", "3/31/2024", true),
                 0,
                 "",
                 "",
                 "100",
                 13,
                 84,
                 {{30, "500"}, {40, "40000"}}},
        // Stored near the end of a fixed payment: the files are known to reach it, without the
        // months up to it, until one that ends before it; at 0 % the bound is exact, at a rate it
        // leaves the months to be worked out while the interest is large.
        PassCase{"StoredJustBeforeTheEndOfAZeroRateLoan",
                 loanOf("1000", "0", "1200", "", false),
                 0,
                 "",
                 "",
                 "0.01",
                 1,
                 1200,
                 {{1195, "0.25"}}},
        PassCase{"StoredNearTheEndAtARate",
                 loanOf("200000", "6.5", "30", "1/15/2025", true),
                 0,
                 "",
                 "",
                 "1",
                 1,
                 360,
                 {{300, "2.5"}, {355, "10"}}},
        // A box before the first payment concerned in the first year keeps what it shows.
        PassCase{"StoredBeforeTheFirstPaymentInItsYear",
                 loanOf("30000", "3.9", "14", "8/31/2023", false),
                 0,
                 "",
                 "",
                 "25",
                 5,
                 14,
                 {{2, "12.3456"}, {13, "7.891"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvel
