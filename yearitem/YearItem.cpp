#include "yearitem/YearItem.h"

#include "forms/WindowServices.h"
#include "forms/WorkFileRecords.h"
#include "forms/YearOpening.h"
#include "mainwindow/MDIForm1.h"
#include "numbers/DateText.h"
#include "schedule/LoanState.h"
#include "schedule/WholeLoanSummary.h"
#include "workfile/ScheduleRow.h"
#include "workfile/YearRows.h"

#include <QCoreApplication>

namespace korvel {

namespace {

void addTo(Currency& total, Currency amount) {
    if (const auto sum = Currency::add(total, amount)) total = *sum;
}

}  // namespace

YearItem::YearItem(WindowServices& program)
    : Form(kName, QT_TRANSLATE_NOOP("YearItem", "Yearly Details")), program_(program) {
    n1_ = controlArray<kRows>(*this, "n1", ControlKind::Label);
    d1_ = controlArray<kRows>(*this, "d1", ControlKind::Label);
    t1_ = controlArray<kRows>(*this, "t1", ControlKind::Label);
    p1_ = controlArray<kRows>(*this, "p1", ControlKind::Label);
    e1_ = controlArray<kRows>(*this, "e1", ControlKind::TextBox, QStringLiteral("0"));
    r1_ = controlArray<kRows>(*this, "r1", ControlKind::Label);
    picture1_ = controlArray<2>(*this, "Picture1", ControlKind::PictureBox);

    std::vector<Control*> order = {&IRate, &MPay};
    for (int i = 0; i < kRows; ++i)
        order.push_back(&e1(i));
    order.insert(order.end(), {&Command2, &Command3, &NewMP});
    setTabOrder(std::move(order));

    NewMP.onClick = [this] { calculate(); };
    Command2.onClick = [this] { update(); };
    Command3.onClick = [this] { closeWindow(); };
}

YearItem::~YearItem() = default;

MDIForm1& YearItem::main() {
    return MDIForm1::of(program_);
}

Form* YearItem::menuForm() {
    return &main();
}

std::optional<int> YearItem::paymentBefore() const {
    const auto first = numberAfter(cell(n1_, 0)->text, 0);
    if (!first) return std::nullopt;
    return *first - 1;
}

void YearItem::load() {
    LoanState& s = program_.state();
    MDIForm1& m = main();

    // What the window that shows this year has just put in need not be read again.
    const KnownWorkFile* known = workFileBeingShown(program_);
    // Undo Update needs a backup made by an Update of this run.
    // Only its first field is read.
    std::unique_ptr<RecordReader> backup = known && known->backup
                                               ? std::make_unique<RecordReader>(*known->backup)
                                               : openRecords(program_, s.Bk1FilePath);
    const std::optional<Field> backupField = backup ? backup->next() : std::nullopt;
    if (!backupField || backupField->text.isEmpty()) m.UndoUpdate.enabled = false;
    m.NewLoanCalculation.enabled = false;
    m.Undo.enabled = false;

    const QString yearNumber = readYearRows();

    // A file larger than the program's own is summed from the file, a part at a time.
    std::optional<Files::Readable> workFile;
    if (known) {
        workFile = Files::Readable{known->file, nullptr};
    } else {
        workFile = program_.files().readOrOpen(program_.paths().workFile);
    }
    std::optional<WholeLoanFigures> figures;
    if (workFile) {
        std::optional<WholeLoanResult> whole;
        if (known && known->rows) whole = summarizeWholeLoan(workFile->bytes, *known->rows, s);
        if (!whole) {
            whole = workFile->file ? summarizeWholeLoan(*workFile->file, s)
                                   : summarizeWholeLoan(workFile->bytes, s);
        }
        s.keep(whole->values);
        figures = whole->figures;
    }
    if (yearNumber.isEmpty()) {
        // No row was left for this year: the loan was paid off before it.
        const QString lastLabel = figures ? figures->lastYearLabel : QString();
        YearBar.text = QCoreApplication::translate("YearItem", "Your Loan Has Been Paid in Year %1")
                           .arg(lastLabel.mid(4));
        Caption = YearBar.text;
        for (Control* box :
             {&IRate, &MPay, &TotalInterestPaid, &TotalPrinciplePaid, &TotalExtraPaid}) {
            box->text.clear();
        }
    } else {
        // The number keeps its blank: "Year  5".
        YearBar.text = QCoreApplication::translate("YearItem", "Year %1").arg(yearNumber);
        Caption = YearBar.text;
        TPay.text = yearTotal_.toCurrencyText(program_.locale());
        // A year whose last row is empty is the one the loan ends in.
        RPrinciple.text =
            r1(kRows - 1).text.isEmpty() ? QStringLiteral("$0.00") : r1(kRows - 1).text;
    }
    if (figures) showWholeLoan(*figures, yearNumber.isEmpty());
    m.setMousePointer(Pointer::Default);
}

// Fills the table and the year's totals from channel 1 and closes it. Returns the year number of
// the last row read, or nothing when no row was left.
QString YearItem::readYearRows() {
    LoanState& s = program_.state();
    const QLocale& locale = program_.locale();
    const std::unique_ptr<RecordReader> channel = std::move(s.channel1);
    const YearRows year = korvel::readYearRows(channel.get(), s, locale);
    for (std::size_t i = 0; i < year.rows.size(); ++i) {
        const YearRowTexts& row = year.rows[i];
        const int k = int(i);
        n1(k).text = row.n1;
        d1(k).text = row.d1;
        t1(k).text = row.t1;
        p1(k).text = row.p1;
        e1(k).text = row.e1;
        r1(k).text = row.r1;
    }
    TotalInterestPaid.text = year.interest.toCurrencyText(locale);
    TotalPrinciplePaid.text = year.principal.toCurrencyText(locale);
    TotalExtraPaid.text = year.extra.toCurrencyText(locale);
    IRate.text = year.rateText;
    MPay.text = year.paymentText;
    yearTotal_ = year.interest;
    addTo(yearTotal_, year.principal);
    addTo(yearTotal_, year.extra);
    return year.rows.empty() ? QString() : year.yearLabel.mid(4);
}

void YearItem::showWholeLoan(const WholeLoanFigures& figures, bool paidBefore) {
    const QLocale& locale = program_.locale();
    if (!paidBefore) {
        const QString date =
            figures.lastDate ? dates::monthYearText(*figures.lastDate, locale) : QString();
        YearBar.text =
            QCoreApplication::translate("YearItem", "%1 --- Your Loan Will Be Paid Off In %2 (%3)")
                .arg(YearBar.text, figures.lastYearLabel, date);
    }
    EntireInterest.text = figures.interestTotal.toCurrencyText(locale);
    if (figures.totalPayment) EntirePayment1.text = figures.totalPayment->toCurrencyText(locale);
    // Rounding leaves a few cents either way on a loan without extra payments.
    const std::optional<Currency> saved =
        figures.saved > 0.5 ? Currency::fromDouble(figures.saved) : std::nullopt;
    EntirePayment.text = saved ? saved->toCurrencyText(locale) : QStringLiteral("$ 0.00");
}

void YearItem::unload() {
    main().NewLoanCalculation.enabled = true;
}

void YearItem::closeWindow() {
    unloadYearItem(program_);  // this window is gone from here on
}

}  // namespace korvel
