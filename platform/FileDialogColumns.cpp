#include "platform/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace korvel {

namespace {

// The name column's fair share: a long loan file name, before the dialog grows no further.
constexpr int kNameColumnCharacters = 40;

int neededWidth(QTreeView& view, int column) {
    // Public in the base class, protected in the tree view.
    const QAbstractItemView& items = view;
    return std::max(items.sizeHintForColumn(column), view.header()->sectionSizeHint(column));
}

void fit(QFileDialog& dialog, QTreeView& view) {
    QHeaderView* header = view.header();
    if (header->count() == 0) return;
    // The name column stretches over what the others leave, on every resize of the dialog.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        const int width = neededWidth(view, column);
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, width);
        others += width;
    }
    const QFontMetrics metrics(view.font());
    const int name =
        std::min(neededWidth(view, 0), metrics.averageCharWidth() * kNameColumnCharacters);
    const int scrollBar = view.verticalScrollBar()->sizeHint().width();
    const int missing = name + others + scrollBar - view.viewport()->width();
    // Before it is shown the view has no size of its own yet.
    if (missing <= 0 || !dialog.isVisible()) return;
    // Wider, but with its frame still on the screen.
    const QScreen* screen = dialog.screen();
    if (!screen) return;
    const int frame = dialog.frameGeometry().width() - dialog.width();
    const int widest = screen->availableGeometry().width() - frame;
    const int width = std::min(dialog.width() + missing, widest);
    if (width <= dialog.width()) return;
    dialog.resize(width, dialog.height());
    const QRect available = screen->availableGeometry();
    QRect outer = dialog.frameGeometry();
    if (outer.right() > available.right()) outer.moveRight(available.right());
    if (outer.left() < available.left()) outer.moveLeft(available.left());
    dialog.move(outer.topLeft());
}

}  // namespace

void fitFileDialogColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>();
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                     [&dialog, view] { fit(dialog, *view); });
    // A folder listed before (a second dialog on the same folder) may announce nothing.
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog,
                     [&dialog, view] { fit(dialog, *view); });
    fit(dialog, *view);
    // Once it is shown, with the size it was given.
    QTimer::singleShot(0, &dialog, [&dialog, view] { fit(dialog, *view); });
}

}  // namespace korvel
