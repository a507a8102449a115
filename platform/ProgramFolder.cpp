/*
 * Finds the program's data folder by trying each source only while the result is still empty, and
 * words the message for a folder in use. Locating only computes an absolute path; resolving also
 * tries to create it.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvel {

QString locateProgramFolder(const QString& dataDirOption) {
    QString folder = dataDirOption;
    if (folder.isEmpty()) folder = qEnvironmentVariable("KORVEL_DATA_DIR");
    // applicationDirPath needs an application object, so the portable check is skipped without
    // one.
    if (folder.isEmpty() && QCoreApplication::instance()) {
        const QString exeFolder = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(exeFolder + QStringLiteral("/korvel.portable"))) folder = exeFolder;
    }
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/korvel");
    }
    // A relative folder is taken from the current directory.
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString resolveProgramFolder(const QString& dataDirOption) {
    QString folder = locateProgramFolder(dataDirOption);
    QDir().mkpath(folder);
    return folder;
}

QString ProgramLock::busyMessage(const QString& folder) {
    return QCoreApplication::translate("ProgramLock", "Another Korvel is using the folder '%1'.")
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace korvel
