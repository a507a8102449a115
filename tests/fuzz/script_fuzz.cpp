// korvel-cli run on an arbitrary script, in a program folder held in memory (a script may name
// any path; none of them is touched on the real disk). The folder starts with a saved loan.

#include "automation/ScriptRunner.h"
#include "schedule/NewLoan.h"
#include "tests/faults/FaultyFileSystem.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/NewLoanTexts.h"
#include "workfile/LoanValues.h"

#include <sstream>

using namespace korvel;
using namespace korvel::testing;

namespace {

const QByteArray& savedLoan() {
    static const QByteArray loan = [] {
        return computeNewLoan({"House", "100000", "7.5", "3", "1/15/1997", true}, LoanValues(),
                              fuzz::enUS(), QDate(2026, 12, 30))
            .file;
    }();
    return loan;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16 * 1024) return 0;
    const QString folder = QStringLiteral("/data");
    FaultyFileSystem fs;
    fs.put(folder + "/workfile.dat", savedLoan());
    fs.put(folder + "/workfile.bak", savedLoan());
    fs.put("/loans/house.dat", savedLoan());
    fs.put(folder + "/korvel.lst", "\"/loans/house.dat\"\r\n");
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    runScript(script, out, err, folder, fs);
    return 0;
}
