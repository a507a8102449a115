#pragma once

#include "platform/Printer.h"

#include <QString>

#include <vector>

namespace korvel {

struct PrintFont {
    QString name = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// A piece of text at a horizontal position of its line, in the device's own units.
struct PrintRun {
    double x = 0;
    PrintFont font;
    QString text;
    double width = 0;  // as the device measured it when the run was printed
    int shaped = -1;   // the device's index of the run's shaped text, where it keeps one
};

struct PrintLine {
    std::vector<PrintRun> runs;
    double emptyLinePoints = 10;  // the font size of a line without text
    // The largest font on the line, which sets its height.
    double points() const;
};

struct PrintedPage {
    std::vector<PrintLine> lines;
};

// A print job kept as pages of positioned text until it ends, when the device renders it whole
// (a page is only scaled to fit once all its lines are known). The device says how wide a
// text column and a text are; the column rule is the same for every device.
class PagedPrinter : public Printer {
public:
    void setFontName(const QString& name) override { font_.name = name; }
    void setFontSize(double points) override { font_.points = points; }
    void setBold(bool bold) override { font_.bold = bold; }
    void tab(int column) override;
    void print(const QString& text) override;
    void endLine() override;
    void newPage() override;
    PrintResult endDocument() override;

protected:
    // Where text column n (n >= 1) starts, in device units.
    virtual double columnX(int column, const PrintFont& font) = 0;
    // A run's width and, where the device keeps the text it shaped to measure it, the index it
    // gave it: shaping is most of the cost of a page, so a run is shaped once.
    struct Measure {
        double width = 0;
        int shaped = -1;
    };
    virtual Measure measure(const QString& text, const PrintFont& font) = 0;
    // Renders the finished job: the pages takePage did not take.
    virtual PrintResult render(const std::vector<PrintedPage>& pages) = 0;
    // A device that renders a page as soon as it is finished takes it (true): the page is then
    // let go, so a long job holds one page at a time instead of all of them.
    virtual bool takePage(const PrintedPage& page) {
        (void)page;
        return false;
    }
    int pagesTaken() const { return taken_; }

private:
    void finishPage();

    PrintFont font_;
    double x_ = 0;
    PrintLine line_;
    bool lineStarted_ = false;
    std::vector<PrintedPage> pages_{1};
    int taken_ = 0;
    bool ended_ = false;
};

}  // namespace korvel
