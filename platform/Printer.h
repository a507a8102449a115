#pragma once

#include <QString>

#include <memory>

namespace korvel {

// How a print job ended. A job written to a file names it; a job that could not be printed at
// all gives the system's reason.
struct PrintResult {
    bool printed = false;
    int pages = 0;
    QString savedAs;  // the PDF file the report went to when there was no printer
    QString error;    // why the job failed

    static PrintResult failure(QString reason) {
        PrintResult result;
        result.error = std::move(reason);
        return result;
    }
};

// One print job, told line by line what to print, as a report does: a font, text columns, text,
// line and page ends. Text column n is counted from 1 at the left margin; a column left of the
// current position continues on the next line.
class Printer {
public:
    virtual ~Printer() = default;

    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void tab(int column) = 0;
    virtual void print(const QString& text) = 0;
    virtual void endLine() = 0;
    virtual void newPage() = 0;
    // Ends the job and sends it on; nothing may be printed after it.
    virtual PrintResult endDocument() = 0;
};

// Where the program's print jobs go: the system printer, a PDF, or a text rendering.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual std::unique_ptr<Printer> beginJob() = 0;
    // The file the next job replaces, as the user named it; empty where jobs go to no file the
    // user chose (a printer, a name the program picks, nowhere).
    virtual QString outputFile() { return QString(); }
};

// Jobs rendered as text and thrown away: what a program without a printer of its own uses.
PrintService& discardPrinting();

}  // namespace korvel
