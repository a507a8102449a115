#include "chart/frmChart.h"

#include "forms/Program.h"

namespace korvel {

frmChart::frmChart(Program& program)
    : Form(kName, QStringLiteral("Balance Chart")), program_(program) {
    setTabOrder({&Command1});
    Command1.onClick = [this] { program_.unload(kName); };
}

void frmChart::load() {}

}  // namespace korvel
