#pragma once

#include <QCoreApplication>

#include <string>

namespace korvel::cli {

// A text of korvel-cli as the user reads it, in the user's language, as UTF-8 for a stream.
inline QString translated(const char* source) {
    return QCoreApplication::translate("korvel-cli", source);
}
inline std::string translatedText(const char* source) {
    return translated(source).toStdString();
}

}  // namespace korvel::cli
