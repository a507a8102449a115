#include "platform/SpoolFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace korvel {

std::error_code openSpoolFile(int& handle) {
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    int fd = -1;
#ifdef O_TMPFILE
    // Never named at all, where the file system allows it.
    fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        handle = fd;
        return {};
    }
#endif
    // Else a new name no one can guess, created exclusively (never through a link planted
    // there) and removed at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = folder + "/.korvel-spool-" +
                                QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        fd = ::open(name.constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::unlink(name.constData());
            handle = fd;
            return {};
        }
        if (errno != EEXIST) break;
    }
    return std::error_code(errno, std::generic_category());
}

}  // namespace korvel
