#include "desktop/FrmInfoView.h"

#include "help/frmInfo.h"

namespace korvel::desktop {

namespace {

std::vector<ControlLayout> aboutLayout() {
    return {
        {.name = "Label1",
         .geometry = {2805, 240, 3645, 435},
         .fore = QColor(255, 0, 0),
         .font = QStringLiteral("Arial"),
         .size = 18,
         .align = Align::Center},
        {.name = "Command2", .geometry = {2520, 3960, 1575, 495}, .size = 9.75},
        {.name = "Command1", .geometry = {4800, 3960, 1695, 495}, .size = 9.75},
    };
}

}  // namespace

FrmInfoView::FrmInfoView(ViewRegistry& registry, frmInfo& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 9045, 4695}}, aboutLayout(), parent) {}

}  // namespace korvel::desktop
