#pragma once

class QWidget;

namespace korvel::desktop {

// What a screen reader is told of the windows' widgets where Qt's own account misleads: option
// buttons the window logic selects are radio buttons (Qt calls an option that is not
// auto-exclusive a check box), a combo box is named by its label and not its value, a window is
// a dialog when modal and a window otherwise, and decorations are left out.
void installAccessibleControls();

// Leaves `widget` out of what a screen reader is told: a decoration, a control placed out of
// sight, or a surface that only draws what another control shows.
void hideFromScreenReaders(QWidget& widget);
// Tells a screen reader that `widget` is a chart.
void announceAsChart(QWidget& widget);

}  // namespace korvel::desktop
