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
    QString path;
    const auto* jobs = static_cast<const PdfJobs*>(loadModuleEntry(
        QStringLiteral("the PDF printer module"), QLatin1String(kFileName), kEntry, path, why));
    if (!why.isEmpty()) return nullptr;
    if (!jobs || !jobs->build || std::strcmp(jobs->build, kPdfJobsBuild) != 0) {
        why = QStringLiteral("%1 is not the PDF printer module of this program (%2)")
                  .arg(native(path), QLatin1String(kPdfJobsBuild));
        return nullptr;
    }
    return jobs;
}

}  // namespace

QStringList printModulePaths(const QString& programFolder) {
    return modulePaths(programFolder, QLatin1String(kFileName));
}

QStringList modulePaths(const QString& programFolder, const QString& fileName) {
    const QDir folder(programFolder);
    return {folder.filePath(fileName),
            QDir::cleanPath(folder.filePath(QLatin1String(kInstalledFolder) + u'/' + fileName))};
}

const void* loadModuleEntry(const QString& what, const QString& fileName, const char* entry,
                            QString& path, QString& why) {
    why.clear();
    path.clear();
    const QString folder = programFolder();
    if (folder.isEmpty()) {
        why = QStringLiteral("%1 %2 cannot be found: the program's own folder is unknown")
                  .arg(what, fileName);
        return nullptr;
    }
    const QStringList paths = modulePaths(folder, fileName);
    for (const QString& candidate : paths) {
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        why = QStringLiteral("%1 %2 is not installed (looked for %3)")
                  .arg(what, fileName, native(paths.join(QStringLiteral(" and "))));
        return nullptr;
    }
    // An absolute path: dlopen searches no folder for it. Never closed: what the module made
    // lives until the process ends.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        why = QStringLiteral("%1 %2 cannot be loaded: %3")
                  .arg(what, native(path), QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    using Entry = const void* (*)();
    const auto call = reinterpret_cast<Entry>(dlsym(module, entry));
    return call ? call() : nullptr;
}

const PdfJobs* loadPrintModule(QString& why) {
    static QString reason;
    static const PdfJobs* const jobs = load(reason);
    why = reason;
    return jobs;
}

}  // namespace korvel
