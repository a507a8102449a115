// The program lock on a system with POSIX files: kernel locks on the folder and on korvel.lock.
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {

namespace {

constexpr long long kUnreadableLockAge = 5;  // seconds

// Who korvel.lock says holds the folder: "PID\nkorvel\nHOST\n".
struct Holder {
    bool readable = false;
    long long pid = 0;
    QString host;
};

// Only a lock of exactly that form names its holder; a host is named only when it is printable,
// so a planted lock cannot put control bytes into a message.
Holder holderIn(const QByteArray& text) {
    Holder holder;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 4 || !lines[3].isEmpty() || lines[1] != "korvel") return holder;
    const QByteArray& pid = lines[0];
    if (pid.isEmpty() || pid.size() > 18) return holder;
    for (const char c : pid) {
        if (c < '0' || c > '9') return holder;
    }
    holder.pid = pid.toLongLong();
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString host = decode(lines[2]);
    if (decode.hasError() || host.isEmpty() || holder.pid <= 0) return holder;
    for (const char32_t c : host.toUcs4()) {
        if (!QChar::isPrint(c)) return holder;
    }
    holder.host = host;
    holder.readable = true;
    return holder;
}

QByteArray readSmall(int fd) {
    QByteArray text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, n);
        if (text.size() >= 4096) break;  // a lock is a few bytes; nothing more is read
    }
    return text;
}

// What korvel.lock says, read without following a link or waiting on a FIFO.
Holder holderOf(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    Holder holder;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) holder = holderIn(readSmall(fd));
    ::close(fd);
    return holder;
}

QByteArray ownContents() {
    return QByteArray::number(qint64(::getpid())) + "\nkorvel\n" + thisHost().toUtf8() + '\n';
}

bool wouldBlock(int error) {
    return error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
}

// An exclusive kernel lock on the whole file, without waiting. Open-file locks where the system
// has them: unlike process locks they survive another descriptor of the file being closed.
int lockWhole(int fd) {
#ifdef F_OFD_SETLK
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    if (errno != EINVAL) return errno;
#endif
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

bool sameFile(int fd, const QString& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void writeOwn(int fd) {
    // Only a name for the messages: a full disk leaves it empty, and the lock holds all the same.
    // So it is not synced, which cost every start a wait on the disk; closing a second descriptor
    // of it is enough for a network file system to write it back, where other hosts read it.
    const QByteArray text = ownContents();
    if (::ftruncate(fd, 0) == 0 &&
        ::pwrite(fd, text.constData(), std::size_t(text.size()), 0) > 0) {
        const int written = ::dup(fd);
        if (written >= 0) ::close(written);
    }
}

}  // namespace

ProgramLock::ProgramLock(const QString& folder)
    : folder_(folder), path_(folder + QStringLiteral("/korvel.lock")) {
    bool folderLocked = false;
    folderFd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ >= 0) {
        if (::flock(folderFd_, LOCK_EX | LOCK_NB) == 0) {
            folderLocked = true;
        } else if (errno == EWOULDBLOCK) {
            busy(holderOf(path_).host);
            return;
        }
    }
    Taken taken = lockFile();
    if (taken == Taken::Unsupported) taken = lockByContents();
    // Where no korvel.lock can be made (the folder may not be written), the folder's own lock
    // still keeps out every other program of this host, and one elsewhere could not write here
    // either.
    acquired_ = taken == Taken::Yes || (taken == Taken::Failed && folderLocked);
    if (acquired_) message_.clear();
    heldElsewhere_ = taken == Taken::Busy;
}

ProgramLock::Taken ProgramLock::lockFile() {
    const QByteArray name = QFile::encodeName(path_);
    for (int attempt = 0; attempt < 20; ++attempt) {
        bool created = true;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) continue;  // it went between the two opens
        }
        const std::optional<Taken> taken = fd < 0 ? notOpened(errno) : lockOpened(fd, created);
        if (taken) return *taken;
    }
    message_ = busyMessage(folder_);
    return Taken::Busy;
}

std::optional<ProgramLock::Taken> ProgramLock::replaceForeign() {
    if (const Taken removed = removeForeign(); removed != Taken::Yes) return removed;
    return std::nullopt;
}

std::optional<ProgramLock::Taken> ProgramLock::notOpened(int error) {
    const QByteArray name = QFile::encodeName(path_);
    struct stat st {};
    if ((error == ELOOP || error == ENXIO || error == EISDIR) &&
        ::lstat(name.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        // A link or the like in the folder's own name.
        return replaceForeign();
    }
    if (error == EACCES || error == EPERM) {
        // Another user's lock: it may still say another host holds the folder, and is replaced
        // otherwise.
        if (const Holder holder = holderOf(path_); holder.readable && holder.host != thisHost()) {
            busy(holder.host);
            return Taken::Busy;
        }
        if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) return replaceForeign();
    }
    message_ = couldNotWrite(error);
    return Taken::Failed;
}

