#pragma once

#include "platform/FileSystem.h"

#include <system_error>

namespace korvel::testing {

// The real file system, with every operation that changes a file or reads its time first put to
// `refusal`, which may fail it. Tests derive from it to refuse what they need (CI runs as root, so
// permissions prove nothing there).
class GuardedFileSystem : public FileSystem {
public:
    enum class Op { Create, Rename, RenameSource, Link, Remove, ReadTime, SetTime };

    std::error_code readFile(const QString& path, QByteArray& contents) override {
        return real().readFile(path, contents);
    }
    bool exists(const QString& path) override { return real().exists(path); }
    std::error_code create(const QString& path, Handle& handle) override {
        if (auto error = refusal(Op::Create, path)) return error;
        return real().create(path, handle);
    }
    std::error_code write(Handle handle, const char* data, std::size_t size,
                          std::size_t& written) override {
        return real().write(handle, data, size, written);
    }
    std::error_code flush(Handle handle) override { return real().flush(handle); }
    std::error_code close(Handle handle) override { return real().close(handle); }
    // Put to `refusal` for the new name first, then for the old one.
    std::error_code rename(const QString& from, const QString& to) override {
        if (auto error = refusal(Op::Rename, to)) return error;
        if (auto error = refusal(Op::RenameSource, from)) return error;
        return real().rename(from, to);
    }
    std::error_code link(const QString& existing, const QString& newName) override {
        if (auto error = refusal(Op::Link, newName)) return error;
        return real().link(existing, newName);
    }
    std::error_code remove(const QString& path) override {
        if (auto error = refusal(Op::Remove, path)) return error;
        return real().remove(path);
    }
    std::error_code modificationTime(const QString& path, Time& time) override {
        if (auto error = refusal(Op::ReadTime, path)) return error;
        return real().modificationTime(path, time);
    }
    std::error_code setModificationTime(const QString& path, Time time) override {
        if (auto error = refusal(Op::SetTime, path)) return error;
        return real().setModificationTime(path, time);
    }
    std::error_code flushFolder(const QString& folder) override {
        return real().flushFolder(folder);
    }
    std::error_code inspect(const QString& path, FileInfo& info, bool followLinks) override {
        return real().inspect(path, info, followLinks);
    }
    std::error_code linkTarget(const QString& path, QString& target) override {
        return real().linkTarget(path, target);
    }
    std::error_code resolve(const QString& path, QString& resolved) override {
        return real().resolve(path, resolved);
    }
    std::error_code openSpecial(const QString& path, Handle& handle) override {
        if (auto error = refusal(Op::Create, path)) return error;
        return real().openSpecial(path, handle);
    }
    bool mayWrite(const QString& path, const FileInfo& info) override {
        return real().mayWrite(path, info);
    }
    std::error_code matchAttributes(Handle handle, const FileInfo& like) override {
        return real().matchAttributes(handle, like);
    }
    std::error_code listFolder(const QString& folder, QStringList& names) override {
        return real().listFolder(folder, names);
    }

protected:
    // The error the operation fails with, or none to let it through.
    virtual std::error_code refusal(Op op, const QString& path) = 0;

private:
    static FileSystem& real() { return systemFileSystem(); }
};

}  // namespace korvel::testing
