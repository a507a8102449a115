#pragma once

#include "platform/FileSystem.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <system_error>

namespace korvel::testing {

// A file system in memory that fails one chosen operation: the n-th call after arm(), with an
// error, or as a write that reports fewer bytes than asked without an error. Hard links share
// their contents and time, as on a real disk. Its clock stands still unless a test moves it, so
// writes close together carry the same modification time, as on a coarse real clock.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Op {
        ReadFile,
        Create,
        Write,
        Flush,
        Close,
        Rename,
        Link,
        Remove,
        ModificationTime,
        SetModificationTime,
        FlushFolder,
    };
    enum class FaultKind {
        Error,       // the operation fails with the chosen error and does nothing
        ShortWrite,  // a write stores half of what it was given and reports that without an error
        ZeroWrite,   // a write stores nothing and reports 0 bytes without an error
    };
    struct Fault {
        long long at = 0;  // 1 for the first operation after arm()
        FaultKind kind = FaultKind::Error;
        std::error_code error;
    };
    struct Entry {
        QByteArray data;
        Time time = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    using Snapshot = std::map<QString, Entry>;

    static constexpr Time kStartTime = 1'700'000'000'000'000'000;

    // Starts counting operations afresh and sets the fault to come (none when `fault` is empty).
    void arm(std::optional<Fault> fault);
    long long operations() const { return count_; }
    // The operation the fault hit, once it has.
    std::optional<Op> faultedOp() const { return faultedOp_; }

    void put(const QString& path, const QByteArray& data, Time time = kStartTime);
    void advanceClock(Time by) { now_ += by; }
    Snapshot snapshot() const;

    std::error_code readFile(const QString& path, QByteArray& contents) override;
    bool exists(const QString& path) override;
    std::error_code create(const QString& path, Handle& handle) override;
    std::error_code write(Handle handle, const char* data, std::size_t size,
                          std::size_t& written) override;
    std::error_code flush(Handle handle) override;
    std::error_code close(Handle handle) override;
    std::error_code rename(const QString& from, const QString& to) override;
    std::error_code link(const QString& existing, const QString& newName) override;
    std::error_code remove(const QString& path) override;
    std::error_code modificationTime(const QString& path, Time& time) override;
    std::error_code setModificationTime(const QString& path, Time time) override;
    std::error_code flushFolder(const QString& folder) override;

private:
    struct Node {
        QByteArray data;
        Time time = 0;
    };
    // Counts one operation; true (with `error` set) when it is the one to fail outright.
    bool hit(Op op, std::error_code& error);
    bool hitWrite(FaultKind& kind, std::error_code& error);

    std::map<QString, std::shared_ptr<Node>> files_;
    std::map<Handle, std::shared_ptr<Node>> open_;
    Handle nextHandle_ = 3;
    Time now_ = kStartTime;
    long long count_ = 0;
    std::optional<Fault> fault_;
    std::optional<Op> faultedOp_;
};

const char* opName(FaultyFileSystem::Op op);

}  // namespace korvel::testing
