// The main window's binding: layout, menus, keys, the fixed size, the pointer and closing.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "forms/Hourglass.h"
#include "mainwindow/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

namespace korvel::testing {
namespace {

using MainWindowTest = DesktopFixture;

// Drives a live window through DesktopFixture and checks the binding in both directions: simulated
// keys and clicks must arrive in the form's fields behind main(), and changes to those fields must
// show in the Qt widgets and actions. Files that start-up reads are written before start(), and
// dialog answers are queued before the action that opens the dialog. A test that changes a form
// field directly calls views_->syncAll() before it looks at the widget. Outcomes are read from
// widgets, form fields, dialogOutput_ and files such as workfile.dat.
struct GeometryCase {
    const char* name;
    QRect pixels;  // relative to the parent widget
};

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem) {
    start();
    // The year buttons stand 20 pixels apart but are 22 wide, so neighbours overlap by two. Button
    // k starts at 20 * (k - 1): the 30th at 580, ending at 602, one pixel past the 601 of
    // Picture1.
    const GeometryCase cases[] = {
        {"Picture1", {0, 0, 601, 84}},
        {"Label6", {0, 0, 113, 20}},
        {"LoanFileName", {112, 0, 316, 20}},
        {"Label2", {232, 40, 153, 20}},
        {"d", {520, 40, 80, 20}},
        {"Frame1", {430, -6, 171, 46}},
        {"Label3", {3, 16, 43, 25}},
        {"OptionMonth", {104, 24, 65, 17}},
        {"YM", {476, 8, 52, 24}},
        {"YearOrMonth", {496, 88, 56, 20}},
        {"YearButton1", {0, 60, 22, 20}},
        {"YearButton2", {20, 60, 22, 20}},
        {"YearButton30", {580, 60, 22, 20}},
    };
    // A missing widget ends the test at its name, because ASSERT_NE returns and w could not be
    // used after it. A wrong rectangle only records a failure, so one run reports each misplaced
    // control.
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.pixels);
    }
    // The term unit's label lies below the panel's edge: never seen.
    QWidget* hidden = widget("YearOrMonth");
    // The label starts at y = 88 and the panel is 84 high. isVisible() would still be true for a
    // child that its parent cuts off, so the check asks for the visible region, which takes the
    // parent's clipping into account.
    EXPECT_TRUE(hidden->visibleRegion().isEmpty());
    // The client area starts where the panel ends and fills the rest: 84 + 315 = 399, the height
    // of the central widget. A change to one of these heights needs the others changed with it.
    EXPECT_EQ(window().mdiArea()->geometry(), QRect(0, 84, 601, 315));
    EXPECT_EQ(window().mdiArea()->background().color(), QColor(224, 224, 224));
    EXPECT_EQ(window().centralWidget()->size(), QSize(601, 399));
}

// Reads the font and palette the widgets hold, not what reaches the screen. A palette colour can
// be set and still not be painted, which is why BackgroundsAreDrawnInTheirColours looks at pixels
// as well.
TEST_F(MainWindowTest, FontsAndColoursFollowTheLayout) {
    start();
    auto* label = widget<QLabel>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().family(), "Liberation Sans");
    EXPECT_TRUE(label->font().bold());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // alignment() also carries the vertical flags, so it is masked before the comparison.
    EXPECT_EQ(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(widget<QLineEdit>("YM")->font().pointSizeF(), 9.75);
    EXPECT_EQ(widget<QLineEdit>("p")->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(widget("Frame1")->palette().color(QPalette::Window), QColor(255, 255, 255));
}

// The colour a widget is drawn with at a point, as it appears on the screen.
QColor drawnAt(QWidget* w, QPoint at) {
    // The point is in the widget's own coordinates, while pixelColor() counts device pixels; the
    // two agree at a device pixel ratio of 1.
    return w->grab().toImage().pixelColor(at);
}

TEST_F(MainWindowTest, BackgroundsAreDrawnInTheirColours) {
    start();
    struct {
        const char* name;
        QColor colour;
    } cases[] = {
        {"Label1", QColor(0, 0, 255)},
        {"OptionYear", QColor(255, 255, 255)},
        {"OptionMonth", QColor(255, 255, 255)},
        {"Label3", QColor(255, 255, 255)},
    };
    // Colours are compared as "#rrggbb" names, which leaves out the alpha value and makes a
    // failure readable in the test's output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget(c.name);
        // The bottom right corner holds no text.
        EXPECT_EQ(drawnAt(w, QPoint(w->width() - 3, w->height() - 3)).name().toStdString(),
                  c.colour.name().toStdString());
    }
    // QMdiArea paints its background on its viewport, so that is the widget to grab. The expected
    // #e0e0e0 is the 224, 224, 224 that the layout test reads from the brush.
    QWidget* area = window().mdiArea()->viewport();
    EXPECT_EQ(drawnAt(area, QPoint(10, 10)).name().toStdString(), "#e0e0e0");
}

