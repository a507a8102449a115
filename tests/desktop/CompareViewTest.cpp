// The comparison window through its real widgets: scenarios picked and typed as a person does,
// one balance curve drawn per column in the balance chart's painter, the tooltip of the logic's
// balances at the month under the pointer, and the window following the working file.

#include "tests/desktop/DesktopFixture.h"

#include "compare/frmCompare.h"
#include "desktop/FrmCompareView.h"
#include "mainwindow/MDIForm1.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace korvel::testing {
namespace {

class CompareViewTest : public DesktopFixture {
protected:
    desktop::FrmCompareView* openCompare() {
        window().action("CompareScenarios")->trigger();
        return dynamic_cast<desktop::FrmCompareView*>(views_->view("frmCompare"));
    }
    frmCompare& logic() { return *program_->window<frmCompare>(); }

    static void type(QWidget* box, const QString& text) {
        auto* line = qobject_cast<QLineEdit*>(box);
        ASSERT_NE(line, nullptr);
        line->setFocus(Qt::MouseFocusReason);
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    // Picks an entry of a kind's list with the keys, from the top.
    static void pick(QWidget* box, const QString& kind) {
        auto* combo = qobject_cast<QComboBox*>(box);
        ASSERT_NE(combo, nullptr);
        ASSERT_FALSE(combo->isEditable());
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentText() != kind && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    static void hover(desktop::CompareCanvas& canvas, QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
    }
    static bool holdsColour(const QImage& image, const QRect& area, const QColor& colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) == colour.rgb()) return true;
            }
        }
        return false;
    }
    // The columns whose curve colour appears on the plot.
    static std::vector<int> drawnColumns(desktop::CompareCanvas& canvas) {
        const QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<int> drawn;
        for (int j = 0; j < frmCompare::kColumns; ++j) {
            if (holdsColour(image, canvas.areas().balance, desktop::CompareCanvas::colourOf(j))) {
                drawn.push_back(j);
            }
        }
        return drawn;
    }
};

TEST_F(CompareViewTest, DrawsOneCurvePerColumnAndTheBalancesUnderThePointer) {
    start();
    newLoan();
    desktop::FrmCompareView* view = openCompare();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Compare Scenarios");
    EXPECT_EQ(view->windowModality(), Qt::NonModal);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    desktop::CompareCanvas& canvas = view->canvas();
    EXPECT_EQ(canvas.mapTo(view, QPoint(0, 0)), view->widget("Chart")->geometry().topLeft());
    EXPECT_TRUE(canvas.rect().contains(canvas.areas().balance));
    // The working loan alone.
    EXPECT_EQ(drawnColumns(canvas), std::vector<int>{0});

    type(view->widget("Text1", 0), "200");
    pick(view->widget("Combo1", 1), "Biweekly");
    EXPECT_EQ(logic().Combo1(1).text, "Biweekly");
    EXPECT_FALSE(view->widget("Text1", 1)->isEnabled());
    pick(view->widget("Combo1", 2), "Lump sum");
    EXPECT_EQ(qobject_cast<QLabel*>(view->widget("Label3", 2))->text(), "At payment");
    type(view->widget("Text1", 2), "10000");
    type(view->widget("Text2", 2), "60");
    // Enter in a box presses Compare.
    QTest::keyClick(view->widget("Text2", 2), Qt::Key_Return);
    ASSERT_EQ(logic().comparison().columns.size(), 4u);
    EXPECT_EQ(qobject_cast<QLabel*>(view->widget("Heading", 3))->text(),
              "$10,000.00 at payment 60");
    EXPECT_EQ(drawnColumns(canvas), (std::vector<int>{0, 1, 2, 3}));

    // Month 120 is drawn at position 120; its tip is the logic's, a line for each column.
    const desktop::CompareCanvas::Areas areas = canvas.areas();
    hover(canvas, QPointF(canvas.xOf(120), areas.balance.center().y()));
    EXPECT_EQ(canvas.hovered(), 120);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), logic().monthTip(120));
    EXPECT_TRUE(QToolTip::text().startsWith("Payment 120, 1/15/2007\nWorking loan: $"));
    EXPECT_EQ(QToolTip::text().count(u'\n'), 4);
    // Over the legend, nothing.
    hover(canvas, QPointF(canvas.xOf(120), areas.legend.center().y()));
    EXPECT_EQ(canvas.hovered(), -1);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    // A new calculation: the same scenarios over the new loan's months.
    views_->forward([this] {
        main().YM.text = "15";
        main().NewLoanCalculation.onClick();
    });
    EXPECT_EQ(logic().months(), 180);
    EXPECT_EQ(drawnColumns(canvas), (std::vector<int>{0, 1, 2, 3}));
    hover(canvas, QPointF(canvas.xOf(180), areas.balance.center().y()));
    EXPECT_EQ(canvas.hovered(), 180);
    EXPECT_EQ(QToolTip::text(), logic().monthTip(180));

    QTest::mouseClick(qobject_cast<QPushButton*>(view->widget("Command2")), Qt::LeftButton);
    EXPECT_EQ(program_->loadedForm("frmCompare"), nullptr);
    EXPECT_EQ(views_->view("frmCompare"), nullptr);
}

