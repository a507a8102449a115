// Calculate and Update in the yearly window: the failure rules of the typed boxes, and the
// rotation that puts the new schedule in place without ever losing the working file.

#include "YearItemTestSupport.h"

#include <cmath>
#include <filesystem>

namespace korvel::yeartest {
namespace {

class Update : public YearFixture {
protected:
    // The row of payment m of the working file.
    QByteArray row(int m) {
        const QList<QByteArray> all = lines(read(file("workfile.dat")));
        return 5 + m - 1 < all.size() ? all[5 + m - 1] : QByteArray();
    }
    int rows() { return int(lines(read(file("workfile.dat"))).size()) - 5; }
};

TEST_F(Update, EarlierYearsStayAsTheyWereAndLaterOnesKeepPaymentOne) {
    calculate();
    const QList<QByteArray> before = lines(read(file("workfile.dat")));
    openYear(5);
    shown().e1(0).text = "1000";
    click(shown().Command2);
    const QList<QByteArray> after = lines(read(file("workfile.dat")));
    for (int i = 0; i < 5 + 48; ++i)
        EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    ASSERT_EQ(after.size(), 5 + 351);
    for (int m = 50; m < 351; ++m)
        EXPECT_EQ(fields(after[4 + m])[4], "699.2145") << m;
    // The last row pays its interest plus the balance left after payment 350.
    EXPECT_EQ(fields(after[4 + 350])[8], "234.2912");
    EXPECT_EQ(after[4 + 351],
              "\"Year 30\",\"Payment 351\",#2026-04-15#,7.5,235.7555,1.4643,"
              "234.2912,0,0");
    // The window shows the same year again, from the new file.
    EXPECT_EQ(shown().n1(0).text, " 49");
    EXPECT_EQ(shown().TotalExtraPaid.text, "$1,000.00");
    EXPECT_TRUE(main().UndoUpdate.enabled);
    EXPECT_FALSE(QFile::exists(file("workfile.tmp")));
}

// An empty extra-payment box is no extra payment, never the one last used; "$0.00" as the window
// shows it reads back as 0.
TEST_F(Update, EmptyExtraPaymentBoxesAreNone) {
    calculate();
    openYear(5);
    shown().e1(0).text = "1000";
    shown().e1(1).text = "";
    shown().e1(2).text = "   ";
    shown().e1(3).text = "$0.00";
    shown().e1(4).text = "250";
    click(shown().Command2);
    EXPECT_EQ(fields(row(49))[7], "1000");
    EXPECT_EQ(fields(row(50))[7], "0");
    EXPECT_EQ(fields(row(51))[7], "0");
    EXPECT_EQ(fields(row(52))[7], "0");
    EXPECT_EQ(fields(row(53))[7], "250");
    EXPECT_EQ(fields(row(54))[7], "0");
}

TEST_F(Update, AfterThePayoffNothingHappens) {
    calculate();
    cutWorkFileAfter(100);
    const QByteArray before = read(file("workfile.dat"));
    openYear(12);
    click(shown().Command2);
    EXPECT_EQ(read(file("workfile.dat")), before);
    EXPECT_FALSE(QFile::exists(file("workfile.bk1")));
    EXPECT_FALSE(main().UndoUpdate.enabled);
    EXPECT_EQ(shown().MousePointer(), Form::Pointer::Default);
}

TEST_F(Update, HeaderTakesTheCurrentLoanName) {
    calculate();
    openYear(2);
    main().LoanName.text = "Cabin, \"lake\" side";
    click(shown().Command2);
    EXPECT_EQ(lines(read(file("workfile.dat")))[0], "\"Loan Name: \",\"Cabin, 'lake' side\"");
}

TEST_F(Update, MonthsOfALoanEnteredInMonthsComeFromTheHeader) {
    calculate({"100000", "7.5", "100", "1/15/1997", false});
    openYear(2);
    shown().IRate.text = "6";
    click(shown().NewMP);
    click(shown().Command2);
    EXPECT_EQ(rows(), 100);
    EXPECT_EQ(fields(row(100))[1], "\"Payment 100\"");
}

// The rotation: workfile.tmp complete and flushed before any rename, the old working file kept
// as workfile.bk1 by a second name made first, a workfile.dat at every moment.
TEST_F(Update, RotationNeverLeavesTheFolderWithoutAWorkingFile) {
    calculate();
    const QByteArray old = read(file("workfile.dat"));
    openYear(5);
    shown().e1(0).text = "1000";
    std::vector<std::string> steps;
    qint64 tmpSizeWhenRenamed = -1;
    fs_.observe = [&](const char* op, const QString& path) {
        EXPECT_TRUE(QFile::exists(file("workfile.dat"))) << op << " " << path.toStdString();
        const QString name = QFileInfo(path).fileName();
        if (std::string(op) == "rename" && name == "workfile.dat") {
            tmpSizeWhenRenamed = QFileInfo(file("workfile.tmp")).size();
        }
        if (name.startsWith(u'.')) return;  // the temporary names beside each file
        steps.push_back(std::string(op) + " " + name.toStdString());
    };
    // A second name of the old working file, to see that the backup is that same file.
    ASSERT_FALSE(systemFileSystem().link(file("workfile.dat"), file("probe")));
    click(shown().Command2);
    fs_.observe = nullptr;

    const std::vector<std::string> expected = {"remove workfile.tmp", "rename workfile.tmp",
                                               "rename workfile.bk1", "rename workfile.dat"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(tmpSizeWhenRenamed, QFileInfo(file("workfile.dat")).size());
    EXPECT_EQ(read(file("workfile.bk1")), old);
    EXPECT_TRUE(std::filesystem::equivalent(file("workfile.bk1").toStdString(),
                                            file("probe").toStdString()));
}

TEST_F(Update, NewWorkingFileIsLaterThanTheOneItReplaces) {
    calculate();
    // A working file stamped an hour ahead, as a coarse or skewed clock can leave it.
    const FileSystem::Time ahead = timeOf(file("workfile.dat")) + 3'600'000'000'000LL;
    ASSERT_FALSE(systemFileSystem().setModificationTime(file("workfile.dat"), ahead));
    openYear(2);
    click(shown().Command2);
    EXPECT_GT(timeOf(file("workfile.dat")), ahead);
    EXPECT_EQ(timeOf(file("workfile.bk1")), ahead);
}

struct RefusedCase {
    const char* name;
    RefusingFileSystem::Op op;
    const char* refusedName;
    const char* reportedFile;
};

class UpdateRefused : public YearFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(UpdateRefused, ChangesNothingAndSaysWhy) {
    const RefusedCase& c = GetParam();
    calculate();
    openYear(3);
    click(shown().Command2);  // a first Update leaves a backup to keep
    ASSERT_TRUE(main().UndoUpdate.enabled);
    const QByteArray work = read(file("workfile.dat")), backup = read(file("workfile.bk1"));
    const FileSystem::Time workTime = timeOf(file("workfile.dat"));

    main().UndoUpdate.enabled = false;
    shown().e1(0).text = "2500";
    fs_.refused = c.op;
    fs_.refusedName = c.refusedName;
    click(shown().Command2);
    fs_.refused.reset();

    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0],
              QStringLiteral("Korvel could not write '%1': No space left on device")
                  .arg(file(c.reportedFile)));
    EXPECT_EQ(read(file("workfile.dat")), work);
    EXPECT_EQ(timeOf(file("workfile.dat")), workTime);
    EXPECT_EQ(read(file("workfile.bk1")), backup);
    // The command ended there: the window keeps what was typed, Undo Update was not enabled.
    ASSERT_NE(yearItem(), nullptr);
    EXPECT_EQ(shown().e1(0).text, "2500");
    EXPECT_EQ(shown().MousePointer(), Form::Pointer::Default);
    EXPECT_FALSE(main().UndoUpdate.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UpdateRefused,
    ::testing::Values(RefusedCase{"NewScheduleCannotBeCreated", RefusingFileSystem::Op::Create,
                                  "workfile.tmp", "workfile.tmp"},
                      RefusedCase{"NewScheduleCannotBeNamed", RefusingFileSystem::Op::Rename,
                                  "workfile.tmp", "workfile.tmp"},
                      RefusedCase{"BackupCannotBeLinked", RefusingFileSystem::Op::Link,
                                  "workfile.bk1", "workfile.bk1"},
                      RefusedCase{"BackupCannotBeNamed", RefusingFileSystem::Op::Rename,
                                  "workfile.bk1", "workfile.bk1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Calculate where the formula has no value changes neither MPay nor the shared values.
struct NoValueCase {
    const char* name;
    int year;
    const char* rate;
    const char* term;
};

class CalculateWithoutValue : public YearFixture,
                              public ::testing::WithParamInterface<NoValueCase> {};

TEST_P(CalculateWithoutValue, LeavesEverythingAsItWas) {
    const NoValueCase& c = GetParam();
    calculate();
    openYear(c.year);
    LoanState& s = program_->state();
    s.LoanAmount = Currency::fromUnits(1);
    s.CurrentRate = 1.5f;
    s.LoanMonths = 7;
    s.yearValues.NewPayment = Currency::fromUnits(2);
    shown().MPay.text = "typed";
    shown().IRate.text = c.rate;
    main().YM.text = c.term;
    click(shown().NewMP);
    EXPECT_EQ(shown().MPay.text, "typed");
    EXPECT_EQ(s.LoanAmount, Currency::fromUnits(1));
    EXPECT_EQ(s.CurrentRate, 1.5f);
    EXPECT_EQ(s.LoanMonths, 7);
    EXPECT_EQ(s.yearValues.NewPayment, Currency::fromUnits(2));
}

INSTANTIATE_TEST_SUITE_P(Formula, CalculateWithoutValue,
                         ::testing::Values(NoValueCase{"RateNotANumber", 3, "abc", "30"},
                                           NoValueCase{"TermNotANumber", 3, "6", "thirty"},
                                           NoValueCase{"NoMonthLeft", 5, "6", "4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Update, CalculatePaysTheOpeningBalanceOffOverTheRestOfTheTerm) {
    calculate();
    openYear(3);
    shown().IRate.text = "6";
    click(shown().NewMP);
    // 98084.7671 left after payment 24, 336 months at 6 % with the growth factor as Single:
    // 603.3432 (603.3431805... in double).
    EXPECT_EQ(shown().MPay.text, "$603.34");
    EXPECT_EQ(program_->state().yearValues.NewPayment, Currency::fromRaw(6033432));
    EXPECT_EQ(program_->state().LoanAmount, Currency::fromRaw(980847671));
    EXPECT_EQ(program_->state().CurrentRate, 6.0f);
    // The term comes from the main window: in months it is the same loan.
    main().YM.text = "360";
    click(main().OptionMonth);
    shown().MPay.text.clear();
    click(shown().NewMP);
    EXPECT_EQ(shown().MPay.text, "$603.34");
}

// At 0 % Calculate pays the opening balance off in equal parts, and Update's later years each
// start with what is left spread over the months left; no month pays interest.
TEST_F(Update, AtRateZeroTheBalanceIsPaidOffInEqualParts) {
    calculate();
    openYear(5);
    shown().IRate.text = "0";
    click(shown().NewMP);
    // 95860.6221 left after payment 48, over 312 months: 307.24558...
    EXPECT_EQ(shown().MPay.text, "$307.25");
    EXPECT_EQ(program_->state().yearValues.NewPayment, Currency::fromRaw(3072456));
    EXPECT_EQ(program_->state().CurrentRate, 0.0f);

    shown().e1(0).text = "1000";
    click(shown().Command2);
    ASSERT_EQ(rows(), 360);
    EXPECT_EQ(row(49), "\"Year 5\",\"Payment 49\",#2001-02-15#,0,307.25,0,307.25,1000,94553.3721");
    // 91173.6221 left after payment 60, over 300 months: 303.91207...
    EXPECT_EQ(fields(row(61))[4], "303.9121");
    for (int m = 49; m <= 360; ++m) {
        const QList<QByteArray> f = fields(row(m));
        ASSERT_EQ(f[3], "0") << "rate of payment " << m;
        ASSERT_EQ(f[5], "0") << "interest of payment " << m;
        ASSERT_EQ(f[6], f[4]) << "principal of payment " << m;
    }
    // Each year's payment is rounded to 0.0001: twelve of them leave less than 0.0006.
    const double last = fields(row(360))[8].toDouble();
    EXPECT_LE(std::abs(last), 0.0006) << last;
}

TEST_F(Update, CalculateInAYearAfterThePayoffDoesNothing) {
    calculate();
    cutWorkFileAfter(100);
    openYear(12);
    click(shown().NewMP);
    EXPECT_EQ(shown().MPay.text, "");
}

}  // namespace
}  // namespace korvel::yeartest
