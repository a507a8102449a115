#include "desktop/ReportChoiceView.h"

#include "desktop/MainWindow.h"
#include "desktop/ViewRegistry.h"
#include "desktop/WindowPlacement.h"
#include "printing/frmPrint.h"

#include <QScreen>
#include <QShowEvent>

namespace korvel::desktop {

namespace {

std::vector<ControlLayout> reportChoiceLayout() {
    return {
        {.name = "Command2", .geometry = {360, 360, 5175, 615}, .size = 9.75},
        {.name = "Command3", .geometry = {360, 1080, 5175, 615}, .size = 9.75},
        {.name = "Command5", .geometry = {360, 1800, 3735, 615}, .size = 9.75},
        // Each year box is named after the button beside it.
        {.name = "CAYear", .geometry = {4200, 1800, 1335, 555}, .size = 18, .label = "Command5"},
        {.name = "Command4", .geometry = {360, 2520, 3735, 615}, .size = 9.75},
        {.name = "CYear", .geometry = {4200, 2520, 1335, 555}, .size = 18, .label = "Command4"},
        {.name = "Command1", .geometry = {1920, 3240, 2175, 615}, .size = 12},
    };
}

}  // namespace

ReportChoiceView::ReportChoiceView(ViewRegistry& registry, Form& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 5910, 4125}}, reportChoiceLayout(), parent) {}

void ReportChoiceView::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    if (placed_) return;
    placed_ = true;
    // A window the person has placed opens where they left it.
    if (hasKeptPlacement(objectName())) return;
    // Where the window system lets it: some (Wayland) place windows themselves.
    if (const QWidget* main = registry().mainWindow()) {
        const QPoint at = main->frameGeometry().topLeft() +
                          QPoint(frmPrint::kLeftOffsetTwips / 15, frmPrint::kTopOffsetTwips / 15);
        // Within the screen, where the offset would put it past an edge.
        const QRect frame(at, frameGeometry().size());
        const QScreen* screen = main->screen();
        move(isResizable(objectName()) && screen
                 ? fittedOnScreen(frame, screen->availableGeometry()).topLeft()
                 : at);
    }
}

}  // namespace korvel::desktop