// The new kinds as a person sets them up: the last payment of an extra every month reached with
// Tab from its first payment, the plan's fee in the amount box with its payment box disabled, and a
// recast whose new payment stands in a row of its own beside the first payment.
TEST_F(CompareViewTest, TheNewKindsAreSetUpWithTheKeysAndShowTheirRows) {
    start();
    newLoan();
    desktop::FrmCompareView* view = openCompare();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    auto label = [view](const char* name, int i) {
        return qobject_cast<QLabel*>(view->widget(name, i))->text();
    };
    EXPECT_EQ(label("Label4", 0), "To payment");
    EXPECT_TRUE(view->widget("Text3", 0)->isEnabled());
    EXPECT_FALSE(view->widget("Text3", 1)->isEnabled());

    type(view->widget("Text1", 0), "200");
    type(view->widget("Text2", 0), "1");
    QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view->widget("Text3", 0));
    QTest::keyClicks(view->widget("Text3", 0), "60");
    EXPECT_EQ(logic().Text3(0).text, "60");

    pick(view->widget("Combo1", 1), "Biweekly plan");
    EXPECT_EQ(label("Label2", 1), "Fee ($)");
    EXPECT_TRUE(view->widget("Text1", 1)->isEnabled());
    EXPECT_FALSE(view->widget("Text2", 1)->isEnabled());
    EXPECT_FALSE(view->widget("Text3", 1)->isEnabled());
    type(view->widget("Text1", 1), "2.50");

    pick(view->widget("Combo1", 2), "Lump sum and recast");
    EXPECT_EQ(label("Label3", 2), "At payment");
    EXPECT_FALSE(view->widget("Text3", 2)->isEnabled());
    EXPECT_EQ(qobject_cast<QLabel*>(view->widget("Help"))->text(),
              scenarioRule(Scenario::Kind::Recast));
    type(view->widget("Text1", 2), "10000");
    type(view->widget("Text2", 2), "60");
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);

    ASSERT_EQ(logic().comparison().columns.size(), 4u);
    EXPECT_EQ(label("Heading", 1), "$200.00 more a month from payment 1 to 60");
    EXPECT_EQ(label("Heading", 2), "Biweekly plan, $2.50 a month");
    EXPECT_EQ(label("Heading", 3), "$10,000.00 at payment 60, recast");
    EXPECT_EQ(label("RowLabel", 0), "First payment");
    EXPECT_EQ(label("RowLabel", 1), "Payment after recast");
    const Currency recast = *logic().comparison().columns[3].paymentAfterRecast;
    EXPECT_EQ(label("Cell", 1 * frmCompare::kColumns + 3),
              recast.toCurrencyText(program_->locale()));
    EXPECT_EQ(label("Cell", 1 * frmCompare::kColumns + 1), "");
    EXPECT_EQ(drawnColumns(view->canvas()), (std::vector<int>{0, 1, 2, 3}));
}

