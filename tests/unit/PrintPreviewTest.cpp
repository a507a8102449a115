// The print preview window: the same years as the print dialog, the same pages as printing, and
// what it shows when a preview cannot be made.

#include "LoanFilesTestSupport.h"
#include "automation/ScriptedDialogs.h"
#include "platform/PrinterText.h"
#include "printing/frmPreview.h"
#include "printing/frmPrint.h"
#include "tests/support/KeptPrinting.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvel {
namespace {

// Previews rendered as text and kept; message boxes noted and answered OK.
class PreviewDialogs final : public Dialogs {
public:
    std::vector<std::string> previews;
    QStringList messages;
    // Runs before the pages are rendered, while the window's button handler is still at work, so a
    // test can look at the window in that state.
    std::function<void()> onPreview;
    // What the next previews report; a success unless a test replaces it. The page count is filled
    // in per job.
    PrintResult outcome = [] {
        PrintResult ok;
        ok.printed = true;
        return ok;
    }();

    MessageAnswer messageBox(const QString&, const QString& text, MessageButtons,
                             MessageIcon) override {
        messages << text;
        return MessageAnswer::OK;
    }
    std::optional<QString> fileDialog(FileDialogKind, const QString&) override {
        return std::nullopt;
    }
    void printerSetup() override {}
    // Renders with a TextPrinter so that a preview can be compared, character by character, with
    // the text of a printed job. The outcome is given back through the printer's callback, so a
    // failure set by a test travels the same path as a real one.
    PrintResult printPreview(const QString&,
                             const std::function<PrintResult(Printer&)>& render) override {
        if (onPreview) onPreview();
        TextPrinter printer([this](const QByteArray& text, int pages) {
            previews.push_back(text.toStdString());
            PrintResult result = outcome;
            result.pages = pages;
            return result;
        });
        return render(printer);
    }
};

class PrintPreview : public testing::ProgramFixture {
protected:
    // Uses previewDialogs_ as the program's dialogs, and still passes printing_ so that the tests
    // can tell whether a preview printed anything.
    void startProgram() {
        program_ = std::make_unique<Program>(
            Services{fs_, previewDialogs_, clock_, QLocale::system(), &printing_}, folder_);
        program_->start();
    }

