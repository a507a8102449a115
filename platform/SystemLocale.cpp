#include "platform/SystemLocale.h"

namespace korvel {

namespace {

// The locale the numbers are written in (LC_ALL, else LC_NUMERIC, else LANG, as the C library
// reads it) names none. Qt's system locale is not the C locale then when LANGUAGE names a
// language: it would take that language's currency and write dates in a form Korvel cannot read.
bool formatsInTheCLocale() {
    QString name = qEnvironmentVariable("LC_ALL");
    if (name.isEmpty()) name = qEnvironmentVariable("LC_NUMERIC");
    if (name.isEmpty()) name = qEnvironmentVariable("LANG");
    return name.isEmpty() || name == u"C" || name == u"POSIX" || name.startsWith(u"C.");
}

}  // namespace

QLocale systemLocale() {
    const QLocale system = QLocale::system();
    static const bool none = formatsInTheCLocale();
    if (none || system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

}  // namespace korvel
