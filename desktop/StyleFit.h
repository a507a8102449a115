#pragma once

class QWidget;

namespace korvel::desktop {

// Lets the style of the running program draw a control at its layout's place and size without
// cutting its text: where the style's padding leaves less room than the control's text needs,
// the padding shrinks, down to the control's own frame. Option buttons draw their indicator in
// the style's own colours, whatever colours the layout gives their caption, so that their state
// reads as it does everywhere else in that style.
void fitStyle(QWidget& widget);

}  // namespace korvel::desktop
