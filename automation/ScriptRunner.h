#pragma once

#include "automation/ScriptDriver.h"

#include <QString>

#include <functional>
#include <istream>
#include <memory>
#include <ostream>

namespace korvel {

class FileSystem;
class Program;

// Makes the driver that performs a run's acts, once per start of the program, before its
// main window is created.
using DriverFactory = std::function<std::unique_ptr<ScriptDriver>(Program&)>;

// korvel-cli run: plays a script of what a person did at the windows, printing what the
// windows show. Returns the exit status: 0 every line ran, 2 a script error, 3 a dialog nobody
// answered. The caller holds the program folder's lock. Without a driver factory the acts are
// performed on the window logic directly.
int runScript(std::istream& script, std::ostream& out, std::ostream& err, const QString& folder,
              FileSystem& fileSystem, const DriverFactory& driver = {});

}  // namespace korvel
