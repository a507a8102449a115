// The yearly window's binding: a borderless child filling the client area below the panel, its
// controls where the layout puts them, and no way to close it but its own button.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "mainwindow/MDIForm1.h"
#include "yearitem/YearItem.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace korvel::testing {
namespace {

// Each test drives a started program with a fresh loan through real mouse and key events, then
// checks both sides of the binding: the Qt widgets found through view() and the YearItem object
// held by program_.
class YearItemViewTest : public DesktopFixture {
protected:
    void openYear5() {
        start();
        newLoan();
        QTest::mouseClick(widget("YearButton5"), Qt::LeftButton);
    }
    // Looked up afresh on each call, so a test that has processed events doesn't rely on a pointer
    // taken before them.
    desktop::FormView* view() { return views_->view(QStringLiteral("YearItem")); }
};

TEST_F(YearItemViewTest, BorderlessChildBelowThePanel) {
    openYear5();
    ASSERT_NE(view(), nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(views_->frame(QStringLiteral("YearItem")));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frame->systemMenu(), nullptr);
    // A subwindow's geometry is relative to the area's viewport, so (0, 0) with the viewport's
    // size means it fills the client area exactly.
    EXPECT_EQ(frame->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(frame->size(), window().mdiArea()->viewport()->size());

    // Index -1 marks a control that is not in an array. Rows are 19 pixels apart from y = 56, so
    // row 2 is at 56 + 2 * 19 = 94 and row 11 at 56 + 11 * 19 = 265.
    const struct {
        const char* name;
        int index;
        QRect pixels;
    } cases[] = {
        {"YearBar", -1, {3, 5, 433, 18}},     {"n1", 0, {3, 56, 40, 19}},
        {"n1", 2, {3, 94, 40, 19}},           {"e1", 11, {272, 265, 78, 19}},
        {"r1", 11, {353, 265, 83, 19}},       {"IRate", -1, {542, 8, 54, 28}},
        {"Command2", -1, {444, 273, 73, 33}}, {"Command3", -1, {523, 272, 73, 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = view()->widget(c.name, c.index);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.pixels);
    }
}

TEST_F(YearItemViewTest, ShowsTheYearAndTypingReachesTheLogic) {
    openYear5();
    auto* extra = qobject_cast<QLineEdit*>(view()->widget("e1", 0));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->text(), "$0.00");
    // A person types where the focus is.
    extra->setFocus();
    // With "$0.00" selected, the typed digits replace it instead of being inserted into it.
    extra->selectAll();
    QTest::keyClicks(extra, "1000");
    QTest::mouseClick(view()->widget("Command2"), Qt::LeftButton);
    ASSERT_NE(program_->window<YearItem>(), nullptr);
    EXPECT_EQ(program_->window<YearItem>()->TotalExtraPaid.text, "$1,000.00");
    // The object is checked before pending events run, the widgets only after.
    QCoreApplication::processEvents();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(view()->widget("e1", 0))->text(), "$1,000.00");
}

TEST_F(YearItemViewTest, OnlyItsCloseButtonClosesIt) {
    openYear5();
    QWidget* frame = views_->frame(QStringLiteral("YearItem"));
    ASSERT_NE(frame, nullptr);
    frame->close();
    // Ctrl+F4 is the usual MDI close shortcut, a second route besides close().
    QTest::keyClick(frame, Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_NE(program_->window<YearItem>(), nullptr);
    QTest::mouseClick(view()->widget("Command3"), Qt::LeftButton);
    EXPECT_EQ(program_->window<YearItem>(), nullptr);
    EXPECT_TRUE(main().NewLoanCalculation.enabled);
}

}  // namespace
}  // namespace korvel::testing
