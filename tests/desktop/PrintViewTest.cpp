// The print dialog through its real widgets, and the desktop program's print service.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FileSystem.h"
#include "platform/PrinterSystem.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

namespace korvel::testing {
namespace {

using PrintViewTest = DesktopFixture;

// The form's combo box and the window that shows it are both checked, because each click has to
// travel from the widget into the program's form and the result has to come back to the registry
// of views.
TEST_F(PrintViewTest, OpensBesideTheMainWindowAtItsLayoutAndPrintsFromAButton) {
    start();
    main().YM.text = "30";
    main().d.text = "3/15/1997";
    window().action("Print")->trigger();
    desktop::FormView* view = views_->view("frmPrint");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Print Loan Amortization Table");
    EXPECT_EQ(view->windowModality(), Qt::NonModal);
    EXPECT_EQ(view->size(), QSize(394, 275));
    // The expected place is an offset from the main window's frame corner, so the check holds
    // wherever the window system puts the main window.
    EXPECT_EQ(view->pos(), window().frameGeometry().topLeft() + QPoint(108, 125));
    EXPECT_EQ(view->widget("Command2")->geometry(), QRect(24, 24, 345, 41));
    EXPECT_EQ(view->widget("CYear")->geometry(), QRect(280, 168, 89, 37));
    EXPECT_EQ(view->widget("Command1")->font().pointSizeF(), 12);
    auto* years = qobject_cast<QComboBox*>(view->widget("CAYear"));
    ASSERT_NE(years, nullptr);
    EXPECT_TRUE(years->isEditable());
    // One entry for each year of the term typed above: 30 in YM gives 30 entries, starting at 1.
    EXPECT_EQ(years->count(), 30);
    EXPECT_EQ(years->currentText(), "1");
    auto* button = qobject_cast<QPushButton*>(view->widget("Command5"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Print A Specific Aniversary Year");
    // This click ends the dialog as well as printing, so `view`, `years` and `button` must not be
    // used after it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(program_->loadedForm("frmPrint"), nullptr);
    EXPECT_EQ(views_->view("frmPrint"), nullptr);
}

// Runs one job on the service and returns how it ended.
PrintResult printOnePage(PrintService& service) {
    // The job is owned here and lasts until the function returns; endDocument() comes last because
    // it yields the result that both tests below read.
    std::unique_ptr<Printer> printer = service.beginJob();
    printer->tab(10);
    printer->print("Korvel");
    printer->endLine();
    return printer->endDocument();
}

TEST(SystemPrintingTest, PrintToFileFromTheSetupWritesThatFile) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    const QString path = dir.filePath("chosen.pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SystemPrinting service(printer, systemFileSystem());
    const PrintResult result = printOnePage(service);
    ASSERT_TRUE(result.printed) << result.error.toStdString();
    EXPECT_EQ(result.pages, 1);
    EXPECT_EQ(result.savedAs, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST(SystemPrintingTest, WithoutAPrinterReportsGoToNumberedFilesInTheDocumentsFolder) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // On Linux, Qt finds the Documents folder through HOME and the user-dirs file under
    // XDG_CONFIG_HOME. Both point into the temporary folder, so a developer's own settings cannot
    // send the reports elsewhere.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents"));
    QPrinter printer(QPrinter::HighResolution);
    SystemPrinting service(printer, systemFileSystem());
    // Two jobs are needed to see the numbering: the first takes the plain name, and the second,
    // finding it taken, gets "-2".
    const PrintResult first = printOnePage(service);
    const PrintResult second = printOnePage(service);
    // The environment is put back before the first ASSERT, which would return from the test early
    // and leave later tests with a HOME that has been deleted.
    qputenv("HOME", oldHome);
    if (oldConfig.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    ASSERT_TRUE(first.printed) << first.error.toStdString();
    EXPECT_EQ(first.savedAs, home.filePath("Documents/korvel-report.pdf"));
    EXPECT_EQ(second.savedAs, home.filePath("Documents/korvel-report-2.pdf"));
    EXPECT_TRUE(QFile::exists(second.savedAs));
}

}  // namespace
}  // namespace korvel::testing
