#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace korvel::testing {

// What a folder holds, with each file's size and time to the millisecond: equal snapshots before
// and after a command show that it wrote nothing there, not even a lock.
inline QStringList folderSnapshot(const QString& folder) {
    QStringList entries;
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.fileName())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    return entries;
}

}  // namespace korvel::testing
