// Runs each command that writes with a failure at each of its file operations in turn, and checks
// that nothing is lost or half written whichever operation fails.

#include "mainwindow/MDIForm1.h"
#include "platform/PrintToFile.h"
#include "printing/frmPrint.h"
#include "program/Program.h"
#include "schedule/NewLoan.h"
#include "tests/faults/FaultyFileSystem.h"
#include "tests/support/NewLoanTexts.h"
#include "tests/support/TestDialogs.h"
#include "workfile/LoanValues.h"
#include "yearitem/YearItem.h"
#include "yearitem/frmExtra.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>
#include <memory>

namespace korvel::testing {
namespace {

const QString kFolder = QStringLiteral("/data");
const QString kDat = kFolder + "/workfile.dat";
const QString kBak = kFolder + "/workfile.bak";
const QString kBk1 = kFolder + "/workfile.bk1";
const QString kTmp = kFolder + "/workfile.tmp";
const QString kList = kFolder + "/korvel.lst";
const QString kRecent = kFolder + "/korvel.recent";
const QString kLoanFile = QStringLiteral("/loans/house.dat");
const QString kReport = QStringLiteral("/reports/loan.txt");
const QString kOtherLoanFile = QStringLiteral("/loans/other.dat");
constexpr FileSystem::Time kSecond = 1'000'000'000;

QLocale enUS() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QByteArray loanFile(const QString& amount, const QString& years) {
    return computeNewLoan({QStringLiteral("House, 12 Elm St"), amount, QStringLiteral("7.5"), years,
                           QStringLiteral("1/15/1997"), true},
                          LoanValues(), enUS(), QDate(2026, 12, 30))
        .file;
}

QByteArray listFile(const QString& path) {
    return "\"" + path.toUtf8() + "\"\r\n";
}

// One program run on the in-memory file system.
struct Session {
    FaultyFileSystem fs;
    RecordingDialogs dialogs;
    FixedClock clock;
    PrintToFile printing{fs, {}, enUS()};
    std::unique_ptr<Program> program;

