#pragma once

class QWidget;

namespace korvel {
class Control;
}

namespace korvel::desktop {

// Whether a box selects its whole text when it receives the focus, so that what is typed
// replaces what it showed: the boxes of amounts, rates, terms, dates and payment numbers.
bool selectsOnFocus(const Control& control);

// Makes `box` (a line edit or a plain text edit) select its whole text whenever it receives the
// focus: by Tab, from the program, or when its window is activated again. A click that gives it
// the focus selects everything too, unless the press was dragged, which selects what it crossed;
// a click in the box that already has the focus places the caret as usual.
void selectOnFocus(QWidget& box);

}  // namespace korvel::desktop
