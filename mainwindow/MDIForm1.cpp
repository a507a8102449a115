/*
 * Builds the main window and fills its boxes from the working files. The constructor makes the
 * year buttons and ties menu items and buttons to commands; load() then runs the start-up
 * sequence, which reads the working file's header into the boxes. LoanMonths in the shared loan
 * state links that header to the year buttons: showWorkFileHeader sets it, so it must run before
 * the buttons are enabled. The term unit lives in a label's text and two option buttons, which
 * setTermUnit changes together. Closing can be refused, and otherwise tries to write the loan list
 * before it ends the program.
 */
#include "mainwindow/MDIForm1.h"

#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "forms/YearOpening.h"
#include "mainwindow/Disclaimer.h"
#include "numbers/DateText.h"
#include "platform/Translations.h"
#include "workfile/WorkFile.h"

namespace korvel {

namespace {

// Goes depth first, so an entry is tried before its children and the first match in menu order
// wins. Separators carry no control and are passed over.
Control* itemWithShortcut(const std::vector<MDIForm1::MenuEntry>& entries, const QString& key) {
    for (const MDIForm1::MenuEntry& entry : entries) {
        if (entry.item && entry.item->shortcut == key) return entry.item;
        if (Control* item = itemWithShortcut(entry.children, key)) return item;
    }
    return nullptr;
}

}  // namespace

MDIForm1::MDIForm1(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("MDIForm1", "Korvel")), program_(program) {
    // Agrees with the YearOrMonth label, which starts as Years.
    OptionYear.selected = true;
    for (int k = 1; k <= 30; ++k) {
        auto button = std::make_unique<Control>(*this, QStringLiteral("YearButton%1").arg(k),
                                                ControlKind::CommandButton, QString::number(k));
        // Stays off until a loan's length is known and enableYearButtons turns it on.
        button->enabled = false;
        yearButtons_.push_back(std::move(button));
    }

    Open.shortcut = "Ctrl+O";
    Save.shortcut = "Ctrl+S";
    Saveas.shortcut = "Ctrl+A";
    Print.shortcut = "Ctrl+P";
    NewLoanCalculation.shortcut = "Ctrl+N";
    Help1.shortcut = "F1";

    // The table points at this form's own members, so the form must stay where it was built.
    // menuItemFor searches this table alone, so a shortcut set above works only for an item listed
    // here.
    menuBar_ = {
        {&File,
         {{&Open, {}},
          {&Save, {}},
          {&Saveas, {}},
          {&Export, {}},
          {nullptr, {}},
          {&Print, {}},
          {&PrintPreview, {}},
          {&PrinterSetup, {}},
          {nullptr, {}},
          {&Recent1, {}},
          {&Recent2, {}},
          {&Recent3, {}},
          {&Recent4, {}},
          {nullptr, {}},
          {&Exit, {}}}},
        {&Calculation,
         {{&NewLoanCalculation, {}},
          {&Undo, {}},
          {&clear, {}},
          {nullptr, {}},
          {&UndoUpdate, {}},
          {nullptr, {}},
          {&LoanCalculator, {}},
          {&ExtraMonthly, {}}}},
        {&CurrentYear, {}},
        {&View, {{&BalanceChart, {}}, {&CompareScenarios, {}}}},
        {&Help, {{&Help1, {}}, {nullptr, {}}, {&Disclaimer, {}}, {&About, {}}}},
    };

    std::vector<Control*> order = {&LoanFileName, &LoanName, &p, &r, &YM, &d};
    for (auto& button : yearButtons_)
        order.push_back(button.get());
    order.push_back(&OptionMonth);
    order.push_back(&OptionYear);
    setTabOrder(std::move(order));

    NewLoanCalculation.onClick = [this] { newLoanCalculation(); };
    Undo.onClick = [this] { undoNewLoanCalculation(); };
    UndoUpdate.onClick = [this] { undoUpdate(); };
    Open.onClick = [this] { openLoanFile(); };
    Save.onClick = [this] { saveLoanFile(); };
    Saveas.onClick = [this] { saveLoanFileAs(); };
    Export.onClick = [this] { exportSchedule(); };
    for (int i = 0; i < kRecentFiles; ++i) {
        // The index is captured, not the path, so a click opens what the list holds at that
        // moment. The path is copied into the optional argument, so openLoanFile may replace
        // recent_ while it runs.
        recentItem(i).onClick = [this, i] {
            if (std::size_t(i) < recent_.size()) openLoanFile(recent_[std::size_t(i)]);
        };
    }
    CurrentYear.onClick = [this] { openCurrentYear(); };
    for (int k = 1; k <= 30; ++k)
        YearButton(k).onClick = [this, k] { openYear(k); };
    Print.onClick = [this] { program_.show(kFrmPrint); };
    PrintPreview.onClick = [this] { program_.show(kFrmPreview); };
    BalanceChart.onClick = [this] { program_.show(kFrmChart); };
    CompareScenarios.onClick = [this] { program_.show(kFrmCompare); };
    LoanCalculator.onClick = [this] { program_.show(kFrmLoan); };
    ExtraMonthly.onClick = [this] { program_.show(kFrmExtra); };
    About.onClick = [this] { program_.show(kFrmInfo); };
    Help1.onClick = [this] { program_.show(kInstruction); };
    Exit.onClick = [this] { closeRequested(); };
    clear.onClick = [this] { clearFields(); };
    Disclaimer.onClick = [this] { showDisclaimer(program_); };
    PrinterSetup.onClick = [this] { program_.dialogs().printerSetup(); };
    OptionYear.onClick = [this] { setTermUnit(true); };
    OptionMonth.onClick = [this] { setTermUnit(false); };
    d.onDblClick = [this] {
        d.text = dates::shortDateText(program_.clock().today(), program_.locale());
    };
}

MDIForm1::~MDIForm1() = default;

MDIForm1& MDIForm1::of(WindowServices& program) {
    // The cast is unchecked: mainForm() must be an MDIForm1.
    return static_cast<MDIForm1&>(program.mainForm());
}

void MDIForm1::load() {
    focusFirst();
    startUp();
}

void MDIForm1::clickForm() {
    openCurrentYear();
}

Control* MDIForm1::menuItemFor(const QString& key) {
    // An empty key would otherwise match the first item without a shortcut.
    return key.isEmpty() ? nullptr : itemWithShortcut(menuBar_, key);
}

// Only turns buttons on: going from 30 enabled buttons to a loan that needs 15, without
// disableYearButtons first, would leave 16 to 30 enabled. YearButton does not check its index, so
// n must not exceed 30.
void MDIForm1::enableYearButtons(double loanYears) {
    const int n = workfile::enabledYearButtons(loanYears);
    for (int k = 1; k <= n; ++k)
        YearButton(k).enabled = true;
}

void MDIForm1::disableYearButtons() {
    for (int k = 30; k >= 1; --k)
        YearButton(k).enabled = false;
}

void MDIForm1::startUp() {
    const ProgramPaths& paths = program_.paths();
    // Only its first field is read.
    const std::unique_ptr<RecordReader> backup = openRecords(program_, paths.backup);
    const std::optional<Field> first = backup ? backup->next() : std::nullopt;
    // Undo is only turned off here, when the backup gives no first field or an empty one; a
    // completed New Loan Calculation turns it on again.
    if (!first || first->text.isEmpty()) Undo.enabled = false;

    showWorkFileHeader();

    RecordReader list(program_.files().read(paths.loanList).value_or(QByteArray()));
    LoanFileName.text = workfile::textOf(list.next());
    readRecentFiles();

    enableYearButtons(workfile::loanYearsOf(program_.state().LoanMonths));
}

void MDIForm1::showWorkFileHeader() {
    // Only the header is read: a file of long fields is not held for it.
    std::unique_ptr<RecordReader> opened = openRecords(program_, program_.paths().workFile);
    // Stands in for a working file that could not be opened, so that case takes the same path as a
    // file without fields.
    RecordReader none;
    const workfile::Header header = workfile::readHeader(opened ? *opened : none);
    const QLocale& locale = program_.locale();
    auto display = [&locale](const std::optional<Field>& field) {
        return field ? field->toDisplayText(locale) : QString();
    };
    LoanName.text = display(header.loanName());
    showTermOf(header);
    p.text = display(header.amount());
    r.text = display(header.rate());
    YM.text = display(header.termValue());
    // A start date that is not a date (1997-02-30) shows nothing, as every field that cannot be
    // read.
    d.text = startDateText(header);
}

QString MDIForm1::startDateText(const workfile::Header& header) const {
    const std::optional<QDate> start =
        header.startDate() ? header.startDate()->toDate() : std::nullopt;
    return start ? dates::shortDateText(*start, program_.locale()) : QString();
}

QString MDIForm1::termUnitCaption(bool years) {
    return shownText("MDIForm1", years ? QT_TRANSLATE_NOOP("MDIForm1", "Years")
                                       : QT_TRANSLATE_NOOP("MDIForm1", "Months"));
}

bool MDIForm1::termShownInYears() const {
    // The label's text is itself the state, so it must be written through termUnitCaption: any
    // other wording reads as months.
    return YearOrMonth.text == termUnitCaption(true);
}

// Keeps the label and both option buttons in step: New Loan Calculation reads the typed term by
// OptionYear, while termShownInYears goes by the label.
void MDIForm1::setTermUnit(bool years) {
    YearOrMonth.text = termUnitCaption(years);
    OptionYear.selected = years;
    OptionMonth.selected = !years;
}

void MDIForm1::showTermOf(const workfile::Header& header) {
    const workfile::TermUnit unit = workfile::termUnitOf(header.termLabel());
    if (unit == workfile::TermUnit::Unknown) return;
    setTermUnit(unit == workfile::TermUnit::Years);
    assignIf(program_.state().LoanMonths, workfile::loanMonthsOf(unit, header.termValue()));
}

void MDIForm1::clearFields() {
    unloadYearItem(program_);  // which offers New Loan Calculation again
    for (Control* box : {&LoanFileName, &LoanName, &p, &r, &YM, &d})
        box->text.clear();
}

bool MDIForm1::closeRequested() {
    // The window's own close after Exit has ended the program: the sequence has already run.
    if (program_.ended()) return true;
    LoanState& s = program_.state();
    // The save question then compares with, and copies to, the one name now in the box.
    s.CurrentLoanFile = LoanFileName.text;
    // Before the save question, whose Yes would copy to that name.
    if (refusesLoanFileName(LoanFileName.text)) return false;
    // False means Cancel or a copy that failed: the program goes on, with korvel.lst not yet
    // rewritten.
    if (!offerToSave(s.CurrentLoanFile, LoanFileName.text)) return false;
    // The loan itself is safe in the working file: a list that cannot be written loses only the
    // remembered name, said in its message, and must not keep the program from ending.
    rewriteLoanList();
    program_.end();
    return true;
}

}  // namespace korvel
