#include "desktop/FrmPreviewView.h"

#include "printing/frmPreview.h"

namespace korvel::desktop {

namespace {

std::vector<ControlLayout> previewLayout() {
    return {
        {.name = "Command2", .geometry = {360, 360, 5175, 615}, .size = 9.75},
        {.name = "Command3", .geometry = {360, 1080, 5175, 615}, .size = 9.75},
        {.name = "Command5", .geometry = {360, 1800, 3735, 615}, .size = 9.75},
        {.name = "CAYear", .geometry = {4200, 1800, 1335, 555}, .size = 18},
        {.name = "Command4", .geometry = {360, 2520, 3735, 615}, .size = 9.75},
        {.name = "CYear", .geometry = {4200, 2520, 1335, 555}, .size = 18},
        {.name = "Command1", .geometry = {1920, 3240, 2175, 615}, .size = 12},
    };
}

}  // namespace

FrmPreviewView::FrmPreviewView(ViewRegistry& registry, frmPreview& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 5910, 4125}}, previewLayout(), parent) {}

}  // namespace korvel::desktop
