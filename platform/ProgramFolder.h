#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace korvel {

// The folder that holds the working file, its backups and korvel.lst: --data-dir, else
// KORVEL_DATA_DIR, else the executable's folder when korvel.portable stands beside it, else the
// user's data folder. Created when missing.
QString resolveProgramFolder(const QString& dataDirOption);

// One running program per folder: a second one finds the lock taken and touches nothing.
class ProgramLock {
public:
    explicit ProgramLock(const QString& folder);
    ~ProgramLock();
    bool acquired() const { return acquired_; }
    // "Another Korvel is using the folder 'DIR'."
    static QString busyMessage(const QString& folder);

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

}  // namespace korvel
