#pragma once

#include "platform/FileSystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <system_error>

namespace korvel {

// How one step on a file ended. A missing file is a skipped step, not a failure.
struct FileResult {
    enum class Outcome { Done, Missing, Failed };
    Outcome outcome = Outcome::Done;
    QString path;  // the file the step was writing
    std::error_code error;

    bool failed() const { return outcome == Outcome::Failed; }
    static FileResult done() { return {}; }
    static FileResult missing(const QString& path, std::error_code error) {
        return {Outcome::Missing, path, error};
    }
    static FileResult failure(const QString& path, std::error_code error) {
        return {Outcome::Failed, path, error};
    }
};

// The ways the program changes files, built so that nothing is ever half written: a new file is
// written whole beside its target, checked for its full length, flushed, and put in place by one
// replacing rename; a backup is a second name of the old file, made before the rename.
class Files {
public:
    explicit Files(FileSystem& fs) : fs_(fs) {}
    FileSystem& fs() { return fs_; }

    // Told of every name whose contents changed through this object: a file put in place under
    // it (written, copied, moved over it), removed, or moved away from it by moveOver. The
    // temporary names a write goes through are not told. It runs in the middle of a command, so
    // it may read files but never change them.
    std::function<void(const QString& path)> onChanged;

    struct Replace {
        // Give the new file a modification time later than the old one's, so a rewrite is never
        // mistaken for the file it replaced.
        bool laterThanOld = false;
        // Keep the old file under this name, made before the new one takes its place.
        QString backupOfOld;
    };
    // Writes `data` as `target`.
    FileResult writeWhole(const QString& target, const QByteArray& data, const Replace& replace);
    FileResult writeWhole(const QString& target, const QByteArray& data) {
        return writeWhole(target, data, Replace());
    }
    // Copies `source` over `target`, keeping the source's modification time to the nanosecond.
    FileResult copyKeepingTime(const QString& source, const QString& target);
    // Makes `backup` hold what `source` holds now (a hard link, else a time-keeping copy),
    // replacing an older backup. A missing source leaves no backup.
    FileResult keepBackup(const QString& source, const QString& backup);
    // Renames `from` over `to`, then flushes the folder.
    FileResult moveOver(const QString& from, const QString& to);
    // Puts the finished file `source` in place of `target` by one replacing rename, as writeWhole
    // puts the file it wrote: later than the old target when asked, and the old target kept as
    // `replace.backupOfOld` (keepBackup) before the rename.
    FileResult moveInPlace(const QString& source, const QString& target, const Replace& replace);
    FileResult removeIfPresent(const QString& path);

    // While a hold is open, a rename leaves its folder to be flushed when the outermost hold
    // ends, so a command that puts several files in one folder flushes it once, after its last
    // rename there. The end fails, naming the folder, when one cannot be flushed: every rename
    // in it is then in doubt.
    void holdFolderFlushes() { ++holds_; }
    FileResult releaseFolderFlushes();

    std::optional<FileSystem::Time> modificationTime(const QString& path);
    std::optional<QByteArray> read(const QString& path);

private:
    QString tempNameFor(const QString& target) const;
    FileResult writeTemp(const QString& temp, const QByteArray& data);
    FileResult putInPlace(const QString& temp, const QString& target);
    FileResult moveTimeAfter(const QString& path, FileSystem::Time after);
    // After a rename into `target`'s folder: flushes it, or leaves it to the end of the hold.
    FileResult flushFolderOf(const QString& target);
    void changed(const QString& path) {
        if (onChanged) onChanged(path);
    }

    FileSystem& fs_;
    int holds_ = 0;
    QStringList heldFolders_;
};

// The folder part of a path ("." when it has none).
QString folderOf(const QString& path);

}  // namespace korvel
