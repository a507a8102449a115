// `korvel FILE`: the program's own start-up path with a file to open, and the handing over of the
// file to a program that already holds the folder.

#include "automation/ScriptedDialogs.h"
#include "desktop/DesktopProgram.h"
#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "platform/FileSystem.h"
#include "platform/LoanFileHandoff.h"
#include "platform/ProgramFolder.h"
#include "tests/desktop/DesktopFixture.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace korvel::testing {
namespace {

// A three-year loan as Save writes one: the header is what the boxes and year buttons show.
constexpr char kHouseLoan[] =
    "\"Loan Name: \",\"House 3y\"\r\n"
    "\"Amount of Loan ($): \",50000\r\n"
    "\"Initial Interest Rate (%): \",6\r\n"
    "\"Years in Loan: \",3\r\n"
    "\"Loan Starting Date: \",#2026-01-15#\r\n";

// One program folder and a loan file beside it, with a runtime folder of the test's own, so that
// no other test's program answers on its socket.
class LoanFileArgumentTest : public ::testing::Test {
protected:
    // Lays out the root folder: "data" is the program folder, "runtime" holds the socket, and
    // house.dat lies beside both, outside the program folder.
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("data")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("runtime")));
        // A runtime folder is meant to be open to its owner alone, which is mode 0700.
        QFile::setPermissions(root_.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        // Set before the test body makes a program or a listener. A program started as a child
        // process inherits it too, so both ends look for the socket in the same place.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root_.filePath(QStringLiteral("runtime"))));
        write(loanPath(), kHouseLoan);
    }
    void TearDown() override {
        // qgetenv() gives a null array for a variable that was not set and an empty one for a
        // variable set to nothing, so each case is put back as it was.
        if (savedRuntime_.isNull()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", savedRuntime_);
        }
    }

    QString folder() const { return root_.filePath(QStringLiteral("data")); }
    QString loanPath() const { return root_.filePath(QStringLiteral("house.dat")); }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Builds the program without showing it. The test then asks holdsFolder(): with the folder it
    // goes on to show(), without it to giveWay().
    std::unique_ptr<desktop::DesktopProgram> start() {
        auto program = std::make_unique<desktop::DesktopProgram>(
            Services{systemFileSystem(), dialogs_, clock_}, folder());
        return program;
    }
    static QWidget* widget(desktop::DesktopProgram& program, const QString& name) {
        return program.mainWindow()->formView()->widget(name);
    }
    // A missing box gives a marker text instead of a null pointer, so the failed comparison names
    // the box and the function can be polled while waiting.
    static QString boxText(desktop::DesktopProgram& program, const QString& name) {
        auto* box = qobject_cast<QLineEdit*>(widget(program, name));
        return box ? box->text() : QStringLiteral("<no box %1>").arg(name);
    }
    // What the main window shows of the house loan once it has been opened.
    void expectHouseLoanShown(desktop::DesktopProgram& program) {
        // The expected texts follow from kHouseLoan and the path it was written to. The date
        // changes its form on the way: #2026-01-15# in the file is 1/15/2026 in the box.
        EXPECT_EQ(boxText(program, "LoanFileName"), loanPath());
        EXPECT_EQ(boxText(program, "LoanName"), "House 3y");
        EXPECT_EQ(boxText(program, "p"), "50000");
        EXPECT_EQ(boxText(program, "r"), "6");
        EXPECT_EQ(boxText(program, "YM"), "3");
        EXPECT_EQ(boxText(program, "d"), "1/15/2026");
        // One button past the loan's three years: 1 to 3 must be enabled and 4 disabled, which
        // shows that the buttons follow the loan's length.
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            QWidget* button = widget(program, QStringLiteral("YearButton%1").arg(k));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isEnabled(), k <= 3);
        }
    }

    QTemporaryDir root_;
    QByteArray savedRuntime_;
    std::ostringstream dialogOutput_;
    // Writes into dialogOutput_, which therefore has to be declared before it. Both outlive the
    // programs, which are locals of the test bodies.
    ScriptedDialogs dialogs_{dialogOutput_};
    ScriptClock clock_;
};

TEST_F(LoanFileArgumentTest, TheWindowShowsTheLoanOpenedAtStartUp) {
    auto program = start();
    ASSERT_TRUE(program->holdsFolder());
    program->show(loanPath());
    // Polled, because the loan need not be on screen yet when show() returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxText(*program, "LoanName") == "House 3y"; }));
    expectHouseLoanShown(*program);
    EXPECT_EQ(dialogOutput_.str(), "");
}

