#include "desktop/InstructionView.h"

#include "help/Instruction.h"

#include <QLabel>
#include <QRegion>

namespace korvel::desktop {

namespace {

const QColor kGrey{192, 192, 192};

ControlLayout heading(const char* name, Twips geometry) {
    return {.name = name,
            .geometry = geometry,
            .fore = kBlack,
            .back = kGrey,
            .align = Align::Center,
            .border = true};
}

// A step on the window's own background, or on white.
ControlLayout step(const char* name, Twips geometry, bool onWhite = false) {
    return {.name = name,
            .geometry = geometry,
            .fore = onWhite ? kBlack : QColor(),
            .back = onWhite ? kWhite : QColor()};
}

ControlLayout note(const char* name, Twips geometry) {
    return {.name = name, .geometry = geometry, .fore = kBlue, .back = kWhite};
}

// A rule of two lines, or of `lines`.
ControlLayout rule(const char* name, int top, int lines = 2) {
    return {.name = name, .geometry = {360, top, 8175, 240 * lines + 15}, .multiLine = true};
}

std::vector<ControlLayout> instructionLayout() {
    return {
        heading("Label1", {120, 240, 3975, 300}),
        step("Label13", {360, 600, 8175, 375}),
        note("Label2", {600, 840, 7815, 375}),
        step("Label14", {360, 1080, 8175, 375}),
        step("Label15", {360, 1320, 8175, 375}),
        step("Label17", {360, 1560, 8175, 375}),
        note("Label5", {600, 1800, 7935, 375}),
        heading("Label3", {120, 2160, 4455, 300}),
        step("Label16", {360, 2520, 8175, 375}),
        step("Label18", {360, 2760, 8175, 375}),
        step("Label19", {360, 3000, 8175, 375}),
        step("Label21", {360, 3240, 8175, 375}),
        heading("Label7", {120, 3600, 3735, 300}),
        step("Label22", {360, 3960, 8175, 375}),
        step("Label23", {360, 4200, 8175, 375}),
        step("Label4", {360, 4440, 8175, 375}, true),
        {.name = "Label8",
         .geometry = {240, 4680, 8175, 735},
         .fore = kRed,
         .back = kWhite,
         .multiLine = true},
        {.name = "Command1", .geometry = {3600, 5400, 1095, 375}, .size = 9.75},
        // Below the window's own texts and its button: how Compare Scenarios works.
        heading("Label24", {120, 5880, 3735, 300}),
        rule("Label25", 6240, 3),
        rule("Label26", 6960),
        rule("Label27", 7440, 5),
        rule("Label28", 8640),
        rule("Label29", 9120, 4),
        rule("Label30", 10080),
        rule("Label31", 10560, 3),
    };
}

}  // namespace

InstructionView::InstructionView(ViewRegistry& registry, Instruction& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 8625, 11400}}, instructionLayout(), parent) {
    // The labels overlap their neighbours: a text drawn at the top of its label, as these
    // windows always drew it, stays clear of the next label's background.
    for (const Control* control : form.controls()) {
        auto* label = qobject_cast<QLabel*>(widget(*control));
        if (label && label->alignment() & Qt::AlignLeft) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    // A label's background ends where a label drawn after it begins, so that the next step's
    // text stands on the window's colour, in which a dark style draws it, not on a note's white.
    const QObjectList& children = this->children();
    for (qsizetype i = 0; i < children.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(children[i]);
        if (!label || !label->autoFillBackground()) continue;
        QRegion shape(label->geometry());
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            if (auto* later = qobject_cast<QWidget*>(children[j])) shape -= later->geometry();
        }
        if (shape != QRegion(label->geometry())) label->setMask(shape.translated(-label->pos()));
    }
}

}  // namespace korvel::desktop
