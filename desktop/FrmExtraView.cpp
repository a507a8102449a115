/*
 * Lays out a small form of three labelled boxes and two buttons from a fixed table handed to
 * FormView, and afterwards marks the first button as the default one.
 */
#include "desktop/FrmExtraView.h"

#include "yearitem/frmExtra.h"

#include <QPushButton>

namespace korvel::desktop {

namespace {

// Rows are 360 apart. The right column ends at 4320 and the buttons at 1692, each 120 short of the
// client size of 4440 by 1812.
std::vector<ControlLayout> extraLayout() {
    return {
        {.name = "Label1", .geometry = {120, 120, 2652, 300}},
        {.name = "XPay", .geometry = {2820, 120, 1500, 300}, .label = "Label1"},
        {.name = "Label2", .geometry = {120, 480, 2652, 300}},
        {.name = "FirstPay", .geometry = {2820, 480, 1500, 300}, .label = "Label2"},
        {.name = "Label3", .geometry = {120, 840, 2652, 300}},
        {.name = "LastPay", .geometry = {2820, 840, 1500, 300}, .label = "Label3"},
        {.name = "Command1", .geometry = {1500, 1320, 1300, 372}},
        {.name = "Command2", .geometry = {3020, 1320, 1300, 372}},
    };
}

}  // namespace

FrmExtraView::FrmExtraView(ViewRegistry& registry, frmExtra& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 4440, 1812}}, extraLayout(), parent) {
    // Drawn as the default button; Enter reaches it through the window logic from every box.
    if (auto* button = qobject_cast<QPushButton*>(widget(form.Command1))) button->setDefault(true);
}

}  // namespace korvel::desktop
