// The windows that show a table, a chart or a preview grow with their frame, open within the
// screen, and come back where the person left them, onto the screen if it has shrunk since.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "desktop/WindowPlacement.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <string>

namespace korvel::testing {
namespace {

struct Resizable {
    const char* form;
    const char* close;   // the button that closes it
    const char* widest;  // a control that widens with the window
};

const Resizable kResizable[] = {
    {"frmCompare", "Command2", "Cell"},
    {"frmChart", "Command1", "Chart"},
    {"frmPreview", "Command1", "Command2"},
};

class WindowPlacement : public DesktopFixture, public ::testing::WithParamInterface<Resizable> {
protected:
    // Each case starts with no place kept, and leaves none behind.
    WindowPlacement() { forget(); }
    ~WindowPlacement() override {
        views_.reset();
        program_.reset();
        forget();
    }
    static void forget() {
        QSettings kept(desktop::placementFile(), QSettings::IniFormat);
        kept.clear();
    }

    desktop::FormView* open() {
        const QString name = QLatin1String(GetParam().form);
        views_->forward([this, &name] { program_->show(name); });
        desktop::FormView* view = views_->view(name);
        if (view) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        }
        return view;
    }
    QWidget* widest(desktop::FormView& view) {
        const QString name = QLatin1String(GetParam().widest);
        return view.widget(name, name == QLatin1String("Cell") ? 1 : -1);
    }
    void close(desktop::FormView& view) {
        // Escape presses Close, which a screen narrower than the layout may not show.
        ASSERT_NE(view.widget(QLatin1String(GetParam().close)), nullptr);
        QTest::keyClick(view.windowHandle(), Qt::Key_Escape);
        ASSERT_EQ(views_->view(QLatin1String(GetParam().form)), nullptr);
    }
    static QRect available() { return QApplication::primaryScreen()->availableGeometry(); }
};

TEST_P(WindowPlacement, GrowsWithItsFrameAndIsMaximised) {
    start();
    newLoan();
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->minimumSize(), view->maximumSize()) << "fixed size";
    EXPECT_TRUE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
    QWidget* grows = widest(*view);
    ASSERT_NE(grows, nullptr);
    QWidget* chart = view->widget("Chart");
    // From the layout's size, which a small screen may not have given it.
    const desktop::Twips& client = view->windowLayout().client;
    view->resize(client.width / 15, client.height / 15);
    QApplication::processEvents();
    const QRect before = grows->geometry();
    const QSize chartBefore = chart ? chart->size() : QSize();

    view->resize(view->width() + 60, view->height() + 40);
    QApplication::processEvents();
    EXPECT_GT(grows->width(), before.width());
    if (chart) {
        EXPECT_EQ(chart->height(), chartBefore.height() + 40);
        EXPECT_GT(chart->width(), chartBefore.width());
        // The painted chart fills its place.
        for (QWidget* canvas : chart->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_EQ(canvas->size(), chart->size());
    }
    // Every control still inside the window.
    for (const desktop::ControlLayout& row : view->layout()) {
        QWidget* w = view->widget(row.name, row.index);
        if (!w || !row.parent.isEmpty() || row.name == QLatin1String("Chart")) continue;
        EXPECT_TRUE(view->rect().contains(w->geometry())) << row.name.toStdString();
    }

    view->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(view->isMaximized());
    EXPECT_EQ(view->frameGeometry(), available());
}

TEST_P(WindowPlacement, OpensWithinTheScreen) {
    start();
    newLoan();
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(available().contains(view->frameGeometry()))
        << view->frameGeometry().width() << "x" << view->frameGeometry().height();
}

TEST_P(WindowPlacement, OpensWhereItWasLeftInTheUsersConfigurationFolder) {
    EXPECT_TRUE(desktop::placementFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")))
        << desktop::placementFile().toStdString();
    start();
    newLoan();
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    // The smallest it may be, off centre where there is room.
    const QSize size = view->minimumSize();
    const QSize room = available().size() - size;
    const QRect left(available().topLeft() + QPoint(room.width() / 3, room.height() / 4), size);
    view->setGeometry(left);
    QApplication::processEvents();
    const QRect placed = view->geometry();
    close(*view);
    EXPECT_TRUE(QFile::exists(desktop::placementFile()));

    view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), placed.size());
    // Where a window whose smallest size fills the screen is moved by no more than its frame.
    EXPECT_LE((view->pos() - placed.topLeft()).manhattanLength(), 4);
}

TEST_P(WindowPlacement, ComesBackOntoAScreenThatShrank) {
    {
        // Left on a larger screen, far to the right and below this one.
        QSettings kept(desktop::placementFile(), QSettings::IniFormat);
        kept.setValue(QStringLiteral("%1/geometry").arg(GetParam().form),
                      QRect(2600, 1900, 1500, 1200));
    }
    start();
    newLoan();
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(available().contains(view->frameGeometry()))
        << view->frameGeometry().x() << "," << view->frameGeometry().y() << " "
        << view->frameGeometry().width() << "x" << view->frameGeometry().height();
}

TEST(WindowPlacementFit, AFrameIsShrunkAndMovedOntoTheArea) {
    const QRect area(0, 0, 800, 600);
    const struct {
        QRect frame;
        QRect fitted;
    } cases[] = {
        {{10, 10, 300, 200}, {10, 10, 300, 200}},      // already on it
        {{700, 500, 300, 200}, {500, 400, 300, 200}},  // past the right and bottom edges
        {{-50, -20, 300, 200}, {0, 0, 300, 200}},      // past the left and top edges
        {{100, 100, 900, 700}, {0, 0, 800, 600}},      // larger than the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktop::fittedOnScreen(c.frame, area), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPlacement, ::testing::ValuesIn(kResizable),
                         [](const ::testing::TestParamInfo<Resizable>& info) {
                             return std::string(info.param.form);
                         });

}  // namespace
}  // namespace korvel::testing
