/*
 * Lays out the yearly window as a list of ControlLayout entries and hands it to FormView.
 * yearLayout() builds the list in drawing order: coloured panels and bars first, then the
 * headings, the table's rows, the totals and last the boxes on the right-hand side, which lie on
 * the panels. Every geometry is left, top, width, height within a client area of 9135 by 4725.
 * Controls refer to each other by name: the `label` of a figure names the control whose caption
 * describes it, so renaming a heading means changing its figures too.
 */
#include "desktop/YearItemView.h"

#include "yearitem/YearItem.h"

#include <QCoreApplication>
#include <QLabel>

namespace korvel::desktop {

namespace {

const QColor kTableGrey{192, 192, 192};
const QColor kCyan{0, 255, 255};
const QColor kMagenta{255, 0, 255};
const QColor kYellow{255, 255, 0};
// Dark enough under white text (4.8:1).
const QColor kDarkOrange{192, 80, 0};
// A light red on a dark green (5.1:1): the two differ in lightness, not only in hue.
const QColor kLightRed{255, 200, 200};
const QColor kDarkGreen{0, 100, 0};

// The six columns of the table: left and width, and the header label above each.
struct Column {
    const char* array;
    const char* header;
    int left;
    int width;
};
// Only the headings are placed from this table. The boxes below them have their positions written
// out in yearLayout(), so a column moved or widened here must be changed there too, in its rows
// and in its total.
constexpr Column kColumns[] = {
    {"n1", "Label1", 50, 600},    {"d1", "Label2", 680, 1050},  {"t1", "Label4", 1760, 1090},
    {"p1", "Label5", 2880, 1170}, {"e1", "Label6", 4080, 1180}, {"r1", "Label7", 5300, 1250},
};

// A bordered grey box with centred text. An index of -1 marks a control that stands alone; the
// table's boxes share a name per column and are told apart by their row number from 0. The
// initialisers must keep the order in which ControlLayout declares its members.
ControlLayout cell(QString name, int index, Twips geometry, QString label = QString()) {
    return {.name = std::move(name),
            .index = index,
            .geometry = geometry,
            .fore = kBlack,
            .back = kTableGrey,
            .align = Align::Center,
            .border = true,
            .label = std::move(label)};
}

ControlLayout panelLabel(const char* name, Twips geometry, QColor fore, QColor back,
                         const char* label = "") {
    return {.name = name, .geometry = geometry, .fore = fore, .back = back, .label = label};
}

// A figure of the whole loan, which says so after its label's caption.
ControlLayout entireLoanLabel(const char* name, Twips geometry, const char* label) {
    ControlLayout row = panelLabel(name, geometry, kBlack, kCyan, label);
    // Translated while the layout is being built, unlike the names under QT_TRANSLATE_NOOP, so it
    // comes out in the language installed at that moment.
    row.accessible = QCoreApplication::translate("YearItemView", "entire loan");
    return row;
}

std::vector<ControlLayout> yearLayout() {
    std::vector<ControlLayout> rows = {
        // The two coloured panels lie behind the boxes drawn on them.
        {.name = "Label15",
         .geometry = {6600, 0, 2490, 1870},
         .fore = kBlack,
         .back = kMagenta,
         .accessible = QT_TRANSLATE_NOOP("YearItem", "Current Rate and Payment")},
        {.name = "Label11",
         .geometry = {6600, 1920, 2490, 2150},
         .fore = kWhite,
         .back = kDarkOrange,
         .align = Align::Center},
        {.name = "Picture1",
         .index = 0,
         .geometry = {0, 0, 9132, 80},
         .accessible = QT_TRANSLATE_NOOP("YearItem", "Top edge"),
         .decorative = true},
        {.name = "Picture1",
         .index = 1,
         .geometry = {0, 4640, 9132, 80},
         .accessible = QT_TRANSLATE_NOOP("YearItem", "Bottom edge"),
         .decorative = true},
        {.name = "YearBar",
         .geometry = {48, 80, 6500, 280},
         .fore = kRed,
         .back = kCyan,
         .size = 9.75,
         .align = Align::Center},
    };
    for (const Column& c : kColumns) {
        // False for the first column alone, whose heading starts at 45 instead of the table's 50.
        // QLatin1String makes this a comparison of text; two bare char pointers would be compared
        // by address.
        const bool header = c.array != QLatin1String("n1");
        // Two lines high: the longer captions wrap.
        ControlLayout heading = cell(c.header, -1, {header ? c.left : 45, 380, c.width, 450});
        heading.multiLine = true;
        rows.push_back(heading);
    }
    for (int i = 0; i < YearItem::kRows; ++i) {
        // The headings end at 380 + 450 = 830 and the rows start at 840. There is room for twelve:
        // the twelfth ends at 840 + 12 × 285 = 4260, above the totals at 4290.
        const int top = 840 + 285 * i;
        // The first two rows start 5 further left in the first three columns. In t1 the width
        // makes up for it, so the right edge stays in line: 1755 + 1095 and 1760 + 1090 are both
        // 2850.
        const bool firstTwo = i < 2;
        rows.push_back(cell("n1", i, {firstTwo ? 45 : 50, top, 600, 285}, "Label1"));
        rows.push_back(cell("d1", i, {firstTwo ? 675 : 680, top, 1050, 285}, "Label2"));
        rows.push_back(
            cell("t1", i, {firstTwo ? 1755 : 1760, top, firstTwo ? 1095 : 1090, 285}, "Label4"));
        rows.push_back(cell("p1", i, {2880, top, 1170, 285}, "Label5"));
        // Not made with cell(): the extra payments leave colours and border to ControlLayout's
        // defaults instead of taking the grey of the other columns.
        rows.push_back({.name = "e1",
                        .index = i,
                        .geometry = {4080, top, 1180, 285},
                        .align = Align::Center,
                        .label = "Label6"});
        rows.push_back(cell("r1", i, {5300, top, i == 0 ? 1245 : 1250, 285}, "Label7"));
    }
    ControlLayout total = cell("Label9", -1, {48, 4290, 1692, 350});
    total.size = 9.75;
    rows.push_back(total);
    const std::pair<const char*, Twips> totals[] = {
        {"TotalInterestPaid", {1760, 4290, 1090, 350}},
        {"TotalPrinciplePaid", {2880, 4290, 1170, 350}},
        {"TotalExtraPaid", {4080, 4290, 1180, 350}},
    };
    // Runs parallel to `totals`: entry k names total k, so both lists must change together. The
    // macro only marks the text for translation and leaves it untranslated here.
    const char* totalNames[] = {QT_TRANSLATE_NOOP("YearItem", "Total Interest Payment"),
                                QT_TRANSLATE_NOOP("YearItem", "Total Principle Payment"),
                                QT_TRANSLATE_NOOP("YearItem", "Total Extra Payment")};
    for (std::size_t k = 0; k < std::size(totals); ++k) {
        ControlLayout row = cell(totals[k].first, -1, totals[k].second);
        row.accessible = totalNames[k];
        rows.push_back(row);
    }
    rows.push_back(cell("RPrinciple", -1, {5300, 4290, 1250, 350}, "Label7"));

    const std::vector<ControlLayout> side = {
        {.name = "Label8",
         .geometry = {6636, 130, 1530, 430},
         .fore = kBlue,
         .back = kTableGrey,
         .multiLine = true},
        {.name = "IRate",
         .geometry = {8140, 130, 820, 430},
         .align = Align::Center,
         .label = "Label8"},
        panelLabel("Label3", {6630, 600, 2345, 285}, kBlue, kTableGrey),
        {.name = "NewMP", .geometry = {6630, 890, 1185, 345}},
        {.name = "MPay",
         .geometry = {7800, 885, 1170, 345},
         .align = Align::Center,
         .label = "Label3"},
        panelLabel("Label10", {6630, 1260, 2345, 285}, kBlue, kTableGrey),
        panelLabel("TPay", {6630, 1530, 2345, 285}, kBlack, kYellow, "Label10"),
        panelLabel("Label13", {6630, 2220, 2345, 285}, kLightRed, kDarkGreen),
        entireLoanLabel("EntireInterest", {6630, 2495, 2345, 300}, "Label13"),
        panelLabel("Label16", {6630, 2820, 2345, 285}, kLightRed, kDarkGreen),
        entireLoanLabel("EntirePayment1", {6630, 3090, 2345, 300}, "Label16"),
        panelLabel("Label14", {6630, 3420, 2345, 285}, kLightRed, kDarkGreen),
        entireLoanLabel("EntirePayment", {6630, 3690, 2345, 300}, "Label14"),
        {.name = "Command2", .geometry = {6670, 4095, 1100, 495}, .size = 9.75},
        {.name = "Command3", .geometry = {7850, 4080, 1100, 495}, .size = 9.75},
    };
    // Appended last so that these boxes come after the panels they lie on. Order also settles
    // small overlaps: NewMP ends at 6630 + 1185 = 7815, while MPay, listed after it, starts at
    // 7800.
    rows.insert(rows.end(), side.begin(), side.end());
    return rows;
}

}  // namespace

YearItemView::YearItemView(ViewRegistry& registry, YearItem& form, QWidget* parent)
    : FormView(registry, form, {.client = {0, 0, 9135, 4725}}, yearLayout(), parent) {
    // The panel's caption stands at its top, above the labels drawn on it.
    if (auto* panel = qobject_cast<QLabel*>(widget(QStringLiteral("Label11")))) {
        // Possible only once the base constructor has made the widgets. The cast gives null when
        // the control is missing or is no QLabel, and the alignment is then left alone.
        panel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

}  // namespace korvel::desktop