    frmPreview& openPreview() {
        main().PrintPreview.onClick();
        frmPreview* window = program_->window<frmPreview>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    frmPrint& openPrintDialog() {
        main().Print.onClick();
        frmPrint* dialog = program_->window<frmPrint>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    bool previewLoaded() const { return program_->loadedForm(frmPreview::kName) != nullptr; }

    PreviewDialogs previewDialogs_;
    testing::KeptPrinting printing_;
};

// Member pointers let one row press the matching buttons of two different windows. An empty year
// leaves that box as the window filled it.
struct LayoutCase {
    const char* name;
    Control frmPrint::*printButton;
    Control frmPreview::*previewButton;
    const char* calendarYear;
    const char* anniversaryYear;
};

// The year 2040 lies far beyond a five-year loan from 1997, and 2.9 is not a whole year. Both
// windows must treat such input alike.
const LayoutCase kLayouts[] = {
    {"entire loan by anniversary year", &frmPrint::Command2, &frmPreview::Command2, "", ""},
    {"entire loan by calendar year", &frmPrint::Command3, &frmPreview::Command3, "", ""},
    {"one calendar year", &frmPrint::Command4, &frmPreview::Command4, "1998", ""},
    {"one calendar year the loan does not reach", &frmPrint::Command4, &frmPreview::Command4,
     "2040", ""},
    {"one anniversary year, the whole-number part", &frmPrint::Command5, &frmPreview::Command5, "",
     "2.9"},
};

TEST_F(PrintPreview, EveryLayoutShowsThePagesThatPrintingPrints) {
    startProgram();
    newLoan("10000", "5", "11/15/1997");
    // The order matters: the second pass deletes the working file and nothing restores it. The
    // assertion on the removal also shows that the loan had written the file.
    for (const bool withWorkFile : {true, false}) {
        if (!withWorkFile) {
            ASSERT_TRUE(QFile::remove(dataFile("workfile.dat")));
        }
        for (const LayoutCase& c : kLayouts) {
            SCOPED_TRACE(std::string(c.name) + (withWorkFile ? "" : ", no working file"));
            // Prints first, which closes the dialog and leaves the reference text at the back of
            // printing_.jobs.
            frmPrint& dialog = openPrintDialog();
            if (*c.calendarYear) dialog.CYear.text = c.calendarYear;
            if (*c.anniversaryYear) dialog.CAYear.text = c.anniversaryYear;
            (dialog.*c.printButton).onClick();
            ASSERT_FALSE(printing_.jobs.empty());

            frmPreview& preview = openPreview();
            if (*c.calendarYear) preview.CYear.text = c.calendarYear;
            if (*c.anniversaryYear) preview.CAYear.text = c.anniversaryYear;
            Form::Pointer during = Form::Pointer::Default;
            // Refers to locals of this pass, so it is cleared at the end of the pass.
            previewDialogs_.onPreview = [&] { during = preview.MousePointer(); };
            // Counted after the print dialog's own job, so any increase would come from the
            // preview.
            const std::size_t printed = printing_.jobs.size();
            (preview.*c.previewButton).onClick();
            EXPECT_EQ(during, Form::Pointer::Hourglass);
            // The window stays open after a preview, so its pointer has to be put back; the print
            // dialog never faces this because it closes.
            EXPECT_EQ(preview.MousePointer(), Form::Pointer::Default);
            ASSERT_FALSE(previewDialogs_.previews.empty());
            EXPECT_EQ(previewDialogs_.previews.back(), printing_.jobs.back());
            EXPECT_EQ(printing_.jobs.size(), printed);  // a preview prints nothing
            EXPECT_TRUE(previewLoaded());               // ready for the next one
            previewDialogs_.onPreview = nullptr;
        }
    }
    EXPECT_TRUE(previewDialogs_.messages.isEmpty());
}

TEST_F(PrintPreview, YearBoxesAreThoseOfThePrintDialog) {
    startProgram();
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases build on one another in a single program. The one without a loan must come first,
    // and the choice of months made in the third still holds in the last.
    const Case cases[] = {
        {"no loan", [] {}},
        {"30 years", [this] { newLoan("100000", "30", "3/15/1997"); }},
        {"a term in months",
         [this] {
             main().OptionMonth.onClick();
             newLoan("10000", "100", "6/1/2001");
         }},
        {"a date that cannot be read", [this] { main().d.text = "MM/DD/YY"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        frmPrint& dialog = openPrintDialog();
        // Copied before Cancel closes the dialog, after which its controls must not be read.
        const QString calendarText = dialog.CYear.text;
        const QStringList calendar = dialog.CYear.list, anniversary = dialog.CAYear.list;
        dialog.Command1.onClick();
        frmPreview& preview = openPreview();
        EXPECT_EQ(preview.CYear.text, calendarText);
        EXPECT_EQ(preview.CYear.list, calendar);
        EXPECT_EQ(preview.CAYear.list, anniversary);
        EXPECT_EQ(preview.CAYear.text, QStringLiteral("1"));
        preview.Command1.onClick();
        EXPECT_FALSE(previewLoaded());
    }
}

TEST_F(PrintPreview, APreviewThatCannotBeMadeSaysWhyAndTheWindowStays) {
    startProgram();
    newLoan("10000", "2", "1/15/1997");
    // Rendering still runs to its end here; the failure comes back when the document is finished.
    // The message has the same wording as the print dialog's.
    previewDialogs_.outcome = PrintResult::failure("the printer could not be started");
    openPreview().Command3.onClick();
    EXPECT_EQ(previewDialogs_.messages,
              QStringList{"Korvel could not print the report: the printer could not be started"});
    EXPECT_TRUE(previewLoaded());
    // A failed preview must not fall back to printing.
    EXPECT_TRUE(printing_.jobs.empty());
}

// A dialogs double that knows nothing of previews still renders the job, so a failure shows.
TEST(PreviewDefault, RendersTheJobAndGivesItsOutcome) {
    testing::RecordingDialogs dialogs;
    int rendered = 0;
    const PrintResult ok = dialogs.printPreview("Print Preview", [&](Printer& printer) {
        // Counts the calls, since a job rendered twice would do its work twice.
        ++rendered;
        printer.print("one");
        printer.newPage();
        printer.print("two");
        return printer.endDocument();
    });
    EXPECT_EQ(rendered, 1);
    EXPECT_TRUE(ok.printed);
    // One newPage makes two pages: the first exists without being asked for.
    EXPECT_EQ(ok.pages, 2);
    // This job fails before it prints anything, and its reason must come through unchanged.
    const PrintResult failed = dialogs.printPreview(
        "Print Preview", [](Printer&) { return PrintResult::failure("no fonts"); });
    EXPECT_FALSE(failed.printed);
    EXPECT_EQ(failed.error, QStringLiteral("no fonts"));
}

TEST(ScriptedPreview, PrintsItsPageCountAndTakesNothingFromTheQueues) {
    std::ostringstream out;
    ScriptedDialogs dialogs(out);
    // Both queues are filled before the preview. If it took an entry, the message box or file
    // dialog below would not get the answer queued for it.
    dialogs.queueAnswer(MessageAnswer::No);
    dialogs.queueChoice(QStringLiteral("/tmp/loan.dat"));
    const PrintResult result = dialogs.printPreview("Print Preview", [](Printer& printer) {
        for (int page = 0; page < 3; ++page) {
            // Called only between pages, so three pages need two calls.
            if (page > 0) printer.newPage();
            printer.print("page");
        }
        return printer.endDocument();
    });
    EXPECT_TRUE(result.printed);
    EXPECT_EQ(result.pages, 3);
    EXPECT_EQ(
        dialogs.messageBox("Korvel", "Save?", MessageButtons::YesNoCancel, MessageIcon::Question),
        MessageAnswer::No);
    EXPECT_EQ(dialogs.fileDialog(FileDialogKind::Open, QString()),
              std::optional<QString>("/tmp/loan.dat"));
    // Only the first line is compared, because the two later dialogs may write to the same stream.
    // With no line end at all the cut would be empty and the check would fail.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n') + 1), "dialog PrintPreview pages=3\n");
}

}  // namespace
}  // namespace korvel
