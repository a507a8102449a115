// Which translations the programs load, run once per language setting (tests/CMakeLists.txt sets
// LANGUAGE and LC_ALL for each): the binary carries a German translation of a few texts under
// :/i18n, where the programs carry theirs.

#include "forms/Form.h"
#include "platform/SystemLocale.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct Shown {
    const char* context;
    const char* source;
    QString german;  // under LANGUAGE=de and de_DE
};

const Shown kShown[] = {
    {"MDIForm1", "Amount of Loan ($)", QStringLiteral("Darlehensbetrag (€)")},
    // Not in the translation: the source, with the locale's currency.
    {"frmLoan", "Monthly Payment ($)", QStringLiteral("Monthly Payment (€)")},
    // The context keeps the windows' texts apart.
    {"frmLoan", "Years", QStringLiteral("Years")},
    {"MDIForm1", "Years", QStringLiteral("Jahre")},
};

// A window of the main window's name: its captions are translated as they are created.
class MainWindowLike : public Form {
public:
    MainWindowLike() : Form(QStringLiteral("MDIForm1"), QStringLiteral("Korvel")) {}
    Control Label1{*this, "Label1", ControlKind::Label, "Amount of Loan ($)"};
    Control p{*this, "p", ControlKind::TextBox, "Years"};
};

TEST(Translations, GermanIsLoadedForTheGermanUser) {
    for (const Shown& s : kShown)
        EXPECT_EQ(shownText(s.context, s.source), s.german) << s.source;
    const MainWindowLike window;
    EXPECT_EQ(window.Label1.text, QStringLiteral("Darlehensbetrag (€)"));
    EXPECT_EQ(window.p.text, QStringLiteral("Years")) << "a box's text is the user's";
    // Qt's own dialogs speak German too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

TEST(Translations, NoneIsLoadedWhereEnglishComesFirstOrForTheCLocale) {
    for (const Shown& s : kShown) {
        EXPECT_EQ(translatedText(s.context, s.source), QString::fromUtf8(s.source));
        // The currency is still the locale's: the texts are English, the amounts need not be.
        EXPECT_EQ(shownText(s.context, s.source),
                  withLocaleCurrency(QString::fromUtf8(s.source), systemLocale()));
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

TEST(Translations, TheCurrencyOfACaptionIsTheLocales) {
    const struct {
        QLocale locale;
        QString shown;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Balance ($)")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("Balance (€)")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("Balance (£)")},
        {QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("Balance (￥)")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withLocaleCurrency(QStringLiteral("Balance ($)"), c.locale), c.shown)
            << c.locale.name().toStdString();
    }
    // Only the currency's own mark changes.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(withLocaleCurrency(QStringLiteral("Rate (%)"), german), QStringLiteral("Rate (%)"));
    EXPECT_EQ(withLocaleCurrency(QStringLiteral("$ (dollars)"), german),
              QStringLiteral("$ (dollars)"));
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    korvel::installTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
