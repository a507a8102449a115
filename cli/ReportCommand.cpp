/*
 * Prints an amortization report of a loan to a PDF or text file, or to standard output. The
 * arguments pass through two stages: parseCommandLine applies the option table, then readRequest
 * checks what the table cannot express, such as which layouts need a year. print then works in a
 * fixed order: it refuses outputs that must not be replaced, reads the loan, picks a printer and
 * runs the report. Faults in the request end with the usage status, later ones with the failure
 * status.
 */
#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/LoanFile.h"
#include "cli/OptionTable.h"
#include "cli/Translated.h"
#include "forms/ReplaceGuard.h"
#include "platform/FileSystem.h"
#include "platform/PdfJobs.h"
#include "platform/PrintToFile.h"
#include "platform/PrinterText.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemLocale.h"
#include "printing/AmortizationReport.h"
#include "workfile/ProgramPaths.h"

#include <QDir>
#include <QLocale>

#include <array>

namespace korvel::cli {

namespace {

// The two operands are LAYOUT and LOANFILE. The year option has no help of its own, so the option
// list leaves it out; the LAYOUT part of the head explains it instead.
const CommandLine kCommandLine{
    .command = "report",
    .maxOperands = 2,
    .options = {{.name = "year", .valueName = "N"},
                {.name = "pdf",
                 .valueName = "FILE",
                 .help = QT_TRANSLATE_NOOP("korvel-cli", "a PDF document")},
                {.name = "text",
                 .valueName = "FILE",
                 .help =
                     QT_TRANSLATE_NOOP("korvel-cli", "the text rendering of the printed pages")},
                dataDirOption()},
    .helpHead = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "usage: korvel-cli report LAYOUT [--year N] [LOANFILE] (--pdf FILE | --text FILE)\n"
        "                         [--data-dir DIR]\n"
        "  Prints one report of the working loan (workfile.dat in the program folder), or of a "
        "loan\n"
        "  file, as the print dialog does, into FILE (replacing it). Only reads; takes no lock.\n"
        "  LOANFILE is a loan file, or - for standard input.\n"
        "  LAYOUT\n"
        "    anniversary       the entire loan by anniversary year\n"
        "    calendar          the entire loan by calendar year\n"
        "    anniversary-year  one loan year: --year N, counted from 1\n"
        "    calendar-year     one calendar year: --year N, e.g. 1998\n"),
    .helpTail = QT_TRANSLATE_NOOP(
        "korvel-cli",
        "  FILE - is standard output.\n"
        "  A FILE that holds a loan or is one of the program folder's own files is refused.\n"
        "  Exit status: 0 done, 1 the file cannot be read, is no loan file or the report cannot "
        "be\n"
        "  written, 2 a bad argument.\n"),
    .helpColumn = 15,
};

// Ties the word typed for LAYOUT to the report it selects. When oneYear is set, --year is
// required; when it is not, --year is refused.
struct LayoutName {
    const char* name;
    ReportLayout layout;
    bool oneYear;
};

// A new layout needs its entry here and its name in the help text and in the messages of
// readRequest, which spell the names out.
constexpr std::array<LayoutName, 4> kLayouts = {{
    {"anniversary", ReportLayout::EntireLoanByAnniversaryYear, false},
    {"calendar", ReportLayout::EntireLoanByCalendarYear, false},
    {"anniversary-year", ReportLayout::AnniversaryYear, true},
    {"calendar-year", ReportLayout::CalendarYear, true},
}};

// Matches the whole name, case included, so "Calendar" is not found. The pointer leads into the
// constant table and stays valid for the life of the program, which lets ReportRequest keep it.
const LayoutName* layoutNamed(const QString& name) {
    for (const LayoutName& entry : kLayouts) {
        if (name == QLatin1String(entry.name)) return &entry;
    }
    return nullptr;
}

// What report is asked for, its arguments checked.
struct ReportRequest {
    // Not null in a request that readRequest returns.
    const LayoutName* layout = nullptr;
    // Kept as the text given, since the report takes it in that form; empty for the layouts of the
    // entire loan.
    QString year;  // for a layout of one year
    bool pdf = false;
    QString output;  // - for standard output
    QString path;    // the loan file, or - for standard input
    QString dataDir;
};

// The layout, its year and the one output, each checked; the first fault is written to `err`.
std::optional<ReportRequest> readRequest(const Arguments& args, std::ostream& err) {
    const QString command = QStringLiteral("report");
    if (args.operands().isEmpty()) {
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                 "LAYOUT is missing: anniversary, calendar, "
                                                 "anniversary-year or calendar-year")));
        return std::nullopt;
    }
    ReportRequest request;
    request.layout = layoutNamed(args.operands()[0]);
    if (!request.layout) {
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                 "LAYOUT must be anniversary, calendar, "
                                                 "anniversary-year or calendar-year, not '%1'"))
                        .arg(args.operands()[0]));
        return std::nullopt;
    }
    const QString layoutName = QLatin1StringView(request.layout->name);
    if (request.layout->oneYear) {
        if (!args.has(QStringLiteral("year"))) {
            badArgument(err, command,
                        translated(QT_TRANSLATE_NOOP("korvel-cli", "--year is needed for %1"))
                            .arg(layoutName));
            return std::nullopt;
        }
        request.year = args.value(QStringLiteral("year"));
        bool whole = false;
        const int n = request.year.toInt(&whole);
        // toInt accepts a leading plus, so "+5" has to be refused separately. "1998" passes, while
        // "0", "-3" and "2.5" do not.
        if (!whole || n < 1 || request.year.startsWith(u'+')) {
            badArgument(
                err, command,
                translated(QT_TRANSLATE_NOOP("korvel-cli",
                                             "--year must be a whole number from 1, not '%1'"))
                    .arg(request.year));
            return std::nullopt;
        }
    } else if (args.has(QStringLiteral("year"))) {
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                 "--year is only for anniversary-year and "
                                                 "calendar-year, not %1"))
                        .arg(layoutName));
        return std::nullopt;
    }

    request.pdf = args.has(QStringLiteral("pdf"));
    // Equal answers mean that both options were given or neither was. With --pdf alone the
    // comparison is true against false, and the request goes on.
    if (request.pdf == args.has(QStringLiteral("text"))) {
        badArgument(
            err, command,
            translated(QT_TRANSLATE_NOOP("korvel-cli", "give one of --pdf FILE and --text FILE")));
        return std::nullopt;
    }
    request.output = args.value(request.pdf ? QStringLiteral("pdf") : QStringLiteral("text"));
    // An option can be present with an empty value, which has() alone does not reveal.
    if (request.output.isEmpty()) {
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli", "%1 needs a file"))
                        .arg(request.pdf ? QStringLiteral("--pdf") : QStringLiteral("--text")));
        return std::nullopt;
    }
    // Operand 0 is LAYOUT, so the loan file is looked for at index 1.
    request.path = loanFilePath(args, 1);
    request.dataDir = args.value(QStringLiteral("data-dir"));
    return request;
}