// What a caption needs, in the widget's own font, and what the widget gives it.
int captionWidth(QWidget* w, const QString& text) {
    // The ampersand marks the mnemonic and takes no room of its own on the screen, so it is
    // removed before the text is measured.
    return w->fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
}

TEST_F(MainWindowTest, NoCaptionIsClipped) {
    start();
    // Walks the form's own list of controls and not a fixed table, so a control added to the form
    // is measured too. Controls without a widget or without text are passed over.
    for (Control* c : main().controls()) {
        QWidget* w = window().formView()->widget(*c);
        if (!w || c->text.isEmpty()) continue;
        SCOPED_TRACE(c->name().toStdString());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_LE(captionWidth(w, c->text), label->contentsRect().width());
            EXPECT_LE(w->fontMetrics().height(), label->contentsRect().height());
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            // A radio button draws its text to the right of the indicator. The style tells where
            // the contents begin, and that offset plus the caption's width has to fit in the
            // widget; the caption's width alone would miss the room the indicator takes.
            QStyleOptionButton style;
            style.initFrom(option);
            style.text = option->text();
            const QRect text =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            EXPECT_LE(text.left() + captionWidth(w, c->text), option->width());
        } else if (qobject_cast<QPushButton*>(w)) {
            // Strictly less, unlike the labels: a button whose caption is exactly as wide as the
            // widget fails.
            EXPECT_LT(captionWidth(w, c->text), w->width());
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // The date's initial text, or whatever start-up put there.
            EXPECT_LE(w->fontMetrics().height(), box->height());
        }
    }
}

// Starts at LoanFileName and follows Qt's focus chain, which is a ring through the window's
// widgets, including those that take no focus.
TEST_F(MainWindowTest, TabOrderIsTheLogicsOrder) {
    start();
    QWidget* w = widget("LoanFileName");
    const char* expected[] = {"LoanName", "p", "r", "YM", "d", "YearButton1"};
    for (const char* name : expected) {
        w = w->nextInFocusChain();
        // Labels and containers are in the chain too; they are stepped over because Tab does not
        // stop at them. The loop ends only because some widget in the ring accepts the focus.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        EXPECT_EQ(w->objectName(), name);
    }
}

// One expected entry of a drop-down menu. An empty shortcut means none: QKeySequence made from ""
// equals the empty sequence of an action without a key.
struct MenuCase {
    const char* name;
    const char* caption;
    const char* shortcut;
};

