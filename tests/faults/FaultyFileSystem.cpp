/*
 * Keeps files as names pointing at shared nodes, and open handles pointing at the same nodes, so a
 * change made through one name or handle shows through the others. Each overridden operation but
 * exists() first passes through hit() or hitWrite(), which advance one shared counter and compare
 * it with the armed fault. A test sets up files with put(), calls arm(), runs the code under test,
 * then reads operations(), faultedOp() and snapshot().
 */
#include "tests/faults/FaultyFileSystem.h"

namespace korvel::testing {

namespace {

std::error_code errc(std::errc e) {
    return std::make_error_code(e);
}

}  // namespace

const char* opName(FaultyFileSystem::Op op) {
    using Op = FaultyFileSystem::Op;
    switch (op) {
        case Op::ReadFile:
            return "readFile";
        case Op::Create:
            return "create";
        case Op::Write:
            return "write";
        case Op::Flush:
            return "flush";
        case Op::Close:
            return "close";
        case Op::Rename:
            return "rename";
        case Op::Link:
            return "link";
        case Op::Remove:
            return "remove";
        case Op::ModificationTime:
            return "modificationTime";
        case Op::SetModificationTime:
            return "setModificationTime";
        case Op::FlushFolder:
            return "flushFolder";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "?";
}

// Files, open handles and the clock stay as they are. With `at` = 3, two operations run normally,
// the third is hit and the fourth runs normally again, because the count has moved past 3.
void FaultyFileSystem::arm(std::optional<Fault> fault) {
    count_ = 0;
    fault_ = fault;
    faultedOp_.reset();
}

void FaultyFileSystem::put(const QString& path, const QByteArray& data, Time time) {
    // A new node, not an edit of the old one: other links and open handles to the earlier contents
    // keep them.
    files_[path] = std::make_shared<Node>(Node{data, time});
}

FaultyFileSystem::Snapshot FaultyFileSystem::snapshot() const {
    Snapshot s;
    for (const auto& [path, node] : files_)
        s[path] = Entry{node->data, node->time};
    return s;
}

// Counts even when nothing is armed, so a run without a fault measures how many positions there
// are to fail. When a short or zero write falls on another operation, faultedOp_ stays empty.
bool FaultyFileSystem::hit(Op op, std::error_code& error) {
    ++count_;
    if (!fault_ || fault_->at != count_) return false;
    // A short write only means something to a write; elsewhere the operation simply succeeds.
    if (fault_->kind != FaultKind::Error) return false;
    faultedOp_ = op;
    error = fault_->error;
    return true;
}

bool FaultyFileSystem::hitWrite(FaultKind& kind, std::error_code& error) {
    ++count_;
    if (!fault_ || fault_->at != count_) return false;
    faultedOp_ = Op::Write;
    kind = fault_->kind;
    error = fault_->error;
    return true;
}

std::error_code FaultyFileSystem::readFile(const QString& path, QByteArray& contents) {
    std::error_code error;
    if (hit(Op::ReadFile, error)) return error;
    const auto it = files_.find(path);
    if (it == files_.end()) return errc(std::errc::no_such_file_or_directory);
    contents = it->second->data;
    return {};
}

// Not counted: the result has no room for an error, so it never shifts the position of a fault.
bool FaultyFileSystem::exists(const QString& path) {
    return files_.count(path) != 0;
}

std::error_code FaultyFileSystem::create(const QString& path, Handle& handle) {
    std::error_code error;
    if (hit(Op::Create, error)) return error;
    // Must come before the lookup below, which would add an entry under the empty name.
    if (path.isEmpty()) return errc(std::errc::no_such_file_or_directory);
    // Adds a null pointer for a new name; it has to be filled before returning, as snapshot()
    // dereferences every node.
    auto& node = files_[path];
    if (node) return errc(std::errc::file_exists);  // only ever a new file, as on the disk
    node = std::make_shared<Node>();
    node->time = now_;
    // Numbers only go up, so a closed handle is never mistaken for a later one.
    handle = nextHandle_++;
    open_[handle] = node;
    return {};
}

std::error_code FaultyFileSystem::write(Handle handle, const char* data, std::size_t size,
                                        std::size_t& written) {
    FaultKind kind = FaultKind::Error;
    std::error_code error;
    const bool faulted = hitWrite(kind, error);
    const auto it = open_.find(handle);
    if (it == open_.end()) return errc(std::errc::bad_file_descriptor);
    if (faulted && kind == FaultKind::Error) return error;
    std::size_t n = size;
    // Rounds down: 7 bytes store 3, and 1 byte stores none. The caller learns of it only from
    // `written`.
    if (faulted && kind == FaultKind::ShortWrite) n = size / 2;
    if (faulted && kind == FaultKind::ZeroWrite) n = 0;
    it->second->data.append(data, qsizetype(n));
    it->second->time = now_;
    written = n;
    return {};
}

// Written bytes are already in the node, so this only checks the handle and offers a point to
// fail.
std::error_code FaultyFileSystem::flush(Handle handle) {
    std::error_code error;
    if (hit(Op::Flush, error)) return error;
    if (!open_.count(handle)) return errc(std::errc::bad_file_descriptor);
    return {};
}

std::error_code FaultyFileSystem::close(Handle handle) {
    std::error_code error;
    // The result is held back rather than returned at once, so that the handle is erased first.
    const bool faulted = hit(Op::Close, error);
    // A failed close still releases the handle, as close(2) does.
    if (!open_.erase(handle)) return errc(std::errc::bad_file_descriptor);
    return faulted ? error : std::error_code();
}

std::error_code FaultyFileSystem::rename(const QString& from, const QString& to) {
    std::error_code error;
    if (hit(Op::Rename, error)) return error;
    const auto it = files_.find(from);
    if (it == files_.end() || to.isEmpty()) return errc(std::errc::no_such_file_or_directory);
    if (from == to) return {};
    // This copy keeps the node alive while its old name is erased. An existing `to` is replaced,
    // as POSIX rename does.
    std::shared_ptr<Node> node = it->second;
    files_.erase(it);
    files_[to] = std::move(node);
    return {};
}

std::error_code FaultyFileSystem::link(const QString& existing, const QString& newName) {
    std::error_code error;
    if (hit(Op::Link, error)) return error;
    const auto it = files_.find(existing);
    if (it == files_.end() || newName.isEmpty()) return errc(std::errc::no_such_file_or_directory);
    if (files_.count(newName)) return errc(std::errc::file_exists);
    files_[newName] = it->second;
    return {};
}

// Drops one name only; the node lives on while another link or an open handle holds it.
std::error_code FaultyFileSystem::remove(const QString& path) {
    std::error_code error;
    if (hit(Op::Remove, error)) return error;
    if (!files_.erase(path)) return errc(std::errc::no_such_file_or_directory);
    return {};
}

std::error_code FaultyFileSystem::modificationTime(const QString& path, Time& time) {
    std::error_code error;
    if (hit(Op::ModificationTime, error)) return error;
    const auto it = files_.find(path);
    if (it == files_.end()) return errc(std::errc::no_such_file_or_directory);
    time = it->second->time;
    return {};
}

std::error_code FaultyFileSystem::setModificationTime(const QString& path, Time time) {
    std::error_code error;
    if (hit(Op::SetModificationTime, error)) return error;
    const auto it = files_.find(path);
    if (it == files_.end()) return errc(std::errc::no_such_file_or_directory);
    it->second->time = time;
    return {};
}

std::error_code FaultyFileSystem::flushFolder(const QString&) {
    std::error_code error;
    if (hit(Op::FlushFolder, error)) return error;
    return {};
}

}  // namespace korvel::testing
