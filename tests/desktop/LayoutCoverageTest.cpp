// Every window's layout table against its logic: no row names a control the window lacks, and
// every control a person sees is drawn. A view only warns about a row it cannot bind and opens
// without that control, so a misspelt or stale row is caught here.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"

#include <QAction>

#include <string>
#include <vector>

namespace korvel::testing {
namespace {

// The main window and every window the view table draws: a new window is covered when it gets
// its view.
std::vector<std::string> windowNames() {
    std::vector<std::string> names = {MDIForm1::kName.toStdString()};
    for (const desktop::ViewType& type : desktop::viewTypes())
        names.push_back(type.name.toStdString());
    return names;
}

class LayoutCoverage : public DesktopFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Opens the window on a loan, so that those that show one have it.
    desktop::FormView* open(const QString& name) {
        start();
        newLoan();
        if (name != MDIForm1::kName) views_->forward([this, &name] { program_->show(name); });
        return views_->view(name);
    }
};

TEST_P(LayoutCoverage, EveryRowNamesAControlAndEveryShownControlIsDrawn) {
    const QString name = QString::fromStdString(GetParam());
    desktop::FormView* view = open(name);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->form(), nullptr);
    EXPECT_TRUE(view->unboundRows().isEmpty())
        << "rows without a control: " << view->unboundRows().join(", ").toStdString();

    for (const Control* c : view->form()->controls()) {
        SCOPED_TRACE(c->qualifiedName().toStdString());
        // A dialog component is never visible.
        if (c->kind() == ControlKind::Component) continue;
        // The menu is the main window's menu bar, one action per entry.
        if (c->isMenuEntry()) {
            EXPECT_NE(window().action(c->name()), nullptr) << "no menu action";
            continue;
        }
        const QWidget* w = view->widget(*c);
        ASSERT_NE(w, nullptr) << "no widget";
        EXPECT_TRUE(w->isVisibleTo(view)) << "hidden";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutCoverage, ::testing::ValuesIn(windowNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace korvel::testing
