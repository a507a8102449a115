/*
 * Builds the about box from a fixed table of three controls handed to FormView, then adds a
 * version label that is not in the table and gets its text here.
 */
#include "desktop/FrmInfoView.h"

#include "help/frmInfo.h"

#include <QLabel>

namespace korvel::desktop {

namespace {

std::vector<ControlLayout> aboutLayout() {
    return {
        {.name = "Label1",
         .geometry = {2805, 240, 3645, 435},
         .fore = kRed,
         .back = kWhite,
         .font = QStringLiteral("Arial"),
         .size = 18,
         .align = Align::Center},
        {.name = "Command2", .geometry = {2520, 3960, 1575, 495}, .size = 9.75},
        {.name = "Command1", .geometry = {4800, 3960, 1695, 495}, .size = 9.75},
    };
}

}  // namespace

FrmInfoView::FrmInfoView(ViewRegistry& registry, frmInfo& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 9045, 4695}}, aboutLayout(), parent) {
    // Below the title, in the window's own colours.
    auto* version = new QLabel(frmInfo::versionText(), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setAlignment(Qt::AlignCenter);
    version->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    // In pixels this is 187, 52, 243 x 20: the left and width of the title Label1, which ends at
    // pixel 45 (16 + 29), so 7 pixels lie between them.
    version->setGeometry(Twips{2805, 780, 3645, 300}.pixels());
}

}  // namespace korvel::desktop
