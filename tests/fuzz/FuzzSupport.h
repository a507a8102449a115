#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace korvel::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The forms every test and example uses, whatever the machine's locale.
inline const QLocale& enUS() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Fuzzing stops being useful when one input takes seconds; such inputs are cut short.
inline constexpr std::size_t kMaxInput = 64 * 1024;

}  // namespace korvel::fuzz