class ReportCommand : public Command {
public:
    explicit ReportCommand(std::istream& in) : in_(in) {}

    int execute(const QStringList& arguments, std::ostream& out, std::ostream& err) override {
        const ParsedArguments parsed = parseCommandLine(arguments, kCommandLine, out, err);
        // No arguments means that parsing has already settled the outcome, and its status is
        // passed on as it is.
        if (!parsed.arguments) return parsed.status;
        const auto request = readRequest(*parsed.arguments, err);
        if (!request) return kExitUsage;
        return print(*request, out, err);
    }

private:
    int print(const ReportRequest& request, std::ostream& out, std::ostream& err) {
        const QString& output = request.output;
        // A lone - means standard output, which replaces no file, so the checks on the target
        // below are skipped.
        const bool toOutput = output == u"-";
        // Never over a loan (the one reported on among them) or the program's own files.
        if (!toOutput) {
            // The program's own files depend on the folder in use, so --data-dir has to be
            // resolved before the output can be compared with them.
            const ProgramPaths paths = ProgramPaths::in(locateProgramFolder(request.dataDir));
            const QString refusal =
                refusedReplacement(systemFileSystem(), paths, output, ReplacingFor::Print);
            // An empty text means that the output may be replaced; otherwise it is the message to
            // show. Doing this first means a refused output ends the command before the loan is
            // read.
            if (!refusal.isEmpty()) {
                err << refusal.toStdString() << '\n';
                return kExitFailed;
            }
        }
        // Read again a part at a time for the rows and the totals, never held.
        const auto bytes =
            readLoanFile(request.path, in_, QStringLiteral("report"), err, Hold::FileOnly);
        if (!bytes) return kExitFailed;
        // Refused with the program's own text before any page is made.
        if (QString ends; !toOutput && systemFileSystem().linkTarget(output, ends) ==
                                           make_error_code(FileError::ForeignLink)) {
            err << refusedReadMessage(output, FileError::ForeignLink).toStdString() << '\n';
            return kExitFailed;
        }

        const QLocale locale = systemLocale();
        // Declared before `printer`, and so destroyed after it, in case the job still uses this
        // object.
        PrintToFile printing(systemFileSystem(), {}, locale);
        printing.setOutput(request.pdf ? PrintToFile::Output::Pdf : PrintToFile::Output::Text,
                           output);
        QString why;
        // Both branches yield a Printer, so the report code need not know where its pages go. A
        // null pointer means that the job could not begin.
        const std::unique_ptr<Printer> printer =
            toOutput ? jobToOutput(request.pdf, locale, out, why) : printing.beginJob();
        // A job that did not start is turned into a failed result, so both kinds of failure share
        // the message below.
        const PrintResult result =
            printer ? printAmortizationReport(*printer, *bytes->file, request.layout->layout,
                                              request.year, locale)
                    : PrintResult::failure(why);
        if (!result.printed) {
            err << translated(QT_TRANSLATE_NOOP("korvel-cli",
                                                "korvel-cli report: cannot write '%1': %2\n"))
                       .arg(QDir::toNativeSeparators(output), result.error)
                       .toStdString();
            return kExitFailed;
        }
        return kExitOk;
    }

    // A job whose document goes to `out`; whether it got there whole is for the program to
    // check when it ends, with every other write of standard output.
    static std::unique_ptr<Printer> jobToOutput(bool pdf, const QLocale& locale, std::ostream& out,
                                                QString& why) {
        // The job keeps this function object after jobToOutput returns. It captures just `out`,
        // the caller's stream, which lasts until execute is done.
        auto deliver = [&out](const QByteArray& bytes, int pages) {
            out.write(bytes.constData(), bytes.size());
            PrintResult result;
            result.printed = true;
            result.pages = pages;
            return result;
        };
        // Starting a PDF can fail and then explains itself in `why`; the text job is simply
        // constructed and leaves `why` untouched.
        if (pdf) return beginPdfJob(locale, deliver, why);
        return std::make_unique<TextPrinter>(deliver);
    }

    // Held by reference, so the stream must outlive the command.
    std::istream& in_;
};

}  // namespace

std::unique_ptr<Command> makeReportCommand(std::istream& in) {
    return std::make_unique<ReportCommand>(in);
}

}  // namespace korvel::cli
