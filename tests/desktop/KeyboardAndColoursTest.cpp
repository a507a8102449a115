// What a keyboard-only user, a user with low vision and a screen reader get from every window:
// a focus the style draws after each Tab, Escape that closes the dialogs, text that reaches
// 4.5:1 on its background in the layouts and under a dark palette, and a name for each control.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace korvel::testing {
namespace {

double luminance(const QColor& colour) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The contrast ratio of two colours, as the accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string colourText(const QColor& c) {
    return c.name().toStdString();
}

// Every window a person can open: the main window and every window the view table draws.
std::vector<std::string> windowNames() {
    std::vector<std::string> names = {MDIForm1::kName.toStdString()};
    for (const desktop::ViewType& type : desktop::viewTypes())
        names.push_back(type.name.toStdString());
    return names;
}

std::string paramName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// Notes the state of every option a widget is drawn with.
class RecordingStyle final : public QProxyStyle {
public:
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    mutable std::vector<QStyle::State> drawn;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        drawn.push_back(option->state);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        drawn.push_back(option->state);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        drawn.push_back(option->state);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

// Whether the widget is drawn with a focus that came from the keyboard, which is what makes a
// style draw its focus frame.
bool drawnWithKeyboardFocus(QWidget* widget) {
    RecordingStyle style;
    widget->setStyle(&style);
    widget->grab();
    widget->setStyle(nullptr);
    const QStyle::State wanted = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    for (QStyle::State state : style.drawn) {
        if ((state & wanted) == wanted) return true;
    }
    return false;
}

// The colours a control's text is drawn in and on.
struct Drawn {
    QColor text;
    QColor back;
};
Drawn drawnColours(const QWidget* w) {
    const QPalette& p = w->palette();
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QComboBox*>(w)) {
        return {p.color(QPalette::Text), p.color(QPalette::Base)};
    }
    if (qobject_cast<const QPushButton*>(w)) {
        return {p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    }
    // A caption is drawn on whatever fills the area behind it.
    const QWidget* under = w;
    while (!under->autoFillBackground() && !under->isWindow() && under->parentWidget())
        under = under->parentWidget();
    return {p.color(QPalette::WindowText), under->palette().color(under->backgroundRole())};
}

bool drawsText(const Control& c) {
    switch (c.kind()) {
        case ControlKind::PictureBox:
        case ControlKind::Component:
        case ControlKind::Menu:
        case ControlKind::MenuItem:
            return false;
        default:
            return true;
    }
}

class EveryWindow : public DesktopFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Opens the window on a loan, as the window a person works in.
    desktop::FormView* open() {
        const QString name = QString::fromStdString(GetParam());
        start();
        newLoan();
        if (name != MDIForm1::kName) views_->forward([this, &name] { program_->show(name); });
        desktop::FormView* view = views_->view(name);
        if (!view) return nullptr;
        QWidget* window = view->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        return view;
    }
};

TEST_P(EveryWindow, EachTabDrawsTheFocusWhereTheLogicPutsIt) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    Form& form = *view->form();
    // Where the window opens with the focus is shown too: Enter presses that button.
    ASSERT_NE(form.focus(), nullptr);
    EXPECT_TRUE(drawnWithKeyboardFocus(view->widget(*form.focus()))) << "on opening";
    // Round the whole tab order and back to where it started.
    const std::size_t steps = form.tabOrder().size() + 1;
    for (std::size_t step = 0; step < steps; ++step) {
        QWidget* from = QApplication::focusWidget();
        ASSERT_NE(from, nullptr) << "no widget has the focus";
        QTest::keyClick(from, Qt::Key_Tab);
        ASSERT_NE(form.focus(), nullptr);
        SCOPED_TRACE(form.focus()->qualifiedName().toStdString());
        QWidget* w = view->widget(*form.focus());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->hasFocus())
            << "the focus is on " << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_TRUE(drawnWithKeyboardFocus(w)) << "drawn without a keyboard focus";
    }
}

TEST_P(EveryWindow, EveryColouredRowOfTheLayoutReachesFourAndAHalfToOne) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    for (const desktop::ControlLayout& row : view->layout()) {
        SCOPED_TRACE(row.index < 0
                         ? row.name.toStdString()
                         : row.name.toStdString() + "(" + std::to_string(row.index) + ")");
        // One fixed colour beside one of the style's is unreadable under some style.
        EXPECT_EQ(row.fore.isValid(), row.back.isValid()) << "only one of its colours is set";
        if (!row.fore.isValid() || !row.back.isValid()) continue;
        EXPECT_GE(contrast(row.fore, row.back), 4.5)
            << colourText(row.fore) << " on " << colourText(row.back);
    }
}

TEST_P(EveryWindow, EveryControlHasANameForAScreenReader) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    for (const Control* c : view->form()->controls()) {
        QWidget* w = view->widget(*c);
        if (!w) continue;
        SCOPED_TRACE(c->qualifiedName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(windowNames()), paramName);

// A palette of a dark style: light text on dark backgrounds.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(238, 238, 238), muted(128, 128, 128);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, muted);
    return dark;
}

