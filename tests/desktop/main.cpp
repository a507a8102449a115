// The desktop tests run under one QApplication, offscreen unless told otherwise.

#include "platform/Translations.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows' kept sizes and places go to a folder of the run's own, never a user's.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The windows in the user's language, for the runs that check the translations fit.
    if (!qEnvironmentVariableIsEmpty("KORVEL_TEST_TRANSLATIONS")) korvel::installTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
