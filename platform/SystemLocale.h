#pragma once

#include <QLocale>

namespace korvel {

// The locale the program follows: the system's, or en_US, the program's own forms (dollars,
// M/d/yyyy), where the system has none (LC_ALL, else LC_NUMERIC, else LANG unset, C, POSIX or
// C.UTF-8, whatever LANGUAGE says), whose dates Korvel could not read back.
QLocale systemLocale();

}  // namespace korvel
