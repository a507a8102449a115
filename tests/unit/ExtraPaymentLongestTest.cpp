// The longest schedule a loan can have, 32,767 months at 0 % with one cent more from payment 1:
// the one pass gives the working file the Updates of each year gave when it was recorded. Those
// Updates take minutes at this length, so their file was recorded once, as its SHA-256, by the
// disabled test below (run it with --gtest_also_run_disabled_tests after a deliberate change).

#include "schedule/NewLoan.h"
#include "tests/support/NewLoanTexts.h"
#include "whatif/RecurringExtra.h"

#include <QCryptographicHash>
#include <QLocale>

#include <gtest/gtest.h>

#include <iostream>

namespace korvel {
namespace {

constexpr const char* kRecordedSha256 =
    "1ad47b5250716480516f1b79791e4f63b175fc138fdf991f6c0f92f2391cf9bd";
constexpr qsizetype kRecordedSize = 2450655;

QByteArray longestLoan() {
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return computeNewLoan({"Longest", "100000", "0", "32767", "1/15/2025", false}, LoanValues(),
                          locale, QDate(2026, 12, 30))
        .file;
}

const AddedExtra kOneCent = [](int) { return Currency::fromRaw(100); };

bool sanitizerBuild() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

TEST(ExtraPaymentLongest, OnePassGivesTheFileTheUpdatesGave) {
    if (sanitizerBuild()) GTEST_SKIP() << "too long a schedule for the sanitizer build";
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const RecurringExtraResult result = addExtraPayments(
        longestLoan(), "Longest", 1, 32767, kOneCent, LoanValues(), UpdateValues(), locale);
    EXPECT_EQ(result.file.size(), kRecordedSize);
    EXPECT_EQ(QCryptographicHash::hash(result.file, QCryptographicHash::Sha256).toHex(),
              QByteArray(kRecordedSha256));
}

TEST(ExtraPaymentLongest, DISABLED_RecordTheUpdatesOfEachYear) {
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const RecurringExtraResult result = addExtraPaymentsYearByYear(
        longestLoan(), "Longest", 1, 32767, kOneCent, LoanValues(), UpdateValues(), locale);
    std::cout
        << "size " << result.file.size() << " sha256 "
        << QCryptographicHash::hash(result.file, QCryptographicHash::Sha256).toHex().toStdString()
        << '\n';
}

}  // namespace
}  // namespace korvel
