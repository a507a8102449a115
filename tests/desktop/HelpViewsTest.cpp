// The instruction window and the about box through their real widgets.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace korvel::testing {
namespace {

using HelpViewsTest = DesktopFixture;

// Looks the view up afresh on each call, so a null result after a click shows that the window is
// gone from the registry.
desktop::FormView* viewOf(desktop::ViewRegistry& views, const char* form) {
    return views.view(QString::fromLatin1(form));
}

TEST_F(HelpViewsTest, F1ShowsTheInstructionWindowModallyAndItsBackgroundClosesIt) {
    start();
    QTest::keyClick(&window(), Qt::Key_F1);
    // The key click has already returned while the window is open, so the modality checked below
    // is a property of the window and holds up no caller.
    desktop::FormView* view = viewOf(*views_, "Instruction");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(view->windowTitle(), "Korvel Instruction");
    // Taller than the old window by the rules of Compare Scenarios below its button.
    EXPECT_EQ(view->size(), QSize(575, 760));
    EXPECT_EQ(view->widget("Label8")->geometry(), QRect(16, 312, 545, 49));
    QWidget* ok = view->widget("Command1");
    // Focus arrives with the window's activation, which goes through the event loop, so it is
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([ok] { return ok->hasFocus(); }));

    // A label is no free background: the window stays.
    QTest::mouseClick(view->widget("Label13"), Qt::LeftButton);
    ASSERT_EQ(viewOf(*views_, "Instruction"), view);
    // Sent to the view itself, at a point the view reports as free of controls.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->freePoint());
    // Closing has to reach both sides: the program unloads the form and the registry drops its
    // view.
    EXPECT_EQ(program_->loadedForm("Instruction"), nullptr);
    EXPECT_EQ(viewOf(*views_, "Instruction"), nullptr);
}

TEST_F(HelpViewsTest, InstructionOkButtonClosesIt) {
    start();
    window().action("Help1")->trigger();
    desktop::FormView* view = viewOf(*views_, "Instruction");
    ASSERT_NE(view, nullptr);
    auto* ok = qobject_cast<QPushButton*>(view->widget("Command1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->font().bold());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(program_->loadedForm("Instruction"), nullptr);
}

TEST_F(HelpViewsTest, AboutBoxHasItsRedTitleAndIsMadeAnewEachTime) {
    start();
    window().action("About")->trigger();
    // A QPointer turns null when its widget is deleted, so it can still be asked about the first
    // box after that has closed.
    QPointer<desktop::FormView> first = viewOf(*views_, "frmInfo");
    ASSERT_NE(first, nullptr);
    // Unlike the instruction window, this one leaves the main window usable.
    EXPECT_NE(first->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(first->windowTitle(), "About");
    auto* title = qobject_cast<QLabel*>(first->widget("Label1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Korvel");
    EXPECT_EQ(title->palette().color(QPalette::WindowText), desktop::kRed);
    EXPECT_EQ(title->font().pointSizeF(), 18);
    EXPECT_TRUE(title->font().bold());
    // The version the program was built as, below the title.
    auto* version = first->findChild<QLabel*>("Version");
    ASSERT_NE(version, nullptr);
    // Three numbers and nothing around them: "Version 1.4.0" matches, "Version 1.4" does not.
    EXPECT_TRUE(
        QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$").match(version->text()).hasMatch())
        << version->text().toStdString();
    EXPECT_GT(version->geometry().top(), title->geometry().bottom());

    QTest::mouseClick(first->widget("Command2"), Qt::LeftButton);
    // The scripted dialogs write each message box here as a line. Comparing the whole text also
    // shows that nothing else was asked since the start.
    EXPECT_EQ(dialogOutput_.str(),
              "msgbox title=\"Korvel\" text=\"This program is distributed 'as is', without any "
              "warranty of any kind.\" buttons=OK icon=none -> OK\n");

    QTest::mouseClick(first->widget("Command1"), Qt::LeftButton);
    EXPECT_EQ(program_->loadedForm("frmInfo"), nullptr);
    window().action("About")->trigger();
    desktop::FormView* second = viewOf(*views_, "frmInfo");
    ASSERT_NE(second, nullptr);
    // The closed box may be deleted by now or still await deletion. Either will do, as long as the
    // second is another object and the first is hidden.
    EXPECT_TRUE(first.isNull() || (first != second && !first->isVisible()));
    EXPECT_TRUE(second->isVisible());
}

}  // namespace
}  // namespace korvel::testing
