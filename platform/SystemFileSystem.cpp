/*
 * Carries out file operations with POSIX calls and std::filesystem, and reports failures as
 * std::error_code instead of throwing. A Handle is a plain descriptor: openToRead, create and
 * openSpecial hand one over only on success, and the caller then owns it, passing it to write,
 * matchAttributes and flush before close. The class keeps no state, so one shared instance serves
 * the whole program. Refusals that errno has no code for use a category of their own, whose texts
 * refusedReadMessage builds into a sentence for the user.
 */
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

namespace korvel {

namespace {

namespace fs = std::filesystem;

// Encoded as the direct system calls encode their names, so std::filesystem and open() or stat()
// see the same bytes for one path.
fs::path pathOf(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

// Must run straight after the failed call: a close() in between may overwrite errno, so the
// methods below save the error before they clean up.
std::error_code lastError() {
    return std::error_code(errno, std::generic_category());
}

std::error_code noSuchFile() {
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

// The case the kernel's protected_symlinks refuses, checked here whatever the kernel's settings:
// a link in a sticky, world-writable folder owned by neither this user nor the folder's owner.
bool foreignLink(const QString& path, const struct stat& link) {
    // The folder that holds the link: "a.dat" gives ".", "/a.dat" gives "/", and "/tmp/a.dat"
    // gives "/tmp".
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : path.left(slash);
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return false;
    // In a /tmp of mode 1777 owned by root, user 1000 may follow links owned by 1000 or by root,
    // but not one owned by 1001.
    return (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH) && link.st_uid != ::geteuid() &&
           link.st_uid != st.st_uid;
}

// Kind::Link can come out only when `st` was filled by lstat; stat describes what the link leads
// to.
FileSystem::FileInfo infoOf(const struct stat& st) {
    using Kind = FileSystem::FileInfo::Kind;
    FileSystem::FileInfo info;
    if (S_ISREG(st.st_mode)) {
        info.kind = Kind::Regular;
    } else if (S_ISLNK(st.st_mode)) {
        info.kind = Kind::Link;
    } else if (S_ISDIR(st.st_mode)) {
        info.kind = Kind::Folder;
    } else if (S_ISFIFO(st.st_mode)) {
        info.kind = Kind::Fifo;
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        info.kind = Kind::Device;
    } else if (S_ISSOCK(st.st_mode)) {
        info.kind = Kind::Socket;
    } else {
        info.kind = Kind::Other;
    }
    // Drops the file type bits and keeps set-id, sticky and access bits: 0100644 becomes 0644,
    // which matchAttributes can hand to fchmod.
    info.permissions = unsigned(st.st_mode & 07777);
    info.group = static_cast<long long>(st.st_gid);
    info.owner = static_cast<long long>(st.st_uid);
    info.links = static_cast<unsigned long long>(st.st_nlink);
    info.size = static_cast<long long>(st.st_size);
    return info;
}

class SystemFileSystem final : public FileSystem {
public:
    std::error_code openToRead(const QString& path, Handle& handle) override {
        if (path.isEmpty()) return noSuchFile();
        // Without O_NONBLOCK a FIFO would hold the open until a writer came.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return lastError();
        // The checks look at the open descriptor, not at the name again, so they hold for the very
        // file that will be read even if the name is replaced meanwhile.
        struct stat st {};
        std::error_code refused;
        if (::fstat(fd, &st) != 0) {
            refused = lastError();
        } else if (!S_ISREG(st.st_mode)) {
            // Files of exactly kReadLimit bytes still pass the next test. O_NONBLOCK can stay set
            // on the handle, as it has no effect on reading a regular file.
            refused = FileError::NotRegular;
        } else if (st.st_size > kReadLimit) {
            refused = FileError::TooLarge;
        }
        if (refused) {
            ::close(fd);
            return refused;
        }
        handle = fd;
        return {};
    }

    std::error_code readFile(const QString& path, QByteArray& contents) override {
        int fd = -1;
        if (const std::error_code refused = openToRead(path, fd)) return refused;
        // The size only reserves memory; the loop reads until end of file, so a size that is
        // unknown or out of date does no harm to the result.
        struct stat st {};
        if (::fstat(fd, &st) != 0) st.st_size = 0;
        QByteArray data;
        data.reserve(qsizetype(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                // A signal interrupted the read before any byte arrived; nothing is lost by asking
                // again.
                if (errno == EINTR) continue;
                const auto error = lastError();
                ::close(fd);
                return error;
            }
            if (n == 0) break;
            // A file that grows while it is read is held to the same bound.
            if (data.size() + n > kReadLimit) {
                ::close(fd);
                return FileError::TooLarge;
            }
            data.append(buffer, n);
        }
        ::close(fd);
        // Assigned only after a complete read, so on failure the caller's `contents` stays as it
        // was.
        contents = std::move(data);
        return {};
    }

    // Follows links, so a dangling link counts as missing, and so does a path that permissions
    // keep from being looked up.
    bool exists(const QString& path) override {
        std::error_code error;
        return !path.isEmpty() && fs::exists(pathOf(path), error);
    }

    std::error_code create(const QString& path, Handle& handle) override {
        if (path.isEmpty()) return noSuchFile();
        // Never an existing name: a link or file planted there is neither followed nor reused.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // An existing name ends here with EEXIST. The 0666 of a new file is narrowed by the umask;
        // matchAttributes can set the exact mode later.
        if (fd < 0) return lastError();
        handle = fd;
        return {};
    }

    std::error_code inspect(const QString& path, FileInfo& info, bool followLinks) override {
        if (path.isEmpty()) return noSuchFile();
        struct stat st {};
        const QByteArray name = QFile::encodeName(path);
        // With `followLinks` false a link is described itself, which also works when its target is
        // missing.
        if ((followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
            return lastError();
        }
        info = infoOf(st);
        return {};
    }

    // Follows the chain one link at a time, because each link must pass foreignLink before it is
    // read. A path that is no link comes back as itself, cleaned; `target` is set only on success.
    std::error_code linkTarget(const QString& path, QString& target) override {
        QString at = path;
        for (int hops = 0; hops < 40; ++hops) {
            struct stat st {};
            if (::lstat(QFile::encodeName(at).constData(), &st) != 0) {
                // At hop 0 a missing name is an error, since the path asked about must exist
                // itself.
                if (errno == ENOENT && hops > 0) break;  // a dangling link: its target is made
                return lastError();
            }
            if (!S_ISLNK(st.st_mode)) break;
            if (foreignLink(at, st)) return FileError::ForeignLink;
            // Some file systems report size 0 for a link, hence the 255. The extra byte reveals
            // truncation: for size 5 the buffer holds 6, so n = 5 is complete, while n = 6 means
            // the target may have been cut.
            QByteArray buffer(qsizetype(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
            const ssize_t n = ::readlink(QFile::encodeName(at).constData(), buffer.data(),
                                         std::size_t(buffer.size()));
            if (n < 0) return lastError();
            if (n >= buffer.size()) return std::make_error_code(std::errc::filename_too_long);
            const QString next = QFile::decodeName(buffer.left(n));
            const qsizetype slash = at.lastIndexOf(u'/');
            // A relative target counts from the link's folder: "/data/a.dat" pointing to "b.dat"
            // gives "/data/b.dat". An absolute target replaces the path, and without a slash in
            // `at` the target stands alone.
            at = next.startsWith(u'/') || slash < 0 ? next : at.left(slash + 1) + next;
            // Reached at the fortieth link in a row, which also ends a loop of links pointing at
            // each other.
            if (hops == 39) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
        target = QDir::cleanPath(at);
        return {};
    }

    // Gives the absolute path with links followed, whoever owns them, unlike linkTarget. The file
    // itself need not exist.
    std::error_code resolve(const QString& path, QString& resolved) override {
        if (path.isEmpty()) return noSuchFile();
        std::error_code error;
        fs::path at = fs::absolute(pathOf(path), error);
        if (error) return error;
        // Final links are followed by hand because weakly_canonical resolves only the part of a
        // path that exists, and would leave a dangling link's own name in the result.
        for (int hops = 0; fs::is_symlink(fs::symlink_status(at, error)); ++hops) {
            if (hops == 40) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
            const fs::path next = fs::read_symlink(at, error);
            if (error) return error;
            // The joined path is not tidied here: removing ".." as text could step out of the
            // wrong folder when the part before it is a link.
            at = next.is_absolute() ? next : at.parent_path() / next;
        }
        // The folders on the way are resolved by the system, so `..` after a link to a folder
        // leads where the system's own lookup leads.
        const fs::path canonical = fs::weakly_canonical(at, error);
        if (error) return error;
        resolved = QFile::decodeName(QByteArray::fromStdString(canonical.string()));
        return {};
    }

    std::error_code openSpecial(const QString& path, Handle& handle) override {
        // O_NONBLOCK: a FIFO without a reader fails at once (ENXIO) instead of hanging.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return lastError();
        struct stat st {};
        std::error_code error;
        if (::fstat(fd, &st) != 0) {
            error = lastError();
        } else if (S_ISREG(st.st_mode)) {
            // It became a regular file since it was looked at: that one is replaced, not written.
            error = std::make_error_code(std::errc::invalid_argument);
        }
        if (error) {
            ::close(fd);
            return error;
        }
        // Once open, a write waits for the reader as a shell's redirection would.
        const int flags = ::fcntl(fd, F_GETFL);
        // If the flags cannot be read or set, the handle is still handed over, merely
        // non-blocking.
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        handle = fd;
        return {};
    }

    bool mayWrite(const QString& path, const FileInfo& info) override {
        // The system's access check grants root nearly every write whatever the mode says, so for
        // root the base class decides.
        if (::geteuid() == 0) return FileSystem::mayWrite(path, info);
        // AT_EACCESS tests the effective user, the one the real write is judged by; by default the
        // real user would be tested.
        if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0) {
            return true;
        }
        // Only a refusal counts; any other failure is met by the write itself.
        return errno != EACCES && errno != EPERM;
    }

    std::error_code matchAttributes(Handle handle, const FileInfo& like) override {
        // Only root may give the file another owner, and only an owner who belongs to the group
        // may give it that group; elsewhere the new file keeps its own, which is no failure.
        // The mode comes last: a change of owner clears the set-id bits.
        const uid_t owner = like.owner < 0 ? uid_t(-1) : uid_t(like.owner);
        const gid_t group = like.group < 0 ? gid_t(-1) : gid_t(like.group);
        // fchown sets both or neither: when the owner is refused, the group is not set either,
        // hence the second call for the group alone.
        if (::fchown(handle, owner, group) != 0 && group != gid_t(-1)) {
            // Keeping only the group is the best left; failing it is no failure either.
            if (::fchown(handle, uid_t(-1), group) != 0) errno = 0;
        }
        if (::fchmod(handle, mode_t(like.permissions)) != 0) return lastError();
        return {};
    }

    // Names come without their folder, in the order the system gives them, with "." and ".." among
    // them. The list is emptied even when the folder cannot be opened.
    std::error_code listFolder(const QString& folder, QStringList& names) override {
        names.clear();
        DIR* dir = ::opendir(
            QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
        if (!dir) return lastError();
        while (const dirent* entry = ::readdir(dir))
            names << QFile::decodeName(entry->d_name);
        ::closedir(dir);
        return {};
    }

    // May write less than asked: if 1000 of 4096 bytes are taken, `written` is 1000 and the caller
    // must go on from data + 1000. On failure `written` is not touched.
    std::error_code write(Handle handle, const char* data, std::size_t size,
                          std::size_t& written) override {
        for (;;) {
            const ssize_t n = ::write(handle, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return lastError();
            written = std::size_t(n);
            return {};
        }
    }

    // Covers the file's contents; a new or changed name lasts through a crash only once
    // flushFolder has synced its folder.
    std::error_code flush(Handle handle) override {
        if (::fsync(handle) != 0) return lastError();
        return {};
    }

    // Not to be repeated after a failure: Linux frees the descriptor even then, and its number may
    // already belong to another file.
    std::error_code close(Handle handle) override {
        if (::close(handle) != 0) return lastError();
        return {};
    }

    // An existing file at `to` is replaced in one step, so other programs see the old file or the
    // new one. Both names must be on the same file system.
    std::error_code rename(const QString& from, const QString& to) override {
        if (from.isEmpty() || to.isEmpty()) return noSuchFile();
        std::error_code error;
        fs::rename(pathOf(from), pathOf(to), error);
        return error;
    }

    // Unlike rename, fails if `newName` exists, so it can claim a name without replacing anything.
    std::error_code link(const QString& existing, const QString& newName) override {
        if (existing.isEmpty() || newName.isEmpty()) return noSuchFile();
        std::error_code error;
        fs::create_hard_link(pathOf(existing), pathOf(newName), error);
        return error;
    }

    // Removes a link itself, not the file it leads to.
    std::error_code remove(const QString& path) override {
        if (path.isEmpty()) return noSuchFile();
        if (::unlink(QFile::encodeName(path).constData()) != 0) return lastError();
        return {};
    }

    // Nanoseconds from the epoch of the file clock, which need not be 1970: use the value to
    // compare files or to pass to setModificationTime, not as a calendar date.
    std::error_code modificationTime(const QString& path, Time& time) override {
        if (path.isEmpty()) return noSuchFile();
        std::error_code error;
        const auto stamp = fs::last_write_time(pathOf(path), error);
        if (error) return error;
        time =
            std::chrono::duration_cast<std::chrono::nanoseconds>(stamp.time_since_epoch()).count();
        return {};
    }

    std::error_code setModificationTime(const QString& path, Time time) override {
        if (path.isEmpty()) return noSuchFile();
        std::error_code error;
        const fs::file_time_type stamp{std::chrono::duration_cast<fs::file_time_type::duration>(
            std::chrono::nanoseconds(time))};
        fs::last_write_time(pathOf(path), stamp, error);
        return error;
    }

    std::error_code flushFolder(const QString& folder) override {
        const int fd =
            ::open(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        std::error_code error;
        // EINVAL means this file system cannot sync a folder, which counts as success.
        if (::fsync(fd) != 0 && errno != EINVAL) error = lastError();
        ::close(fd);
        return error;
    }
};

}  // namespace

// For file systems that do not override it: works on the text alone, following no links and
// needing no file. In "/data", "a/../b.dat" gives "/data/b.dat".
std::error_code FileSystem::resolve(const QString& path, QString& resolved) {
    if (path.isEmpty()) return noSuchFile();
    resolved = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    return {};
}

// Built on the first call, which C++ makes safe between threads; the reference stays valid until
// the program ends.
FileSystem& systemFileSystem() {
    static SystemFileSystem instance;
    return instance;
}

namespace {

class FileErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "korvel-file"; }
    // The texts stay English here, only marked for the translators; refusedReadMessage looks up
    // the translation.
    std::string message(int value) const override {
        switch (FileError(value)) {
            case FileError::TooLarge:
                // The size is written out apart from kReadLimit, so a change of that limit needs a
                // change here.
                return QT_TRANSLATE_NOOP("Files", "it is larger than 64 MB");
            case FileError::NotRegular:
                return QT_TRANSLATE_NOOP("Files", "it is not a regular file");
            case FileError::ForeignLink:
                return QT_TRANSLATE_NOOP("Files", "the link belongs to another user");
            case FileError::TooManyRows:
                return QT_TRANSLATE_NOOP("Files", "it has more rows than a loan can have");
        }
        return "unknown";
    }
};

}  // namespace

// Error categories are compared by address, so every FileError code must use this one instance.
const std::error_category& fileErrorCategory() {
    static const FileErrorCategory category;
    return category;
}

// Returns an empty string for an error of another category, such as one from errno, so the caller
// can word that itself.
QString refusedReadMessage(const QString& path, const std::error_code& error) {
    if (error.category() != fileErrorCategory()) return {};
    // Handled apart because it refuses a write, while the sentence below speaks of reading.
    if (error == FileError::ForeignLink) {
        return QCoreApplication::translate(
                   "Files", "Korvel will not write through '%1': the link belongs to another user.")
            .arg(QDir::toNativeSeparators(path));
    }
    // The reasons are the category's own texts, marked where it writes them.
    return QCoreApplication::translate("Files", "Korvel cannot read '%1': %2.")
        .arg(QDir::toNativeSeparators(path),
             QCoreApplication::translate("Files", error.message().c_str()));
}

QString thisHost() {
    // Asked for once and kept, so the name stays the same for the whole run even if the machine is
    // renamed.
    static const QString host = [] {
        QString name = QSysInfo::machineHostName();
        return name.isEmpty() ? QStringLiteral("localhost") : name;
    }();
    return host;
}

bool processRunning(long long pid) {
    // kill() takes zero and negative numbers as process groups. The round trip catches overflow:
    // with a 32-bit pid_t, 4294967297 would turn into 1 and ask about another process.
    if (pid <= 0 || pid != static_cast<long long>(static_cast<pid_t>(pid))) return false;
    // Signal 0 delivers nothing and only checks the target. EPERM means that the process exists
    // but belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Compares with a portable condition, so ENOENT matches whether the code came from errno or from
// std::filesystem.
bool isMissingFile(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory;
}

}  // namespace korvel
