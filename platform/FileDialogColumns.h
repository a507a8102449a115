#pragma once

class QFileDialog;

namespace korvel {

// Keeps a file dialog's Size, Type and Date Modified columns as wide as their widest entry and
// heading, each time a folder has been listed, so that none is cut short; the name column takes
// what is left, and the dialog grows to give it a fair share, as far as its screen allows. Qt
// sizes those columns from fixed sample texts, which the style's margins and the locale's dates
// outgrow.
void fitFileDialogColumns(QFileDialog& dialog);

}  // namespace korvel
