#include "platform/Files.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QCoreApplication>

namespace korvel {

namespace {

constexpr FileSystem::Time kMillisecond = 1'000'000;
constexpr FileSystem::Time kTwoSeconds = 2'000'000'000;

bool linkUnsupported(const std::error_code& error) {
    return error == std::errc::operation_not_permitted || error == std::errc::cross_device_link ||
           error == std::errc::operation_not_supported || error == std::errc::too_many_links ||
           error == std::errc::function_not_supported;
}

}  // namespace

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

QString Files::tempNameFor(const QString& target) const {
    const qsizetype slash = target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : target.left(slash + 1);
    const QString name = target.mid(slash + 1);
    return folder + u'.' + name +
           QStringLiteral(".korvel-%1").arg(QCoreApplication::applicationPid());
}

FileResult Files::writeTemp(const QString& temp, const QByteArray& data) {
    FileSystem::Handle handle = -1;
    if (auto error = fs_.create(temp, handle)) return FileResult::failure(temp, error);
    const char* p = data.constData();
    std::size_t left = std::size_t(data.size());
    std::error_code failure;
    while (left > 0 && !failure) {
        std::size_t written = 0;
        failure = fs_.write(handle, p, left, written);
        if (!failure && written == 0) failure = std::make_error_code(std::errc::no_space_on_device);
        if (!failure && written > left) failure = std::make_error_code(std::errc::io_error);
        if (!failure) {
            p += written;
            left -= written;
        }
    }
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
    const QString temp = tempNameFor(target);
    if (auto result = writeTemp(temp, data); result.failed()) {
        result.path = target;
        return result;
    }
    FileResult result = moveInPlace(temp, target, replace);
    if (result.failed()) {
        fs_.remove(temp);
        if (result.path == temp)
            result.path = target;  // the temporary name means nothing to a user
    }
    return result;
}

FileResult Files::copyKeepingTime(const QString& source, const QString& target) {
    QByteArray data;
    if (auto error = fs_.readFile(source, data)) {
        if (isMissingFile(error)) return FileResult::missing(source, error);
        return FileResult::failure(target, error);
    }
    FileSystem::Time time = 0;
    if (auto error = fs_.modificationTime(source, time)) {
        if (isMissingFile(error)) return FileResult::missing(source, error);
        return FileResult::failure(target, error);
    }
    const QString temp = tempNameFor(target);
    if (auto result = writeTemp(temp, data); result.failed()) {
        result.path = target;
        return result;
    }
    if (auto error = fs_.setModificationTime(temp, time)) {
        fs_.remove(temp);
        return FileResult::failure(target, error);
    }
    return putInPlace(temp, target);
}

FileResult Files::keepBackup(const QString& source, const QString& backup) {
    // The new backup is linked beside the old one and renamed over it, so a failure leaves the
    // old backup as it was.
    const QString temp = tempNameFor(backup);
    const std::error_code error = fs_.link(source, temp);
    if (!error) return putInPlace(temp, backup);
    if (isMissingFile(error)) {
        if (auto result = removeIfPresent(backup); result.failed()) return result;
        return FileResult::missing(source, error);
    }
    if (linkUnsupported(error)) return copyKeepingTime(source, backup);
    return FileResult::failure(backup, error);
}

FileResult Files::moveOver(const QString& from, const QString& to) {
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

std::optional<QByteArray> Files::read(const QString& path) {
    QByteArray data;
    if (fs_.readFile(path, data)) return std::nullopt;
    return data;
}

}  // namespace korvel
