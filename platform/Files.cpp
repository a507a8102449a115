#include "platform/Files.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace korvel {

namespace {

constexpr FileSystem::Time kMillisecond = 1'000'000;
constexpr FileSystem::Time kTwoSeconds = 2'000'000'000;

bool linkUnsupported(const std::error_code& error) {
    return error == std::errc::operation_not_permitted || error == std::errc::cross_device_link ||
           error == std::errc::operation_not_supported || error == std::errc::too_many_links ||
           error == std::errc::function_not_supported;
}

const QLatin1String kTempMark(".korvel-");

// Every byte of `data`, a short write counted as what it is.
std::error_code writeAll(FileSystem& fs, FileSystem::Handle handle, const QByteArray& data) {
    const char* p = data.constData();
    std::size_t left = std::size_t(data.size());
    while (left > 0) {
        std::size_t written = 0;
        if (auto error = fs.write(handle, p, left, written)) return error;
        if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
        if (written > left) return std::make_error_code(std::errc::io_error);
        p += written;
        left -= written;
    }
    return {};
}

QString baseNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The host part of a temporary's name: short, and without the separators the name uses.
QString hostPart() {
    QString host = thisHost().left(32);
    host.replace(u'/', u'_');
    return host;
}

// ".NAME.korvel-HOST-PID-RANDOM" beside `target`: the host and process say whose it is, the
// random part makes it unpredictable, so nobody can plant a link at it beforehand.
QString tempNameFor(const QString& target) {
    const qsizetype slash = target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : target.left(slash + 1);
    return folder + u'.' + target.mid(slash + 1) + kTempMark + hostPart() +
           QStringLiteral("-%1-%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

// The process that made a temporary of this host, or 0 when `name` is not one.
long long ownerOfTemp(const QString& name) {
    if (!name.startsWith(u'.')) return 0;
    const qsizetype mark = name.lastIndexOf(kTempMark);
    if (mark <= 1) return 0;
    const QString owner = name.mid(mark + kTempMark.size());  // HOST-PID-RANDOM
    const qsizetype randomAt = owner.lastIndexOf(u'-');
    if (randomAt <= 0) return 0;
    const qsizetype pidAt = owner.lastIndexOf(u'-', randomAt - 1);
    if (pidAt <= 0 || owner.left(pidAt) != hostPart()) return 0;
    bool ok = false;
    const long long pid = owner.mid(pidAt + 1, randomAt - pidAt - 1).toLongLong(&ok);
    return ok ? pid : 0;
}

}  // namespace

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

bool Files::writeProtected(const QString& path) {
    // A rename needs only the folder's permission; a file this user could not open for writing
    // is kept as a refusal, as a shell's redirection would refuse it.
    FileSystem::FileInfo info;
    return !fs_.inspect(path, info, false) && info.kind == FileSystem::FileInfo::Kind::Regular &&
           !fs_.mayWrite(path, info);
}

void Files::removeStaleTemporaries(const QString& folder) {
    removeStaleTemporaries(folder, QString());
}

void Files::removeStaleTemporaries(const QString& folder, const QString& forName) {
    QStringList names;
    if (fs_.listFolder(folder, names)) return;
    const QString prefix = forName.isEmpty() ? QString() : u'.' + forName + kTempMark;
    for (const QString& name : names) {
        if (!prefix.isEmpty() && !name.startsWith(prefix)) continue;
        const long long pid = ownerOfTemp(name);
        if (pid > 0 && !processRunning(pid)) fs_.remove(folder + u'/' + name);
    }
}

FileResult Files::destinationOf(const QString& target, Owner owner, Destination& destination) {
    using Kind = FileSystem::FileInfo::Kind;
    destination = Destination{target, false, std::nullopt};
    FileSystem::FileInfo info;
    if (fs_.inspect(target, info, false)) return FileResult::done();  // new, or fails on create
    if (info.kind == Kind::Link) {
        if (owner == Owner::Program) return FileResult::done();  // the link itself is replaced
        QString ends;
        const std::error_code followed = fs_.linkTarget(target, ends);
        if (followed == FileError::ForeignLink) return FileResult::failure(target, followed);
        // A link to a FIFO or device (/dev/stdout) is opened through the link: the name it ends
        // at may be no name at all ("pipe:[...]").
        if (FileSystem::FileInfo end; !fs_.inspect(target, end, true) && end.special()) {
            destination.direct = true;
            return FileResult::done();
        }
        if (followed) return FileResult::failure(target, followed);
        destination.path = ends;
        if (fs_.inspect(destination.path, info, false)) return FileResult::done();
    }
    if (info.kind == Kind::Folder) {
        return FileResult::failure(target, std::make_error_code(std::errc::is_a_directory));
    }
    if (info.special() && owner == Owner::User) {
        destination.direct = true;
        return FileResult::done();
    }
    if (info.kind != Kind::Regular) return FileResult::done();
    if (writeProtected(destination.path)) {
        return FileResult::failure(target, std::make_error_code(std::errc::permission_denied));
    }
    destination.old = info;
    return FileResult::done();
}

FileResult Files::writeDirect(const QString& target, const QString& path, const Contents& data) {
    FileSystem::Handle handle = -1;
    if (auto error = fs_.openSpecial(path, handle)) return FileResult::failure(target, error);
    std::error_code failure = writeContents(fs_, handle, data);
    const std::error_code closed = fs_.close(handle);
    if (!failure) failure = closed;
    if (failure) return FileResult::failure(target, failure);
    changed(target);
    return FileResult::done();
}

FileResult Files::writeTemp(const QString& target, const Contents& data, QString& temp,
                            const std::optional<FileSystem::FileInfo>& like) {
    removeStaleTemporaries(folderOf(target), baseNameOf(target));
    FileSystem::Handle handle = -1;
    std::error_code created;
    // A clash with an existing name (planted, or another program's) takes another name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = tempNameFor(target);
        created = fs_.create(temp, handle);
        if (created != std::errc::file_exists) break;
    }
    if (created) return FileResult::failure(temp, created);
    std::error_code failure = writeContents(fs_, handle, data);
    if (!failure && like) failure = fs_.matchAttributes(handle, *like);
    if (!failure) failure = fs_.flush(handle);
    const std::error_code closed = fs_.close(handle);
    if (!failure) failure = closed;
    if (failure) {
        fs_.remove(temp);
        return FileResult::failure(temp, failure);
    }
    return FileResult::done();
}

FileResult Files::putInPlace(const QString& temp, const QString& target) {
    if (auto error = fs_.rename(temp, target)) {
        fs_.remove(temp);
        return FileResult::failure(target, error);
    }
    // The new contents are in place even if the folder cannot be flushed.
    changed(target);
    return flushFolderOf(target);
}

FileResult Files::moveTimeAfter(const QString& path, FileSystem::Time after) {
    // File system clocks move in steps: two writes close together can carry the same time. A
    // time moved forward may also lie ahead of the clock, and a loan file saved from that file
    // keeps it; so the new time is also later than every time given before, or a later rewrite
    // in the same step could take the very time of that saved, different loan.
    FileSystem::Time& latestGiven = fs_.latestGivenTime;
    after = std::max(after, latestGiven);
    FileSystem::Time now = 0;
    for (FileSystem::Time step : {kMillisecond, kTwoSeconds}) {
        if (auto error = fs_.modificationTime(path, now)) return FileResult::failure(path, error);
        if (now > after) break;
        if (auto error = fs_.setModificationTime(path, after + step)) {
            return FileResult::failure(path, error);
        }
    }
    if (now <= after) {
        if (auto error = fs_.modificationTime(path, now)) return FileResult::failure(path, error);
    }
    latestGiven = std::max(latestGiven, now);
    return FileResult::done();
}

FileResult Files::writeWhole(const QString& target, const QByteArray& data,
                             const Replace& replace) {
    return writeContentsAs(target, Contents(data), replace);
}

FileResult Files::writeProduced(const QString& target, const Producer& produce,
                                const Replace& replace) {
    return writeContentsAs(target, Contents(produce), replace);
}

FileResult Files::writeContentsAs(const QString& target, const Contents& data,
                                  const Replace& replace) {
    Destination destination;
    if (auto result = destinationOf(target, replace.owner, destination); result.failed()) {
        return result;
    }
    if (destination.direct) return writeDirect(target, destination.path, data);
    QString temp;
    if (auto result = writeTemp(destination.path, data, temp, destination.old); result.failed()) {
        result.path = target;
        return result;
    }
    FileResult result = moveInPlace(temp, destination.path, replace);
    if (result.failed()) {
        fs_.remove(temp);
        // The temporary name, or the file a link ends at, means nothing to the user.
        if (result.path == temp || result.path == destination.path) result.path = target;
    }
    return result;
}

std::error_code Files::writeContents(FileSystem& fs, FileSystem::Handle handle,
                                     const Contents& data) {
    if (data.bytes) return writeAll(fs, handle, *data.bytes);
    if (data.produce) {
        return (*data.produce)(
            [&fs, handle](const QByteArray& part) { return writeAll(fs, handle, part); });
    }
    QByteArray part(64 * 1024, Qt::Uninitialized);
    for (qint64 read = 0;;) {
        const qint64 got = data.from->read(part.data(), part.size());
        if (got < 0) return std::make_error_code(std::errc::io_error);
        if (got == 0) return {};
        // A file that grows while it is read is held to the same bound.
        read += got;
        if (read > kReadLimit) return make_error_code(FileError::TooLarge);
        part.resize(got);
        if (auto error = writeAll(fs, handle, part)) return error;
        part.resize(64 * 1024);
    }
}

FileResult Files::copyKeepingTime(const QString& source, const QString& target, Owner owner) {
    // Read a part at a time where the file system can, so that a copy costs a part, not a file.
    QByteArray data;
    QFile file;
    FileSystem::Handle fd = -1;
    std::error_code opened = fs_.openToRead(source, fd);
    if (opened == std::errc::operation_not_supported) {
        opened = fs_.readFile(source, data);
    } else if (!opened && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        opened = std::make_error_code(std::errc::io_error);
    }
    const Contents contents = file.isOpen() ? Contents(file) : Contents(data);
    if (auto error = opened) {
        if (isMissingFile(error)) return FileResult::missing(source, error);
        // A source refused as too large or not a regular file is named as the file read.
        if (error.category() == fileErrorCategory()) return FileResult::failure(source, error);
        return FileResult::failure(target, error);
    }
    FileSystem::Time time = 0;
    if (auto error = fs_.modificationTime(source, time)) {
        if (isMissingFile(error)) return FileResult::missing(source, error);
        return FileResult::failure(target, error);
    }
    Destination destination;
    if (auto result = destinationOf(target, owner, destination); result.failed()) return result;
    // A source that grows past the bound while it is copied is named as the file read.
    auto named = [&](FileResult result) {
        if (result.failed()) {
            result.path = result.error.category() == fileErrorCategory() ? source : target;
        }
        return result;
    };
    if (destination.direct) {
        const FileResult result = writeDirect(target, destination.path, contents);
        return result.failed() ? named(result) : result;
    }
    QString temp;
    if (auto result = writeTemp(destination.path, contents, temp, destination.old); result.failed())
        return named(result);
    if (auto error = fs_.setModificationTime(temp, time)) {
        fs_.remove(temp);
        return FileResult::failure(target, error);
    }
    FileResult result = putInPlace(temp, destination.path);
    if (result.failed()) result.path = target;
    return result;
}

FileResult Files::keepBackup(const QString& source, const QString& backup) {
    // The new backup is linked beside the old one and renamed over it, so a failure leaves the
    // old backup as it was.
    QString temp;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = tempNameFor(backup);
        error = fs_.link(source, temp);
        if (error != std::errc::file_exists) break;
    }
    if (!error) return putInPlace(temp, backup);
    if (isMissingFile(error)) {
        if (auto result = removeIfPresent(backup); result.failed()) return result;
        return FileResult::missing(source, error);
    }
    if (linkUnsupported(error)) return copyKeepingTime(source, backup);
    return FileResult::failure(backup, error);
}

