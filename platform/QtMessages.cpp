/*
 * Puts a filter in front of Qt's message handler: critical and fatal messages go on to the handler
 * it replaced, the rest are dropped.
 */
#include "platform/QtMessages.h"

#include <QtGlobal>

namespace korvel {

namespace {

QtMessageHandler qtHandler = nullptr;

void keepSerious(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (qtHandler != nullptr) qtHandler(type, context, message);
}

}  // namespace

void quietQtMessages() {
    if (qEnvironmentVariableIntValue("KORVEL_QT_MESSAGES") == 1) return;
    qtHandler = qInstallMessageHandler(keepSerious);
}

}  // namespace korvel