// A refinance's own boxes, reached with Tab from its payment number in the order they stand in
// its second row, are enabled only for a refinance; its costs and break-even take rows after
// the time saved.
TEST_F(CompareViewTest, ARefinanceIsSetUpWithItsTermAndCostsFromTheKeys) {
    start();
    newLoan();
    desktop::FrmCompareView* view = openCompare();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    auto label = [view](const char* name, int i) {
        return qobject_cast<QLabel*>(view->widget(name, i))->text();
    };
    for (const char* box : {"Text4", "Combo2", "Text5", "Text6", "Combo3"})
        EXPECT_FALSE(view->widget(box, 0)->isEnabled()) << box;

    pick(view->widget("Combo1", 0), "Refinance");
    for (const char* box : {"Text4", "Combo2", "Text5", "Text6", "Combo3"})
        EXPECT_TRUE(view->widget(box, 0)->isEnabled()) << box;
    EXPECT_FALSE(view->widget("Text3", 0)->isEnabled());
    EXPECT_FALSE(view->widget("Text4", 1)->isEnabled());
    type(view->widget("Text1", 0), "5");
    type(view->widget("Text2", 0), "61");
    // Text3 is disabled: Tab goes on to the new term, its unit, the costs, the points and how
    // they are paid.
    QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view->widget("Text4", 0));
    QTest::keyClicks(QApplication::focusWidget(), "180");
    QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view->widget("Combo2", 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(logic().Combo2(0).text, "Months");
    QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view->widget("Text5", 0));
    QTest::keyClicks(QApplication::focusWidget(), "3000");
    QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view->widget("Text6", 0));
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(view->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view->widget("Combo3", 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(logic().Combo3(0).text, "Added to the loan");
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);

    ASSERT_EQ(logic().comparison().columns.size(), 2u);
    const Scenario& scenario = *logic().comparison().columns[1].scenario;
    EXPECT_EQ(scenario.termMonths, 180);
    EXPECT_EQ(scenario.closingCosts, Currency::fromUnits(3000));
    EXPECT_EQ(scenario.points, Currency::fromUnits(1));
    EXPECT_TRUE(scenario.rolled);
    EXPECT_EQ(label("Heading", 1), "5% from payment 61 over 15 years");
    EXPECT_EQ(label("RowLabel", 7), "Closing costs");
    EXPECT_EQ(label("RowLabel", 8), "Break-even payment");
    const ComparisonColumn& column = logic().comparison().columns[1];
    EXPECT_EQ(label("Cell", 7 * frmCompare::kColumns + 1),
              column.refinanceCosts->toCurrencyText(program_->locale()));
    EXPECT_EQ(label("Cell", 8 * frmCompare::kColumns + 1),
              column.breakEven ? QString::number(*column.breakEven) : QString("Never"));
    EXPECT_EQ(label("Cell", 7 * frmCompare::kColumns), "");
}

TEST_F(CompareViewTest, WithoutALoanDrawsNoCurveButSaysWhy) {
    start();
    desktop::FrmCompareView* view = openCompare();
    ASSERT_NE(view, nullptr);
    desktop::CompareCanvas& canvas = view->canvas();
    EXPECT_TRUE(drawnColumns(canvas).empty());
    EXPECT_EQ(qobject_cast<QLabel*>(view->widget("Status"))->text(),
              "There is no loan to compare.");
    hover(canvas, canvas.rect().center());
    EXPECT_EQ(canvas.hovered(), -1);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

}  // namespace
}  // namespace korvel::testing
