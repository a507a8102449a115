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

const PdfJobs* load(QString& why) {
    if (!QCoreApplication::instance()) {
        why = QStringLiteral("the PDF printer module is only loaded by a running program");
        return nullptr;
    }
    // Qt reads the program's own path from the system (/proc/self/exe), not from argv.
    const QStringList paths = printModulePaths(QCoreApplication::applicationDirPath());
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
