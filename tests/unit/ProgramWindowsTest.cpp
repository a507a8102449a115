// The program's windows by name and what they share: a name no window has fails at once, each
// program hears the pointer changes of its own windows, and the menu's shortcut keys are those
// of the items in the main window's menu table.

#include "YearItemTestSupport.h"
#include "calculator/frmLoan.h"
#include "help/Instruction.h"
#include "platform/QtMessages.h"
#include "program/LogicActs.h"
#include "yearitem/frmExtra.h"

#include <QtGlobal>

#include <string>

namespace korvel::yeartest {
namespace {

using ProgramWindows = YearFixture;

#ifdef QT_NO_DEBUG
struct Logged {
    QtMsgType type;
    QString text;
};
std::vector<Logged> logged;
void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
    logged.push_back({type, text});
}
#endif

// A misspelt name in the code would make a menu item do nothing. A debug build stops at it; a
// release build logs it as critical, which the program's filter of Qt's messages lets through.
TEST_F(ProgramWindows, AWindowNameNoWindowHasFailsLoudly) {
    const QString misspelt = QStringLiteral("frmChrat");
#ifdef QT_NO_DEBUG
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(keep);
    quietQtMessages();  // in front of `keep`, as main puts it in front of Qt's own handler
    EXPECT_EQ(program_->show(misspelt), nullptr);
    qInstallMessageHandler(before);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, QtCriticalMsg);
    EXPECT_TRUE(logged[0].text.contains(misspelt)) << logged[0].text.toStdString();
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(program_->show(misspelt), "frmChrat");
#endif
    EXPECT_EQ(program_->loadedForms().size(), 1u) << "nothing was shown";
}

// Two programs running at once (the tests do) each hear only their own windows' pointers.
TEST_F(ProgramWindows, EachProgramHearsItsOwnWindowsPointer) {
    QTemporaryDir otherFolder;
    ASSERT_TRUE(otherFolder.isValid());
    Program other(Services{fs_, dialogs_, clock_}, otherFolder.path());
    other.start();
    std::vector<Form*> heard, otherHeard;
    program_->onPointerChange = [&heard](Form& form) { heard.push_back(&form); };
    other.onPointerChange = [&otherHeard](Form& form) { otherHeard.push_back(&form); };

    Form* calculator = program_->show(frmLoan::kName);
    ASSERT_NE(calculator, nullptr);
    calculator->setMousePointer(Form::Pointer::Hourglass);
    other.mainForm().setMousePointer(Form::Pointer::Hourglass);
    other.mainForm().setMousePointer(Form::Pointer::Default);

    EXPECT_EQ(heard, std::vector<Form*>{calculator});
    EXPECT_EQ(otherHeard, (std::vector<Form*>{&other.mainForm(), &other.mainForm()}));
}

// The keys a script may press as menu shortcuts are the menu's, and no others.
TEST_F(ProgramWindows, TheMenuShortcutsAreThoseOfTheMenuTable) {
    const struct {
        const char* key;
        bool shortcut;
    } cases[] = {
        {"Ctrl+N", true}, {"Ctrl+O", true},  {"Ctrl+S", true},  {"Ctrl+A", true}, {"Ctrl+P", true},
        {"F1", true},     {"Ctrl+Q", false}, {"Ctrl+E", false}, {"Enter", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(main().isMenuShortcut(QString::fromLatin1(c.key)), c.shortcut);
    }
    Form* calculator = program_->show(frmLoan::kName);
    ASSERT_NE(calculator, nullptr);
    EXPECT_FALSE(calculator->isMenuShortcut(QStringLiteral("F1"))) << "it has no menu";
}

// A key given to an item of the menu runs it, from the main window and from the yearly window
// that shares its menu; a key given to a control outside the menu runs nothing.
TEST_F(ProgramWindows, AKeyGivenToAMenuItemRunsItFromTheWindowsSharingTheMenu) {
    LogicActs acts(*program_);
    calculate();
    openYear(2);
    main().ExtraMonthly.shortcut = QStringLiteral("Ctrl+E");
    main().YearButton(1).shortcut = QStringLiteral("Ctrl+1");

    acts.key(*yearItem(), nullptr, QStringLiteral("Ctrl+1"));
    EXPECT_FALSE(yearItem()->isMenuShortcut(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(program_->state().yearOpened, 2) << "a year button ran as a menu item";

    acts.key(*yearItem(), nullptr, QStringLiteral("Ctrl+E"));
    EXPECT_NE(program_->window<frmExtra>(), nullptr);
    program_->unload(frmExtra::kName);

    acts.key(main(), nullptr, QStringLiteral("Ctrl+E"));
    EXPECT_NE(program_->window<frmExtra>(), nullptr);
}

}  // namespace
}  // namespace korvel::yeartest
