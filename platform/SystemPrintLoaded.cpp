// The system's printers of the desktop program: from the printers module, loaded on the first
// print, preview or Printer Setup, so that the program starts without Qt Print Support.

#include "platform/PrintModule.h"
#include "platform/SystemPrint.h"

#include <QDir>

#include <cstring>

namespace korvel {

namespace {

constexpr const char* kFileName = KORVEL_PRINTERS_MODULE_FILE;
constexpr const char* kEntry = "korvel_system_print";

const SystemPrintModule* load(QString& why) {
    QString path;
    const auto* module = static_cast<const SystemPrintModule*>(loadModuleEntry(
        QStringLiteral("the printers module"), QLatin1String(kFileName), kEntry, path, why));
    if (!why.isEmpty()) return nullptr;
    if (!module || !module->build || std::strcmp(module->build, kSystemPrintBuild) != 0) {
        why = QStringLiteral("%1 is not the printers module of this program (%2)")
                  .arg(QDir::toNativeSeparators(path), QLatin1String(kSystemPrintBuild));
        return nullptr;
    }
    return module;
}

}  // namespace

std::unique_ptr<SystemPrint> openSystemPrint(FileSystem& fileSystem, QString& why) {
    // The outcome of the first load stands for the process.
    static QString reason;
    static const SystemPrintModule* const module = load(reason);
    why = reason;
    if (!module) return nullptr;
    return std::unique_ptr<SystemPrint>(module->make(fileSystem));
}

}  // namespace korvel
