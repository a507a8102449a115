#pragma once

#include "workfile/Record.h"

#include <QString>

#include <memory>

namespace korvel {

class WindowServices;

// The records of a working or loan file on a reader of their own: held whole where the program
// could have written the file, else read from the file a part at a time, so that a file padded
// with long fields costs a chunk rather than its records. None when it cannot be read (the
// program has said why, as for every read).
std::unique_ptr<RecordReader> openRecords(WindowServices& program, const QString& path);

}  // namespace korvel
