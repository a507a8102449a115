#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace korvel {

QString resolveProgramFolder(const QString& dataDirOption) {
    QString folder = dataDirOption;
    if (folder.isEmpty()) folder = qEnvironmentVariable("KORVEL_DATA_DIR");
    if (folder.isEmpty() && QCoreApplication::instance()) {
        const QString exeFolder = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(exeFolder + QStringLiteral("/korvel.portable"))) folder = exeFolder;
    }
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/korvel");
    }
    QDir().mkpath(folder);
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

ProgramLock::ProgramLock(const QString& folder) {
    lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/korvel.lock"));
    lock_->setStaleLockTime(0);  // only a lock whose program is gone is taken over
    acquired_ = lock_->tryLock(0);
    if (!acquired_ && lock_->error() != QLockFile::LockFailedError) {
        // The folder cannot be written: lock a name for it where the user can write.
        const QByteArray hash =
            QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty()) runtime = QDir::tempPath();
        lock_ = std::make_unique<QLockFile>(runtime + QStringLiteral("/korvel-%1.lock")
                                                          .arg(QString::fromLatin1(hash)));
        lock_->setStaleLockTime(0);
        acquired_ = lock_->tryLock(0);
    }
}

ProgramLock::~ProgramLock() = default;

QString ProgramLock::busyMessage(const QString& folder) {
    return QStringLiteral("Another Korvel is using the folder '%1'.")
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace korvel
