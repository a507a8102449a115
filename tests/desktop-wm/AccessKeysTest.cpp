// The keys a person reads on the screen, under a window manager: an access key acts on the
// control of the window holding the focus before any menu of that letter, and the menus stay
// reachable from the keyboard.

#include "tests/desktop-wm/WindowManagerFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "yearitem/YearItem.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace korvel::testing {
namespace {

using AccessKeysTest = WindowManagerFixture;

const char* const kLoanBoxes[] = {"LoanFileName", "LoanName", "p", "r", "YM", "d"};

QMenu* openMenu() {
    QTest::qWait(50);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Escape closes the open menu, and another leaves the menu bar.
void closeMenu() {
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    if (QWindow* window = QGuiApplication::focusWindow()) QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(20);
}

TEST_F(AccessKeysTest, AltCInTheYearlyWindowClosesItAndClearsNothing) {
    start();
    views_->forward([this] {
        main().LoanName.text = "House 30y";
        main().LoanFileName.text = dir_.filePath("house.dat");
    });
    newLoan();
    click(widget("YearButton5"));
    ASSERT_NE(yearView(), nullptr);
    QStringList before;
    for (const char* name : kLoanBoxes)
        before << main().find(name)->text;
    ASSERT_FALSE(before.contains(QString())) << before.join(u'|').toStdString();

    // The year's Close shows Alt+C; so does the Calculate menu, whose first item is Clear.
    press(Qt::Key_C, Qt::AltModifier);
    QMenu* menu = openMenu();
    EXPECT_EQ(menu, nullptr) << "Alt+C opened " << nameOf(menu);
    EXPECT_EQ(program_->window<YearItem>(), nullptr) << "the yearly window is still open";
    // Enter then presses what has the focus: the year button that opened the year, not Clear.
    EXPECT_EQ(QApplication::focusWidget(), widget("YearButton5"));
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    QStringList after;
    for (const char* name : kLoanBoxes)
        after << main().find(name)->text;
    EXPECT_EQ(after, before);
}

TEST_F(AccessKeysTest, AltUInTheYearlyWindowUpdatesWithTheFocusOnUpdate) {
    openYear5();
    click(yearView()->widget("e1", 2));
    QTest::keyClicks(QApplication::focusWidget(), "250");
    press(Qt::Key_U, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_NE(program_->window<YearItem>(), nullptr);
    EXPECT_EQ(program_->window<YearItem>()->TotalExtraPaid.text, "$250.00");
    EXPECT_EQ(QApplication::focusWidget(), yearWidget("Command2"))
        << "the focus is on " << nameOf(QApplication::focusWidget());
}

TEST_F(AccessKeysTest, MenusOpenByTheirLetterWhereNoControlHasIt) {
    struct Case {
        const char* where;  // the control with the focus
        bool inYear;        // of the yearly window, else of the main window
        Qt::Key key;
        const char* menu;
    } cases[] = {
        // The main window's controls have no access keys: its C is the menu's.
        {"p", false, Qt::Key_C, "Calculation"},
        {"YearButton5", false, Qt::Key_C, "Calculation"},
        // The yearly window has no F.
        {"IRate", true, Qt::Key_F, "File"},
        {"Command3", true, Qt::Key_V, "View"},
    };
    openYear5();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QWidget* from = c.inYear ? yearWidget(c.where) : widget(c.where);
        from->setFocus(Qt::OtherFocusReason);
        press(c.key, Qt::AltModifier);
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), c.menu);
        closeMenu();
        EXPECT_NE(program_->window<YearItem>(), nullptr);
    }
}

TEST_F(AccessKeysTest, ALoneAltOrF10ReachesTheMenus) {
    openYear5();
    yearWidget("Command3")->setFocus(Qt::OtherFocusReason);
    // A lone Alt puts the menu bar in keyboard mode; the letter opens its menu.
    press(Qt::Key_Alt);
    press(Qt::Key_C);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr) << "Alt, then C";
    EXPECT_EQ(menu->objectName(), "Calculation");
    closeMenu();
    EXPECT_NE(program_->window<YearItem>(), nullptr);

    yearWidget("IRate")->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_F10);
    menu = openMenu();
    ASSERT_NE(menu, nullptr) << "F10";
    EXPECT_EQ(menu->objectName(), "File");
    // From there every menu is an arrow away.
    press(Qt::Key_Right);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "Calculation");
}

}  // namespace
}  // namespace korvel::testing
