// The loan calculator through its real widgets: its layout, the tab order of its logic, and
// calculations typed, clicked and entered as a person does them.

#include "tests/desktop/DesktopFixture.h"

#include "calculator/frmLoan.h"
#include "desktop/FormView.h"
#include "tests/desktop/WidgetDriver.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace korvel::testing {
namespace {

// Works the calculator by control name through its real widgets and compares them with the logic
// behind them. Tests begin with open(), because view(), logic() and the helpers built on them
// expect a loaded calculator.
class CalculatorViewTest : public DesktopFixture {
protected:
    // Chooses the calculator from the main window's menu, closing one already open, and waits
    // until it is the window being worked in.
    desktop::FormView* open() {
        // The program is started once per test, so a loop over rows can call open() again for each
        // row.
        if (!program_) start();
        if (program_->loadedForm(frmLoan::kName)) {
            // Unloading the old form gives each opening a fresh one, without boxes or a unit left
            // over from the row before.
            views_->forward([this] { program_->unload(frmLoan::kName); });
        }
        window().action("LoanCalculator")->trigger();
        desktop::FormView* v = view();
        if (v) {
            // Qt reports no focus widget while no window of the program is active, so the focus
            // checks depend on this wait.
            EXPECT_TRUE(QTest::qWaitFor([v] { return QApplication::activeWindow() == v; }));
        }
        return v;
    }
    desktop::FormView* view() const { return views_->view(frmLoan::kName); }
    frmLoan& logic() const { return *program_->window<frmLoan>(); }
    // A widget by control name; a missing one fails the test, and the helpers below then do
    // nothing, so that one undrawn control shows as failures rather than a crash.
    QWidget* widget(const char* name) const {
        QWidget* w = view()->widget(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name << " has no widget";
        return w;
    }
    template <typename T>
    T* widget(const char* name) const {
        // The cast of a null widget is null, so a missing control and one of the wrong type look
        // the same to the caller.
        return qobject_cast<T*>(widget(name));
    }

    void click(const char* name) {
        if (QWidget* w = widget(name)) {
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, desktop::clickPoint(w));
        }
    }
    // Clicks into a box, selects all it holds and types over it.
    void type(const char* name, const QString& text) {
        QWidget* box = widget(name);
        if (!box) return;
        QTest::mouseClick(box, Qt::LeftButton);
        // The time in loan is a multi-line box and the others are single-line, and the two classes
        // share no call to select all.
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->selectAll();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            plain->selectAll();
        }
        // Deletes the selection even when the new text is empty, as typing "" sends no key at all.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // What a person types before calculating: the unit, then the four boxes.
    struct Typed {
        bool months;  // OptionMonth clicked first
        const char *P, *R, *Y, *M;
    };
    void typeAll(const Typed& typed) {
        // Only months needs a click: a newly opened calculator has years selected, so this counts
        // on open() having just been called.
        if (typed.months) click("OptionMonth");
        type("P", typed.P);
        type("R", typed.R);
        type("Y", typed.Y);
        type("M", typed.M);
    }
    // What a box shows.
    QString shown(const char* name) const {
        QWidget* w = widget(name);
        if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
        return QStringLiteral("(no box)");
    }
    QString status() const {
        auto* frame = widget<QGroupBox>("Frame1");
        return frame ? frame->title() : QStringLiteral("(no frame)");
    }
    bool checked(const char* name) const {
        auto* option = widget<QRadioButton>(name);
        return option && option->isChecked();
    }
    QString focused() const {
        const QWidget* w = QApplication::focusWidget();
        // Maps the focused widget back to its control, so the tests can name it. A widget that
        // belongs to no control gives "(none)".
        const Control* c = view()->control(w);
        return c ? c->name() : QStringLiteral("(none)");
    }
};

TEST_F(CalculatorViewTest, OpensCentredAndModelessAtItsLayout) {
    desktop::FormView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Loan Calculator");
    EXPECT_EQ(v->windowModality(), Qt::NonModal);
    EXPECT_EQ(v->size(), QSize(302, 172));
    const QRect screen = v->screen()->availableGeometry();
    // Half of 302 by 172 is 151 by 86. On a free area of 800 by 600 at the origin the centre is
    // (399, 299), which puts the window at (248, 213).
    EXPECT_EQ(v->pos(), screen.center() - QPoint(151, 86));

    const struct {
        const char* name;
        QRect pixels;  // in its parent
        const char* parent;
    } cases[] = {
        {"Label5", {0, 0, 304, 32}, "frmLoan"},      {"P", {145, 32, 152, 20}, "frmLoan"},
        {"Frame1", {8, 80, 136, 36}, "frmLoan"},     {"OptionYear", {16, 16, 64, 16}, "Frame1"},
        {"OptionMonth", {72, 16, 63, 16}, "Frame1"}, {"Y", {145, 80, 151, 36}, "frmLoan"},
        {"M", {145, 120, 152, 20}, "frmLoan"},       {"Command2", {104, 144, 98, 24}, "frmLoan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget(c.name);
        ASSERT_NE(w, nullptr);
        // Geometry counts from the parent's corner: OptionYear at (16, 16) in Frame1, itself at
        // (8, 80), lies at (24, 96) in the form.
        EXPECT_EQ(w->geometry(), c.pixels);
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
    }
    // The time in loan is a box of two lines; Calculate is drawn as the default button.
    EXPECT_NE(widget<QPlainTextEdit>("Y"), nullptr);
    auto* calculate = widget<QPushButton>("Command2");
    ASSERT_NE(calculate, nullptr);
    EXPECT_TRUE(calculate->isDefault());
    EXPECT_EQ(calculate->text(), "&Calculate");
    EXPECT_EQ(status(), "Years In Loan");
    EXPECT_TRUE(checked("OptionYear"));
    EXPECT_FALSE(checked("OptionMonth"));
    for (const char* box : {"P", "R", "Y", "M"})
        EXPECT_EQ(shown(box), "") << box;
    // The focus starts on the months option while years stays checked, so receiving the focus must
    // not select an option.
    EXPECT_EQ(focused(), "OptionMonth");
}

TEST_F(CalculatorViewTest, BothLinesOfATimeInLoanShowWithoutAScrollBar) {
    ASSERT_NE(open(), nullptr);
    // The empty box is the one calculated. The first month's interest is about 666.67, so a
    // payment of 800 does pay the loan off, in 269.66 months.
    typeAll({false, "100000", "8", "", "800"});
    click("Command2");
    auto* y = widget<QPlainTextEdit>("Y");
    ASSERT_NE(y, nullptr);
    // The checks below mean something only when the box really holds two lines.
    ASSERT_EQ(y->toPlainText(), "22.47 Years or\n269.66 Months");
    // The box lays its text out once events run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(y->verticalScrollBar()->isVisible());
    EXPECT_FALSE(y->horizontalScrollBar()->isVisible());
    // The second line lies inside the box.
    QTextCursor last(y->document());
    // At the end of the text the cursor stands on the second line, and its rectangle is in
    // viewport coordinates, so its bottom can be compared with the viewport's height.
    last.movePosition(QTextCursor::End);
    EXPECT_LE(y->cursorRect(last).bottom(), y->viewport()->height());
}

TEST_F(CalculatorViewTest, TabFollowsTheWindowsOrderAndWraps) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(focused(), "OptionMonth");
    // Nine presses from OptionMonth lead back to OptionMonth, which shows the wrap. M after Y also
    // shows that the multi-line box passes Tab on instead of inserting it.
    for (const char* next :
         {"P", "R", "Y", "M", "Command1", "Command2", "Command3", "OptionYear", "OptionMonth"}) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The focus widget is read again on every turn, so each key goes to where the last one
        // led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), QString(next));
        ASSERT_NE(logic().focus(), nullptr);
        // The logic keeps its own idea of the focus, which has to move along with Qt's.
        EXPECT_EQ(logic().focus()->name(), next);
    }
}

