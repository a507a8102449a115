// The widget driver of the scenario playback: an act that no widget can take fails the test and
// is not done, instead of reaching the window logic past the widgets.

#include "tests/desktop/DesktopFixture.h"

#include "calculator/frmLoan.h"
#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "tests/desktop/WidgetDriver.h"

#include <QAction>

#include <gtest/gtest-spi.h>

#include <functional>

namespace korvel::testing {
namespace {

// Runs a program of its own in the test's folder, with the fixture's dialogs and clock, and lets a
// WidgetDriver supply the views. The tests can then spoil a widget or action directly and watch
// the driver refuse it.
class WidgetDriverTest : public DesktopFixture {
protected:
    void SetUp() override {
        program_ =
            std::make_unique<Program>(Services{systemFileSystem(), dialogs_, clock_}, folder());
        // Made before start(), so that the driver's registry is there when the program starts.
        driver_ = std::make_unique<desktop::WidgetDriver>(*program_);
        program_->start();
    }
    // The driver refers to the fixture's program, so it goes first, while that program still
    // exists.
    void TearDown() override { driver_.reset(); }

    desktop::ViewRegistry& views() { return driver_->views(); }
    // The calculator open with everything typed for a payment, but not yet calculated.
    frmLoan& calculatorReady() {
        // The driver itself opens and fills the calculator, so a fault on the way already fails
        // here. The reference returned holds until the form is unloaded.
        driver_->click(program_->main().LoanCalculator);
        frmLoan& calc = *program_->window<frmLoan>();
        driver_->set(calc.P, "100000");
        driver_->set(calc.R, "8");
        driver_->set(calc.Y, "30");
        return calc;
    }
    QWidget* calculatorWidget(const char* name) {
        QWidget* w = views().view(frmLoan::kName)->widget(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name << " has no widget";
        return w;
    }

    std::unique_ptr<desktop::WidgetDriver> driver_;
};

TEST_F(WidgetDriverTest, AnActNoWidgetCanTakeFailsAndIsNotDone) {
    struct Row {
        const char* fault;
        std::function<void()> breakWidget;
        const char* message;
    };
    // Each row spoils one thing after the calculator is filled; the control stays enabled, so only
    // the widget side stands in the way of the click. The third row opens the modal window through
    // the driver's own menu click.
    const Row rows[] = {
        {"a widget hidden while its control is shown",
         [this] {
             if (QWidget* w = calculatorWidget("Command2")) w->hide();
         },
         "frmLoan.Command2 is not shown"},
        {"a widget left disabled while its control is enabled",
         [this] {
             if (QWidget* w = calculatorWidget("Command2")) w->setEnabled(false);
         },
         "frmLoan.Command2 is enabled but its widget is not"},
        {"a click behind a modal window", [this] { driver_->click(program_->main().Help1); },
         "frmLoan.Command2 lies behind the modal window Instruction"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        frmLoan& calc = calculatorReady();
        row.breakWidget();
        // Passes only if the click records exactly one non-fatal failure containing the message.
        // The payment box still being empty then shows that the calculation did not run.
        EXPECT_NONFATAL_FAILURE(driver_->click(calc.Command2), row.message);
        EXPECT_EQ(calc.M.text, "");
        // Unloading both forms lets the next row begin with a newly opened calculator and no modal
        // window over it.
        views().forward([this] {
            program_->unload("Instruction");
            program_->unload(frmLoan::kName);
        });
    }
}

TEST_F(WidgetDriverTest, AMenuItemGoesThroughItsActionOrFails) {
    MDIForm1& m = program_->main();
    driver_->click(m.About);
    EXPECT_NE(views().view("frmInfo"), nullptr);
    views().forward([this] { program_->unload("frmInfo"); });

    // Only the action is disabled, not the control, so the two disagree and the driver must
    // notice.
    views().mainWindow()->action("About")->setEnabled(false);
    EXPECT_NONFATAL_FAILURE(driver_->click(m.About),
                            "MDIForm1.About is enabled but its menu action is not");
    EXPECT_EQ(program_->loadedForm("frmInfo"), nullptr);
}

TEST_F(WidgetDriverTest, AControlWithoutAWidgetFails) {
    // The main window's file dialog component is never drawn.
    EXPECT_NONFATAL_FAILURE(driver_->click(program_->main().LoanFile),
                            "MDIForm1.LoanFile has no widget");
}

TEST_F(WidgetDriverTest, TextNoKeyTypesStillArrivesThroughTheWidget) {
    MDIForm1& m = program_->main();
    // The tab and line break send set() down its input method path instead of key by key.
    driver_->set(m.LoanName, "tab\tand line\nbreak");
    EXPECT_EQ(m.LoanName.text, "tab\tand line\nbreak");
    // The focus shows that the driver went to the box's widget, since set() focuses it before
    // typing.
    EXPECT_EQ(views().mainWindow()->formView()->widget(m.LoanName)->hasFocus(), true);
}

}  // namespace
}  // namespace korvel::testing