FileResult Files::moveOver(const QString& from, const QString& to) {
    if (writeProtected(to)) {
        return FileResult::failure(to, std::make_error_code(std::errc::permission_denied));
    }
    if (auto error = fs_.rename(from, to)) {
        if (isMissingFile(error) && !fs_.exists(from)) return FileResult::missing(from, error);
        return FileResult::failure(to, error);
    }
    changed(from);
    changed(to);
    return flushFolderOf(to);
}

FileResult Files::moveInPlace(const QString& source, const QString& target,
                              const Replace& replace) {
    if (writeProtected(target)) {
        return FileResult::failure(target, std::make_error_code(std::errc::permission_denied));
    }
    if (replace.laterThanOld) {
        // Only a missing file has no time to follow; a time that cannot be read could let the
        // new file compare equal with a saved loan, so that is a failure.
        FileSystem::Time old = std::numeric_limits<FileSystem::Time>::min();
        if (auto error = fs_.modificationTime(target, old)) {
            if (!isMissingFile(error)) return FileResult::failure(target, error);
            old = std::numeric_limits<FileSystem::Time>::min();
        }
        if (auto result = moveTimeAfter(source, old); result.failed()) return result;
    }
    if (!replace.backupOfOld.isEmpty()) {
        if (auto result = keepBackup(target, replace.backupOfOld); result.failed()) return result;
    }
    if (auto error = fs_.rename(source, target)) return FileResult::failure(target, error);
    changed(target);
    return flushFolderOf(target);
}