    void start() {
        program =
            std::make_unique<Program>(Services{fs, dialogs, clock, enUS(), &printing}, kFolder);
        program->start();
    }
    MDIForm1& main() { return program->main(); }
};

void typeLoan(MDIForm1& w, const QString& amount, const QString& years) {
    w.p.text = amount;
    w.r.text = QStringLiteral("6.25");
    w.YM.text = years;
    w.d.text = QStringLiteral("3/31/2001");
}

struct CommandCase {
    const char* name;
    // The program folder and loan files before the program starts.
    std::function<void(FaultyFileSystem&)> files;
    // What the user does before the command: typing, the answers to come.
    std::function<void(Session&)> prepare;
    std::function<void(Session&)> run;
    // The files the command puts in place, in the order it does so: a later one may be new only
    // when every earlier one is.
    QStringList order;
    // How the message of a failure begins.
    const char* failureText = "Korvel could not write '";
    // A report of a working file that cannot be read is a report of nothing: a third file,
    // whole, where a read fails.
    bool outputFollowsReads = false;
    // How the message begins when a read fails and the command finds no loan to work on.
    const char* noLoanText = nullptr;
};

void savedLoan(FaultyFileSystem& fs) {
    const QByteArray loan = loanFile("100000", "30");
    fs.put(kDat, loan, FaultyFileSystem::kStartTime);
    fs.put(kLoanFile, loan, FaultyFileSystem::kStartTime);
    fs.put(kBak, loanFile("90000", "15"), FaultyFileSystem::kStartTime - 60 * kSecond);
    fs.put(kList, listFile(kLoanFile));
}

// The working loan was changed after it was saved: the save question comes up.
void changedLoan(FaultyFileSystem& fs) {
    fs.put(kLoanFile, loanFile("80000", "20"), FaultyFileSystem::kStartTime - 3600 * kSecond);
    fs.put(kDat, loanFile("100000", "30"), FaultyFileSystem::kStartTime);
    fs.put(kList, listFile(kLoanFile));
}

void savedLoanAndAnother(FaultyFileSystem& fs) {
    savedLoan(fs);
    fs.put(kOtherLoanFile, loanFile("55000", "10"), FaultyFileSystem::kStartTime - kSecond);
}

std::function<void(Session&)> clickMenu(Control MDIForm1::*item) {
    return [item](Session& s) { (s.main().*item).onClick(); };
}

// An extra 1000 in the first month of loan year 2, typed into the yearly window.
void typeExtraPayment(Session& s) {
    s.main().YearButton(2).onClick();
    s.program->window<YearItem>()->e1(0).text = QStringLiteral("1000");
}

void update(Session& s) {
    s.program->window<YearItem>()->Command2.onClick();
}

// 200 more every month from payment 13 to 60, typed into the extra payment window.
void typeRecurringExtra(Session& s) {
    s.main().ExtraMonthly.onClick();
    frmExtra& extra = *s.program->window<frmExtra>();
    extra.XPay.text = QStringLiteral("200");
    extra.FirstPay.text = QStringLiteral("13");
    extra.LastPay.text = QStringLiteral("60");
}

void savedLoanWithUpdateBackup(FaultyFileSystem& fs) {
    savedLoan(fs);
    fs.put(kBk1, loanFile("70000", "5"), FaultyFileSystem::kStartTime - 120 * kSecond);
}

void newLoan(Session& s) {
    s.main().NewLoanCalculation.onClick();
}
void closeMain(Session& s) {
    s.program->close(s.main());
}

const CommandCase kCommands[] = {
    {"NewLoanCalculationFirstLoan",
     [](FaultyFileSystem&) {},
     [](Session& s) { typeLoan(s.main(), "250000", "30"); },
     newLoan,
     {kBak, kDat, kList}},
    {"NewLoanCalculationOverSavedLoan",
     savedLoan,
     [](Session& s) {
         typeLoan(s.main(), "250000", "40");
         s.main().LoanFileName.text = kOtherLoanFile;
     },
     newLoan,
     {kBak, kDat, kList}},
    {"NewLoanCalculationSaveQuestionYes",
     changedLoan,
     [](Session& s) {
         typeLoan(s.main(), "120000", "2.5");
         s.dialogs.answers = {MessageAnswer::Yes};
     },
     newLoan,
     {kLoanFile, kBak, kDat, kList}},
    {"OpenLoanFile",
     savedLoanAndAnother,
     [](Session& s) { s.dialogs.choices = {kOtherLoanFile}; },
     clickMenu(&MDIForm1::Open),
     {kDat, kList}},
    {"OpenLoanFileSaveQuestionYes",
     [](FaultyFileSystem& fs) {
         changedLoan(fs);
         fs.put(kOtherLoanFile, loanFile("55000", "10"), FaultyFileSystem::kStartTime - kSecond);
     },
     [](Session& s) {
         s.dialogs.answers = {MessageAnswer::Yes};
         s.dialogs.choices = {kOtherLoanFile};
     },
     clickMenu(&MDIForm1::Open),
     {kLoanFile, kDat, kList}},
    {"SaveLoanFile", changedLoan, [](Session&) {}, clickMenu(&MDIForm1::Save), {kLoanFile}},
    {"SaveLoanFileAs",
     changedLoan,
     [](Session& s) { s.dialogs.choices = {kOtherLoanFile}; },
     clickMenu(&MDIForm1::Saveas),
     {kOtherLoanFile}},
    {"UpdateYearTwo", savedLoanWithUpdateBackup, typeExtraPayment, update, {kBk1, kDat}},
    {"ExtraPaymentEveryMonth",
     savedLoanWithUpdateBackup,
     typeRecurringExtra,
     [](Session& s) { s.program->window<frmExtra>()->Command1.onClick(); },
     {kBk1, kDat},
     "Korvel could not write '",
     false,
     "Korvel cannot use '13' as the first payment: "},
    {"UndoNewLoanCalculation",
     savedLoan,
     [](Session&) {},
     clickMenu(&MDIForm1::Undo),
     {kBak, kDat}},
    {"UndoUpdate",
     savedLoanWithUpdateBackup,
     [](Session& s) {
         typeExtraPayment(s);
         update(s);
     },
     clickMenu(&MDIForm1::UndoUpdate),
     {kBk1, kDat}},
    {"PrintReportToFile",
     savedLoan,
     [](Session& s) { s.printing.setOutput(PrintToFile::Output::Text, kReport); },
     [](Session& s) {
         s.main().Print.onClick();
         s.program->window<frmPrint>()->Command2.onClick();
     },
     {kReport},
     "Korvel could not print the report: ",
     true},
    {"ClosingSequenceSaveQuestionYes",
     changedLoan,
     [](Session& s) { s.dialogs.answers = {MessageAnswer::Yes}; },
     closeMain,
     {kLoanFile, kList}},
    {"ClosingSequenceNewLoanFileName",
     savedLoan,
     [](Session& s) { s.main().LoanFileName.text = kOtherLoanFile; },
     closeMain,
     {kList}},
};

void PrintTo(const CommandCase& command, std::ostream* out) {
    *out << command.name;
}

struct FaultCase {
    const char* name;
    FaultyFileSystem::FaultKind kind;
    std::errc error;
};

const FaultCase kFaults[] = {
    {"disk full", FaultyFileSystem::FaultKind::Error, std::errc::no_space_on_device},
    {"no permission", FaultyFileSystem::FaultKind::Error, std::errc::permission_denied},
    {"I/O error", FaultyFileSystem::FaultKind::Error, std::errc::io_error},
    {"missing file", FaultyFileSystem::FaultKind::Error, std::errc::no_such_file_or_directory},
    {"short write", FaultyFileSystem::FaultKind::ShortWrite, std::errc()},
    {"write of nothing", FaultyFileSystem::FaultKind::ZeroWrite, std::errc()},
};

bool isWriting(FaultyFileSystem::Op op) {
    return op != FaultyFileSystem::Op::ReadFile && op != FaultyFileSystem::Op::ModificationTime;
}

struct Outcome {
    FaultyFileSystem::Snapshot files;
    QStringList messages;
    std::optional<FaultyFileSystem::Op> faultedOp;
    long long operations = 0;
    bool ended = false;
    bool undoEnabled = false;
    bool hourglass = false;
};

struct Before {
    FaultyFileSystem::Snapshot files;
    bool undoEnabled = false;
};

Outcome runCommand(const CommandCase& command, std::optional<FaultyFileSystem::Fault> fault,
                   Before* before = nullptr) {
    Session s;
    command.files(s.fs);
    s.start();
    command.prepare(s);
    if (before) *before = {s.fs.snapshot(), s.main().Undo.enabled};
    s.fs.arm(fault);
    command.run(s);
    Outcome out;
    out.files = s.fs.snapshot();
    out.messages = s.dialogs.messages;
    out.faultedOp = s.fs.faultedOp();
    out.operations = s.fs.operations();
    out.ended = s.program->ended();
    if (!out.ended) {
        out.undoEnabled = s.main().Undo.enabled;
        out.hourglass = s.main().MousePointer() == Form::Pointer::Hourglass;
    }
    return out;
}

std::optional<FaultyFileSystem::Entry> entryOf(const FaultyFileSystem::Snapshot& s,
                                               const QString& path) {
    const auto it = s.find(path);
    if (it == s.end()) return std::nullopt;
    return it->second;
}

// The amount the main window shows when a program starts on `files`.
QString amountShownAtStartUp(const FaultyFileSystem::Snapshot& files) {
    Session s;
    for (const auto& [path, entry] : files)
        s.fs.put(path, entry.data, entry.time);
    s.start();
    return s.main().p.text;
}

class FaultInjection : public ::testing::TestWithParam<CommandCase> {};

TEST_P(FaultInjection, EveryOperationFailingInTurnLosesNothing) {
    const CommandCase& command = GetParam();
    Before before;
    const Outcome reference = runCommand(command, std::nullopt, &before);
    ASSERT_TRUE(reference.messages.isEmpty()) << reference.messages.join('\n').toStdString();
    ASSERT_GT(reference.operations, 0);
    const QString amountBefore = amountShownAtStartUp(before.files);
    const QString amountAfter = amountShownAtStartUp(reference.files);

    QStringList paths;
    for (const FaultyFileSystem::Snapshot* s :
         std::initializer_list<const FaultyFileSystem::Snapshot*>{&before.files,
                                                                  &reference.files}) {
        for (const auto& [path, entry] : *s) {
            if (!paths.contains(path)) paths << path;
        }
    }

    for (const FaultCase& faultCase : kFaults) {
        for (long long n = 1; n <= reference.operations; ++n) {
            const FaultyFileSystem::Fault fault{n, faultCase.kind,
                                                std::make_error_code(faultCase.error)};
            const Outcome out = runCommand(command, fault);
            if (!out.faultedOp) continue;  // a short write aimed at something else
            SCOPED_TRACE(std::string(faultCase.name) + " at operation " + std::to_string(n) + " (" +
                         opName(*out.faultedOp) + ")");

            // Every file is whole: as it was, or as the command leaves it; nothing else is left.
            // workfile.tmp is Update's scratch file, which the next Update deletes first.
            for (const auto& [path, entry] : out.files) {
                if (!paths.contains(path) && path != kTmp) {
                    ADD_FAILURE() << "left behind: " << path.toStdString();
                }
            }
            // Told that a file is missing when it is not, a command rightly skips that step; the
            // files then end in a third state, but still whole and with no file left behind.
            const bool toldMissing = faultCase.error == std::errc::no_such_file_or_directory ||
                                     (command.outputFollowsReads && !isWriting(*out.faultedOp));
            for (const QString& path : paths) {
                if (toldMissing) break;
                const auto now = entryOf(out.files, path);
                // The save question's Yes puts the loan file it saved at the head of the recent
                // list before the command goes on to put its own there: a failure in between
                // leaves that whole list.
                const bool savedFirst =
                    path == kRecent && now && now->data.startsWith('"' + kLoanFile.toUtf8() + '"');
                if (now != entryOf(before.files, path) && now != entryOf(reference.files, path) &&
                    !savedFirst) {
                    ADD_FAILURE() << path.toStdString() << " is neither the old nor the new file";
                }
            }
            if (before.files.count(kDat)) {
                EXPECT_TRUE(out.files.count(kDat)) << "workfile.dat is gone";
            }
            // Steps run in order: nothing after a step that did not happen.
            std::vector<bool> ordered;
            for (const QString& path : command.order) {
                const auto was = entryOf(before.files, path);
                const auto will = entryOf(reference.files, path);
                if (was != will) ordered.push_back(entryOf(out.files, path) == will);
            }
            // A time or a file that cannot be read counts as missing where a command compares or
            // reads: that step is skipped, not failed, and the command goes on.
            if (!isWriting(*out.faultedOp) || toldMissing) ordered.clear();
            for (std::size_t i = 1; i < ordered.size(); ++i) {
                EXPECT_FALSE(ordered[i] && !ordered[i - 1])
                    << command.order.join(", ").toStdString()
                    << ": a step ran after one that failed";
            }
            const bool finished = out.files == reference.files;

            // The user is told, with the file's own name, whenever a write failed.
            const bool told = !out.messages.isEmpty();
            for (const QString& m : out.messages) {
                const bool noLoan = command.noLoanText && !isWriting(*out.faultedOp) &&
                                    m.startsWith(QLatin1String(command.noLoanText));
                EXPECT_TRUE(m.startsWith(command.failureText) || noLoan) << m.toStdString();
                EXPECT_FALSE(m.contains(".korvel-"))
                    << "names a temporary file: " << m.toStdString();
            }
            if (faultCase.kind == FaultyFileSystem::FaultKind::ShortWrite) {
                EXPECT_TRUE(finished) << "a short write is not a failure: the rest is written";
                EXPECT_FALSE(told);
            } else if (faultCase.kind == FaultyFileSystem::FaultKind::ZeroWrite) {
                EXPECT_TRUE(told) << "a write that stores nothing went unnoticed";
            } else if (isWriting(*out.faultedOp) &&
                       faultCase.error != std::errc::no_such_file_or_directory) {
                EXPECT_TRUE(told) << "a failed write went unreported";
            }
            if (told) {
                EXPECT_EQ(out.messages.size(), 1) << out.messages.join('\n').toStdString();
                // The closing sequence ends all the same when only korvel.lst failed: the loan is
                // safe in the working file, only the remembered name is lost.
                const bool onlyTheList =
                    QString::fromLatin1(command.name).startsWith(u"ClosingSequence") &&
                    out.messages.size() == 1 &&
                    (out.messages.front().contains(u"korvel.lst") ||
                     out.messages.front().contains(u"korvel.recent"));
                EXPECT_EQ(out.ended, onlyTheList) << "the program ended after a failure";
                if (!out.ended && !(entryOf(out.files, kDat) != entryOf(before.files, kDat))) {
                    EXPECT_EQ(out.undoEnabled, before.undoEnabled) << "later steps ran";
                }
            }
            if (!out.ended) {
                EXPECT_FALSE(out.hourglass) << "the hourglass stayed";
            }

            // The next start finds a whole loan: the old one or the new one.
            const QString amount = amountShownAtStartUp(out.files);
            EXPECT_TRUE(amount == amountBefore || amount == amountAfter) << amount.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, FaultInjection, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvel::testing
