// The balance chart through its real widgets: it paints offscreen, its tooltip shows the
// logic's figures of the month or year under the pointer, and it follows the working file.

#include "tests/desktop/DesktopFixture.h"

#include "chart/frmChart.h"
#include "desktop/FrmChartView.h"
#include "mainwindow/MDIForm1.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace korvel::testing {
namespace {

class ChartViewTest : public DesktopFixture {
protected:
    void newLoan(const QString& years) {
        main().p.text = "100000";
        main().r.text = "7.5";
        main().YM.text = years;
        main().d.text = "1/15/1997";
        window().action("NewLoanCalculation")->trigger();
    }
    desktop::FrmChartView* openChart() {
        window().action("BalanceChart")->trigger();
        return dynamic_cast<desktop::FrmChartView*>(views_->view("frmChart"));
    }
    frmChart& logic() { return *program_->window<frmChart>(); }

    // Moves the pointer over the canvas at `at`, as the window system tells it.
    static void hover(desktop::ChartCanvas& canvas, QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
    }
    static bool holdsColour(const QImage& image, const QRect& area, QRgb colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) == colour) return true;
            }
        }
        return false;
    }
};

TEST_F(ChartViewTest, PaintsBothLinesAndTheBarsAndShowsTheFiguresUnderThePointer) {
    start();
    newLoan("30");
    desktop::FrmChartView* view = openChart();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Balance Chart");
    EXPECT_EQ(view->windowModality(), Qt::NonModal);
    desktop::ChartCanvas& canvas = view->canvas();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_EQ(canvas.mapTo(view, QPoint(0, 0)), view->widget("Chart")->geometry().topLeft());
    EXPECT_EQ(canvas.size(), view->widget("Chart")->size());

    const desktop::ChartCanvas::Areas areas = canvas.areas();
    EXPECT_TRUE(canvas.rect().contains(areas.balance));
    EXPECT_TRUE(canvas.rect().contains(areas.bars));
    EXPECT_LT(areas.balance.bottom(), areas.bars.top());
    const QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    // The balance line in its part, the interest bars in theirs.
    EXPECT_TRUE(holdsColour(image, areas.balance, qRgb(31, 119, 180)));
    EXPECT_TRUE(holdsColour(image, areas.bars, qRgb(214, 39, 40)));
    EXPECT_FALSE(holdsColour(image, areas.balance.adjusted(2, 2, -2, -2), qRgb(214, 39, 40)));

    // Month 49 (payment 49) is drawn at position 49.
    hover(canvas, QPointF(canvas.xOf(49), areas.balance.center().y()));
    EXPECT_EQ(canvas.hovered(), 48);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), logic().monthTip(48));
    EXPECT_TRUE(QToolTip::text().startsWith("Payment 49, 2/15/2001\n"));
    // Over the bars, the loan year of that month.
    hover(canvas, QPointF(canvas.xOf(49), areas.bars.center().y()));
    EXPECT_EQ(QToolTip::text(), logic().yearTip(4));
    // Over the legend, nothing.
    hover(canvas, QPointF(canvas.xOf(49), areas.legend.center().y()));
    EXPECT_EQ(canvas.hovered(), -1);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    // A new calculation redraws the chart over its months.
    newLoan("15");
    EXPECT_EQ(logic().chart().months.size(), 180u);
    hover(canvas, QPointF(canvas.xOf(180), areas.balance.center().y()));
    EXPECT_EQ(canvas.hovered(), 179);
    EXPECT_EQ(QToolTip::text(), logic().monthTip(179));

    QTest::mouseClick(qobject_cast<QPushButton*>(view->widget("Command1")), Qt::LeftButton);
    EXPECT_EQ(program_->loadedForm("frmChart"), nullptr);
    EXPECT_EQ(views_->view("frmChart"), nullptr);
}

TEST_F(ChartViewTest, WithoutASchedulePaintsNothingButSaysWhy) {
    start();
    desktop::FrmChartView* view = openChart();
    ASSERT_NE(view, nullptr);
    desktop::ChartCanvas& canvas = view->canvas();
    const QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(holdsColour(image, canvas.rect(), qRgb(31, 119, 180)));
    auto* status = qobject_cast<QLabel*>(view->widget("Status"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "There is no schedule to chart.");
    hover(canvas, canvas.rect().center());
    EXPECT_EQ(canvas.hovered(), -1);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

}  // namespace
}  // namespace korvel::testing