TEST_F(CalculatorViewTest, TypedCalculationsFillTheEmptyBoxAndMoveTheFocusOn) {
    struct Row {
        const char* what;
        Typed typed;
        const char* press;  // a button clicked, or the box Enter is pressed in
        const char* box;    // the box that shows the result
        const char* result;
        const char* status;
        bool unitsCleared;  // a time in loan leaves neither option selected
        const char* focus;  // one Tab on from where the calculation was started
    };
    // One loan is worked from several sides: 100,000 at 8 percent costs 733.76 a month over 30
    // years or 360 months. Going back from the payment gives 99,999.38 and not the full amount,
    // because 733.76 is rounded to the cent. At 12 percent the first month's interest is 1,000.00,
    // so a payment of 900 never reduces the loan.
    const Row rows[] = {
        {"the payment over years",
         {false, "100000", "8", "30", ""},
         "Command2",
         "M",
         "733.76",
         "Years In Loan",
         false,
         "Command3"},
        {"the payment over months",
         {true, "100000", "8", "360", ""},
         "Command2",
         "M",
         "733.76",
         "Months in Loan",
         false,
         "Command3"},
        {"the amount, by Enter in the payment",
         {false, "", "8", "30", "733.76"},
         "M",
         "P",
         "99,999.38",
         "Years In Loan",
         false,
         "Command1"},
        {"the time in loan, by Enter in the amount",
         {false, "100000", "8", "", "800"},
         "P",
         "Y",
         "22.47 Years or\n269.66 Months",
         "Time In Loan",
         true,
         "R"},
        {"a payment below the first month's interest",
         {false, "100000", "12", "", "900"},
         "Command2",
         "Y",
         "Your Minimum Monthly Payment Is $1,000.00",
         "Unpayable Loan !!!",
         true,
         "Command3"},
        // No message box: the calculation ends silently and writes nothing.
        {"an amount that is not a number",
         {false, "a lot", "8", "30", ""},
         "Command2",
         "M",
         "",
         "Years In Loan",
         false,
         "Command3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(open(), nullptr);
        typeAll(row.typed);
        QWidget* press = widget(row.press);
        // A row names either a button, which is clicked, or a box, in which Enter starts the
        // calculation.
        if (qobject_cast<QPushButton*>(press)) {
            click(row.press);
        } else if (press) {
            QTest::keyClick(press, Qt::Key_Return);
        }
        EXPECT_EQ(shown(row.box), QString(row.result));
        EXPECT_EQ(status(), QString(row.status));
        // Exactly one option is checked, the one typed with, unless the result was a time in loan;
        // then both expectations are false.
        EXPECT_EQ(checked("OptionYear"), !row.typed.months && !row.unitsCleared);
        EXPECT_EQ(checked("OptionMonth"), row.typed.months && !row.unitsCleared);
        // The focus moves one place on in the tab order from where the calculation began: Command2
        // leads to Command3, M to Command1 and P to R.
        EXPECT_EQ(focused(), QString(row.focus));
    }
    // Read once after the last row, so output from an earlier row would fail here too.
    EXPECT_EQ(dialogOutput_.str(), "");
}

TEST_F(CalculatorViewTest, ClearEmptiesTheBoxesAndBringsBackAUnitOnlyWhenNoneIsSelected) {
    struct Row {
        const char* what;
        Typed typed;
        const char* status;  // after Clear
    };
    // In the first row the calculation leaves neither option selected, so Clear has to choose
    // years again. In the second, months is still selected and must stay. The caption after Clear
    // has a small "in", unlike the "Years In Loan" of a new window, and the comparison is exact.
    const Row rows[] = {
        {"after an unpayable loan, which leaves no unit",
         {false, "100000", "12", "", "900"},
         "Years in Loan"},
        {"with months chosen", {true, "100000", "8", "360", ""}, "Months in Loan"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(open(), nullptr);
        typeAll(row.typed);
        // Calculating first matters: it is the unpayable result that takes the unit away before
        // Clear is pressed.
        click("Command2");
        click("Command1");
        for (const char* box : {"P", "R", "Y", "M"}) {
            EXPECT_EQ(shown(box), "") << box;
            // The logic's text is checked beside the widget's, since a box could look empty while
            // the logic still held the old value.
            EXPECT_EQ(logic().find(box)->text, "") << box;
        }
        EXPECT_EQ(status(), QString(row.status));
        EXPECT_EQ(checked("OptionYear"), !row.typed.months);
        EXPECT_EQ(checked("OptionMonth"), row.typed.months);
    }
}

TEST_F(CalculatorViewTest, ClosingLeavesNothingForTheNextOpening) {
    // Both ways out must end alike: the window's own button, and the close a title bar asks for.
    const struct {
        const char* how;
        std::function<void()> close;
    } rows[] = {
        {"Close", [this] { click("Command3"); }},
        {"the title bar", [this] { view()->close(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        ASSERT_NE(open(), nullptr);
        // Months is chosen and every box gets filled, so anything that survived the closing would
        // show in the checks after the next opening.
        typeAll({true, "100000", "8", "360", ""});
        click("Command2");
        row.close();
        EXPECT_EQ(program_->loadedForm(frmLoan::kName), nullptr);
        // Looked up again by name, because a pointer kept from before the closing could point to a
        // deleted view.
        EXPECT_EQ(view(), nullptr);

        ASSERT_NE(open(), nullptr);
        for (const char* box : {"P", "R", "Y", "M"})
            EXPECT_EQ(shown(box), "") << box;
        // Years is back although months was in use, so the unit comes from the new form and not
        // from the last one.
        EXPECT_EQ(status(), "Years In Loan");
        EXPECT_TRUE(checked("OptionYear"));
        EXPECT_FALSE(checked("OptionMonth"));
    }
}

}  // namespace
}  // namespace korvel::testing
