#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <limits>
#include <system_error>

namespace korvel {

// Every file operation of the program goes through this interface, so a test double can fail
// any one of them. Each operation reports the system's error; none throws.
class FileSystem {
public:
    // Nanoseconds on the file system's own clock; only compared and copied, never shown.
    using Time = std::int64_t;
    using Handle = int;

    virtual ~FileSystem() = default;

    // The latest modification time the program has given a rewritten file on this file system;
    // it belongs to the file system's clock, so it outlives one run of the program.
    Time latestGivenTime = std::numeric_limits<Time>::min();

    virtual std::error_code readFile(const QString& path, QByteArray& contents) = 0;
    virtual bool exists(const QString& path) = 0;

    // Creates (or truncates) a file for writing.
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
};

// The real file system.
FileSystem& systemFileSystem();

// True for the errors that mean only "there is no such file": such a step is skipped quietly.
bool isMissingFile(const std::error_code& error);

}  // namespace korvel
