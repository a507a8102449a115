// What a screen reader is told of every window: each control's role and name as Qt's
// accessibility interfaces give them to the platform, windows as dialogs or windows, the
// decorations left out, and the charts described.

#include "tests/desktop/DesktopFixture.h"

#include "compare/frmCompare.h"
#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "yearitem/YearItem.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace korvel::testing {
namespace {

// Starts the program on a loan, opens its windows and reads them through Qt's accessibility
// interfaces, as assistive software would. One parameterized test walks the tree of each window
// and compares what it reaches with the form's own list of controls, using an expected role for
// each kind and a short list of decorations that must stay out of reach. The other tests fix exact
// names, values and chart descriptions for one known loan, and press an option through its
// accessible action. Changes to the program's forms mostly go through the view registry's
// forward(), and the interfaces are looked up after the windows are open.
QAccessibleInterface* accessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Everything a screen reader reaches below `root` by walking the children.
void collect(QAccessibleInterface* root, std::set<QObject*>& reached) {
    // `root` itself is not added to `reached`. An object is recorded before its children are
    // walked, so one met a second time is not entered again and the recursion ends. The index
    // check makes sure that parent and child agree on the child's place, which readers use to move
    // between siblings.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || !reached.insert(child->object()).second) continue;
        EXPECT_EQ(root->indexOfChild(child), i);
        collect(child, reached);
    }
}

// The switch has no default, so a compiler that warns about unhandled values can point out a new
// control kind. The kinds that break out get NoRole.
QAccessible::Role roleOf(const Control& c) {
    switch (c.kind()) {
        case ControlKind::Label:
            return QAccessible::StaticText;
        case ControlKind::TextBox:
            return QAccessible::EditableText;
        case ControlKind::ComboBox:
            return QAccessible::ComboBox;
        case ControlKind::CommandButton:
            return QAccessible::Button;
        case ControlKind::OptionButton:
            return QAccessible::RadioButton;
        case ControlKind::Frame:
            return QAccessible::Grouping;
        case ControlKind::PictureBox:
            // Picture boxes share one kind, so the name alone separates a described chart from a
            // plain drawing area.
            return c.name() == QLatin1String("Chart") ? QAccessible::Chart : QAccessible::Client;
        case ControlKind::Menu:
        case ControlKind::MenuItem:
        case ControlKind::Component:
            break;
    }
    return QAccessible::NoRole;
}

// Drawn only or out of sight: not told of.
bool hidden(const Control& c) {
    // The qualified name carries the index of a control in an array, so only elements 0 and 1 of
    // Picture1 match, and only on the YearItem form.
    const QString name = c.qualifiedName();
    return (c.form().name() == QLatin1String("YearItem") &&
            (name == QLatin1String("Picture1(0)") || name == QLatin1String("Picture1(1)"))) ||
           (c.form().name() == QLatin1String("MDIForm1") && name == QLatin1String("YearOrMonth"));
}

// The list is built from the registry's view types, so a newly registered window is tested without
// a change here.
std::vector<std::string> windowNames() {
    std::vector<std::string> names = {MDIForm1::kName.toStdString()};
    for (const desktop::ViewType& type : desktop::viewTypes())
        names.push_back(type.name.toStdString());
    return names;
}

class EveryWindowRead : public DesktopFixture, public ::testing::WithParamInterface<std::string> {
protected:
    desktop::FormView* open() {
        const QString name = QString::fromStdString(GetParam());
        start();
        newLoan();
        // The main window is expected to be up after start(), so only the others are shown by
        // name. The loan is calculated first, so that they have figures to show.
        if (name != MDIForm1::kName) views_->forward([this, &name] { program_->show(name); });
        return views_->view(name);
    }
};

