#pragma once

#include <QString>

#include <optional>

namespace korvel {

// The folder that holds the working file, its backups and korvel.lst: --data-dir, else
// KORVEL_DATA_DIR, else the executable's folder when korvel.portable stands beside it, else the
// user's data folder. Created when missing.
QString resolveProgramFolder(const QString& dataDirOption);
// The same folder, left as it is: for a command that only needs to know which files are the
// program's, and must not create a folder to find out.
QString locateProgramFolder(const QString& dataDirOption);

// One running program per folder: a second one finds the lock taken and touches nothing.
//
// The lock is a kernel lock, which the system releases however the program ends, so a crashed
// program's lock never outlives it: one on the folder itself (it needs neither space nor write
// permission, and holds every program on this host) and one on korvel.lock (which reaches other
// hosts on a network folder, and names the holder: process and host). A program runs only while
// it holds the folder's lock and korvel.lock, or the folder's lock where korvel.lock cannot be
// created (a folder it may not write to); with neither it does not run. Where the file system
// has no kernel locks, korvel.lock alone decides: it is taken over when its process is gone from
// this host, or when it cannot be read and is older than 5 seconds; another host's is never
// taken over.
class ProgramLock {
public:
    explicit ProgramLock(const QString& folder);
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    bool acquired() const { return acquired_; }
    // Not acquired because another program holds the folder (exit status 4), rather than because
    // the folder or its lock file cannot be used (exit status 1).
    bool heldElsewhere() const { return !acquired_ && heldElsewhere_; }
    // Why the program may not run: "Another Korvel is using the folder 'DIR'.", the text naming
    // the other host and its lock file, or the reason the lock could not be made.
    QString message() const { return message_; }
    // "Another Korvel is using the folder 'DIR'."
    static QString busyMessage(const QString& folder);

private:
    // Failed: no lock file can be made, and the folder's own lock decides; Refused: a lock file
    // this program must not write and cannot replace.
    enum class Taken { Yes, Busy, Unsupported, Failed, Refused };
    Taken lockFile();
    // The steps of lockFile, each with no value where the attempt starts again: korvel.lock that
    // cannot be opened, one opened and to be locked, one locked and to be kept or replaced.
    std::optional<Taken> notOpened(int error);
    std::optional<Taken> lockOpened(int fd, bool created);
    // `otherNames`: the file has more names than korvel.lock; `othersFile`: another user's.
    std::optional<Taken> keepLocked(int fd, bool otherNames, bool othersFile);
    // removeForeign, to start again once it is removed.
    std::optional<Taken> replaceForeign();
    Taken lockByContents();
    void busy(const QString& holderHost);
    // Removes a korvel.lock this program may not write; anything but Yes ends the attempt.
    Taken removeForeign();
    QString couldNotWrite(int error) const;

    QString folder_;
    QString path_;
    int folderFd_ = -1;
    int fileFd_ = -1;
    bool ownsFile_ = false;  // korvel.lock is this program's, removed when it ends
    bool acquired_ = false;
    bool heldElsewhere_ = false;
    QString message_;
};

}  // namespace korvel
