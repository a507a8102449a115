// The text rendering of print jobs and korvel-cli's print-to-file service.

#include "LoanFilesTestSupport.h"
#include "platform/PrintToFile.h"
#include "platform/PrinterText.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Renders what `draw` tells a text printer.
template <typename Draw>
std::string rendered(Draw draw, int* pages = nullptr) {
    // Filled by the printer's callback, so it is complete only after endDocument has been called
    // below.
    QByteArray text;
    TextPrinter printer([&](const QByteArray& bytes, int count) {
        text = bytes;
        if (pages) *pages = count;
        PrintResult result;
        result.printed = true;
        result.pages = count;
        return result;
    });
    draw(printer);
    // endDocument passes on the callback's result, which is why the callback sets printed.
    EXPECT_TRUE(printer.endDocument().printed);
    return text.toStdString();
}

// The letter a takes column 1, three blanks fill columns 2 to 4, and bc starts at column 5. The
// two blanks after bc are dropped from the finished line.
TEST(PrintText, TabCountsColumnsFromOneAndDropsTrailingBlanks) {
    EXPECT_EQ(rendered([](Printer& p) {
                  p.tab(1);
                  p.print("a");
                  p.tab(5);
                  p.print("bc  ");
                  p.endLine();
              }),
              "a   bc\n");
}

// Two blanks and abcdef fill columns 1 to 8, so tab(9) adds nothing and x lands in column 9. The
// position is then 10, and tab(5) has to start a new line with four blanks.
TEST(PrintText, ColumnLeftOfThePositionContinuesOnTheNextLine) {
    EXPECT_EQ(rendered([](Printer& p) {
                  p.tab(3);
                  p.print("abcdef");  // ends before column 9
                  p.tab(9);           // exactly the position: same line
                  p.print("x");
                  p.tab(5);  // left of it: next line
                  p.print("y");
                  p.endLine();
              }),
              "  abcdefx\n    y\n");
}

// The house takes four bytes in UTF-8 and two units in a QString but must count as one column. The
// next free column is then 3, so tab(4) adds one blank; counting units would add none.
TEST(PrintText, FontsAreNotShownAndEveryCharacterIsOneColumn) {
    EXPECT_EQ(rendered([](Printer& p) {
                  p.setFontSize(18);
                  p.setBold(true);
                  p.print(QString::fromUtf8("\xc3\xa9\xf0\x9f\x8f\xa0"));  // é and a house
                  p.tab(4);
                  p.print("z");
                  p.endLine();
              }),
              "\xc3\xa9\xf0\x9f\x8f\xa0 z\n");
}

// The form feed stands on a line of its own between the pages, and the unfinished last line still
// gets its line end.
TEST(PrintText, PagesAreSeparatedByAFormFeedLine) {
    int pages = 0;
    const std::string text = rendered(
        [](Printer& p) {
            p.endLine();  // an empty line is kept
            p.print("one");
            p.endLine();
            p.newPage();
            p.print("two");  // an unfinished line still prints
        },
        &pages);
    EXPECT_EQ(text, "\none\n\f\ntwo\n");
    EXPECT_EQ(pages, 2);
}

// The callback would report success again, so the second failure must come from the printer, which
// accepts one end per document.
TEST(PrintText, NothingPrintsAfterTheEndOfTheDocument) {
    TextPrinter printer([](const QByteArray&, int) {
        PrintResult result;
        result.printed = true;
        return result;
    });
    EXPECT_TRUE(printer.endDocument().printed);
    printer.print("late");
    EXPECT_FALSE(printer.endDocument().printed);
}

class PrintToFileTest : public testing::ProgramFixture {
protected:
    // Takes one job through the service from beginning to end. Its text is two blanks, hello and a
    // line end, on one page.
    static void printHello(PrintService& service, PrintResult& result) {
        std::unique_ptr<Printer> printer = service.beginJob();
        printer->tab(3);
        printer->print("hello");
        printer->endLine();
        result = printer->endDocument();
    }
};

TEST_F(PrintToFileTest, TextJobReplacesItsFileAndIsAnnounced) {
    std::vector<int> announced;
    PrintToFile service(fs_, [&announced](int pages) { announced.push_back(pages); });
    const QString path = otherFile("report.txt");
    // The old text is longer than the new, so a write that did not cut the file off would leave
    // its tail behind.
    writeFile(path, "old contents that are longer\n");
    service.setOutput(PrintToFile::Output::Text, path);
    PrintResult result;
    printHello(service, result);
    EXPECT_TRUE(result.printed);
    EXPECT_EQ(readFile(path), QByteArray("  hello\n"));
    // One announcement, carrying the page count 1.
    EXPECT_EQ(announced, std::vector<int>{1});
}

TEST_F(PrintToFileTest, WithoutAnOutputTheJobIsThrownAwayButStillAnnounced) {
    int announced = 0;
    PrintToFile service(fs_, [&announced](int) { ++announced; });
    PrintResult result;
    printHello(service, result);
    EXPECT_TRUE(result.printed);
    EXPECT_EQ(announced, 1);
    // The job reports success, yet nothing may appear in the test's folder.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintToFileTest, FileThatCannotBeWrittenFailsTheJobWithTheSystemsReason) {
    int announced = 0;
    PrintToFile service(fs_, [&announced](int) { ++announced; });
    // Makes writing in the folder fail, so the job must carry the system's reason, announce
    // nothing and leave no file behind.
    fs_.lockedFolder = dir_.path();
    const QString path = otherFile("report.txt");
    service.setOutput(PrintToFile::Output::Text, path);
    PrintResult result;
    printHello(service, result);
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.error, QStringLiteral("Permission denied"));
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace korvel
