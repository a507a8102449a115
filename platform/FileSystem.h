#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <system_error>

namespace korvel {

// Every file operation of the program goes through this interface, so a test double can fail
// any one of them. Each operation reports the system's error; none throws.
class FileSystem {
public:
    // What a name is, as the file system holds it.
    struct FileInfo {
        enum class Kind { Regular, Link, Folder, Fifo, Device, Socket, Other };
        Kind kind = Kind::Regular;
        unsigned permissions = 0644;  // the mode's permission bits
        long long group = -1;         // -1 where the file system has no groups
        long long owner = -1;         // -1 where the file system has no owners
        unsigned long long links = 1;
        long long size = 0;
        // A file written straight to (a FIFO, a device, a socket) rather than replaced.
        bool special() const {
            return kind == Kind::Fifo || kind == Kind::Device || kind == Kind::Socket;
        }
    };

    // Nanoseconds on the file system's own clock; only compared and copied, never shown.
    using Time = std::int64_t;
    using Handle = int;

    virtual ~FileSystem() = default;

    // The latest modification time the program has given a rewritten file on this file system;
    // it belongs to the file system's clock, so it outlives one run of the program.
    Time latestGivenTime = std::numeric_limits<Time>::min();

    // Reads a regular file of at most kReadLimit bytes whole; anything else fails with
    // FileError::TooLarge or FileError::NotRegular.
    virtual std::error_code readFile(const QString& path, QByteArray& contents) = 0;
    virtual bool exists(const QString& path) = 0;
    // Opens a regular file of at most kReadLimit bytes to read it a part at a time, refused as
    // readFile refuses; the caller closes `handle` (a descriptor). Doubles without descriptors
    // do not support it.
    virtual std::error_code openToRead(const QString& path, Handle& handle) {
        (void)path;
        (void)handle;
        return std::make_error_code(std::errc::operation_not_supported);
    }

    // Creates a new file for writing; a name that exists, even as a link, fails (file_exists).
    virtual std::error_code create(const QString& path, Handle& handle) = 0;
    // Writes up to `size` bytes; `written` may come back smaller without an error.
    virtual std::error_code write(Handle handle, const char* data, std::size_t size,
                                  std::size_t& written) = 0;
    // Flushes the file's data to the disk.
    virtual std::error_code flush(Handle handle) = 0;
    virtual std::error_code close(Handle handle) = 0;

    // Replaces `to` when it exists.
    virtual std::error_code rename(const QString& from, const QString& to) = 0;
    // A second name for the same file (a hard link, never a symbolic one).
    virtual std::error_code link(const QString& existing, const QString& newName) = 0;
    virtual std::error_code remove(const QString& path) = 0;
    virtual std::error_code modificationTime(const QString& path, Time& time) = 0;
    virtual std::error_code setModificationTime(const QString& path, Time time) = 0;
    // Makes the folder's entries (renames, new names) durable.
    virtual std::error_code flushFolder(const QString& folder) = 0;

    // The name itself (a link is a link) or, with `followLinks`, the file it ends at. The
    // defaults serve doubles that hold only regular files.
    virtual std::error_code inspect(const QString& path, FileInfo& info, bool followLinks) {
        (void)followLinks;
        info = FileInfo();
        return exists(path) ? std::error_code()
                            : std::make_error_code(std::errc::no_such_file_or_directory);
    }
    // The name a symbolic link ends at, every link on the way followed; the last may not exist.
    // A link in a sticky, world-writable folder that belongs to neither this user nor the
    // folder's owner is not followed (FileError::ForeignLink): anyone may have planted it there.
    virtual std::error_code linkTarget(const QString& path, QString& target) {
        target = path;
        return {};
    }
    // The absolute name `path` comes to once `.`, `..` and every symbolic link on the way are
    // resolved, a link at its end too (a dangling one gives the name a write through it would
    // make); a part that does not exist is kept as written. The default serves doubles without
    // links.
    virtual std::error_code resolve(const QString& path, QString& resolved);
    // Opens an existing FIFO, device or socket to write straight to it, never waiting for a
    // reader.
    virtual std::error_code openSpecial(const QString& path, Handle& handle) {
        (void)path;
        (void)handle;
        return std::make_error_code(std::errc::operation_not_supported);
    }
    // Whether this user could open the existing file `path` (described by `info`) for writing,
    // as a shell's redirection would: a file it may not write is never replaced. For root, who
    // may write anything, the owner's write bit decides, as the owner meant it.
    virtual bool mayWrite(const QString& path, const FileInfo& info) {
        (void)path;
        return (info.permissions & 0200) != 0;
    }
    // Gives an open new file the owner, the group (where allowed) and the permissions of `like`.
    virtual std::error_code matchAttributes(Handle handle, const FileInfo& like) {
        (void)handle;
        (void)like;
        return {};
    }
    // The names in a folder.
    virtual std::error_code listFolder(const QString& folder, QStringList& names) {
        (void)folder;
        names.clear();
        return {};
    }
};

// No file the program reads is larger: the largest real loan is a few megabytes.
inline constexpr long long kReadLimit = 64LL * 1024 * 1024;

// Why a file the program reads is refused.
enum class FileError { TooLarge = 1, NotRegular, ForeignLink, TooManyRows };
const std::error_category& fileErrorCategory();
inline std::error_code make_error_code(FileError e) {
    return {int(e), fileErrorCategory()};
}
// "Korvel cannot read 'PATH': it is larger than 64 MB." and its like, for a refused read, and
// "Korvel will not write through 'PATH': ..." for a refused link; an empty text for any other
// error.
QString refusedReadMessage(const QString& path, const std::error_code& error);

// The real file system.
FileSystem& systemFileSystem();

// This machine's name, as locks and temporaries carry it.
QString thisHost();
// Whether a process of this number runs on this machine.
bool processRunning(long long pid);

// True for the errors that mean only "there is no such file": such a step is skipped quietly.
bool isMissingFile(const std::error_code& error);

}  // namespace korvel

template <>
struct std::is_error_code_enum<korvel::FileError> : std::true_type {};