FileResult Files::flushFolderOf(const QString& target) {
    const QString folder = folderOf(target);
    if (holds_ == 0) {
        if (auto error = fs_.flushFolder(folder)) return FileResult::failure(target, error);
        return FileResult::done();
    }
    if (!heldFolders_.contains(folder)) heldFolders_.push_back(folder);
    return FileResult::done();
}

FileResult Files::releaseFolderFlushes() {
    if (holds_ == 0 || --holds_ > 0) return FileResult::done();
    FileResult result = FileResult::done();
    for (const QString& folder : std::exchange(heldFolders_, {})) {
        const std::error_code error = fs_.flushFolder(folder);
        if (error && !result.failed()) result = FileResult::failure(folder, error);
    }
    return result;
}

FileResult Files::removeIfPresent(const QString& path) {
    if (auto error = fs_.remove(path)) {
        if (isMissingFile(error)) return FileResult::missing(path, error);
        return FileResult::failure(path, error);
    }
    changed(path);
    return FileResult::done();
}

std::optional<FileSystem::Time> Files::modificationTime(const QString& path) {
    FileSystem::Time time = 0;
    if (fs_.modificationTime(path, time)) return std::nullopt;
    return time;
}

std::error_code Files::readContents(const QString& path, QByteArray& data) {
    FileSystem::Handle fd = -1;
    const std::error_code opened = fs_.openToRead(path, fd);
    if (opened == std::errc::operation_not_supported) return fs_.readFile(path, data);
    if (opened) return opened;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::make_error_code(std::errc::io_error);
    }
    std::error_code error;
    if (readLarge && file.size() > kHeldWhole) {
        error = readLarge(path, file, data);
    } else {
        data = file.read(kReadLimit + 1);
        if (file.error() != QFileDevice::NoError) error = std::make_error_code(std::errc::io_error);
    }
    // A file that grows while it is read is held to the same bound.
    if (!error && file.pos() > kReadLimit) error = make_error_code(FileError::TooLarge);
    if (error) data.clear();
    return error;
}

