// The Open and Save dialogs open wide enough to show a file's name beside its Size, Type and Date
// Modified, in the detail view.

#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FileDialog, OpensWideEnoughForItsColumns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = QStringLiteral("Smith house, refinanced in spring.dat");
    {
        // The inner scope closes the file, so its 123456 bytes are written out before a dialog
        // lists it.
        QFile file(dir.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123456, 'x'));
    }
    for (const FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::SaveAs}) {
        SCOPED_TRACE(int(kind));
        QtDialogs dialogs;
        bool seen = false;
        // fileDialog() blocks in the dialog's own event loop, so the checks are queued beforehand
        // and run inside that loop.
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            auto* view = dialog->findChild<QTreeView*>();
            ASSERT_NE(view, nullptr);
            // The folder is listed in the background.
            EXPECT_TRUE(
                QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) > 0; }));
            int needed = 0;
            // A column needs the wider of its contents and its heading. The cast is there because
            // QTreeView makes sizeHintForColumn() protected, while it is public in
            // QAbstractItemView.
            for (int i = 0; i < view->header()->count(); ++i)
                needed +=
                    std::max(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(i),
                             view->header()->sectionSizeHint(i));
            EXPECT_GE(view->viewport()->width(), needed)
                << "a name and its Size, Type and Date Modified do not fit side by side";
            // Ends the modal loop, so that fileDialog() returns, without a path.
            dialog->reject();
        });
        EXPECT_FALSE(dialogs.fileDialog(kind, dir.filePath(fileName)).has_value());
        // Fails if fileDialog() came back without the queued checks having found a dialog.
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace korvel
