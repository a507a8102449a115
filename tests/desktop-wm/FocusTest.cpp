// Where the keyboard focus is as windows open and close under a window manager: never on
// nothing, and back in the window (and on the control) a person left it in.

#include "tests/desktop-wm/WindowManagerFixture.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "mainwindow/MDIForm1.h"
#include "platform/QtDialogs.h"
#include "yearitem/YearItem.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace korvel::testing {
namespace {

class FocusTest : public WindowManagerFixture {
protected:
    // The program with the desktop's own dialogs.
    void startWithQtDialogs() {
        startDialogs_ = &qtDialogs_;
        start();
        qtDialogs_.setParent(&window());
    }
    // Chooses a menu item with the mouse, its menu opened from the menu bar.
    void chooseFromMenu(const char* menuName, const char* itemName) {
        QAction* menuAction = window().action(menuName);
        ASSERT_NE(menuAction, nullptr);
        QMenuBar* bar = window().menuBar();
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          bar->mapTo(&window(), bar->actionGeometry(menuAction).center()));
        QMenu* menu = menuAction->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QAction* item = window().action(itemName);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(item).center());
        QCoreApplication::processEvents();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    QtDialogs qtDialogs_;
};

TEST_F(FocusTest, F6AndShiftF6MoveBetweenTheYearlyWindowAndTheMainWindow) {
    openYear5();
    ASSERT_EQ(focus(), yearWidget("IRate"));
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* to;
        bool inYear;
    } steps[] = {
        // The main window's focus was on the year button that opened the year.
        {Qt::NoModifier, "YearButton5", false},
        {Qt::NoModifier, "IRate", true},
        {Qt::ShiftModifier, "YearButton5", false},
        {Qt::ShiftModifier, "IRate", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.to);
        press(Qt::Key_F6, step.modifiers);
        EXPECT_EQ(focus(), step.inYear ? yearWidget(step.to) : widget(step.to))
            << "the focus is on " << nameOf(focus());
    }
    // Back in the main window, the control last used there.
    click(widget("p"));
    press(Qt::Key_F6);
    EXPECT_EQ(focus(), yearWidget("IRate"));
    press(Qt::Key_F6);
    EXPECT_EQ(focus(), widget("p"));
}

TEST_F(FocusTest, ClosingTheYearlyWindowGivesTheFocusToWhatOpenedIt) {
    start();
    newLoan();
    click(widget("YearButton5"));
    click(yearWidget("Command3"));
    ASSERT_EQ(program_->window<YearItem>(), nullptr);
    EXPECT_EQ(focus(), widget("YearButton5")) << "the focus is on " << nameOf(focus());

    // This-Year on the menu bar: no year button opened it, so the main window's first control.
    QMenuBar* bar = window().menuBar();
    QTest::mouseClick(
        window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
        bar->mapTo(&window(), bar->actionGeometry(window().action("CurrentYear")).center()));
    QCoreApplication::processEvents();
    ASSERT_NE(program_->window<YearItem>(), nullptr);
    click(yearWidget("Command3"));
    ASSERT_EQ(program_->window<YearItem>(), nullptr);
    EXPECT_EQ(focus(), widget("LoanFileName")) << "the focus is on " << nameOf(focus());
}

TEST_F(FocusTest, TheYearShownAgainHasTheFocusWhereItWas) {
    openYear5();
    // Another year's button: the focus goes back to the box it was in.
    click(yearView()->widget("e1", 4));
    click(widget("YearButton6"));
    ASSERT_NE(program_->window<YearItem>(), nullptr);
    EXPECT_TRUE(program_->window<YearItem>()->YearBar.text.startsWith("Year  6"))
        << program_->window<YearItem>()->YearBar.text.toStdString();
    EXPECT_EQ(focus(), yearView()->widget("e1", 4)) << "the focus is on " << nameOf(focus());

    // Update: on Update.
    click(yearWidget("Command2"));
    ASSERT_NE(program_->window<YearItem>(), nullptr);
    EXPECT_EQ(focus(), yearWidget("Command2")) << "the focus is on " << nameOf(focus());

    // Undo Update, from the menu: on the control that had the focus.
    click(yearWidget("MPay"));
    chooseFromMenu("Calculation", "UndoUpdate");
    ASSERT_NE(program_->window<YearItem>(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(focus(), yearWidget("MPay")) << "the focus is on " << nameOf(focus());
}

TEST_F(FocusTest, ADialogOrWindowThatClosesGivesTheFocusBackToItsOpener) {
    startWithQtDialogs();
    click(widget("p"));
    chooseFromMenu("Help", "About");
    QWidget* about = views_->frame("frmInfo");
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));

    // The disclaimer, a message box over the about box.
    bool answered = false;
    whenModal([&answered](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        answered = true;
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    QWidget* disclaimer = views_->view("frmInfo")->widget("Command2");
    serverClick(disclaimer);
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return focus() == disclaimer; }))
        << "the focus is on " << nameOf(focus());

    // The about box's OK: back to the main window, on the box it was in.
    serverClick(views_->view("frmInfo")->widget("Command1"));
    ASSERT_EQ(views_->frame("frmInfo"), nullptr);
    QWidget* amount = widget("p");
    EXPECT_TRUE(QTest::qWaitFor([&] { return focus() == amount; }))
        << "the focus is on " << nameOf(focus());
}

TEST_F(FocusTest, APreviewThatClosesGivesTheFocusBackToTheChooser) {
    startWithQtDialogs();
    newLoan();
    chooseFromMenu("File", "PrintPreview");
    QWidget* chooser = views_->frame("frmPreview");
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
    bool shown = false;
    whenModal([&shown](QWidget* preview) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        shown = true;
        preview->close();
    });
    QWidget* entireLoan = views_->view("frmPreview")->widget("Command2");
    serverClick(entireLoan);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return focus() == entireLoan; }))
        << "the focus is on " << nameOf(focus());
}

}  // namespace
}  // namespace korvel::testing
