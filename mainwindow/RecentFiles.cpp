/*
 * Keeps the short list of loan files behind the File menu's numbered items. It is read from its
 * own file at start-up and written back whenever a loan file is remembered. Both paths end their
 * change of recent_ with showRecentFiles, so that the menu agrees with it.
 */
#include "forms/WindowServices.h"
#include "mainwindow/MDIForm1.h"
#include "workfile/Record.h"

#include <algorithm>

namespace korvel {

Control& MDIForm1::recentItem(int i) {
    Control* items[kRecentFiles] = {&Recent1, &Recent2, &Recent3, &Recent4};
    return *items[i];
}

void MDIForm1::readRecentFiles() {
    recent_.clear();
    RecordReader reader(program_.files().read(program_.paths().recentList).value_or(QByteArray()));
    while (const std::optional<Field> field = reader.next()) {
        // A hand-edited list may repeat a name or hold more than the menu shows.
        if (field->text.isEmpty() ||
            std::find(recent_.begin(), recent_.end(), field->text) != recent_.end())
            continue;
        recent_.push_back(field->text);
        if (recent_.size() == std::size_t(kRecentFiles)) break;
    }
    showRecentFiles();
}

void MDIForm1::showRecentFiles() {
    FileSystem& fs = program_.files().fs();
    for (int i = 0; i < kRecentFiles; ++i) {
        Control& item = recentItem(i);
        if (std::size_t(i) < recent_.size()) {
            // The number is filled in before the path, so a % in the path is not taken for a
            // marker. A third path /a/R&D is shown from "&3 /a/R&&D".
            const QString& path = recent_[std::size_t(i)];
            // An ampersand of the name is shown as itself, not taken for the item's key.
            item.text = QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace(u'&', "&&"));
            item.enabled = fs.exists(path);
        } else {
            item.text.clear();
            item.enabled = false;
        }
    }
}

void MDIForm1::rememberLoanFile(const QString& path) {
    FileSystem& fs = program_.files().fs();
    std::vector<QString> list{path};
    // With A, B, C, D listed and all still present, remembering C gives C, A, B, D, and
    // remembering E gives E, A, B, C.
    for (const QString& earlier : recent_) {
        if (list.size() == std::size_t(kRecentFiles)) break;
        if (earlier != path && fs.exists(earlier)) list.push_back(earlier);
    }
    recent_ = std::move(list);
    showRecentFiles();
    RecordWriter lines;
    for (const QString& name : recent_)
        lines.text(name).endLine();
    program_.reportFailure(program_.files().writeWhole(program_.paths().recentList, lines.bytes()));
}

}  // namespace korvel
