// A box of an amount, rate, term, date or payment number selects its whole text when it receives
// the focus, so that what a person types replaces what it showed; a second click places the
// caret, a drag selects what it crossed, and the description boxes behave as any box does.
// Driven by real clicks and keys through the window system.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "yearitem/YearItem.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace korvel::testing {
namespace {

// A click at `at` in the widget (its centre by default), as the window system delivers it.
void click(QWidget* widget, QPoint at = QPoint(-1, -1)) {
    QWidget* top = widget->window();
    const QPoint local = at == QPoint(-1, -1) ? widget->rect().center() : at;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(top, local));
}

void type(QWidget* widget, const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(widget->window()->windowHandle(), *c);
}

// An x in a line edit where a click puts the caret before character `position`.
int caretX(QLineEdit* box, int position) {
    const int y = box->height() / 2;
    for (int x = 0; x < box->width(); ++x) {
        if (box->cursorPositionAt(QPoint(x, y)) == position) return x;
    }
    ADD_FAILURE() << "no place for position " << position;
    return 0;
}

class SelectOnFocusTest : public DesktopFixture {
protected:
    void SetUp() override {
        start();
        newLoan();
    }
    void openYear(int k) { click(widget(QStringLiteral("YearButton%1").arg(k))); }
    desktop::FormView* view(const char* form) { return views_->view(QString::fromLatin1(form)); }
    QLineEdit* box(const char* form, const char* name, int index = -1) {
        desktop::FormView* v = view(form);
        EXPECT_NE(v, nullptr) << form;
        return v ? qobject_cast<QLineEdit*>(v->widget(QString::fromLatin1(name), index)) : nullptr;
    }
};

// What was typed into an extra payment cell is the extra payment stored, not digits appended to
// the amount the cell showed.
TEST_F(SelectOnFocusTest, AnAmountTypedAfterAClickReplacesTheCellsAmount) {
    openYear(2);
    QLineEdit* extra = box("YearItem", "e1", 2);
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(extra->text(), "$0.00");
    click(extra);
    EXPECT_TRUE(extra->hasFocus());
    EXPECT_EQ(extra->selectedText(), "$0.00");
    type(extra, "100");
    EXPECT_EQ(extra->text(), "100");
    click(view("YearItem")->widget("Command2"));
    QCoreApplication::processEvents();
    const YearItem* year = program_->window<YearItem>();
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->TotalExtraPaid.text, "$100.00");
    QLineEdit* shown = box("YearItem", "e1", 2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "$100.00");
}

// Every kind of box the rule names selects on a click; the description boxes do not.
TEST_F(SelectOnFocusTest, AClickSelectsTheNumberBoxesAndNotTheDescriptions) {
    main().LoanName.text = QStringLiteral("House 30y");
    views_->syncAll();
    openYear(1);
    const struct {
        const char* form;
        const char* name;
        bool selects;
    } cases[] = {
        {"MDIForm1", "p", true},         {"MDIForm1", "r", true},     {"MDIForm1", "YM", true},
        {"MDIForm1", "d", true},         {"YearItem", "IRate", true}, {"YearItem", "MPay", true},
        {"MDIForm1", "LoanName", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* b = box(c.form, c.name);
        ASSERT_NE(b, nullptr);
        ASSERT_FALSE(b->text().isEmpty());
        ASSERT_FALSE(b->hasFocus());
        click(b);
        ASSERT_TRUE(b->hasFocus());
        EXPECT_EQ(b->selectedText(), c.selects ? b->text() : QString());
    }
}

TEST_F(SelectOnFocusTest, ASecondClickInTheFocusedBoxPlacesTheCaret) {
    QLineEdit* amount = box("MDIForm1", "p");
    ASSERT_NE(amount, nullptr);
    click(amount);
    ASSERT_EQ(amount->selectedText(), amount->text());
    click(amount, QPoint(caretX(amount, 2), amount->height() / 2));
    EXPECT_FALSE(amount->hasSelectedText());
    EXPECT_EQ(amount->cursorPosition(), 2);
}

TEST_F(SelectOnFocusTest, ADragOnTheFirstClickSelectsWhatItCrossed) {
    QLineEdit* amount = box("MDIForm1", "p");
    ASSERT_NE(amount, nullptr);
    ASSERT_GE(amount->text().size(), 5);
    QWindow* window = amount->window()->windowHandle();
    const int y = amount->height() / 2;
    const QPoint from = amount->mapTo(amount->window(), QPoint(caretX(amount, 1), y));
    const QPoint to = amount->mapTo(amount->window(), QPoint(caretX(amount, 4), y));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_TRUE(amount->hasFocus());
    EXPECT_EQ(amount->selectedText(), amount->text().mid(1, 3));
}

TEST_F(SelectOnFocusTest, TabSelectsTheNextBox) {
    QLineEdit* name = box("MDIForm1", "LoanName");
    QLineEdit* amount = box("MDIForm1", "p");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(amount, nullptr);
    click(name);
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClick(name->window()->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(amount->hasFocus());
    EXPECT_EQ(amount->selectedText(), amount->text());
}

// Back in the window after another, typing replaces the amount instead of going on after it.
TEST_F(SelectOnFocusTest, TheWindowActivatedAgainSelectsTheFocusedBox) {
    openYear(1);
    QLineEdit* extra = box("YearItem", "e1", 3);
    ASSERT_NE(extra, nullptr);
    click(extra);
    click(extra, QPoint(caretX(extra, extra->text().size()), extra->height() / 2));
    ASSERT_FALSE(extra->hasSelectedText());

    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_TRUE(extra->hasFocus());
    EXPECT_EQ(extra->selectedText(), extra->text());
    type(extra, "1000");
    EXPECT_EQ(extra->text(), "1000");
}

// The calculator's time in loan is a box of two lines; it selects as the others do.
TEST_F(SelectOnFocusTest, TheCalculatorsTwoLineBoxSelectsOnAClick) {
    views_->forward([this] { program_->show("frmLoan"); });
    desktop::FormView* calculator = view("frmLoan");
    ASSERT_NE(calculator, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(calculator));
    auto* years = qobject_cast<QPlainTextEdit*>(calculator->widget("Y"));
    QWidget* amount = calculator->widget("P");
    ASSERT_NE(years, nullptr);
    click(years);
    type(years, "30");
    ASSERT_EQ(years->toPlainText(), "30");
    click(amount);
    ASSERT_TRUE(amount->hasFocus());
    click(years);
    EXPECT_EQ(years->textCursor().selectedText(), "30");
}

}  // namespace
}  // namespace korvel::testing
