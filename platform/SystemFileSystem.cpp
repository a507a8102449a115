#include "platform/FileSystem.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace korvel {

namespace {

namespace fs = std::filesystem;

fs::path pathOf(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

std::error_code noSuchFile() { return std::make_error_code(std::errc::no_such_file_or_directory); }

class SystemFileSystem final : public FileSystem {
public:
    std::error_code readFile(const QString& path, QByteArray& contents) override {
        if (path.isEmpty()) return noSuchFile();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return lastError();
        QByteArray data;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                const auto error = lastError();
                ::close(fd);
                return error;
            }
            if (n == 0) break;
            data.append(buffer, n);
        }
        ::close(fd);
        contents = std::move(data);
        return {};
    }

    bool exists(const QString& path) override {
        std::error_code error;
        return !path.isEmpty() && fs::exists(pathOf(path), error);
    }

    std::error_code create(const QString& path, Handle& handle) override {
        if (path.isEmpty()) return noSuchFile();
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return lastError();
        handle = fd;
        return {};
    }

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

    std::error_code flush(Handle handle) override {
        if (::fsync(handle) != 0) return lastError();
        return {};
    }

    std::error_code close(Handle handle) override {
        if (::close(handle) != 0) return lastError();
        return {};
    }

    std::error_code rename(const QString& from, const QString& to) override {
        if (from.isEmpty() || to.isEmpty()) return noSuchFile();
        std::error_code error;
        fs::rename(pathOf(from), pathOf(to), error);
        return error;
    }

    std::error_code link(const QString& existing, const QString& newName) override {
        if (existing.isEmpty() || newName.isEmpty()) return noSuchFile();
        std::error_code error;
        fs::create_hard_link(pathOf(existing), pathOf(newName), error);
        return error;
    }

    std::error_code remove(const QString& path) override {
        if (path.isEmpty()) return noSuchFile();
        if (::unlink(QFile::encodeName(path).constData()) != 0) return lastError();
        return {};
    }

    std::error_code modificationTime(const QString& path, Time& time) override {
        if (path.isEmpty()) return noSuchFile();
        std::error_code error;
        const auto stamp = fs::last_write_time(pathOf(path), error);
        if (error) return error;
        time = std::chrono::duration_cast<std::chrono::nanoseconds>(stamp.time_since_epoch()).count();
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
        const int fd = ::open(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder)
                                  .constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        std::error_code error;
        if (::fsync(fd) != 0 && errno != EINVAL) error = lastError();
        ::close(fd);
        return error;
    }
};

}  // namespace

FileSystem& systemFileSystem() {
    static SystemFileSystem instance;
    return instance;
}

bool isMissingFile(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory;
}

}  // namespace korvel
