#include "platform/PrintModule.h"

#include "platform/PdfJobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstring>

namespace korvel {

namespace {

// The module's file name and its folder relative to the installed program, from the build.
constexpr const char* kFileName = KORVEL_PRINT_MODULE_FILE;
constexpr const char* kInstalledFolder = KORVEL_PRINT_MODULE_DIR;
constexpr const char* kEntry = "korvel_pdf_jobs";

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The folder of the running program as the system knows it; never from argv[0] or PATH, which
// whoever starts the program chooses (Qt falls back to them where /proc is missing).
QString programFolder() {
#ifdef Q_OS_LINUX
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return self.isEmpty() ? QString() : QFileInfo(self).absolutePath();
#else
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
#endif
}

const PdfJobs* load(QString& why) {
    const QString folder = programFolder();
    if (folder.isEmpty()) {
        why = QStringLiteral(
                  "the PDF printer module %1 cannot be found: the program's own "
                  "folder is unknown")
                  .arg(QLatin1String(kFileName));
        return nullptr;
    }
    const QStringList paths = printModulePaths(folder);
    QString path;
    for (const QString& candidate : paths) {
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        why = QStringLiteral("the PDF printer module %1 is not installed (looked for %2)")
                  .arg(QLatin1String(kFileName), native(paths.join(QStringLiteral(" and "))));
        return nullptr;
    }
    // An absolute path: dlopen searches no folder for it. Never closed: its printers and the
    // Qt Gui application it made live until the process ends.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        why = QStringLiteral("the PDF printer module %1 cannot be loaded: %2")
                  .arg(native(path), QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    using Entry = const PdfJobs* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kEntry));
    const PdfJobs* jobs = entry ? entry() : nullptr;
    if (!jobs || !jobs->build || std::strcmp(jobs->build, kPdfJobsBuild) != 0) {
        why = QStringLiteral("%1 is not the PDF printer module of this program (%2)")
                  .arg(native(path), QLatin1String(kPdfJobsBuild));
        return nullptr;
    }
    return jobs;
}

}  // namespace

QStringList printModulePaths(const QString& programFolder) {
    const QDir folder(programFolder);
    return {folder.filePath(QLatin1String(kFileName)),
            QDir::cleanPath(folder.filePath(QLatin1String(kInstalledFolder) + u'/' +
                                            QLatin1String(kFileName)))};
}

const PdfJobs* loadPrintModule(QString& why) {
    static QString reason;
    static const PdfJobs* const jobs = load(reason);
    why = reason;
    return jobs;
}

}  // namespace korvel
