// The desktop's file dialogs under a window manager: a save dialog asks before it replaces a
// file, a loan file's name gets its ".dat", Export offers its two types, and the Open and Save
// dialogs show every column whole inside a frame on the screen.

#include "tests/desktop-wm/WindowManagerFixture.h"

#include "platform/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <optional>

namespace korvel::testing {
namespace {

// Works a dialog from a callback, because the call that shows it does not return until the dialog
// has closed. run() plants that callback first and then opens the dialog, and the tests compare
// what it returns with paths in dir_.
class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // The assertion leaves only this helper when it fails, so the calling test runs on with the
    // failure recorded. The file is closed on return, so a dialog opened afterwards finds it on
    // disk.
    void writeFile(const QString& name) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"Loan Name\",\"House\"\r\n");
    }
    // Shows the dialog and does `act` in it once it is up and active.
    std::optional<QString> run(FileDialogKind kind, const QString& initialName,
                               std::function<void(QFileDialog&)> act) {
        bool seen = false;
        // Planted before fileDialog() is called, since that call holds the test until the dialog
        // closes. The callback runs from the event loop inside it, so the locals it refers to are
        // still alive.
        whenModal([&seen, &act](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            // Set only once the dialog has the right type and is active, so failing either check
            // also leaves it false for the expectation below.
            seen = true;
            act(*dialog);
            // Whatever `act` left open goes.
            if (dialog->isVisible()) dialog->reject();
        });
        std::optional<QString> chosen = dialogs_.fileDialog(kind, initialName);
        EXPECT_TRUE(seen) << "no file dialog came up";
        return chosen;
    }
    // Types a name into the dialog's name box and presses Enter, as a person does.
    static void typeAndEnter(QFileDialog& dialog, const QString& name) {
        // The object name Qt gives the name box of its own dialog, so this needs Qt's dialog
        // rather than a native one.
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::OtherFocusReason);
        // The typed text replaces any name the dialog opened with instead of being added to it.
        box->selectAll();
        QTest::keyClicks(box, name);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    }

    QTemporaryDir dir_;
    QtDialogs dialogs_;
};

TEST_F(FileDialogsTest, SaveDialogsAskBeforeReplacingAFile) {
    struct Case {
        FileDialogKind kind;
        const char* file;
    } cases[] = {
        {FileDialogKind::Save, "house.dat"},
        {FileDialogKind::SaveAs, "house.dat"},
        {FileDialogKind::Export, "schedule.csv"},
    };
    for (const Case& c : cases) {
        // The kind's number tells Save from SaveAs, which use the same file name.
        SCOPED_TRACE(c.file + std::to_string(int(c.kind)));
        // The file must exist before Enter is pressed, or there is nothing to ask about.
        writeFile(c.file);
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            QString asked;
            const std::optional<QString> chosen = run(c.kind, QString(), [&](QFileDialog& dialog) {
                // The initial name is empty, so the directory is set here, and the bare name typed
                // below then means the file in dir_.
                dialog.setDirectory(dir_.path());
                // Planted before Enter, as the question comes up while that key press is still
                // being handled. The first timer has already stopped, so only this one answers.
                whenModal([&asked, answer](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    ASSERT_NE(box, nullptr) << nameOf(modal);
                    asked = box->text();
                    box->button(answer)->click();
                });
                // Returns after the question has been answered, so the check below sees the dialog
                // as No left it.
                typeAndEnter(dialog, c.file);
                // No keeps the dialog open for another name.
                if (answer == QMessageBox::No) {
                    EXPECT_TRUE(dialog.isVisible());
                }
            });
            // With no question the text stays empty and this fails, so it also proves that one was
            // asked.
            EXPECT_TRUE(asked.contains(c.file)) << asked.toStdString();
            if (answer == QMessageBox::Yes) {
                EXPECT_EQ(chosen, path(c.file));
            } else {
                // After No the dialog is still open and run() rejects it, which gives no name at
                // all.
                EXPECT_EQ(chosen, std::nullopt);
            }
        }
    }
}