TEST_F(LoanFileArgumentTest, AChangedWorkingLoanIsOfferedForSavingFirst) {
    // The working loan came from car.dat and has changed since: Open asks before it replaces it.
    const QString car = root_.filePath(QStringLiteral("car.dat"));
    // The same loan under another name. replace() works in place, hence the copy of the constant.
    const QByteArray carLoan = QByteArray(kHouseLoan).replace("House 3y", "Car");
    write(car, carLoan);
    write(QDir(folder()).filePath(QStringLiteral("workfile.dat")), carLoan);
    // The list file names car.dat, in quotes and with a CRLF, as the file the working loan came
    // from.
    write(QDir(folder()).filePath(QStringLiteral("korvel.lst")),
          "\"" + QFile::encodeName(car) + "\"\r\n");
    QFile saved(car);
    // setFileTime() needs an open file, and WriteOnly alone would empty it.
    ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
    // Both files hold the same bytes, so their times make the difference: car.dat is now a day
    // older than workfile.dat, and the working loan counts as changed since it was saved.
    ASSERT_TRUE(saved.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                  QFileDevice::FileModificationTime));
    saved.close();
    // Queued before show(), so that it is there when the question comes. No gives up the changes
    // and lets the opening go on.
    dialogs_.queueAnswer(MessageAnswer::No);
    auto program = start();
    ASSERT_TRUE(program->holdsFolder());
    program->show(loanPath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxText(*program, "LoanName") == "House 3y"; }));
    EXPECT_NE(dialogOutput_.str().find(("Save Changes to '" + car + "'").toStdString()),
              std::string::npos)
        << dialogOutput_.str();
    expectHouseLoanShown(*program);
}

// Every file of a folder with its bytes and modification time, to show that nothing changed.
std::map<QString, std::pair<QByteArray, QDateTime>> snapshot(const QString& folder) {
    std::map<QString, std::pair<QByteArray, QDateTime>> files;
    // Takes in hidden files but does not enter subfolders.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files[info.fileName()] = {file.readAll(), info.lastModified()};
    }
    return files;
}

TEST_F(LoanFileArgumentTest, AFileThatIsNoLoanIsRefusedAndChangesNothing) {
    // The working loan is car.dat's, unchanged since it was opened: no save question comes first.
    const QString car = root_.filePath(QStringLiteral("car.dat"));
    const QByteArray carLoan = QByteArray(kHouseLoan).replace("House 3y", "Car");
    const QString work = QDir(folder()).filePath(QStringLiteral("workfile.dat"));
    write(car, carLoan);
    write(work, carLoan);
    write(QDir(folder()).filePath(QStringLiteral("korvel.lst")),
          "\"" + QFile::encodeName(car) + "\"\r\n");
    // One time for both files, so that neither is newer than the other and the working loan counts
    // as unchanged.
    const QDateTime saved = QDateTime::currentDateTime().addDays(-1);
    for (const QString& path : {car, work}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(saved, QFileDevice::FileModificationTime));
    }
    // A schedule as Export writes one.
    const QString csv = root_.filePath(QStringLiteral("schedule.csv"));
    const QByteArray schedule =
        "Year,Payment,Date,Interest,Principal,Balance\r\n"
        "2026,1,1/15/2026,250.00,1271.09,48728.91\r\n";
    write(csv, schedule);
    // Taken before the program starts, so it holds no lock file; the one that start() brings is
    // removed from the later snapshot.
    const auto before = snapshot(folder());

    auto program = start();
    ASSERT_TRUE(program->holdsFolder());
    program->show(csv);
    const std::string refusal =
        ("Korvel cannot open '" + csv + "': it is not a Korvel loan file.").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return dialogOutput_.str().find(refusal) != std::string::npos;
    })) << dialogOutput_.str();
    // Gives anything that might still follow the refusal, such as a save question or a changed
    // box, time to happen before the checks that nothing did.
    QTest::qWait(50);

    EXPECT_EQ(dialogOutput_.str().find("Save Changes"), std::string::npos) << dialogOutput_.str();
    EXPECT_EQ(boxText(*program, "LoanFileName"), car);
    EXPECT_EQ(boxText(*program, "LoanName"), "Car");
    EXPECT_EQ(boxText(*program, "p"), "50000");
    // The car loan also runs three years, so button 3 on and button 4 off show that it is still
    // the loan on display.
    EXPECT_TRUE(widget(*program, "YearButton3")->isEnabled());
    EXPECT_FALSE(widget(*program, "YearButton4")->isEnabled());
    // The running program's own lock is no change to the loans.
    auto after = snapshot(folder());
    after.erase(QStringLiteral("korvel.lock"));
    for (const auto& [name, file] : after) {
        SCOPED_TRACE(name.toStdString());
        // Must stop the test here, because at() throws for a name that is not in the map. Together
        // with the comparison of sizes below, it shows that no file was added and none went
        // missing.
        ASSERT_EQ(before.count(name), 1u);
        EXPECT_EQ(file.first, before.at(name).first);
        EXPECT_EQ(file.second, before.at(name).second);
    }
    EXPECT_EQ(after.size(), before.size());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The refused file lies outside the program folder, so the snapshots do not cover it.
    EXPECT_EQ(file.readAll(), schedule);
}

