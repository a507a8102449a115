#include "desktop/FrmLoanView.h"

#include "calculator/frmLoan.h"

#include <QPushButton>

namespace korvel::desktop {

namespace {

const QColor kLightCyan{224, 255, 255};

std::vector<ControlLayout> calculatorLayout() {
    return {
        {.name = "Label5",
         .geometry = {0, 0, 4572, 492},
         .fore = kBlue,
         .back = kLightCyan,
         .align = Align::Center,
         .multiLine = true},
        {.name = "Label1", .geometry = {120, 480, 2052, 300}},
        {.name = "P", .geometry = {2184, 480, 2292, 300}, .label = "Label1"},
        {.name = "Label2", .geometry = {120, 840, 2052, 300}},
        {.name = "R", .geometry = {2184, 840, 2268, 300}, .label = "Label2"},
        {.name = "Frame1", .geometry = {120, 1200, 2052, 550}},
        {.name = "OptionYear", .geometry = {240, 240, 972, 252}, .parent = "Frame1"},
        {.name = "OptionMonth", .geometry = {1080, 240, 950, 252}, .parent = "Frame1"},
        // Twice as tall: a computed time in loan takes two lines.
        // The frame's caption beside it says what it holds.
        {.name = "Y", .geometry = {2184, 1200, 2268, 552}, .multiLine = true, .label = "Frame1"},
        {.name = "Label4", .geometry = {120, 1800, 2052, 300}},
        {.name = "M", .geometry = {2184, 1800, 2292, 300}, .label = "Label4"},
        {.name = "Command1", .geometry = {120, 2160, 1212, 372}},
        {.name = "Command2", .geometry = {1560, 2160, 1476, 372}},
        {.name = "Command3", .geometry = {3240, 2160, 1236, 372}},
    };
}

}  // namespace

FrmLoanView::FrmLoanView(ViewRegistry& registry, frmLoan& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 4530, 2580}}, calculatorLayout(), parent) {
    // Drawn as the default button; Enter reaches it through the window logic from every box.
    if (auto* button = qobject_cast<QPushButton*>(widget(form.Command2))) button->setDefault(true);
}

}  // namespace korvel::desktop
