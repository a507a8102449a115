// The desktop program's printers module, as the program loads it: its one entry point hands over
// printers of this build, whose Print to File writes the file the setup chose.

#include "platform/FileSystem.h"
#include "platform/SystemPrint.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <memory>

namespace korvel {
namespace {

TEST(PrintersModuleTest, ItsPrintersPrintToTheFileTheSetupChose) {
    void* module = dlopen(KORVEL_PRINTERS_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Entry = const void* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "korvel_system_print"));
    ASSERT_NE(entry, nullptr) << "the module has no entry point";
    const auto* jobs = static_cast<const SystemPrintModule*>(entry());
    ASSERT_NE(jobs, nullptr);
    EXPECT_STREQ(jobs->build, kSystemPrintBuild);
    // Only the entry point is exported: the module's copies of the program's code stay its own.
    EXPECT_EQ(dlsym(module, "_ZN6korvel17makeQtSystemPrintERNS_10FileSystemE"), nullptr);

    const std::unique_ptr<SystemPrint> print(jobs->make(systemFileSystem()));
    QTemporaryDir dir;
    const QString path = dir.filePath("chosen.pdf");
    print->printer().setOutputFormat(QPrinter::PdfFormat);
    print->printer().setOutputFileName(path);
    EXPECT_EQ(print->printing().outputFile(), path);
    std::unique_ptr<Printer> job = print->printing().beginJob();
    job->tab(10);
    job->print("Korvel");
    job->endLine();
    const PrintResult result = job->endDocument();
    ASSERT_TRUE(result.printed) << result.error.toStdString();
    EXPECT_EQ(result.pages, 1);
    EXPECT_EQ(result.savedAs, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

}  // namespace
}  // namespace korvel
