/*
 * Lays out the main window's content: a fixed panel of loan boxes and year buttons in the upper
 * 1260 twips, and a QMdiArea filling the rest. The table from mainLayout goes to FormView, and the
 * QMdiArea is added by hand afterwards. In eventFilter, presses on year buttons are noted for the
 * focus return and a left click on the client area becomes a form click; whatever is not consumed
 * goes on to FormView's filter.
 */
#include "desktop/MDIForm1View.h"

#include "desktop/ViewRegistry.h"
#include "mainwindow/MDIForm1.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>

namespace korvel::desktop {

namespace {

// The panel 9015 x 1260 twips, and below it the client area that the yearly window fills.
constexpr Twips kPanel{0, 0, 9015, 1260};
constexpr Twips kClientArea{0, 1260, 9015, 4725};

ControlLayout caption(const char* name, Twips geometry, bool border = true) {
    return {.name = name,
            .geometry = geometry,
            .parent = "Picture1",
            .fore = kWhite,
            .back = kBlue,
            .align = Align::Center,
            .border = border};
}

// A box, named after the caption beside it.
ControlLayout box(const char* name, const char* label, Twips geometry, double size = 8.25,
                  Align align = Align::Left) {
    return {.name = name,
            .geometry = geometry,
            .parent = "Picture1",
            .fore = kBlue,
            .back = kWhite,
            .size = size,
            .align = align,
            .label = label};
}

ControlLayout inFrame(const char* name, Twips geometry, double size = 8.25) {
    return {.name = name,
            .geometry = geometry,
            .parent = "Frame1",
            .fore = kBlue,
            .back = kWhite,
            .size = size};
}

// Text rows are 300 twips high and start at 0, 300 and 600. Frame1 starts 90 twips above the panel
// so that its lower edge, -90 + 690 = 600, meets the top of Label4.
std::vector<ControlLayout> mainLayout() {
    std::vector<ControlLayout> rows = {
        {.name = "Picture1",
         .geometry = kPanel,
         .accessible = QT_TRANSLATE_NOOP("MDIForm1", "Loan")},
        caption("Label6", {0, 0, 1695, 300}, false),
        box("LoanFileName", "Label6", {1680, 0, 4750, 300}),
        caption("Label5", {0, 300, 1692, 300}),
        box("LoanName", "Label5", {1680, 300, 4750, 300}),
        caption("Label1", {0, 600, 1692, 300}),
        box("p", "Label1", {1680, 600, 1780, 300}),
        caption("Label2", {3480, 600, 2295, 300}),
        box("r", "Label2", {5760, 600, 675, 300}),
        caption("Label4", {6450, 600, 1360, 300}),
        box("d", "Label4", {7800, 600, 1200, 300}),
        {.name = "Frame1",
         .geometry = {6450, -90, 2565, 690},
         .parent = "Picture1",
         .fore = kBlue,
         .back = kWhite,
         .accessible = QT_TRANSLATE_NOOP("MDIForm1", "Term")},
        inFrame("Label3", {50, 240, 650, 375}, 9.75),
        inFrame("OptionYear", {1560, 120, 855, 255}),
        inFrame("OptionMonth", {1560, 360, 975, 255}),
        box("YM", "Label3", {7150, 120, 780, 360}, 9.75, Align::Center),
        // Below the panel's lower edge: it holds the term unit and is never seen.
        caption("YearOrMonth", {7440, 1320, 840, 300}),
    };
    // back() is YearOrMonth only while that entry ends the table, so this must stay ahead of the
    // loop that appends the year buttons.
    rows.back().decorative = true;
    // Buttons are 330 wide but 300 apart, so neighbours overlap by 2 pixels. The last one runs
    // from 300 * 29 = 8700 to 9030, one pixel past the panel's 9015.
    for (int k = 1; k <= 30; ++k) {
        rows.push_back({.name = QStringLiteral("YearButton%1").arg(k),
                        .geometry = {300 * (k - 1), 910, 330, 300},
                        .parent = "Picture1",
                        .accessible = QStringLiteral("Year %1").arg(k)});
    }
    return rows;
}

}  // namespace

MDIForm1View::MDIForm1View(ViewRegistry& registry, MDIForm1& form, QWidget* parent)
    : FormView(registry, form, {.client = {-1, -1, 9015, 1260 + 4725}}, mainLayout(), parent),
      mdiArea_(new QMdiArea(this)) {
    mdiArea_->setObjectName(QStringLiteral("ClientArea"));
    mdiArea_->setGeometry(kClientArea.pixels());
    mdiArea_->setBackground(kLightGrey);
    mdiArea_->setFrameShape(QFrame::NoFrame);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A QMdiArea gets its mouse events through its viewport, so a filter on the area itself would
    // miss the clicks.
    mdiArea_->viewport()->installEventFilter(this);
}

bool MDIForm1View::eventFilter(QObject* watched, QEvent* event) {
    // The year a year button opens hands the focus back to it when it closes.
    const Control* pressed = control(watched);
    // The press is only noted here; the event still falls through to FormView's filter.
    if (pressed && pressed->name().startsWith(QLatin1String("YearButton"))) {
        const bool keyPress = event->type() == QEvent::KeyPress;
        // The cast holds only for a key press; otherwise 0 stands in, which matches none of the
        // keys tested.
        const int key = keyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (event->type() == QEvent::MouseButtonPress || key == Qt::Key_Space ||
            key == Qt::Key_Return || key == Qt::Key_Enter) {
            registry().focusReturn().yearButtonPressed(static_cast<QWidget*>(watched));
        }
    }
    if (watched == mdiArea_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (form() && mouse->button() == Qt::LeftButton) {
            Form* f = form();
            registry().forward([this, f] { registry().events().clickForm(*f); });
            // Consumes the release, so neither the QMdiArea nor FormView's filter handles it too.
            return true;
        }
    }
    return FormView::eventFilter(watched, event);
}

}  // namespace korvel::desktop
