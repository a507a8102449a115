// The program started on an arbitrary workfile.dat (the same bytes also serve as workfile.bak
// and korvel.lst, which start-up reads too), then the commands that read the working file.

#include "forms/Program.h"
#include "mainwindow/MDIForm1.h"
#include "tests/faults/FaultyFileSystem.h"
#include "tests/faults/RecordingDialogs.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace korvel;
using namespace korvel::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString folder = QStringLiteral("/data");
    FaultyFileSystem fs;
    fs.put(folder + "/workfile.dat", bytes);
    fs.put(folder + "/workfile.bak", bytes);
    fs.put(folder + "/korvel.lst", bytes);
    RecordingDialogs dialogs;
    FixedClock clock;
    Program program(Services{fs, dialogs, clock, fuzz::enUS()}, folder);
    program.start();
    MDIForm1& main = program.main();
    // Saving copies the file as it is; opening reads it back as a loan file.
    dialogs.choices = {folder + "/copy.dat", folder + "/copy.dat"};
    main.Saveas.onClick();
    main.Open.onClick();
    return 0;
}
