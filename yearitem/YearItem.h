#pragma once

#include "forms/Form.h"
#include "forms/YearOpening.h"
#include "numbers/Currency.h"

#include <array>
#include <memory>

namespace korvel {

class MDIForm1;
class WindowServices;
struct WholeLoanFigures;

// The yearly details window: one loan year of the working file's schedule with its totals, the
// rate and payment that apply in it, and the whole-loan figures. Its load reads the year's rows
// from the channel a year view leaves open; Calculate and Update change the loan from this year on.
class YearItem : public Form {
public:
    explicit YearItem(WindowServices& program);
    ~YearItem() override;

    static inline const QString kName = kYearItem;
    static constexpr int kRows = 12;

    void load() override;
    // New Loan Calculation is offered exactly while no yearly window is shown.
    void unload() override;
    // No border and no title bar: only "&Close" closes it.
    bool hasTitleBar() const override { return false; }
    // A child of the main window: it shares the main window's menu and its shortcuts.
    Form* menuForm() override;

    // The table, row i = 0 to 11.
    Control& n1(int i) { return *cell(n1_, i); }
    Control& d1(int i) { return *cell(d1_, i); }
    Control& t1(int i) { return *cell(t1_, i); }
    Control& p1(int i) { return *cell(p1_, i); }
    Control& e1(int i) { return *cell(e1_, i); }
    Control& r1(int i) { return *cell(r1_, i); }
    Control& Picture1(int i) { return *picture1_[std::size_t(i)]; }

    Control Label1{*this, "Label1", ControlKind::Label, QT_TRANSLATE_NOOP("YearItem", "Pay No.")};
    Control Label2{*this, "Label2", ControlKind::Label, QT_TRANSLATE_NOOP("YearItem", "Date")};
    Control Label4{*this, "Label4", ControlKind::Label,
                   QT_TRANSLATE_NOOP("YearItem", "Interest Payment")};
    Control Label5{*this, "Label5", ControlKind::Label,
                   QT_TRANSLATE_NOOP("YearItem", "Principle Payment")};
    Control Label6{*this, "Label6", ControlKind::Label,
                   QT_TRANSLATE_NOOP("YearItem", "Extra Payment")};
    Control Label7{*this, "Label7", ControlKind::Label,
                   QT_TRANSLATE_NOOP("YearItem", "Remain Principle")};
    Control Label9{*this, "Label9", ControlKind::Label, QT_TRANSLATE_NOOP("YearItem", "Total")};
    Control TotalInterestPaid{*this, "TotalInterestPaid", ControlKind::Label};
    Control TotalPrinciplePaid{*this, "TotalPrinciplePaid", ControlKind::Label};
    Control TotalExtraPaid{*this, "TotalExtraPaid", ControlKind::Label};
    Control RPrinciple{*this, "RPrinciple", ControlKind::Label};
    Control YearBar{*this, "YearBar", ControlKind::Label, QT_TRANSLATE_NOOP("YearItem", "Year")};
    Control Label15{*this, "Label15", ControlKind::Label};
    Control Label8{*this, "Label8", ControlKind::Label,
                   QT_TRANSLATE_NOOP("YearItem", "Current Interest Rate (%)")};
    Control IRate{*this, "IRate", ControlKind::TextBox, "0"};
    Control Label3{*this, "Label3", ControlKind::Label,
                   QT_TRANSLATE_NOOP("YearItem", "Current Monthly Payment")};
    Control NewMP{*this, "NewMP", ControlKind::CommandButton,
                  QT_TRANSLATE_NOOP("YearItem", "C&alculate")};
    Control MPay{*this, "MPay", ControlKind::TextBox, "0"};
    Control Label10{*this, "Label10", ControlKind::Label,
                    QT_TRANSLATE_NOOP("YearItem", "Total Yearly Payment")};
    Control TPay{*this, "TPay", ControlKind::Label};
    Control Label11{*this, "Label11", ControlKind::Label,
                    QT_TRANSLATE_NOOP("YearItem", "Entire Loan")};
    Control Label13{*this, "Label13", ControlKind::Label,
                    QT_TRANSLATE_NOOP("YearItem", "Interest Payment")};
    Control EntireInterest{*this, "EntireInterest", ControlKind::Label};
    Control Label16{*this, "Label16", ControlKind::Label,
                    QT_TRANSLATE_NOOP("YearItem", "Total Payment")};
    Control EntirePayment1{*this, "EntirePayment1", ControlKind::Label};
    Control Label14{*this, "Label14", ControlKind::Label,
                    QT_TRANSLATE_NOOP("YearItem", "Interest Saved")};
    Control EntirePayment{*this, "EntirePayment", ControlKind::Label};
    Control Command2{*this, "Command2", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("YearItem", "&Update")};
    Control Command3{*this, "Command3", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("YearItem", "&Close")};

    // "C&alculate": the payment from this year on at the typed rate, into MPay.
    void calculate();
    // "&Update": rewrites the schedule from this year on and shows the year again.
    void update();
    // "&Close".
    void closeWindow();
    // The boxes Update checks (Calculate checks the rate alone).
    std::vector<TypedBox> typedBoxes() override;

private:
    using Cells = std::array<std::unique_ptr<Control>, kRows>;
    static Control* cell(const Cells& cells, int i) { return cells[std::size_t(i)].get(); }

    QString readYearRows();
    // `paidBefore`: the year shown comes after the loan was paid off.
    void showWholeLoan(const WholeLoanFigures& figures, bool paidBefore);
    // The payment number in n1(0) minus 1: the last payment before the year shown.
    std::optional<int> paymentBefore() const;
    MDIForm1& main();

    WindowServices& program_;
    Currency yearTotal_;  // interest + principal + extra of the rows shown
    Cells n1_, d1_, t1_, p1_, e1_, r1_;
    std::array<std::unique_ptr<Control>, 2> picture1_;
};

}  // namespace korvel
