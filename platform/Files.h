#pragma once

#include "platform/FileSystem.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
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
    // Told when read() refuses a file (too large, not a regular file); read() then gives nothing,
    // as for a missing file.
    std::function<void(const QString& path, const std::error_code& why)> onRefusedRead;
    // Asked of every file read() has read whole: an error refuses it as above. The program
    // refuses a loan with more rows than a loan can have this way.
    std::function<std::error_code(const QString& path, const QByteArray& contents)> checkRead;
    // Reads a file larger than any the program writes (kHeldWhole) into what read() gives, from
    // the file opened a part at a time; without it such a file is read whole.
    std::function<std::error_code(const QString& path, QIODevice& file, QByteArray& contents)>
        readLarge;
    static constexpr qint64 kHeldWhole = 4 * 1024 * 1024;
    // Checks a file larger than kHeldWhole that readOrOpen leaves open rather than holds, read
    // from its start a part at a time: an error refuses it as checkRead does.
    std::function<std::error_code(const QString& path, QIODevice& file)> checkLarge;

    // Whose file a write replaces. The program folder's own files are replaced as names: a link
    // or FIFO planted there is replaced, never followed. A file the user named is treated as a
    // shell's redirection would: a link is written through (the new file goes beside the file
    // it ends at), and a FIFO, device or socket is written straight to.
    enum class Owner { Program, User };

    struct Replace {
        // Give the new file a modification time later than the old one's, so a rewrite is never
        // mistaken for the file it replaced.
        bool laterThanOld = false;
        // Keep the old file under this name, made before the new one takes its place.
        QString backupOfOld;
        Owner owner = Owner::Program;
    };
    // Writes `data` as `target`. A target this user could not open for writing is refused
    // (Permission denied), and one without its owner's write permission even for root, as its
    // owner meant; the new file takes the replaced one's permissions and, where allowed, its
    // owner and group. A link another user planted in a sticky, world-writable folder is
    // refused (FileError::ForeignLink).
    FileResult writeWhole(const QString& target, const QByteArray& data, const Replace& replace);
    FileResult writeWhole(const QString& target, const QByteArray& data) {
        return writeWhole(target, data, Replace());
    }
    // Writes as writeWhole does what `produce` hands to its `put` a part at a time, for an output
    // too large to hold. `produce` returns the first error `put` gave, which ends the write.
    using PutPart = std::function<std::error_code(const QByteArray& part)>;
    using Producer = std::function<std::error_code(const PutPart& put)>;
    FileResult writeProduced(const QString& target, const Producer& produce,
                             const Replace& replace);
    // Copies `source` over `target` as writeWhole writes, keeping the source's modification time
    // to the nanosecond.
    FileResult copyKeepingTime(const QString& source, const QString& target,
                               Owner owner = Owner::Program);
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
    // What read() gives, but with checkLarge set a file larger than kHeldWhole is checked by it
    // and left open at its start instead of being held, refused as read() refuses it.
    struct Readable {
        QByteArray bytes;                 // the file read(), when `file` is none
        std::unique_ptr<QIODevice> file;  // a larger file, open at its start
    };
    std::optional<Readable> readOrOpen(const QString& path);

    // Removes the temporaries a program of this host left in `folder` when it ended before it
    // could put them in place (its process is gone); never another host's.
    void removeStaleTemporaries(const QString& folder);

private:
    // Where a write to `target` goes, and how.
    struct Destination {
        QString path;         // the name replaced: `target`, or the file a link ends at
        bool direct = false;  // written straight to (a FIFO, a device, a socket)
        std::optional<FileSystem::FileInfo> old;  // the regular file replaced, if any
    };
    FileResult destinationOf(const QString& target, Owner owner, Destination& destination);
    // A regular file this user could not open for writing, which is never replaced.
    bool writeProtected(const QString& path);
    // What a write puts in a file: bytes held, a file read to its end a part at a time, or the
    // parts a producer makes.
    struct Contents {
        Contents(const QByteArray& held) : bytes(&held) {}
        explicit Contents(QIODevice& file) : from(&file) {}
        explicit Contents(const Producer& made) : produce(&made) {}
        const QByteArray* bytes = nullptr;
        QIODevice* from = nullptr;
        const Producer* produce = nullptr;
    };
    FileResult writeContentsAs(const QString& target, const Contents& data, const Replace& replace);
    FileResult writeDirect(const QString& target, const QString& path, const Contents& data);
    static std::error_code writeContents(FileSystem& fs, FileSystem::Handle handle,
                                         const Contents& data);
    // The contents read() gives, a file larger than kHeldWhole through readLarge.
    std::error_code readContents(const QString& path, QByteArray& data);
    // Writes `data` to a new temporary beside `target`, named in `temp`.
    FileResult writeTemp(const QString& target, const Contents& data, QString& temp,
                         const std::optional<FileSystem::FileInfo>& like = std::nullopt);
    void removeStaleTemporaries(const QString& folder, const QString& forName);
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
