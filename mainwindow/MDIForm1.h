#pragma once

#include "forms/Form.h"
#include "forms/WindowNames.h"

#include <memory>
#include <optional>
#include <vector>

namespace korvel {

class WindowServices;
namespace workfile {
struct Header;
}

// The main window's logic: the loan entry boxes, the term unit, the 30 year buttons and the menu
// commands, with the start-up sequence that fills them from the working files.
class MDIForm1 : public Form {
public:
    explicit MDIForm1(WindowServices& program);
    ~MDIForm1() override;

    static inline const QString kName = kMDIForm1;
    // The main window of the program the other windows run in.
    static MDIForm1& of(WindowServices& program);

    // The start-up sequence, run once when the window is created.
    void load() override;
    // The boxes New Loan Calculation checks; the starting date's tip also tells of its double
    // click.
    std::vector<TypedBox> typedBoxes() override;
    std::vector<ToolTip> toolTips() override;

    // Button K, K = 1 to 30.
    Control& YearButton(int k) { return *yearButtons_[std::size_t(k - 1)]; }
    // Enables buttons 1 to N as a loan of `loanYears` years asks for; the others stay as they are.
    void enableYearButtons(double loanYears);
    void disableYearButtons();

    // Opens loan year K (1 to 30) in the yearly details window.
    void openYear(int k);
    // Opens the loan year that holds the current month ("&This-Year").
    void openCurrentYear();
    void undoNewLoanCalculation();
    void undoUpdate();
    // Open: the loan file `named`, or the one chosen in the Open dialog when none is named (the
    // same steps either way, the save question first).
    void openLoanFile(const std::optional<QString>& named = std::nullopt);
    void saveLoanFile();
    void saveLoanFileAs();
    // Export: the working loan's schedule written to the file chosen in the Save dialog, as JSON
    // when its name ends in .json and as CSV otherwise, the table korvel-cli export writes.
    void exportSchedule();

    // Fills the boxes, the term unit and LoanMonths from the working file's header, as start-up
    // and opening a loan file do.
    void showWorkFileHeader();
    // Part of every command that may replace the working loan: asks whether to save it when it
    // differs from `compareWith`; Yes copies it to `copyTo`. False when the command must stop.
    bool offerToSave(const QString& compareWith, const QString& copyTo);
    // Rewrites korvel.lst with the text of LoanFileName; false when it could not be written.
    bool rewriteLoanList();
    // Whether a loan file name names a file: not empty, and not the dialogs' wildcard "*.*".
    static bool namesALoanFile(const QString& name);
    // korvel.lst cannot hold a double quote or a line break, so a name with one would come back
    // as another file's name after a restart: such a name is refused with a message (true).
    bool refusesLoanFileName(const QString& name);

    // The term unit's label as shown, and whether it shows years.
    static QString termUnitCaption(bool years);
    bool termShownInYears() const;

    // The loan files last opened or saved, latest first, as the File menu lists them.
    static constexpr int kRecentFiles = 4;
    const std::vector<QString>& recentFiles() const { return recent_; }
    // Puts `path` first in the list and rewrites korvel.recent, dropping the files that have gone.
    void rememberLoanFile(const QString& path);

    // Closing sequence: the save prompt, korvel.lst, the end. False when the user cancelled.
    bool closeRequested() override;

    // One entry of a menu, or a separator (no control), in the order the menu shows them.
    struct MenuEntry {
        Control* item;  // nullptr for a separator
        std::vector<MenuEntry> children;
    };
    const std::vector<MenuEntry>& menuBar() const { return menuBar_; }

    void clickForm() override;
    Form* menuForm() override { return this; }
    // The shortcuts are those of the items in the menu bar's table.
    Control* menuItemFor(const QString& key) override;

    Control Picture1{*this, "Picture1", ControlKind::PictureBox};
    Control Label6{*this, "Label6", ControlKind::Label,
                   QT_TRANSLATE_NOOP("MDIForm1", "Loan File Name")};
    Control LoanFileName{*this, "LoanFileName", ControlKind::TextBox};
    Control Label5{*this, "Label5", ControlKind::Label,
                   QT_TRANSLATE_NOOP("MDIForm1", "Loan Description")};
    Control LoanName{*this, "LoanName", ControlKind::TextBox};
    Control Label1{*this, "Label1", ControlKind::Label,
                   QT_TRANSLATE_NOOP("MDIForm1", "Amount of Loan ($)")};
    Control p{*this, "p", ControlKind::TextBox};
    Control Label2{*this, "Label2", ControlKind::Label,
                   QT_TRANSLATE_NOOP("MDIForm1", "Starting Interest Rate (%)")};
    Control r{*this, "r", ControlKind::TextBox};
    Control Label4{*this, "Label4", ControlKind::Label,
                   QT_TRANSLATE_NOOP("MDIForm1", "Starting Date")};
    Control d{*this, "d", ControlKind::TextBox, "MM/DD/YY"};
    Control Frame1{*this, "Frame1", ControlKind::Frame};
    Control Label3{*this, "Label3", ControlKind::Label, QT_TRANSLATE_NOOP("MDIForm1", "Term")};
    Control OptionYear{*this, "OptionYear", ControlKind::OptionButton,
                       QT_TRANSLATE_NOOP("MDIForm1", "Years")};
    Control OptionMonth{*this, "OptionMonth", ControlKind::OptionButton,
                        QT_TRANSLATE_NOOP("MDIForm1", "Months")};
    Control YM{*this, "YM", ControlKind::TextBox};
    Control YearOrMonth{*this, "YearOrMonth", ControlKind::Label,
                        QT_TRANSLATE_NOOP("MDIForm1", "Years")};
    Control LoanFile{*this, "LoanFile", ControlKind::Component};

