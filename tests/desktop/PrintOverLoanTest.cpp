// Print to File chosen in Printer Setup never writes over a loan or the program folder's own
// files: a click on a report button of the print window shows the refusal and leaves the file.

#include "tests/desktop/DesktopFixture.h"

#include "desktop/FormView.h"
#include "platform/PrinterSystem.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QTest>

namespace korvel::testing {
namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrintOverLoan : public DesktopFixture {
protected:
    // Clicks "Print Entire Loan Based on Anniversary Year" with the mouse, as a person would.
    void printEntireLoan() {
        window().action("Print")->trigger();
        desktop::FormView* view = views_->view("frmPrint");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        QWidget* button = view->widget("Command2");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(view->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(view->window(), button->rect().center()));
    }
};

TEST_F(PrintOverLoan, APrintFileThatHoldsALoanOrProgramDataIsRefused) {
    struct Row {
        const char* name;  // in the program folder
        bool refused;
    };
    const Row rows[] = {
        {"workfile.dat", true}, {"korvel.lock", true}, {"workfile.bk1", true},
        {"saved.dat", true},    {"report.pdf", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = folder() + "/" + row.name;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        SystemPrinting service(printer, systemFileSystem());
        printing_ = &service;
        dialogOutput_.str({});
        start();
        newLoan();
        QFile::copy(folder() + "/workfile.dat", folder() + "/saved.dat");
        const bool existed = QFile::exists(path);
        const QByteArray before = readFile(path);

        printEntireLoan();
        EXPECT_EQ(program_->loadedForm("frmPrint"), nullptr);
        const std::string refusal = "msgbox title=\"Korvel\" text=\"Korvel will not print over '" +
                                    path.toStdString() +
                                    "': it holds a loan or Korvel's own data. Choose another "
                                    "name.\" buttons=OK icon=none -> OK\n";
        if (row.refused) {
            EXPECT_EQ(dialogOutput_.str(), refusal);
            EXPECT_EQ(QFile::exists(path), existed);
            EXPECT_EQ(readFile(path), before);
        } else {
            EXPECT_EQ(dialogOutput_.str(),
                      "msgbox title=\"Korvel\" text=\"The report was saved as '" +
                          path.toStdString() + "'.\" buttons=OK icon=none -> OK\n");
            EXPECT_TRUE(readFile(path).startsWith("%PDF-"));
        }
        views_.reset();
        program_.reset();
        printing_ = nullptr;
    }
}

}  // namespace
}  // namespace korvel::testing