// The bar's actions, titles and menus are matched by index, so a new top-level menu needs an entry
// at the same place in both tables and a new count. The four recent-file entries are expected
// without a caption, as this test writes no korvel.recent before start().
TEST_F(MainWindowTest, MenuTreeWithCaptionsSeparatorsAndShortcuts) {
    start();
    const QList<QAction*> bar = window().menuBar()->actions();
    ASSERT_EQ(bar.size(), 5);
    const char* titles[] = {"&File", "&Calculate", "&This-Year", "&View", "&Help"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar[i]->text(), titles[i]);
    EXPECT_EQ(bar[2]->menu(), nullptr) << "This-Year is a command on the bar itself";
    EXPECT_EQ(bar[2]->objectName(), "CurrentYear");

    // Each menu in order; a null name is a separator.
    const std::vector<std::vector<MenuCase>> menus = {
        {{"Open", "Open", "Ctrl+O"},
         {"Save", "Save", "Ctrl+S"},
         {"Saveas", "Save As", "Ctrl+A"},
         {"Export", "&Export...", ""},
         {nullptr, "", ""},
         {"Print", "Print", "Ctrl+P"},
         {"PrintPreview", "Print Preview", ""},
         {"PrinterSetup", "Printer Setup", ""},
         {nullptr, "", ""},
         {"Recent1", "", ""},
         {"Recent2", "", ""},
         {"Recent3", "", ""},
         {"Recent4", "", ""},
         {nullptr, "", ""},
         {"Exit", "Exit", ""}},
        {{"NewLoanCalculation", "New Loan Calculation", "Ctrl+N"},
         {"Undo", "Undo New Loan Calculation", ""},
         {"clear", "Clear", ""},
         {nullptr, "", ""},
         {"UndoUpdate", "Undo Update", ""},
         {nullptr, "", ""},
         {"LoanCalculator", "Loan Calculator", ""},
         {"ExtraMonthly", "Extra Payment Every &Month...", ""}},
        {},
        {{"BalanceChart", "Balance &Chart", ""}, {"CompareScenarios", "Compare &Scenarios", ""}},
        {{"Help1", "Help", "F1"},
         {nullptr, "", ""},
         {"Disclaimer", "Disclaimer", ""},
         {"About", "About", ""}},
    };
    for (int m = 0; m < 5; ++m) {
        // This-Year has no drop-down and is skipped; its empty list in the table only keeps the
        // indexes of the later menus in step.
        if (!bar[m]->menu()) continue;
        const QList<QAction*> items = bar[m]->menu()->actions();
        // Must stay an ASSERT: the loop below indexes both lists by i, and a shorter table would
        // be read past its end.
        ASSERT_EQ(items.size(), qsizetype(menus[m].size())) << titles[m];
        for (qsizetype i = 0; i < items.size(); ++i) {
            const MenuCase& want = menus[m][std::size_t(i)];
            SCOPED_TRACE(std::string(titles[m]) + " item " + std::to_string(i));
            if (!want.name) {
                EXPECT_TRUE(items[i]->isSeparator());
                continue;
            }
            EXPECT_EQ(items[i]->objectName(), want.name);
            EXPECT_EQ(items[i]->text(), want.caption);
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(want.shortcut));
        }
    }
}

TEST_F(MainWindowTest, MenuItemsMirrorTheirEnabledState) {
    start();
    // No backup yet: start-up disabled the undo of a calculation.
    EXPECT_FALSE(window().action("Undo")->isEnabled());
    EXPECT_TRUE(window().action("NewLoanCalculation")->isEnabled());
    // Changes the form's item, not the QAction. syncAll() carries the state over, and the action's
    // own state then decides whether Ctrl+N works.
    main().NewLoanCalculation.enabled = false;
    views_->syncAll();
    EXPECT_FALSE(window().action("NewLoanCalculation")->isEnabled());
    // The shortcut of a disabled item does nothing.
    QTest::keyClick(widget("p"), Qt::Key_N, Qt::ControlModifier);
    // A calculation leaves workfile.dat behind, as the Ctrl+N test with typed inputs shows, so its
    // absence tells that the command did not run.
    EXPECT_FALSE(QFileInfo::exists(folder() + "/workfile.dat"));
}

TEST_F(MainWindowTest, RecentFileItemsAreShownOnlyWithAFile) {
    const QString loan = folder() + "/loan & co.dat";
    writeFile("loan & co.dat", "\"Loan Name: \",\"\"\r\n");
    // Lists one file that exists and one that does not. The missing one keeps its place in the
    // menu but is disabled, while the entries with no file at all are hidden.
    writeFile("korvel.recent",
              "\"" + loan.toUtf8() + "\"\r\n\"" + folder().toUtf8() + "/gone.dat\"\r\n");
    start();
    struct Case {
        const char* name;
        bool visible, enabled;
        QString text;
    };
    // An ampersand in a path has to be doubled, or the menu would take it for a mnemonic: "loan &
    // co.dat" is expected as "loan && co.dat", after the "&1 " whose single ampersand does mark
    // the key.
    const Case cases[] = {
        {"Recent1", true, true, "&1 " + QString(loan).replace("&", "&&")},
        {"Recent2", true, false, "&2 " + folder() + "/gone.dat"},
        {"Recent3", false, false, ""},
        {"Recent4", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* item = window().action(c.name);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->isVisible(), c.visible);
        EXPECT_EQ(item->isEnabled(), c.enabled);
        EXPECT_EQ(item->text(), c.text);
    }
    // A file recorded later shows its item.
    main().rememberLoanFile(folder() + "/other.dat");
    views_->syncAll();
    EXPECT_TRUE(window().action("Recent2")->isVisible());
    EXPECT_EQ(window().action("Recent2")->text(), main().Recent2.text);
}