TEST_P(EveryWindowRead, EachControlHasTheRoleOfItsKindAndANameAndTheDecorationsAreLeftOut) {
    desktop::FormView* view = open();
    ASSERT_NE(view, nullptr);
    QWidget* window = view->window();
    QAccessibleInterface* root = accessibleOf(window);
    ASSERT_NE(root, nullptr);
    // A view may sit inside another top-level window. Role and caption are then not compared,
    // because `root` describes the outer window, but the view's controls must still be reachable
    // from it.
    if (window == view) {
        EXPECT_EQ(root->role(), window->isModal() ? QAccessible::Dialog : QAccessible::Window);
        EXPECT_EQ(root->text(QAccessible::Name), view->form()->Caption);
    }
    std::set<QObject*> reached;
    collect(root, reached);
    for (const Control* c : view->form()->controls()) {
        QWidget* w = view->widget(*c);
        // A control without a widget of its own has nothing to look up and is passed over.
        if (!w) continue;
        SCOPED_TRACE(c->qualifiedName().toStdString());
        if (hidden(*c)) {
            // The widget exists but must not have been met in the walk; the set gives a count of 0
            // or 1.
            EXPECT_EQ(reached.count(w), 0u) << "told of";
            continue;
        }
        EXPECT_EQ(reached.count(w), 1u) << "not reached from the window";
        QAccessibleInterface* accessible = accessibleOf(w);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), roleOf(*c));
        // Any name will do here; the exact wording is fixed for selected controls in the tests
        // below.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowRead, ::testing::ValuesIn(windowNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

class ScreenReaderTest : public DesktopFixture {
protected:
    // The loan the examples speak of.
    void loan200000() {
        // At 6.5 percent a year over 360 months, 200,000 gives a payment of about 1,264.136, shown
        // as $1,264.14. Thirty years from January 2026 lead to the payoff in Jan. 2056. The
        // expected texts below depend on these inputs, so a change here means changing them too.
        MDIForm1& m = main();
        views_->forward([&m] {
            m.p.text = "200000";
            m.r.text = "6.5";
            m.YM.text = "30";
            m.d.text = "1/15/2026";
            m.NewLoanCalculation.onClick();
        });
    }
    // An index of -1 stands for a control that is not part of an array. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value; callers that go on to use
    // the pointer test it for null themselves.
    QAccessibleInterface* accessible(const char* form, const char* control, int index = -1) {
        desktop::FormView* view = views_->view(QString::fromLatin1(form));
        EXPECT_NE(view, nullptr) << form;
        QWidget* w = view ? view->widget(QString::fromLatin1(control), index) : nullptr;
        EXPECT_NE(w, nullptr) << control;
        return w ? accessibleOf(w) : nullptr;
    }
};

TEST_F(ScreenReaderTest, NamesSayWhatEachControlIsAndNotWhatItShows) {
    start();
    loan200000();
    // The YearItem rows of the table need that window, which this click opens; the other two
    // windows are shown by name.
    QTest::mouseClick(widget("YearButton1"), Qt::LeftButton);
    views_->forward([this] {
        program_->show("frmCompare");
        program_->show("frmPrint");
    });
    // Indexes count from 0 but spoken names count from 1, so e1(2) is "row 3" and Combo1(0) is
    // "Scenario 1". Cells run row by row: index 3 * kColumns is the first column of the fourth
    // row, the working loan's total interest, and index 0 is the first payment in the same column.
    const struct {
        const char* form;
        const char* control;
        int index;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {"MDIForm1", "OptionYear", -1, QAccessible::RadioButton, "Years"},
        {"MDIForm1", "OptionMonth", -1, QAccessible::RadioButton, "Months"},
        {"MDIForm1", "p", -1, QAccessible::EditableText, "Amount of Loan ($)"},
        {"YearItem", "EntireInterest", -1, QAccessible::StaticText,
         "Interest Payment, entire loan: $255,089.01"},
        {"YearItem", "Label13", -1, QAccessible::StaticText, "Interest Payment"},
        {"YearItem", "e1", 2, QAccessible::EditableText, "Extra Payment, row 3"},
        {"frmCompare", "Combo1", 0, QAccessible::ComboBox, "Scenario 1"},
        {"frmCompare", "Combo1", 1, QAccessible::ComboBox, "Scenario 2"},
        {"frmCompare", "Heading", 0, QAccessible::StaticText, "Working loan"},
        {"frmCompare", "Cell", 3 * frmCompare::kColumns, QAccessible::StaticText,
         "Total interest, Working loan: $255,089.01"},
        {"frmCompare", "Cell", 0, QAccessible::StaticText,
         "First payment, Working loan: $1,264.14"},
        {"frmPrint", "CAYear", -1, QAccessible::ComboBox, "Print A Specific Aniversary Year"},
        {"frmPrint", "CYear", -1, QAccessible::ComboBox, "Print A Specific Calendar Year"},
    };
    for (const auto& c : cases) {
        // A failure is labelled with the control, for example "YearItem.e1(2)".
        SCOPED_TRACE(std::string(c.form) + "." + c.control + "(" + std::to_string(c.index) + ")");
        QAccessibleInterface* a = accessible(c.form, c.control, c.index);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
    }
    // What a combo box shows is its value.
    QAccessibleInterface* kind = accessible("frmCompare", "Combo1", 0);
    ASSERT_NE(kind, nullptr);
    // The choice appears as the value while the name stays "Scenario 1", so a reader can tell what
    // the box is for as well as what is picked.
    EXPECT_EQ(kind->text(QAccessible::Value), "Extra every month");
    // The option the loan's term is in is checked, the other not.
    EXPECT_TRUE(accessible("MDIForm1", "OptionYear")->state().checked);
    EXPECT_FALSE(accessible("MDIForm1", "OptionMonth")->state().checked);
}