TEST_F(LoanFileArgumentTest, ASecondProgramHandsTheFileToTheOneHoldingTheFolder) {
    auto first = start();
    ASSERT_TRUE(first->holdsFolder());
    // An empty path starts the program with no file to open.
    first->show(QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first->mainWindow()));
    EXPECT_EQ(boxText(*first, "LoanName"), "");

    // The real program, started as the desktop entry starts it, from another working folder and
    // with a relative name.
    QProcess second;
    second.setWorkingDirectory(root_.path());
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The relative name is meant from root_, the second program's working folder. The listener
    // refuses relative paths, so the second program has to send the full one.
    second.start(QStringLiteral(KORVEL_PROGRAM),
                 {QStringLiteral("--data-dir"), folder(), QStringLiteral("house.dat")});
    ASSERT_TRUE(second.waitForStarted());
    // The first program lives in this process and needs its event loop to answer. qWaitFor() keeps
    // that loop running, where waitForFinished() would block it and leave the second program
    // without a reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return boxText(*first, "LoanName") == "House 3y"; }));
    expectHouseLoanShown(*first);
    EXPECT_TRUE(first->mainWindow()->isActiveWindow());
}

TEST_F(LoanFileArgumentTest, WithNoProgramAnsweringTheBusyFolderIsReported) {
    // A lock taken by a program that listens on no socket (korvel-cli run, or one still starting).
    ProgramLock other(folder());
    ASSERT_TRUE(other.acquired());
    auto second = start();
    ASSERT_FALSE(second->holdsFolder());
    // With nobody to take the file, giveWay() reports the busy folder through the dialogs and
    // returns 4; a file handed over, as in the test above, ends in exit code 0.
    EXPECT_EQ(second->giveWay(loanPath()), 4);
    EXPECT_NE(dialogOutput_.str().find(
                  ("Another Korvel is using the folder '" + folder() + "'.").toStdString()),
              std::string::npos)
        << dialogOutput_.str();
}

// What a peer sends, and whether the listener takes it as a file to open.
struct Message {
    // Labels the row in failure messages; in the row that is taken it names no fault.
    const char* fault;
    QByteArray bytes;
    bool taken;
};

// Puts together the magic bytes, a four-byte big-endian length and the path. "house.dat" is
// announced as 00 00 00 09. A value of zero or more for announced replaces the true length, to
// make a message that lies about its size.
QByteArray message(const QByteArray& path, int announced = -1) {
    QByteArray bytes(handoff::kMagic, sizeof handoff::kMagic);
    char length[4];
    qToBigEndian<quint32>(quint32(announced < 0 ? path.size() : announced), length);
    return bytes.append(length, 4).append(path);
}

