// The captions that name the currency show the sign of the locale the program runs under (the
// test runs under en_US and again under de_DE, tests/desktop/CMakeLists.txt).

#include "tests/desktop/DesktopFixture.h"

#include "mainwindow/MDIForm1.h"
#include "platform/SystemLocale.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace korvel::testing {
namespace {

using LocaleCaptionsTest = DesktopFixture;

TEST_F(LocaleCaptionsTest, TheAmountsCaptionNamesTheLocalesCurrency) {
    const struct {
        const char* locale;
        QString amountCaption;
    } cases[] = {
        {"en_US", QStringLiteral("Amount of Loan ($)")},
        {"de_DE", QStringLiteral("Amount of Loan (€)")},
    };
    const QString running = systemLocale().name();
    const auto* expected = std::find_if(std::begin(cases), std::end(cases),
                                        [&](const auto& c) { return running == c.locale; });
    ASSERT_NE(expected, std::end(cases)) << "no case for " << running.toStdString();

    start();
    const auto* amount = widget<QLabel>(QStringLiteral("Label1"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), expected->amountCaption);
    // Only the currency's sign changes.
    EXPECT_EQ(widget<QLabel>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Starting Interest Rate (%)"));

    // The term unit's label, set as the option is clicked, is the shown caption too.
    auto* months = widget<QRadioButton>(QStringLiteral("OptionMonth"));
    ASSERT_NE(months, nullptr);
    QTest::mouseClick(months, Qt::LeftButton, {}, QPoint(6, months->height() / 2));
    EXPECT_EQ(widget<QLabel>(QStringLiteral("YearOrMonth"))->text(), QStringLiteral("Months"));
    EXPECT_EQ(main().termShownInYears(), false);
}

}  // namespace
}  // namespace korvel::testing