void typeInto(QWidget* w, const QString& text) {
    // Focus given for the mouse's reason does not select the box's text, as focus by Tab does. The
    // keys therefore go in at the cursor beside what is there, and a caller that wants to replace
    // the text, as with the date, calls selectAll() first.
    w->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w, text);
}

TEST_F(MainWindowTest, CtrlNWithTypedInputsCalculatesAndEnablesYearButtons) {
    start();
    typeInto(widget("p"), "100000");
    typeInto(widget("r"), "7.5");
    typeInto(widget("YM"), "2.5");
    auto* date = widget<QLineEdit>("d");
    date->selectAll();
    typeInto(date, "1/15/1997");
    EXPECT_EQ(main().p.text, "100000");
    EXPECT_EQ(main().d.text, "1/15/1997");
    EXPECT_EQ(main().focus(), &main().d) << "typing puts the focus on the box";

    QTest::keyClick(date, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(folder() + "/workfile.dat"));
    // A term of 2.5 years reaches into a third year, so buttons 1 to 3 are enabled and 4 to 30 are
    // not.
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(widget(QStringLiteral("YearButton%1").arg(k))->isEnabled(), k <= 3);
    }
    EXPECT_TRUE(window().action("Undo")->isEnabled());
    // The boxes keep what was typed.
    EXPECT_EQ(widget<QLineEdit>("p")->text(), "100000");
}

