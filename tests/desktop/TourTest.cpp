// The README's tour, step by step, as a person takes it the first time: typed into the real
// boxes, clicked and chosen from the menus with the pointer and the keys. Each step checks what
// the tour says it shows. With KORVEL_TOUR_PICTURES set to a folder, each step's window is also
// saved there as the picture the README shows (scripts/tour-pictures.sh makes them).

#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/WidgetDriver.h"

#include "compare/frmCompare.h"
#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "yearitem/YearItem.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace korvel::testing {
namespace {

class TourTest : public DesktopFixture {
protected:
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray workFile() const { return contents(QDir(folder()).filePath("workfile.dat")); }

    // A click where a person would press the widget, through its window.
    static void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible() && widget->isEnabled());
        QWidget* top = widget->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(top, desktop::clickPoint(widget)));
    }
    static void press(QWidget* inWindow, int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(inWindow->window()->windowHandle(), Qt::Key(key), modifiers);
    }
    // Clicks into the box, clears what it holds and types the text.
    static void type(QWidget* box, const QString& text) {
        click(box);
        press(box, Qt::Key_Home);
        press(box, Qt::Key_End, Qt::ShiftModifier);
        press(box, Qt::Key_Delete);
        for (const QChar c : text)
            QTest::keyClick(box->window()->windowHandle(), c.toLatin1());
    }
    // Opens a menu of the menu bar with the pointer and clicks one of its items.
    void choose(const QString& menuName, const QString& itemName) {
        QAction* menuAction = window().action(menuName);
        QAction* item = window().action(itemName);
        ASSERT_TRUE(menuAction && menuAction->menu() && item);
        QMenuBar* bar = window().menuBar();
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          bar->mapTo(&window(), bar->actionGeometry(menuAction).center()));
        QMenu* menu = menuAction->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        ASSERT_TRUE(item->isEnabled());
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(item).center());
        QCoreApplication::processEvents();
    }
    desktop::FormView* view(const char* form) { return views_->view(QString::fromLatin1(form)); }
    QString shown(desktop::FormView* v, const char* name, int index = -1) {
        auto* label = qobject_cast<QLabel*>(v->widget(name, index));
        return label ? label->text() : QString();
    }
    // The window as the screen shows it, saved under the step's name when pictures are asked for.
    static void picture(QWidget* shownWindow, const char* name) {
        const QString pictures = qEnvironmentVariable("KORVEL_TOUR_PICTURES");
        QCoreApplication::processEvents();
        const QImage image = shownWindow->grab().toImage();
        EXPECT_FALSE(image.isNull()) << name;
        if (!pictures.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(pictures).filePath(QString::fromLatin1(name))));
        }
    }
};

TEST_F(TourTest, TheReadmeTour) {
    start();

    // 1. The six boxes, then New Loan Calculation (Ctrl+N).
    type(widget("LoanName"), "Home");
    type(widget("p"), "200000");
    type(widget("r"), "6.5");
    type(widget("YM"), "30");
    type(widget("d"), "1/15/2027");
    press(&window(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(workFile().startsWith("\"Loan Name: \",\"Home\""));
    EXPECT_TRUE(widget("YearButton30")->isEnabled());
    picture(&window(), "tour-1-new-loan.png");
    const QByteArray calculated = workFile();

    // 2. A year's button opens that year.
    click(widget("YearButton3"));
    desktop::FormView* year = view("YearItem");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(shown(year, "n1", 0).trimmed(), "25");
    picture(&window(), "tour-2-year.png");

    // 3. An extra payment typed into a month's Extra Payment box.
    type(year->widget("e1", 0), "10000");
    picture(&window(), "tour-3-extra-payment.png");

    // 4. Update rewrites the schedule from this year on; the whole loan's interest saved shows.
    click(year->widget("Command2"));
    year = view("YearItem");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(shown(year, "TotalExtraPaid"), "$10,000.00");
    const QString saved = shown(year, "EntirePayment");
    EXPECT_TRUE(saved.startsWith("$") && saved != "$0.00") << saved.toStdString();
    EXPECT_NE(workFile(), calculated);
    picture(&window(), "tour-4-update.png");

    // 5. Undo Update (Calculate menu) puts the loan back as it was before.
    choose("Calculation", "UndoUpdate");
    EXPECT_EQ(workFile(), calculated);
    year = view("YearItem");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(shown(year, "TotalExtraPaid"), "$0.00");
    picture(&window(), "tour-5-undo-update.png");

    // 6. Compare Scenarios (View menu): 200 more every month beside the loan as it is.
    choose("View", "CompareScenarios");
    desktop::FormView* compare = view("frmCompare");
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
    type(compare->widget("Text1", 0), "200");
    click(compare->widget("Command1"));
    const frmCompare& comparison = *program_->window<frmCompare>();
    ASSERT_EQ(comparison.comparison().columns.size(), 2u);
    EXPECT_TRUE(shown(compare, "Cell", 5 * frmCompare::kColumns + 1).startsWith("$"));
    picture(compare, "tour-6-compare.png");
    click(compare->widget("Command2"));
    EXPECT_EQ(view("frmCompare"), nullptr);
    // The window system gives the main window back the keys once the comparison has gone.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));

    // 7. Save As (File menu) names the loan file; the main window shows its name.
    const QString loanFile = QDir(folder()).filePath("home-loan.dat");
    dialogs_.queueChoice(loanFile);
    choose("File", "Saveas");
    EXPECT_EQ(contents(loanFile), calculated);
    EXPECT_EQ(main().LoanFileName.text, loanFile);
    picture(&window(), "tour-7-save.png");

    // 8. Print (Ctrl+P): the reports to choose from.
    press(&window(), Qt::Key_P, Qt::ControlModifier);
    desktop::FormView* print = view("frmPrint");
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(print));
    picture(print, "tour-8-print.png");
    click(print->widget("Command2"));
    EXPECT_EQ(view("frmPrint"), nullptr);
}

}  // namespace
}  // namespace korvel::testing
