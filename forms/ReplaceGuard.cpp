#include "forms/ReplaceGuard.h"

#include "outputs/LoanTable.h"
#include "platform/FileSystem.h"
#include "workfile/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace korvel {

namespace {

// The name the system would reach; as written when it cannot be worked out, so a name that
// cannot be resolved is still compared.
QString resolved(FileSystem& fs, const QString& path) {
    QString name;
    return fs.resolve(path, name) ? path : name;
}

}  // namespace

bool holdsLoanOrProgramData(FileSystem& fs, const ProgramPaths& paths, const QString& path) {
    if (path.isEmpty()) return false;
    const QString target = resolved(fs, path);
    for (const QString* own : {&paths.workFile, &paths.backup, &paths.updateBackup, &paths.loanList,
                               &paths.recentList, &paths.lockFile}) {
        if (!own->isEmpty() && resolved(fs, *own) == target) return true;
    }
    // A file that cannot be read (missing, a FIFO, no permission) holds no loan to lose.
    QByteArray bytes;
    return !fs.readFile(target, bytes) && isLoanFile(bytes);
}

QString refusedReplacement(FileSystem& fs, const ProgramPaths& paths, const QString& path,
                           ReplacingFor use) {
    if (!holdsLoanOrProgramData(fs, paths, path)) return QString();
    const char* text =
        use == ReplacingFor::Export
            ? QT_TRANSLATE_NOOP("ReplaceGuard",
                                "Korvel will not export over '%1': it holds a loan or Korvel's "
                                "own data. Choose another name.")
            : QT_TRANSLATE_NOOP("ReplaceGuard",
                                "Korvel will not print over '%1': it holds a loan or Korvel's own "
                                "data. Choose another name.");
    return QCoreApplication::translate("ReplaceGuard", text).arg(QDir::toNativeSeparators(path));
}

}  // namespace korvel