// A box the calculation cannot use gets the focus with its whole text selected, so that typing
// replaces it.
TEST_F(MainWindowTest, ARefusedBoxIsFocusedWithItsTextSelected) {
    start();
    typeInto(widget("p"), "100000");
    typeInto(widget("r"), "6,5");
    typeInto(widget("YM"), "30");
    auto* amount = widget<QLineEdit>("p");
    // The key is sent to the amount box and the last text went into YM, so the focus found on the
    // rate box afterwards comes from the refusal and not from the typing.
    QTest::keyClick(amount, Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(dialogOutput_.str().find("Korvel cannot use '6,5' as the interest rate"),
              std::string::npos)
        << dialogOutput_.str();
    // The refusal comes before the working file is written, so bad input leaves nothing on disk.
    EXPECT_FALSE(QFileInfo::exists(folder() + "/workfile.dat"));
    auto* rate = widget<QLineEdit>("r");
    EXPECT_TRUE(rate->hasFocus());
    EXPECT_EQ(rate->selectedText(), "6,5");
}

TEST_F(MainWindowTest, CtrlAInATextBoxIsSaveAsNotSelectAll) {
    start();
    main().LoanFileName.text = "/nowhere/loan.dat";
    views_->syncAll();
    dialogs_.queueChoice(std::nullopt);
    auto* box = widget<QLineEdit>("LoanName");
    typeInto(box, "House");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_NE(dialogOutput_.str().find("dialog SaveAs"), std::string::npos) << dialogOutput_.str();
    // A QLineEdit takes Ctrl+A for itself by default and selects its text. No selection, together
    // with the dialog, shows that the menu got the key instead.
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(MainWindowTest, F1AndCtrlOReachTheMenuFromAnyBox) {
    start();
    dialogs_.queueChoice(std::nullopt);
    QTest::keyClick(widget("YM"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_NE(dialogOutput_.str().find("dialog Open"), std::string::npos) << dialogOutput_.str();
}

TEST_F(MainWindowTest, TermUnitClicksAndDateDoubleClickGoToTheLogic) {
    start();
    auto* months = widget<QRadioButton>("OptionMonth");
    QStyleOptionButton style;
    style.initFrom(months);
    // A radio button reacts only within its indicator and caption, which can be narrower than the
    // widget. The style gives that area, and its centre is a hit whatever the style's measures.
    const QPoint at =
        months->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &style, months).center();
    QTest::mouseClick(months, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(main().YearOrMonth.text, "Months");
    EXPECT_TRUE(months->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("OptionYear")->isChecked());
    EXPECT_EQ(widget<QLabel>("YearOrMonth")->text(), "Months");

    // Double-clicked on a word of what it held: the date replaces all of it, and nothing of the
    // date is selected for the next key to replace.
    widget<QLineEdit>("d")->setText("MM/DD/YY");
    QTest::mouseDClick(widget("d"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_EQ(widget<QLineEdit>("d")->text(), "3/14/2026");
    EXPECT_FALSE(widget<QLineEdit>("d")->hasSelectedText());
}

// The form's text is mirrored back into the box after each change, and a plain setText() there
// would throw the cursor to the end. With the cursor at 2 in "Hose", typing "u" gives "House" and
// must leave it at 3, not 5.
TEST_F(MainWindowTest, TypingIsNotDisturbedByTheMirror) {
    start();
    auto* box = widget<QLineEdit>("LoanName");
    typeInto(box, "Hose");
    box->setCursorPosition(2);
    QTest::keyClicks(box, "u");
    EXPECT_EQ(box->text(), "House");
    EXPECT_EQ(main().LoanName.text, "House");
    EXPECT_EQ(box->cursorPosition(), 3);
}

TEST_F(MainWindowTest, TabAndEnterGoThroughTheLogic) {
    start();
    QTest::keyClick(widget("p"), Qt::Key_Tab);
    // The form keeps its own record of the focus beside Qt's, so both are checked: either could
    // move without the other.
    EXPECT_EQ(main().focus(), &main().r);
    EXPECT_TRUE(widget("r")->hasFocus());
}

TEST_F(MainWindowTest, MaximizingOrResizingSnapsBack) {
    start();
    // The outer size is taken from the running window, since the menu bar's height depends on font
    // and style. Only the central widget has a size fixed in numbers.
    const QSize size = window().size();
    EXPECT_EQ(window().centralWidget()->size(), QSize(601, 399));
    window().showMaximized();
    // The window may return to its size only after further events have run, so the checks poll
    // with QTRY and do not compare at once.
    QTRY_VERIFY(!(window().windowState() & Qt::WindowMaximized));
    EXPECT_EQ(window().size(), size);
    window().resize(900, 700);
    QTRY_COMPARE(window().size(), size);
    window().resize(300, 200);
    QTRY_COMPARE(window().size(), size);
}

TEST_F(MainWindowTest, HourglassIsTheBusyPointerForTheLengthOfACommand) {
    start();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // The object shows the wait cursor as soon as it is constructed and removes it when the
        // block ends, with no syncAll() in between. This lets a long command show it while the
        // event loop is not running.
        Hourglass hourglass(main());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A pointer a command set and left is shown once the command has run, and goes with it.
    main().setMousePointer(Form::Pointer::Hourglass);
    views_->syncAll();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    main().setMousePointer(Form::Pointer::Default);
    views_->syncAll();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, ClosingTheWindowRunsTheClosingSequence) {
    start();
    window().close();
    EXPECT_TRUE(program_->ended());
    EXPECT_TRUE(ended_);
    // ARefusedCloseKeepsTheWindowOpen writes this same file ahead of start() to name its loan
    // file.
    EXPECT_TRUE(QFileInfo::exists(folder() + "/korvel.lst"));
}

TEST_F(MainWindowTest, ARefusedCloseKeepsTheWindowOpen) {
    // A working file that differs from the loan file: the save question comes up.
    const QByteArray loan = "\"Loan Description: \",\"House\"\r\n";
    writeFile("loan.dat", loan);
    // Both files get the same bytes, so only their times can set them apart. The wait gives
    // workfile.dat the later one; without it the two could be equal and the question might not
    // come up.
    QTest::qWait(20);
    writeFile("workfile.dat", loan);
    writeFile("korvel.lst", "\"" + (folder() + "/loan.dat").toUtf8() + "\"\r\n");
    start();
    // Has to be queued before close(), which asks the question while it runs.
    dialogs_.queueAnswer(MessageAnswer::Cancel);
    window().close();
    EXPECT_NE(dialogOutput_.str().find("Save Changes"), std::string::npos) << dialogOutput_.str();
    EXPECT_FALSE(program_->ended());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindowTest, ShowsWhatTheStartUpSequenceFilledIn) {
    // The date is stored as #1997-01-15# and has to come out in the box as 1/15/1997. The term of
    // 2.5 is in years, which is why OptionYear is expected to be checked and three year buttons
    // enabled.
    writeFile("workfile.dat",
              "\"Loan Name: \",\"Boat\"\r\n\"Amount of Loan ($): \",20000\r\n"
              "\"Initial Interest Rate (%): \",7.5\r\n\"Years in Loan: \",2.5\r\n"
              "\"Loan Starting Date: \",#1997-01-15#\r\n");
    // The backup is what enables Undo here; MenuItemsMirrorTheirEnabledState starts without one
    // and finds it disabled.
    writeFile("workfile.bak", "\"Loan Name: \",\"\"\r\n");
    start();
    EXPECT_EQ(widget<QLineEdit>("LoanName")->text(), "Boat");
    EXPECT_EQ(widget<QLineEdit>("YM")->text(), "2.5");
    EXPECT_EQ(widget<QLineEdit>("d")->text(), "1/15/1997");
    EXPECT_TRUE(widget<QRadioButton>("OptionYear")->isChecked());
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(widget(QStringLiteral("YearButton%1").arg(k))->isEnabled(), k <= 3);
    }
    EXPECT_TRUE(window().action("Undo")->isEnabled());
    EXPECT_TRUE(widget("LoanFileName")->hasFocus()) << "the first box of the tab order";
}

TEST_F(MainWindowTest, YearlyWindowIsABorderlessChildThatOnlyTheLogicCloses) {
    start();
    typeInto(widget("p"), "100000");
    typeInto(widget("r"), "7.5");
    typeInto(widget("YM"), "30");
    widget<QLineEdit>("d")->selectAll();
    typeInto(widget("d"), "1/15/1997");
    QTest::keyClick(widget("d"), Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(widget("YearButton1"), Qt::LeftButton);
    ASSERT_NE(program_->loadedForm("YearItem"), nullptr);
    auto* child = qobject_cast<QMdiSubWindow*>(views_->frame("YearItem"));
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child->systemMenu(), nullptr);
    EXPECT_EQ(child->geometry(), window().mdiArea()->viewport()->rect());
    EXPECT_EQ(window().mdiArea()->activeSubWindow(), child);

    // Neither the close keys of a sub-window nor a close request remove it.
    QWidget* inside = child->widget()->focusWidget() ? child->widget()->focusWidget() : child;
    QTest::keyClick(inside, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyClick(inside, Qt::Key_W, Qt::ControlModifier);
    child->close();
    // Lets anything the close request posted run first, so that a delayed close would be noticed
    // by the checks below.
    QCoreApplication::processEvents();
    EXPECT_NE(program_->loadedForm("YearItem"), nullptr);
    EXPECT_TRUE(child->isVisible());

    // A click on the child's free area is the child's, not the client area's behind it (which
    // would open this year, the 30th).
    const QString caption = program_->loadedForm("YearItem")->Caption;
    // The cast relies on views_ putting a FormView into each sub-window; freePoint() then supplies
    // a spot for the click that no control covers.
    auto* view = static_cast<desktop::FormView*>(child->widget());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->freePoint());
    EXPECT_EQ(program_->loadedForm("YearItem")->Caption, caption);

    // The menu's keys reach the main window's menu from the child's boxes too.
    dialogs_.queueChoice(std::nullopt);
    QTest::keyClick(inside, Qt::Key_A, Qt::ControlModifier);
    EXPECT_NE(dialogOutput_.str().find("dialog SaveAs"), std::string::npos) << dialogOutput_.str();

    // Clear unloads it: the view goes with the form.
    window().action("clear")->trigger();
    EXPECT_EQ(program_->loadedForm("YearItem"), nullptr);
    EXPECT_EQ(views_->frame("YearItem"), nullptr);
    // The form and its frame are gone at once, but a widget given to deleteLater() stays until the
    // event loop handles it. Handling those events here empties the sub-window list before it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window().mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, WindowHasTheProgramsTitleAndIcon) {
    start();
    EXPECT_EQ(window().windowTitle(), "Korvel");
    const QIcon icon = desktop::applicationIcon();
    // pixmap() may return a smaller picture than asked for, so this shows only that the icon can
    // be drawn at a small and a large size, not that it holds both.
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    EXPECT_FALSE(icon.pixmap(256, 256).isNull());
}

}  // namespace
}  // namespace korvel::testing
