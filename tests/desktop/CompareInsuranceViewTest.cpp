// The comparison window's insurance boxes and one-line answers through the real widgets: typed
// and tabbed through as a person does, Enter compares, a refused box gets the focus back, and
// the answers are shown above the table in the user's language.

#include "tests/desktop/DesktopFixture.h"

#include "compare/frmCompare.h"
#include "desktop/FrmCompareView.h"
#include "whatif/ComparisonSummary.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

namespace korvel::testing {
namespace {

class CompareInsuranceViewTest : public DesktopFixture {
protected:
    desktop::FrmCompareView* openCompare() {
        window().action("CompareScenarios")->trigger();
        return dynamic_cast<desktop::FrmCompareView*>(views_->view("frmCompare"));
    }
    frmCompare& logic() { return *program_->window<frmCompare>(); }
    static QString textOf(QWidget* label) { return qobject_cast<QLabel*>(label)->text(); }
    // Keys typed into whatever has the focus, through the window system.
    static void typeHere(QWindow* window, const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
};

TEST_F(CompareInsuranceViewTest, TabbedToAndTypedTheInsuranceShowsInTheTableAndTheAnswers) {
    start();
    newLoan();
    desktop::FrmCompareView* view = openCompare();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QWindow* handle = view->windowHandle();
    auto* amount = qobject_cast<QLineEdit*>(view->widget("Text1", 0));
    amount->setFocus(Qt::MouseFocusReason);
    typeHere(handle, "200");
    // From the last slot (None: its boxes are disabled), Tab reaches the three insurance boxes,
    // then Compare.
    view->widget("Combo1", 2)->setFocus(Qt::TabFocusReason);
    const char* order[] = {"HomeValue", "InsuranceRate", "InsuranceEndsAt", "Command1"};
    for (const char* name : order) {
        QTest::keyClick(handle, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), view->widget(name)) << name;
    }
    view->widget("HomeValue")->setFocus(Qt::TabFocusReason);
    typeHere(handle, "125000");
    QTest::keyClick(handle, Qt::Key_Tab);
    typeHere(handle, "0.5");
    QTest::keyClick(handle, Qt::Key_Return);
    ASSERT_EQ(logic().comparison().columns.size(), 2u);
    ASSERT_TRUE(logic().comparison().insurance);
    EXPECT_EQ(textOf(view->widget("RowLabel", 7)), "Insurance paid");
    // No column recasts: the insurance's three rows follow the seven others.
    for (int r = 7; r < 10; ++r) {
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(textOf(view->widget("Cell", r * frmCompare::kColumns + j)),
                      logic().Cell(r, j).text);
            EXPECT_FALSE(logic().Cell(r, j).text.isEmpty()) << r << "," << j;
        }
    }
    const QString summary = textOf(view->widget("Summary"));
    EXPECT_TRUE(summary.startsWith("Paying $200.00 more a month from payment 1 saves "))
        << summary.toStdString();
    EXPECT_EQ(summary, logic().Summary.text);
    // The answers lie above the table.
    EXPECT_LT(view->widget("Summary")->geometry().bottom(),
              view->widget("Heading", 0)->geometry().top());

    // A share below 1 is refused and its box gets the focus back, its text selected.
    auto* share = qobject_cast<QLineEdit*>(view->widget("InsuranceEndsAt"));
    share->setFocus(Qt::TabFocusReason);
    share->selectAll();
    typeHere(handle, "0.5");
    dialogs_.queueAnswer(MessageAnswer::OK);
    const int revision = logic().revision();
    QTest::keyClick(handle, Qt::Key_Return);
    EXPECT_NE(dialogOutput_.str().find("Korvel cannot use '0.5' as the share of the home value: "
                                       "type a percentage such as 78."),
              std::string::npos)
        << dialogOutput_.str();
    EXPECT_EQ(logic().revision(), revision);
    EXPECT_EQ(QApplication::focusWidget(), share);
    EXPECT_EQ(share->selectedText(), "0.5");
}

// The answers' forms in each shipped language, from the translations the program carries.
TEST_F(CompareInsuranceViewTest, TheAnswersAreTranslated) {
    start();
    newLoan();
    ASSERT_NE(openCompare(), nullptr);
    const Comparison& comparison = logic().comparison();
    Comparison shown = comparison;
    ComparisonColumn extra = shown.columns.front();
    extra.scenario = Scenario{Scenario::Kind::ExtraMonthly, Currency::fromUnits(200), 0, 25};
    extra.interestSaved = Currency::fromUnits(100);
    extra.monthsSaved = 14;
    extra.payoffDate = QDate(2025, 3, 15);
    ComparisonColumn costs = extra;
    costs.scenario = Scenario{Scenario::Kind::Biweekly, Currency(), 0, 1};
    costs.interestSaved = Currency::fromUnits(-100);
    costs.monthsSaved = -1;
    costs.payoffDate.reset();
    shown.columns = {shown.columns.front(), extra, costs};
    struct Case {
        const char* language;
        QLocale locale;
        std::vector<QString> sentences;
    } cases[] = {
        {"de",
         QLocale(QLocale::German, QLocale::Germany),
         {"200,00 € mehr im Monat ab Rate 25 zu zahlen spart 100,00 € Zinsen und beendet das "
          "Darlehen 1 Jahr 2 Monate früher (" +
              QLocale(QLocale::German, QLocale::Germany).toString(QDate(2025, 3, 15), "MMM. yyyy") +
              ").",
          "Die halbe Rate alle 14 Tage zu zahlen kostet 100,00 € mehr Zinsen und beendet das "
          "Darlehen 1 Monat später."}},
        {"fr",
         QLocale(QLocale::French, QLocale::France),
         {"Payer +200,00 € par mois dès l'échéance 25 économise 100,00 € d'intérêts et "
          "termine le prêt 1 an 2 mois plus tôt (" +
              QLocale(QLocale::French, QLocale::France).toString(QDate(2025, 3, 15), "MMM. yyyy") +
              ").",
          "Payer la moitié de l'échéance tous les 14 jours coûte 100,00 € d'intérêts de plus "
          "et termine le prêt 1 mois plus tard."}},
        {"es",
         QLocale(QLocale::Spanish, QLocale::Spain),
         {"Pagar 200,00 € más al mes desde el pago 25 ahorra 100,00 € de intereses y "
          "termina el préstamo 1 año 2 meses antes (" +
              QLocale(QLocale::Spanish, QLocale::Spain).toString(QDate(2025, 3, 15), "MMM. yyyy") +
              ").",
          "Pagar la mitad de la cuota cada 14 días cuesta 100,00 € más de intereses y termina "
          "el préstamo 1 mes después."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/korvel_%1.qm").arg(c.language)));
        QCoreApplication::installTranslator(&translator);
        std::vector<QString> sentences = comparisonSummary(shown, c.locale);
        QCoreApplication::removeTranslator(&translator);
        // The locales put a no-break space before the currency sign.
        for (QString& sentence : sentences)
            sentence.replace(QChar(0x00a0), u' ').replace(QChar(0x202f), u' ');
        EXPECT_EQ(sentences, c.sentences);
    }
}

}  // namespace
}  // namespace korvel::testing
