#pragma once

#include <QString>

#include <istream>
#include <ostream>

namespace korvel {

class FileSystem;

// korvel-cli run: plays a script of what a person did at the windows, printing what the
// windows show. Returns the exit status: 0 every line ran, 2 a script error, 3 a dialog nobody
// answered. The caller holds the program folder's lock.
int runScript(std::istream& script, std::ostream& out, std::ostream& err, const QString& folder,
              FileSystem& fileSystem);

}  // namespace korvel
