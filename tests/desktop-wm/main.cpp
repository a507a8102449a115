// The tests under a window manager run on the display they are given (run_under_wm.sh gives a
// display of their own, with QT_QPA_PLATFORM=xcb); listing them needs none.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("QT_QPA_PLATFORM") != "xcb") {
        std::fputs(
            "these tests need an X display and QT_QPA_PLATFORM=xcb: run them through "
            "run_under_wm.sh\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
