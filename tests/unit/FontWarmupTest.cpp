// The application font named by the family the font configuration resolves it to: the very font
// Qt finds for the family it was given, so that no text looks different.

#include "platform/FontWarmup.h"
#include "platform/PrintApplication.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Puts the application's font back after each case: other tests lay texts out in it.
class ApplicationFont : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(PrintApplication::ensureGui());
        saved_ = QGuiApplication::font();
    }
    void TearDown() override { QGuiApplication::setFont(saved_); }

private:
    QFont saved_;
};

TEST_P(ApplicationFont, ResolvesToTheFontQtFindsForTheFamily) {
    const QFont given(QString::fromUtf8(GetParam()), 9);
    const QString found = QFontInfo(given).family();
    QGuiApplication::setFont(given);

    FontWarmup fonts(QStringLiteral("Sans Serif"));
    fonts.listFontsBeside();
    fonts.resolveApplicationFont();
    fonts.join();

    const QFont resolved = QGuiApplication::font();
    EXPECT_EQ(resolved.families(), QStringList{found});
    EXPECT_EQ(QFontInfo(resolved).family(), found);
    EXPECT_EQ(resolved.pointSize(), 9);
}

// Qt's name for the system's font, a family no installed font carries (whose substitute
// "helvetica" none carries either), and one that a font carries, which stays as it is.
INSTANTIATE_TEST_SUITE_P(Families, ApplicationFont,
                         ::testing::Values("Sans Serif", "Arial", "Liberation Sans",
                                           "DejaVu Sans"));

TEST(FontWarmup, ReadsTheGenericFamilyAsAnyOther) {
    ASSERT_TRUE(PrintApplication::ensureGui());
    const QFont saved = QGuiApplication::font();
    const QFont given(QStringLiteral("Sans Serif"), 9);
    QGuiApplication::setFont(given);
    // Resolved on the calling thread when it is not the one resolved beside.
    FontWarmup fonts(QStringLiteral("Monospace"));
    fonts.resolveApplicationFont();
    EXPECT_EQ(QGuiApplication::font().families(), QStringList{QFontInfo(given).family()});
    QGuiApplication::setFont(saved);
}

}  // namespace
}  // namespace korvel