    Control File{*this, "File", ControlKind::Menu, QT_TRANSLATE_NOOP("MDIForm1", "&File")};
    Control Open{*this, "Open", ControlKind::MenuItem, QT_TRANSLATE_NOOP("MDIForm1", "Open")};
    Control Save{*this, "Save", ControlKind::MenuItem, QT_TRANSLATE_NOOP("MDIForm1", "Save")};
    Control Saveas{*this, "Saveas", ControlKind::MenuItem,
                   QT_TRANSLATE_NOOP("MDIForm1", "Save As")};
    Control Export{*this, "Export", ControlKind::MenuItem,
                   QT_TRANSLATE_NOOP("MDIForm1", "&Export...")};
    Control Print{*this, "Print", ControlKind::MenuItem, QT_TRANSLATE_NOOP("MDIForm1", "Print")};
    Control PrintPreview{*this, "PrintPreview", ControlKind::MenuItem,
                         QT_TRANSLATE_NOOP("MDIForm1", "Print Preview")};
    Control PrinterSetup{*this, "PrinterSetup", ControlKind::MenuItem,
                         QT_TRANSLATE_NOOP("MDIForm1", "Printer Setup")};
    // The recent loan files, "&1 PATH" to "&4 PATH"; one without a file has no caption, which
    // the desktop menu does not show.
    Control Recent1{*this, "Recent1", ControlKind::MenuItem};
    Control Recent2{*this, "Recent2", ControlKind::MenuItem};
    Control Recent3{*this, "Recent3", ControlKind::MenuItem};
    Control Recent4{*this, "Recent4", ControlKind::MenuItem};
    Control Exit{*this, "Exit", ControlKind::MenuItem, QT_TRANSLATE_NOOP("MDIForm1", "Exit")};
    Control Calculation{*this, "Calculation", ControlKind::Menu,
                        QT_TRANSLATE_NOOP("MDIForm1", "&Calculate")};
    Control NewLoanCalculation{*this, "NewLoanCalculation", ControlKind::MenuItem,
                               QT_TRANSLATE_NOOP("MDIForm1", "New Loan Calculation")};
    Control Undo{*this, "Undo", ControlKind::MenuItem,
                 QT_TRANSLATE_NOOP("MDIForm1", "Undo New Loan Calculation")};
    Control clear{*this, "clear", ControlKind::MenuItem, QT_TRANSLATE_NOOP("MDIForm1", "Clear")};
    Control UndoUpdate{*this, "UndoUpdate", ControlKind::MenuItem,
                       QT_TRANSLATE_NOOP("MDIForm1", "Undo Update")};
    Control LoanCalculator{*this, "LoanCalculator", ControlKind::MenuItem,
                           QT_TRANSLATE_NOOP("MDIForm1", "Loan Calculator")};
    Control ExtraMonthly{*this, "ExtraMonthly", ControlKind::MenuItem,
                         QT_TRANSLATE_NOOP("MDIForm1", "Extra Payment Every &Month...")};
    Control CurrentYear{*this, "CurrentYear", ControlKind::Menu,
                        QT_TRANSLATE_NOOP("MDIForm1", "&This-Year")};
    Control View{*this, "View", ControlKind::Menu, QT_TRANSLATE_NOOP("MDIForm1", "&View")};
    Control BalanceChart{*this, "BalanceChart", ControlKind::MenuItem,
                         QT_TRANSLATE_NOOP("MDIForm1", "Balance &Chart")};
    Control CompareScenarios{*this, "CompareScenarios", ControlKind::MenuItem,
                             QT_TRANSLATE_NOOP("MDIForm1", "Compare &Scenarios")};
    Control Help{*this, "Help", ControlKind::Menu, QT_TRANSLATE_NOOP("MDIForm1", "&Help")};
    Control Help1{*this, "Help1", ControlKind::MenuItem, QT_TRANSLATE_NOOP("MDIForm1", "Help")};
    Control Disclaimer{*this, "Disclaimer", ControlKind::MenuItem,
                       QT_TRANSLATE_NOOP("MDIForm1", "Disclaimer")};
    Control About{*this, "About", ControlKind::MenuItem, QT_TRANSLATE_NOOP("MDIForm1", "About")};

private:
    void startUp();
    void newLoanCalculation();
    void setTermUnit(bool years);
    // The term unit and LoanMonths as a header gives them; a header of unknown unit leaves both.
    void showTermOf(const workfile::Header& header);
    // A header's start date in the short form, or nothing when it is not a date.
    QString startDateText(const workfile::Header& header) const;
    void clearFields();
    void readRecentFiles();
    // The recent items' captions, and each greyed when its file no longer exists.
    void showRecentFiles();
    Control& recentItem(int i);
    // Copies the working file to a loan file, which then becomes the one LoanFileName names.
    void saveWorkFileAs(const QString& target);

    WindowServices& program_;
    std::vector<std::unique_ptr<Control>> yearButtons_;
    std::vector<MenuEntry> menuBar_;
    std::vector<QString> recent_;
};

}  // namespace korvel