class UnderADarkPalette : public EveryWindow {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void TearDown() override { QApplication::setPalette(saved_); }
    QPalette saved_;
};

TEST_P(UnderADarkPalette, EveryControlsTextStandsOutFromWhatItIsDrawnOn) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    for (const Control* c : view->form()->controls()) {
        const QWidget* w = view->widget(*c);
        if (!w || !drawsText(*c)) continue;
        SCOPED_TRACE(c->qualifiedName().toStdString());
        const Drawn drawn = drawnColours(w);
        EXPECT_NE(drawn.text, drawn.back);
        // A greyed control need not be read, only told apart.
        if (w->isEnabled()) {
            EXPECT_GE(contrast(drawn.text, drawn.back), 4.5)
                << colourText(drawn.text) << " on " << colourText(drawn.back);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, UnderADarkPalette, ::testing::ValuesIn(windowNames()), paramName);

using NamesAndKeysTest = DesktopFixture;

// Names a person would say, including those taken from the label beside a box.
TEST_F(NamesAndKeysTest, ControlsAreNamedByTheirCaptionOrTheLabelBesideThem) {
    start();
    newLoan();
    QTest::mouseClick(widget("YearButton2"), Qt::LeftButton);
    views_->forward([this] { program_->show("frmLoan"); });
    views_->forward([this] { program_->show("frmPrint"); });
    const struct {
        const char* form;
        const char* control;
        int index;
        const char* name;
    } cases[] = {
        {"MDIForm1", "p", -1, "Amount of Loan ($)"},  // the box takes its label's caption
        {"MDIForm1", "YM", -1, "Term"},
        {"MDIForm1", "YearButton5", -1, "Year 5"},  // a bare number says nothing
        {"MDIForm1", "Label1", -1, "Amount of Loan ($)"},
        {"YearItem", "NewMP", -1, "Calculate"},  // no access-key marker
        {"YearItem", "e1", 0, "Extra Payment, row 1"},
        {"YearItem", "n1", 0, "Pay No., row 1: 13"},  // a figure says what it is
        {"YearItem", "TotalInterestPaid", -1, "Total Interest Payment: $7,397.18"},
        {"frmLoan", "Y", -1, "Years In Loan"},
        {"frmPrint", "CYear", -1, "Print A Specific Calendar Year"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.control);
        desktop::FormView* view = views_->view(c.form);
        ASSERT_NE(view, nullptr);
        QWidget* w = view->widget(c.control, c.index);
        ASSERT_NE(w, nullptr);
        // What the view names it; some platforms read a combo box by its text instead.
        EXPECT_EQ(w->accessibleName(), c.name);
    }
}

// Calculate moves the focus on as a Tab does, and the next Enter presses where it went.
TEST_F(NamesAndKeysTest, TheCalculatorsOwnTabAfterAClickIsShown) {
    start();
    views_->forward([this] { program_->show("frmLoan"); });
    desktop::FormView* view = views_->view("frmLoan");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([view] { return QApplication::activeWindow() == view; }));
    QTest::mouseClick(view->widget("Command2"), Qt::LeftButton);
    QWidget* close = view->widget("Command3");
    EXPECT_TRUE(close->hasFocus());
    EXPECT_TRUE(drawnWithKeyboardFocus(close));
}

// Escape presses the button that closes a dialog without acting, wherever its focus is; in the
// main window and the yearly window it does nothing.
TEST_F(NamesAndKeysTest, EscapeClosesEachDialogAndNothingElse) {
    const struct {
        const char* form;
        const char* focus;  // where the focus is when Escape is pressed; null: where it opens
        bool closes;
    } cases[] = {
        {"frmPrint", nullptr, true},
        {"frmPrint", "CYear", true},  // the typing box of a combo box
        {"frmPreview", "Command2", true},
        {"frmLoan", "P", true},
        {"frmLoan", "Y", true},  // the two-line box
        {"Instruction", nullptr, true},
        {"frmInfo", "Command2", true},
        {"frmChart", nullptr, true},
        {"YearItem", "e1", false},
        {"MDIForm1", "p", false},
    };
    start();
    newLoan();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.focus ? std::string(".") + c.focus : ""));
        const QString name = QString::fromLatin1(c.form);
        if (name == u"YearItem") {
            QTest::mouseClick(widget("YearButton3"), Qt::LeftButton);
        } else if (name != MDIForm1::kName) {
            views_->forward([this, &name] { program_->show(name); });
        }
        desktop::FormView* view = views_->view(name);
        ASSERT_NE(view, nullptr);
        QWidget* window = view->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        if (c.focus) {
            QWidget* w = view->widget(c.focus, name == u"YearItem" ? 0 : -1);
            ASSERT_NE(w, nullptr);
            w->setFocus(Qt::MouseFocusReason);
        }
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(program_->loadedForm(name) == nullptr, c.closes);
        if (!c.closes && name != MDIForm1::kName) {
            views_->forward([this, &name] { program_->unload(name); });
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(dialogOutput_.str(), "") << "Escape acted besides closing";
}

}  // namespace
}  // namespace korvel::testing
