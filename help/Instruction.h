/*
 * Declares a modal window whose controls are members, each attached to the form as it is
 * constructed. Most labels carry their text here; Label25 to Label31 are declared empty and get
 * theirs in the constructor body, which runs once all the controls exist. The window closes itself
 * by asking the program to unload it by name.
 */
#pragma once

#include "forms/Form.h"
#include "forms/WindowNames.h"

namespace korvel {

// A forward declaration is enough, as the class holds only a reference.
class WindowServices;

// The instruction window: fixed texts on how to use the program and an OK button. Modal; "OK"
// or a click on its free background closes it.
class Instruction : public Form {
public:
    // `program` must outlive the window, which keeps the reference for its closing handlers.
    explicit Instruction(WindowServices& program);

    // The constructor passes this name to Form and both closing paths unload by it, so they must
    // keep using the same constant.
    static inline const QString kName = kInstruction;

    bool isModal() const override { return true; }
    void clickForm() override;

    // The labels are declared in reading order, not by number: a heading, then its steps with the
    // notes that belong to them.
    Control Label1{*this, "Label1", ControlKind::Label,
                   QT_TRANSLATE_NOOP("Instruction", "How To Do A Fixed Rate Loan Calculation")};
    // QT_TRANSLATE_NOOP marks the literal for translation and leaves it unchanged. The literal is
    // also the key a translation is found by, so rewording it here needs the translations updated
    // too. Adjacent pieces join into one string, hence the space at the end of each piece but the
    // last.
    Control Label13{
        *this, "Label13", ControlKind::Label,
        QT_TRANSLATE_NOOP(
            "Instruction",
            "1. Input Amont of Loan, Starting Interest Rate, Starting Date, and Term in "
            "Years or Months.")};
    Control Label2{
        *this, "Label2", ControlKind::Label,
        QT_TRANSLATE_NOOP(
            "Instruction",
            "Note: Double click in the Starting Date box will put today's date in the box.")};
    Control Label14{*this, "Label14", ControlKind::Label,
                    QT_TRANSLATE_NOOP(
                        "Instruction",
                        "2. Input any other information in Loan Decription for you to identify the "
                        "loan.")};
    // The menu path and the shortcut are plain words here; if either changes in the program, this
    // text must be changed by hand.
    Control Label15{
        *this, "Label15", ControlKind::Label,
        QT_TRANSLATE_NOOP(
            "Instruction",
            "3. Do the calculation by click Calculate Menu/New Loan Calculation or simply "
            "push Ctrl+N.")};
    Control Label17{
        *this, "Label17", ControlKind::Label,
        QT_TRANSLATE_NOOP("Instruction",
                          "4. You can now view amortization table by clicking a numeric button.")};
    Control Label5{
        *this, "Label5", ControlKind::Label,
        QT_TRANSLATE_NOOP("Instruction",
                          "Note: Click anywhere below the numeric buttons brings this year's "
                          "amortization table.")};
    // The second section starts here, with step numbers counted from 1 again.
    Control Label3{
        *this, "Label3", ControlKind::Label,
        QT_TRANSLATE_NOOP("Instruction", "How to Do An Adjustable Rate Loan Calculation")};
    Control Label16{
        *this, "Label16", ControlKind::Label,
        QT_TRANSLATE_NOOP("Instruction", "1. Do the same as in a fixed rate loan calculation.")};
    Control Label18{*this, "Label18", ControlKind::Label,
                    QT_TRANSLATE_NOOP(
                        "Instruction",
                        "2. Go to the amortiztion table of a particular year by clicking a numeric "
                        "button.")};
    Control Label19{
        *this, "Label19", ControlKind::Label,
        QT_TRANSLATE_NOOP(
            "Instruction",
            "3. Change the interest rate, calculate (click <Calculate>) or input the new "
            "monthly payment.")};
    Control Label21{*this, "Label21", ControlKind::Label,
                    QT_TRANSLATE_NOOP("Instruction",
                                      "4. Click <Update> to update the loan amortization table.")};
    // The third section, again numbered from 1.
    Control Label7{*this, "Label7", ControlKind::Label,
                   QT_TRANSLATE_NOOP("Instruction", "How To Do A Loan With Extra Payments")};
    Control Label22{
        *this, "Label22", ControlKind::Label,
        QT_TRANSLATE_NOOP(
            "Instruction",
            "1. Go to the amortization table of a particular year by clicking a numeric "
            "button.")};
    Control Label23{
        *this, "Label23", ControlKind::Label,
        QT_TRANSLATE_NOOP("Instruction", "2. Input extra payments in the amortization table.")};
    // The same sentence as Label21 under another step number, so the two are separate texts to
    // translate.
    Control Label4{*this, "Label4", ControlKind::Label,
                   QT_TRANSLATE_NOOP("Instruction",
                                     "3. Click <Update> to update the loan amortization table.")};
    Control Label8{
        *this, "Label8", ControlKind::Label,
        QT_TRANSLATE_NOOP(
            "Instruction",
            "Note: The <Update> button does not change the amortization table before the "
            "current year but set the future interest rate and monthly payment to the same "
            "as the current year.  The \"Interest Saved\" is calculated by comparing the "
            "interests with and without extra payments.")};
    // The form's only entry in the tab order and also its cancel button; its click handler is set
    // in the constructor.
    Control Command1{*this, "Command1", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("Instruction", "OK")};
    // After the texts above, what each scenario of Compare Scenarios does, in the words the
    // comparison window and korvel-cli compare use.
    Control Label24{*this, "Label24", ControlKind::Label,
                    QT_TRANSLATE_NOOP("Instruction", "How Compare Scenarios Works It Out")};
    // Label25 to Label31 take no text here. Each is paired with one Scenario::Kind in the
    // constructor's table, so a further scenario needs both a label here and a pair there; a label
    // left out of the table would stay empty.
    Control Label25{*this, "Label25", ControlKind::Label};
    Control Label26{*this, "Label26", ControlKind::Label};
    Control Label27{*this, "Label27", ControlKind::Label};
    Control Label28{*this, "Label28", ControlKind::Label};
    Control Label29{*this, "Label29", ControlKind::Label};
    Control Label30{*this, "Label30", ControlKind::Label};
    Control Label31{*this, "Label31", ControlKind::Label};

private:
    // Declared after the controls and so initialized after them: a control's initializer above
    // must not use it. The click handlers may, since they are attached later.
    WindowServices& program_;
};

}  // namespace korvel
