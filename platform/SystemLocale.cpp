#include "platform/SystemLocale.h"

namespace korvel {

QLocale systemLocale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

}  // namespace korvel
