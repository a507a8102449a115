// On a screen smaller than a growing window's layout, the window keeps within the screen and what
// it holds scrolls inside it: Close and every cell can be brought into view with the scroll bars,
// and a control the keyboard moves to comes into view. Run at twice the size on small screens
// (see CMakeLists.txt); on a screen that holds the layout nothing needs to scroll and the same
// steps pass as they are.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "desktop/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <string>

namespace korvel::testing {
namespace {

struct Scrolled {
    const char* form;
    const char* close;  // the button that closes it
};

const Scrolled kScrolled[] = {
    {"frmCompare", "Command2"},
    {"frmChart", "Command1"},
    {"frmPreview", "Command1"},
};

// What of a widget can be seen in its window, in the window's coordinates.
QRect seenInWindow(const QWidget& w) {
    QRect seen(w.mapTo(w.window(), QPoint()), w.size());
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        seen &= QRect(p->mapTo(w.window(), QPoint()), p->size());
        if (p->isWindow()) break;
    }
    return seen;
}

bool wholeInView(const QWidget& w) {
    return w.isVisible() && seenInWindow(w).size() == w.size();
}

// The middle of the part of a scroll bar that a click pages forward on.
QPoint pageForward(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    const QRect page = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                   QStyle::SC_ScrollBarAddPage, &bar);
    return page.center();
}

class ScrolledWindowBase : public DesktopFixture {
protected:
    ScrolledWindowBase() { forget(); }
    ~ScrolledWindowBase() override {
        views_.reset();
        program_.reset();
        forget();
    }
    // Each case opens the window as it opens the first time.
    static void forget() {
        QSettings kept(desktop::placementFile(), QSettings::IniFormat);
        kept.clear();
    }

    virtual Scrolled scrolled() const = 0;

    desktop::FormView* open() {
        start();
        newLoan();
        const QString name = QLatin1String(scrolled().form);
        views_->forward([this, &name] { program_->show(name); });
        desktop::FormView* view = views_->view(name);
        if (view) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        }
        return view;
    }
    bool isOpen() const { return views_->view(QLatin1String(scrolled().form)) != nullptr; }
    QWidget* closeButton(desktop::FormView& view) const {
        return view.widget(QLatin1String(scrolled().close));
    }
    static QRect available() { return QApplication::primaryScreen()->availableGeometry(); }

    // Clicks the window's scroll bars forward, as a person pages with them, until `target` is
    // whole in view or the bars are at their ends.
    static void scrollTo(desktop::FormView& view, const QWidget& target) {
        auto* scroller = view.findChild<QScrollArea*>();
        if (!scroller) return;
        for (QScrollBar* bar : {scroller->verticalScrollBar(), scroller->horizontalScrollBar()}) {
            for (int clicks = 0; clicks < 50 && !wholeInView(target); ++clicks) {
                if (!bar->isVisible() || bar->value() == bar->maximum()) break;
                const QPoint at = bar->mapTo(&view, pageForward(*bar));
                QTest::mouseClick(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            }
        }
    }
};

class ScrolledWindow : public ScrolledWindowBase, public ::testing::WithParamInterface<Scrolled> {
protected:
    Scrolled scrolled() const override { return GetParam(); }
};

class ScrolledCompare : public ScrolledWindowBase {
protected:
    Scrolled scrolled() const override { return kScrolled[0]; }
};

TEST_P(ScrolledWindow, OpensWithinTheScreenWithEveryControlWithinReach) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(available().contains(view->frameGeometry()))
        << view->frameGeometry().width() << "x" << view->frameGeometry().height() << " on "
        << available().width() << "x" << available().height();
    // What scrolls holds every control, so that the scroll bars reach each.
    auto* scroller = view->findChild<QScrollArea*>();
    QWidget* surface = scroller ? scroller->widget() : view;
    for (const desktop::ControlLayout& row : view->layout()) {
        QWidget* w = view->widget(row.name, row.index);
        if (!w || !row.parent.isEmpty() || w->isHidden()) continue;
        EXPECT_TRUE(surface->rect().contains(w->geometry()))
            << row.name.toStdString() << "(" << row.index << ")";
    }
    if (scroller) {
        // Where the window holds the layout, no bar takes room from it.
        view->resize(view->windowLayout().client.width / 15,
                     view->windowLayout().client.height / 15);
        QApplication::processEvents();
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    }
}

TEST_P(ScrolledWindow, CloseIsScrolledIntoViewAndClicked) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    QWidget* close = closeButton(*view);
    ASSERT_NE(close, nullptr);
    scrollTo(*view, *close);
    ASSERT_TRUE(wholeInView(*close)) << "Close cannot be brought into view";
    const QPoint middle = close->mapTo(view, close->rect().center());
    QTest::mouseClick(view->windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_FALSE(isOpen());
}

// Compare's Close follows its Compare button, at the other end of the window.
TEST_F(ScrolledCompare, TabToCloseBringsItIntoView) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    QWidget* close = closeButton(*view);
    ASSERT_NE(close, nullptr);
    Form& form = *view->form();
    Control* compare = form.find(QStringLiteral("Command1"));
    ASSERT_NE(compare, nullptr);
    views_->forward([&form, compare] { form.setFocus(compare); });
    ASSERT_TRUE(view->widget(*compare)->hasFocus());
    // Scrolled back to where it opens, Close out of sight if the screen is small.
    if (auto* scroller = view->findChild<QScrollArea*>()) {
        scroller->verticalScrollBar()->setValue(0);
        scroller->horizontalScrollBar()->setValue(0);
        EXPECT_FALSE(wholeInView(*close));
    }

    QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(close->hasFocus());
    EXPECT_TRUE(wholeInView(*close));
    QTest::keyClick(view->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(isOpen());
}

INSTANTIATE_TEST_SUITE_P(Windows, ScrolledWindow, ::testing::ValuesIn(kScrolled),
                         [](const ::testing::TestParamInfo<Scrolled>& info) {
                             return std::string(info.param.form);
                         });

}  // namespace
}  // namespace korvel::testing