// Returns a connected descriptor that the caller must close, or -1 if the name is too long or
// nobody listens there.
int connectTo(const QString& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    // A name as long as sun_path is refused too: one byte has to stay free for the closing NUL,
    // which the zeroed structure supplies.
    if (std::size_t(path.size()) >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the other end has closed the connection, gathering what it sent before.
bool closedAfter(int fd, QByteArray& received) {
    // A timeout of 0 returns at once. The listener runs on this thread's event loop, so waiting
    // here would keep it from ever answering; qWaitFor() calls again instead.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    char buffer[64];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) received.append(buffer, n);
    // Bytes received mean "not yet", and the next call reads on. A result of 0 is an orderly
    // close. An error such as a reset, which can follow when the listener closes with bytes
    // unread, counts as closed as well.
    return n == 0 || (n < 0 && errno != EAGAIN);
}

TEST_F(LoanFileArgumentTest, TheListenerTakesOnlyAWellFormedAbsolutePath) {
    const QByteArray good = QFile::encodeName(loanPath());
    // Each refused row breaks one rule. "/extra" adds six bytes beyond the announced length, and
    // the NUL row gives its size, 2, because a C string would end at the NUL.
    const Message rows[] = {
        {"a well-formed message is taken", message(good), true},
        {"another protocol's bytes", "GET / HTTP/1.0\r\n\r\n", false},
        {"an empty path", message(QByteArray()), false},
        {"a length beyond PATH_MAX", message(good, handoff::kMaxPathBytes + 1), false},
        {"more bytes than the length says", message(good) + "/extra", false},
        {"a relative path", message("house.dat"), false},
        {"a NUL inside the path", message(good + QByteArray("\0x", 2)), false},
        {"bytes that are no file name in this encoding", message("/tmp/\xff\xfe.dat"), false},
    };
    for (const Message& row : rows) {
        SCOPED_TRACE(row.fault);
        // A new list and a new listener for each row, so that nothing carries over from the row
        // before.
        QStringList received;
        HandoffListener listener(folder(), [&](const QString& path) { received << path; });
        ASSERT_TRUE(listener.listening());
        // The system queues the connection, so this succeeds before the listener has run to accept
        // it.
        const int peer = connectTo(handoffSocketName(folder()));
        ASSERT_GE(peer, 0);
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the whole test program.
        ASSERT_EQ(::send(peer, row.bytes.constData(), std::size_t(row.bytes.size()), MSG_NOSIGNAL),
                  row.bytes.size());
        // The listener answers a message it takes and closes every connection.
        QByteArray answer;
        ASSERT_TRUE(QTest::qWaitFor([&] { return closedAfter(peer, answer); }, 3000));
        ::close(peer);
        EXPECT_EQ(!received.isEmpty(), row.taken);
        // A path taken is answered with the single byte kTaken; a refused message gets no bytes
        // before the close.
        EXPECT_EQ(answer, row.taken ? QByteArray(1, handoff::kTaken) : QByteArray());
        if (row.taken) {
            EXPECT_EQ(received, QStringList{loanPath()});
        }
    }
}

TEST_F(LoanFileArgumentTest, ASocketLeftByACrashedProgramIsReplaced) {
    {
        // A program killed while it listened leaves its socket's name behind.
        HandoffListener crashed(folder(), nullptr);
        ASSERT_TRUE(crashed.listening());
        // A second hard link keeps the socket file alive when the listener's end, at the close of
        // this scope, takes its own name away.
        ASSERT_EQ(::link(QFile::encodeName(handoffSocketName(folder())).constData(),
                         QFile::encodeName(root_.filePath(QStringLiteral("left"))).constData()),
                  0);
    }
    // Puts the kept socket file back under the name the next listener will want, now with no
    // process behind it.
    ASSERT_EQ(::rename(QFile::encodeName(root_.filePath(QStringLiteral("left"))).constData(),
                       QFile::encodeName(handoffSocketName(folder())).constData()),
              0);
    // Makes sure that the name really is dead, or the rest would prove nothing about replacing it.
    ASSERT_LT(connectTo(handoffSocketName(folder())), 0);

    QStringList received;
    HandoffListener listener(folder(), [&](const QString& path) { received << path; });
    ASSERT_TRUE(listener.listening());
    // Qt reports the owner's rights and the current user's separately. The test owns the socket,
    // so mode 0600 shows up as all four flags, with none for group or others.
    EXPECT_TRUE(QFileInfo(handoffSocketName(folder())).permissions() ==
                (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
    // A whole handover has to work through the replaced name, not just the listening.
    QByteArray bytes = message(QFile::encodeName(loanPath()));
    const int peer = connectTo(handoffSocketName(folder()));
    ASSERT_GE(peer, 0);
    ASSERT_EQ(::send(peer, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL),
              bytes.size());
    QByteArray answer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedAfter(peer, answer); }, 3000));
    ::close(peer);
    EXPECT_EQ(received, QStringList{loanPath()});
}

}  // namespace
}  // namespace korvel::testing
