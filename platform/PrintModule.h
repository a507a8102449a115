#pragma once

#include <QString>
#include <QStringList>

namespace korvel {

struct PdfJobs;

// The print module: the PDF printer and Qt Gui in a library of their own, which korvel-cli loads
// only when its first PDF job begins, so that every other command starts without loading Qt Gui.
// It is looked for beside the program (the build folder) and then where the installation puts it
// (lib/korvel beside bin), and nowhere else: no path from the environment or the working folder
// chooses code that runs.

// The places looked in, in order, for a program in `programFolder`.
QStringList printModulePaths(const QString& programFolder);
// The same for the module file `fileName` (the desktop's printers module is looked for alike).
QStringList modulePaths(const QString& programFolder, const QString& fileName);

// Loads the module file `fileName` from those places (the one found in `path`) and calls its
// entry point `entry`, which takes nothing and returns a pointer; nullptr and why when the module
// is missing or cannot be loaded. `what` names the module in the reason ("the PDF printer module").
// The module is never closed: what it made lives until the process ends.
const void* loadModuleEntry(const QString& what, const QString& fileName, const char* entry,
                            QString& path, QString& why);

// The module's PDF jobs, loaded on the first call; nullptr and why when it is missing, cannot be
// loaded or comes from another build. The outcome of the first call stands for the process.
const PdfJobs* loadPrintModule(QString& why);

}  // namespace korvel
