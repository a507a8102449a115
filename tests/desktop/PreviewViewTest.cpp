// The print preview window through its real widgets, with the desktop program's own dialogs:
// each button opens Qt's preview dialog on the report, and the window stays for the next.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "platform/PrinterSystem.h"
#include "platform/QtDialogs.h"
#include "platform/SystemLocale.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace korvel::testing {
namespace {

class PreviewViewTest : public DesktopFixture {
protected:
    ~PreviewViewTest() override {
        // The program goes before the dialogs it was given.
        views_.reset();
        program_.reset();
    }

    // As DesktopFixture::start, but with Qt's dialogs in place of the scripted ones.
    void startWithQtDialogs() {
        program_ =
            std::make_unique<Program>(Services{systemFileSystem(), qtDialogs_, clock_}, folder());
        views_ = std::make_unique<desktop::ViewRegistry>(*program_);
        program_->start();
        qtDialogs_.setParent(&window());
        window().centre();
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    void newLoan() {
        main().p.text = "100000";
        main().r.text = "7.5";
        main().YM.text = "30";
        main().d.text = "1/15/1997";
        main().NewLoanCalculation.onClick();
    }

    desktop::FormView* openPreviewWindow() {
        window().action("PrintPreview")->trigger();
        return views_->view("frmPreview");
    }

    // Clicks `button` and hands the modal preview dialog it opens to `inspect`, then closes it.
    // Returns whether such a dialog came up. Any other modal window (a message box after the
    // preview) is noted in otherModals_ and closed, so that it fails the test instead of hanging
    // it.
    bool withPreviewDialog(QWidget* button,
                           const std::function<void(QPrintPreviewDialog&)>& inspect) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                seen = true;
                inspect(*preview);
            } else {
                otherModals_ << modal->windowTitle();
            }
            modal->close();
        });
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        poll.stop();
        return seen;
    }

    QtDialogs qtDialogs_;
    QStringList otherModals_;
};

TEST_F(PreviewViewTest, OpensWhereThePrintDialogOpensAtItsLayout) {
    startWithQtDialogs();
    newLoan();
    desktop::FormView* view = openPreviewWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Print Preview");
    EXPECT_EQ(view->windowModality(), Qt::NonModal);
    EXPECT_EQ(view->size(), QSize(394, 275));
    EXPECT_EQ(view->pos(), window().frameGeometry().topLeft() + QPoint(108, 125));
    EXPECT_EQ(view->widget("Command2")->geometry(), QRect(24, 24, 345, 41));
    auto* years = qobject_cast<QComboBox*>(view->widget("CAYear"));
    ASSERT_NE(years, nullptr);
    EXPECT_TRUE(years->isEditable());
    EXPECT_EQ(years->count(), 30);
    auto* close = qobject_cast<QPushButton*>(view->widget("Command1"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(program_->loadedForm("frmPreview"), nullptr);
    EXPECT_EQ(views_->view("frmPreview"), nullptr);
}

TEST_F(PreviewViewTest, EachButtonOpensTheModalPreviewOfItsPagesAndTheWindowStays) {
    startWithQtDialogs();
    newLoan();
    desktop::FormView* view = openPreviewWindow();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* button;
        int pages;  // as the text rendering counts them (see the scenario of the preview)
    };
    const Case cases[] = {
        {"Command2", 8},  // the 30 years, four loan years a page
        {"Command3", 8},
        {"Command5", 1},
        {"Command4", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        int pages = -1;
        QString title;
        const bool opened = withPreviewDialog(view->widget(c.button), [&](QPrintPreviewDialog& d) {
            title = d.windowTitle();
            if (auto* widget = d.findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
        });
        ASSERT_TRUE(opened);
        EXPECT_EQ(title, "Print Preview");
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(views_->view("frmPreview"), view);
        EXPECT_EQ(program_->loadedForm("frmPreview")->MousePointer(), Form::Pointer::Default);
    }
    EXPECT_TRUE(otherModals_.isEmpty()) << otherModals_.join(", ").toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PreviewViewTest, WithoutAPrinterThePreviewShowsThePaperTheReportIsSavedOn) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    startWithQtDialogs();
    newLoan();
    const QPageLayout setupLayout = qtDialogs_.printer().pageLayout();
    desktop::FormView* view = openPreviewWindow();
    ASSERT_NE(view, nullptr);
    QPageLayout previewed;
    ASSERT_TRUE(withPreviewDialog(view->widget("Command2"), [&](QPrintPreviewDialog& d) {
        previewed = d.printer()->pageLayout();
    }));
    // The report then goes to korvel-report.pdf on the locale's paper (US Letter in en_US).
    const std::optional<QPageLayout> saved =
        SystemPrinting::documentsLayout(qtDialogs_.printer(), systemLocale());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->pageSize().id(), QPageSize::Letter);
    EXPECT_TRUE(previewed.isEquivalentTo(*saved));
    EXPECT_TRUE(qtDialogs_.printer().pageLayout().isEquivalentTo(setupLayout));
}

// Accepts the first modal print dialog that comes up while `act` runs, as a person pressing Print
// there; whether one came up.
bool acceptingPrintDialog(const std::function<void()>& act) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            poll.stop();
            dialog->accept();
        }
    });
    poll.start();
    act();
    return seen;
}

// Counts the pages of a PDF file as its page objects.
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-")) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

TEST_F(PreviewViewTest, ThePreviewsOwnPrintButtonPrintsTheSamePagesToTheChosenPrinter) {
    startWithQtDialogs();
    newLoan();
    // Printer Setup chose to print to a file: the preview's print dialog offers that printer.
    const QString path = dir_.filePath("from-preview.pdf");
    qtDialogs_.printer().setOutputFormat(QPrinter::PdfFormat);
    qtDialogs_.printer().setOutputFileName(path);
    desktop::FormView* view = openPreviewWindow();
    ASSERT_NE(view, nullptr);
    bool printDialogSeen = false;
    const bool opened = withPreviewDialog(view->widget("Command2"), [&](QPrintPreviewDialog& d) {
        QAction* print = nullptr;
        for (QAction* action : d.findChildren<QAction*>()) {
            if (action->text() == QLatin1String("Print")) print = action;
        }
        ASSERT_NE(print, nullptr);
        printDialogSeen = acceptingPrintDialog([print] { print->trigger(); });
    });
    ASSERT_TRUE(opened);
    ASSERT_TRUE(printDialogSeen);
    EXPECT_EQ(pdfPages(path), 8);
    EXPECT_TRUE(otherModals_.isEmpty()) << otherModals_.join(", ").toStdString();
    EXPECT_NE(program_->loadedForm("frmPreview"), nullptr);
}

}  // namespace
}  // namespace korvel::testing