TEST_F(ScreenReaderTest, AnOptionPressedThroughTheScreenReaderIsAClick) {
    start();
    loan200000();
    QAccessibleInterface* months = accessible("MDIForm1", "OptionMonth");
    ASSERT_NE(months, nullptr);
    ASSERT_NE(months->actionInterface(), nullptr);
    // The action goes to the widget's interface without a mouse event or a direct call on the
    // form, so the checks below show that the change reaches the program's own controls.
    months->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The two options exclude each other, so selecting months must also clear years in the form,
    // not just on the screen.
    EXPECT_TRUE(main().OptionMonth.selected);
    EXPECT_FALSE(main().OptionYear.selected);
    EXPECT_TRUE(months->state().checked);
}

TEST_F(ScreenReaderTest, EachChartDescribesItsBalanceCurves) {
    start();
    loan200000();
    views_->forward([this] {
        program_->show("frmChart");
        program_->show("frmCompare");
    });
    QAccessibleInterface* chart = accessible("frmChart", "Chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), "Balance Chart");
    EXPECT_EQ(chart->text(QAccessible::Description),
              "Balance from $200,000.00 to $0.00, paid off Jan. 2056");

    // This is the program's form rather than its view, so the choices can be set on its controls
    // directly.
    auto* compare = program_->window<frmCompare>();
    ASSERT_NE(compare, nullptr);
    views_->forward([compare] {
        // Box 1 is switched to biweekly and its click handler run before the comparison. Box 0
        // keeps its starting kind, an extra amount every month, which is why the 200 typed beside
        // it reads as "$200.00 more a month".
        compare->Combo1(1).text = scenarioKindTitle(Scenario::Kind::Biweekly);
        compare->Combo1(1).onClick();
        compare->Text1(0).text = "200";
        compare->compare();
    });
    QAccessibleInterface* curves = accessible("frmCompare", "Chart");
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->role(), QAccessible::Chart);
    const QString description = curves->text(QAccessible::Description);
    // Semicolons separate the curves, because commas already occur within a clause and within
    // amounts such as $200,000.00. The working loan and two scenarios make three clauses, and the
    // count is asserted before any is indexed.
    const QStringList clauses = description.split(QStringLiteral("; "));
    ASSERT_EQ(clauses.size(), 3) << description.toStdString();
    EXPECT_EQ(clauses[0], "Working loan: balance from $200,000.00 to $0.00, paid off Jan. 2056");
    // Only the beginning is compared, so the payoff months of the two scenarios are left open; the
    // working loan's clause is matched in full.
    EXPECT_TRUE(
        clauses[1].startsWith("$200.00 more a month from payment 1: balance from "
                              "$200,000.00 to $0.00, paid off "))
        << clauses[1].toStdString();
    EXPECT_TRUE(clauses[2].startsWith("Biweekly: balance from $200,000.00 to $0.00, paid off "))
        << clauses[2].toStdString();
}

}  // namespace
}  // namespace korvel::testing
