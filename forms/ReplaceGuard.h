#pragma once

#include <QString>

namespace korvel {

class FileSystem;
struct ProgramPaths;

// What is about to write a file the user named.
enum class ReplacingFor { Export, Print };

// Whether writing `path` would replace one of the program folder's own files (reached by any
// name: `.`, `..` and links resolved) or an existing loan (a file whose first field is the
// loan-name label, any saved loan among them).
bool holdsLoanOrProgramData(FileSystem& fs, const ProgramPaths& paths, const QString& path);

// "Korvel will not export over 'PATH': ..." (or "print over") when `path` holds a loan or the
// program's own data, naming it as it was given; empty when it may be written.
QString refusedReplacement(FileSystem& fs, const ProgramPaths& paths, const QString& path,
                           ReplacingFor use);

}  // namespace korvel
