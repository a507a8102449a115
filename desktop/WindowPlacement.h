#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace korvel::desktop {

class FormView;

// The windows that show a table, a chart or a preview grow with their frame: the person may
// resize and maximise them, their chart (the control "Chart") takes what the height gains or
// gives up, and the rest of the layout widens with the window. Each opens no larger than the
// screen's available area, where it was last left, and is brought back onto the screen when the
// screen has shrunk since. On a screen smaller than the layout's smallest size, what the window
// holds scrolls inside it, and a control the keyboard moves to is scrolled into view.
//
// The places are kept in the user's configuration folder ($XDG_CONFIG_HOME/Korvel/windows.ini),
// or beside korvel.portable for a portable install.

// Whether the window drawn for a form grows with its frame.
bool isResizable(const QString& formName);

// Makes a top-level view that isResizable() grow with its frame and gives it its kept place, or
// its layout's size within `available`; does nothing for any other view.
void placeResizable(FormView& view, const QRect& available);

// Whether a kept place will be given to the form's window when it opens.
bool hasKeptPlacement(const QString& formName);

// Where a window of frame `frame` comes to lie within `available`: no larger, moved onto it.
QRect fittedOnScreen(QRect frame, const QRect& available);

// The file the places are kept in.
QString placementFile();

}  // namespace korvel::desktop