std::optional<ProgramLock::Taken> ProgramLock::lockOpened(int fd, bool created) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A FIFO or device planted as korvel.lock is replaced by a lock file.
        ::close(fd);
        return replaceForeign();
    }
    if (const int error = lockWhole(fd)) {
        ::close(fd);
        if (wouldBlock(error)) {
            busy(holderOf(path_).host);
            return Taken::Busy;
        }
        // Nobody made the file ours to keep: the contents decide from here.
        if (created) ::unlink(QFile::encodeName(path_).constData());
        return Taken::Unsupported;
    }
    if (!sameFile(fd, path_)) {
        ::close(fd);  // removed or replaced while it was locked: lock the name anew
        return std::nullopt;
    }
    // Made here, it is this user's file with this one name.
    return keepLocked(fd, !created && st.st_nlink > 1, !created && st.st_uid != ::geteuid());
}

std::optional<ProgramLock::Taken> ProgramLock::keepLocked(int fd, bool otherNames,
                                                          bool othersFile) {
    // A second name of some other file is never written: whatever it is, it is not a lock.
    if (otherNames) {
        ::close(fd);
        return replaceForeign();
    }
    // Held: whoever wrote it has gone, whatever it says, unless it names another host, whose
    // lock a network folder may not show here.
    const Holder holder = holderIn(readSmall(fd));
    if (holder.readable && holder.host != thisHost()) {
        ::close(fd);
        busy(holder.host);
        return Taken::Busy;
    }
    // Another user's file, even one this user may write, is replaced rather than written.
    if (othersFile) {
        ::close(fd);
        return replaceForeign();
    }
    writeOwn(fd);
    fileFd_ = fd;
    ownsFile_ = true;
    return Taken::Yes;
}

ProgramLock::Taken ProgramLock::removeForeign() {
    if (::unlink(QFile::encodeName(path_).constData()) == 0 || errno == ENOENT) return Taken::Yes;
    const int error = errno;
    message_ = couldNotWrite(error);
    // In a folder this user may not write, nothing of this program can be written either: the
    // folder's own lock decides, as for a lock file that cannot be made. Elsewhere (another
    // user's file in a sticky folder) the program does not run beside a lock it cannot replace.
    return error == EACCES || error == EROFS ? Taken::Failed : Taken::Refused;
}

QString ProgramLock::couldNotWrite(int error) const {
    return QCoreApplication::translate("ProgramLock", "Korvel could not write '%1': %2")
        .arg(QDir::toNativeSeparators(path_), QString::fromLocal8Bit(std::strerror(error)));
}

ProgramLock::Taken ProgramLock::lockByContents() {
    const QByteArray name = QFile::encodeName(path_);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeOwn(fd);
            ::close(fd);
            ownsFile_ = true;
            return Taken::Yes;
        }
        if (errno != EEXIST) {
            message_ = couldNotWrite(errno);
            return Taken::Failed;
        }
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0) continue;
        const Holder holder = holderOf(path_);
        bool stale = false;
        if (!S_ISREG(st.st_mode)) {
            stale = !S_ISDIR(st.st_mode);
        } else if (holder.readable) {
            if (holder.host != thisHost()) {
                busy(holder.host);
                return Taken::Busy;
            }
            stale = !processRunning(holder.pid);
        } else {
            // Empty or garbled: a program killed between making it and writing it, or one that
            // is writing it this moment; only an old one is taken over.
            stale = ::time(nullptr) - st.st_mtime > kUnreadableLockAge;
        }
        if (!stale) {
            busy(QString());
            return Taken::Busy;
        }
        if (const Taken removed = removeForeign(); removed != Taken::Yes) return removed;
    }
    busy(QString());
    return Taken::Busy;
}

void ProgramLock::busy(const QString& holderHost) {
    heldElsewhere_ = true;
    // Another host's lock outlives a crash there, and nothing here can tell: the text says how
    // to free the folder.
    message_ = !holderHost.isEmpty() && holderHost != thisHost()
                   ? QCoreApplication::translate("ProgramLock",
                                                 "Another Korvel on %1 is using the folder '%2'. "
                                                 "If no Korvel runs on %1, remove '%3'.")
                         .arg(holderHost, QDir::toNativeSeparators(folder_),
                              QDir::toNativeSeparators(path_))
                   : busyMessage(folder_);
}

ProgramLock::~ProgramLock() {
    if (acquired_ && ownsFile_) {
        // Removed while still held, so nobody finds it locked by a program that has gone; one
        // that opened it meanwhile sees the name gone and locks anew.
        const QByteArray name = QFile::encodeName(path_);
        struct stat st {};
        if (fileFd_ >= 0 ? sameFile(fileFd_, path_)
                         : ::lstat(name.constData(), &st) == 0 &&
                               holderOf(path_).pid == qint64(::getpid())) {
            ::unlink(name.constData());
        }
    }
    if (fileFd_ >= 0) ::close(fileFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
}

}  // namespace korvel