std::optional<Files::Readable> Files::readOrOpen(const QString& path) {
    auto held = [this, &path]() -> std::optional<Readable> {
        std::optional<QByteArray> bytes = read(path);
        if (!bytes) return std::nullopt;
        return Readable{std::move(*bytes), nullptr};
    };
    if (!checkLarge) return held();
    // Whatever cannot be opened here, or is no larger than the program's own files, read()
    // reads, and refuses, as ever.
    FileSystem::Handle fd = -1;
    if (fs_.openToRead(path, fd)) return held();
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return held();
    }
    if (file->size() <= kHeldWhole) {
        file.reset();
        return held();
    }
    std::error_code error = checkLarge(path, *file);
    // A file that grows while it is read is held to the same bound.
    if (!error && file->pos() > kReadLimit) error = make_error_code(FileError::TooLarge);
    if (!error && !file->seek(0)) error = std::make_error_code(std::errc::io_error);
    if (error) {
        if (error.category() == fileErrorCategory() && onRefusedRead) onRefusedRead(path, error);
        return std::nullopt;
    }
    return Readable{QByteArray(), std::move(file)};
}

std::optional<QByteArray> Files::read(const QString& path) {
    QByteArray data;
    if (auto error = readContents(path, data)) {
        if (error.category() == fileErrorCategory() && onRefusedRead) onRefusedRead(path, error);
        return std::nullopt;
    }
    if (checkRead) {
        if (const std::error_code refused = checkRead(path, data)) {
            if (onRefusedRead) onRefusedRead(path, refused);
            return std::nullopt;
        }
    }
    return data;
}

}  // namespace korvel
