#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace korvel::desktop {

// A position and size in twips, as the windows are laid out (15 twips to a pixel at 96 dpi;
// Qt scales the pixels on high-dpi screens).
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QRect pixels() const { return QRect(left / 15, top / 15, width / 15, height / 15); }
};

enum class Align { Left, Center, Right };

// The colours the layouts name. A control that sets one of its colours sets both, so that a
// dark style never puts its own text on a fixed background or the reverse.
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlue{0, 0, 255};
inline const QColor kLightGrey{224, 224, 224};
inline const QColor kBlack{0, 0, 0};
// A red dark enough for text on white or on cyan (7.4:1 and 5.9:1).
inline const QColor kRed{176, 0, 0};

// How one control of a window is drawn. Its caption or text, enabled state and the rest come
// from the window logic (Control), never from here.
struct ControlLayout {
    QString name{};
    int index = -1;  // element of a control array
    Twips geometry{};
    QString parent{};  // the frame or picture box it sits in; empty: the window itself
    QColor fore{};     // invalid: the system's colour
    QColor back{};     // invalid: the system's colour (or the parent's, for labels)
    QString font = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = true;
    Align align = Align::Left;
    bool border = false;     // a single line around a label
    bool multiLine = false;  // a text box of several lines
    bool editable = true;    // a combo box that takes typing
    // What a screen reader calls it: the caption of the control named here (a box's label,
    // a cell's column heading, followed by the row's number in a control array; "RowLabel(2)"
    // names an element), then the caption of the `column` heading of a table's cell, then
    // `accessible` (", entire loan"); without a label `accessible` alone, else the control's own
    // caption. A label or heading that shows nothing is called by its own `accessible`.
    QString label{};
    QString accessible{};
    QString column{};
    // Drawn only, or placed out of sight: screen readers are not told of it.
    bool decorative = false;
};

// The window itself: its client size (what lies inside the frame) and position in twips, and its
// background. A negative position centres the window on the screen.
struct WindowLayout {
    Twips client{-1, -1, 0, 0};
    QColor back{};
};

// The font a layout names: the old faces become Liberation Sans, which has Arial's metrics, so
// that no caption is clipped.
QFont layoutFont(const QString& face, double points, bool bold);

}  // namespace korvel::desktop