// The extension is added only to a name that has none, and only where a file is to be written:
// "house" becomes "house.dat" in Save, "house.loan" stays as it is, and Open leaves "house" alone.
TEST_F(FileDialogsTest, ANameTypedWithoutAnExtensionGetsTheTypesOwn) {
    struct Case {
        FileDialogKind kind;
        const char* filter;  // the type chosen in the dialog, if any
        const char* typed;
        const char* chosen;
    } cases[] = {
        {FileDialogKind::Save, nullptr, "house", "house.dat"},
        {FileDialogKind::SaveAs, nullptr, "house", "house.dat"},
        {FileDialogKind::SaveAs, nullptr, "house.loan", "house.loan"},
        // Open takes the name as typed: the file need not exist.
        {FileDialogKind::Open, nullptr, "house", "house"},
        {FileDialogKind::Export, nullptr, "schedule", "schedule.csv"},
        {FileDialogKind::Export, "JSON files (*.json)", "schedule", "schedule.json"},
        // The name's own extension still chooses the format.
        {FileDialogKind::Export, "JSON files (*.json)", "schedule.csv", "schedule.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + std::to_string(int(c.kind)));
        const std::optional<QString> chosen = run(c.kind, QString(), [&](QFileDialog& dialog) {
            dialog.setDirectory(dir_.path());
            // The type is chosen before the name is typed, because Enter after the name ends the
            // dialog.
            if (c.filter) {
                // Chosen in the dialog's type list, with the keyboard.
                auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                ASSERT_NE(types, nullptr);
                const int index = types->findText(c.filter);
                ASSERT_GE(index, 0);
                types->setFocus(Qt::OtherFocusReason);
                // One Down for each entry between the current type and the wanted one: from CSV at
                // 0 to JSON at 1 is a single press. An entry above the current one would get no
                // press, and the check below would fail.
                for (int i = types->currentIndex(); i < index; ++i)
                    QTest::keyClick(dialog.windowHandle(), Qt::Key_Down);
                ASSERT_EQ(types->currentText(), c.filter);
            }
            typeAndEnter(dialog, c.typed);
        });
        EXPECT_EQ(chosen, path(c.chosen));
    }
}

TEST_F(FileDialogsTest, ExportOffersCsvAndJson) {
    // The callbacks here only look, so run() closes both dialogs by rejecting them, and the result
    // is not used.
    run(FileDialogKind::Export, QString(), [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList({"CSV files (*.csv)", "JSON files (*.json)"}));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // The first type is the current one, which is why a name exported without choosing a type
        // ends in ".csv".
        EXPECT_EQ(types->currentText(), "CSV files (*.csv)");
    });
    // A loan file's dialog keeps its one type.
    run(FileDialogKind::SaveAs, QString(),
        [](QFileDialog& dialog) { EXPECT_EQ(dialog.nameFilters(), QStringList({"*.dat (*)"})); });
}

TEST_F(FileDialogsTest, OpenAndSaveShowEveryColumnWholeInAFrameOnTheScreen) {
    // A size and a type longer than the samples Qt sizes its columns from.
    {
        // The inner block closes the file, so its full 1,234,567 bytes are on disk before a dialog
        // lists them.
        QFile file(path("Smith house, refinanced in spring.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1'234'567, 'x'));
    }
    // The folder and the file with the long extension bring the directory to three entries, the
    // count the wait below looks for.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Older loans"));
    writeFile("notes.backup-of-loan");
    for (const FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
        SCOPED_TRACE(int(kind));
        // The initial name carries the whole path and so takes the dialog to dir_. The file itself
        // is not created.
        run(kind, path("house.dat"), [](QFileDialog& dialog) {
            auto* view = dialog.findChild<QTreeView*>();
            ASSERT_NE(view, nullptr);
            QAbstractItemModel* model = view->model();
            ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= 3; }));
            QTest::qWait(100);  // the sizes and types come in after the names
            // The window manager frames the dialog a moment after it is shown.
            EXPECT_TRUE(QTest::qWaitFor([&dialog] {
                // The frame's geometry counts the title bar and the client's does not, so the
                // heights differ only once the frame is there. Without this wait the screen check
                // below could measure a bare window.
                return dialog.frameGeometry().height() > dialog.height();
            })) << "no window manager's frame";
            const QRect screen = dialog.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
                << "the frame reaches beyond the screen";
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                // Column 0 is the name; the loop starts with the columns after it.
                for (int column = 1; column < view->header()->count(); ++column) {
                    const QModelIndex index = model->index(row, column, view->rootIndex());
                    SCOPED_TRACE(index.data().toString().toStdString());
                    const QAbstractItemView& items = *view;
                    // The size hint is the width the item needs to show its text whole, so a
                    // narrower column would shorten it.
                    EXPECT_LE(items.sizeHintForIndex(index).width(), view->columnWidth(column))
                        << "cut short with an ellipsis";
                    // A column's left edge plus its width is its right edge: one starting at 300
                    // and 90 wide needs a viewport of at least 390.
                    EXPECT_LE(
                        view->header()->sectionViewportPosition(column) + view->columnWidth(column),
                        view->viewport()->width())
                        << "beyond the view's edge";
                }
            }
        });
    }
}

TEST_F(FileDialogsTest, PrintToFileAsksBeforeReplacingAFile) {
    writeFile("report.pdf");
    // Held by reference, so that the format and file name set here are those printerSetup() starts
    // from.
    QPrinter& printer = dialogs_.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("report.pdf"));
    QString asked;
    bool seen = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << nameOf(modal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        seen = true;
        // Planted before Enter for the same reason as in the save dialogs: the question opens
        // inside the key press.
        whenModal([&asked](QWidget* question) {
            auto* box = qobject_cast<QMessageBox*>(question);
            ASSERT_NE(box, nullptr) << nameOf(question);
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog open";
        // Nothing else closes the dialog after No, and printerSetup() returns only when it is
        // closed.
        dialog->reject();
    });
    dialogs_.printerSetup();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(asked.contains("report.pdf")) << asked.toStdString();
}

}  // namespace
}  // namespace korvel::testing
