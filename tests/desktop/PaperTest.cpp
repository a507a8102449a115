// Every way a report reaches a PDF puts it on the same paper: the one chosen in Printer Setup,
// else the locale's (US Letter in en_US).

#include "platform/FileSystem.h"
#include "platform/PdfJobs.h"
#include "platform/PrinterSystem.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace korvel::testing {
namespace {

// The size of a PDF's first page in points, from its media box; empty when it has none.
QSizeF pageSize(const QByteArray& pdf) {
    // A media box holds left, bottom, right and top, so the size is the third number less the
    // first and the fourth less the second: [0 0 612 792] gives 612 by 792. Latin-1 turns each
    // byte into one character, so the binary parts of the file cannot upset the search.
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    if (!m.hasMatch()) return QSizeF();
    return QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                  m.captured(4).toDouble() - m.captured(2).toDouble());
}

// A file that cannot be read gives an empty array, which then fails the caller's check for
// "%PDF-".
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints one line as a report does and returns how the job ended.
PrintResult printOneLine(Printer& printer) {
    printer.tab(10);
    printer.print("Korvel");
    printer.endLine();
    return printer.endDocument();
}

// Answers the next printer dialog as a person choosing Print to File with `path` and OK; whether
// one came up with a file to choose.
bool choosingPrintToFile(const QString& path, const std::function<void()>& act) {
    bool chosen = false;
    // The dialog is modal and act() does not return until it closes, so the answer has to come
    // from a timer that fires inside the dialog's own event loop. It is started before act() for
    // that reason.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        // These are object names inside Qt's own print dialog. If either is not found, chosen
        // stays false, but the dialog is still accepted so that act() can return.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && file) {
            // The file entry is the last of the printers.
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(path);
            chosen = true;
        }
        dialog->accept();
    });
    poll.start();
    act();
    return chosen;
}

// Gives each test a temporary home directory, so that settings and saved PDFs stay apart from
// those of the user running it.
class Paper : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp() before the old environment is saved, and TearDown() still runs.
        // It recognises this by a null oldHome_ and then restores nothing.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            GTEST_SKIP() << "a printer is installed: its own paper applies";
        }
        ASSERT_TRUE(home_.isValid());
        oldHome_ = qgetenv("HOME");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
        ASSERT_TRUE(QDir(home_.path()).mkpath("Documents"));
    }
    void TearDown() override {
        if (oldHome_.isNull()) return;
        qputenv("HOME", oldHome_);
        // An XDG_CONFIG_HOME that was unset or empty before is removed again, not left behind as
        // an empty value.
        if (oldConfig_.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", oldConfig_);
        }
    }

    QTemporaryDir home_;
    QByteArray oldHome_, oldConfig_;
};

TEST_F(Paper, EveryPrintPathWritesTheSamePageInEnUs) {
    const QSizeF letter(612, 792);
    const struct {
        const char* path;
        std::function<QByteArray()> pdf;
    } cases[] = {
        {"korvel-cli report",
         [] {
             QByteArray written;
             QString why;
             // This path hands the finished PDF to a callback and writes no file. If no job
             // begins, written stays empty and the "%PDF-" check fails as well.
             auto job = beginPdfJob(
                 QLocale(QLocale::English, QLocale::UnitedStates),
                 [&written](const QByteArray& pdf, int pages) {
                     written = pdf;
                     PrintResult result;
                     result.printed = true;
                     result.pages = pages;
                     return result;
                 },
                 why);
             if (!job) ADD_FAILURE() << why.toStdString();
             if (job) printOneLine(*job);
             return written;
         }},
        {"printing without Printer Setup",
         [] {
             QtDialogs dialogs;
             SystemPrinting service(dialogs.printer(), systemFileSystem());
             const PrintResult result = printOneLine(*service.beginJob());
             EXPECT_TRUE(result.printed) << result.error.toStdString();
             return readFile(result.savedAs);
         }},
        {"Print to File chosen in Printer Setup",
         [this] {
             // The same QtDialogs serves the setup and the job, because the choice made in the
             // dialog reaches the job through dialogs.printer().
             QtDialogs dialogs;
             const QString path = home_.filePath("chosen.pdf");
             EXPECT_TRUE(choosingPrintToFile(path, [&dialogs] { dialogs.printerSetup(); }));
             SystemPrinting service(dialogs.printer(), systemFileSystem());
             const PrintResult result = printOneLine(*service.beginJob());
             EXPECT_TRUE(result.printed) << result.error.toStdString();
             EXPECT_EQ(result.savedAs, path);
             return readFile(path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray pdf = c.pdf();
        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        const QSizeF size = pageSize(pdf);
        // One point allows for rounding. US Letter is 8.5 by 11 inches, at 72 points an inch 612
        // by 792; A4, about 595 by 842, would fail both checks.
        EXPECT_NEAR(size.width(), letter.width(), 1);
        EXPECT_NEAR(size.height(), letter.height(), 1);
    }
}

}  // namespace
}  // namespace korvel::testing
