#pragma once

#include "forms/Form.h"
#include "forms/WindowNames.h"

namespace korvel {

class WindowServices;

// The about box: the program's name and two buttons, one for the disclaimer. Modeless, and made
// anew each time it is shown.
class frmInfo : public Form {
public:
    explicit frmInfo(WindowServices& program);

    static inline const QString kName = kFrmInfo;
    // "Version 1.2.3": the version this program was built as. It is no control of the window, so
    // a script's view of the window stays as it was.
    static QString versionText();

    Control Label1{*this, "Label1", ControlKind::Label, QT_TRANSLATE_NOOP("frmInfo", "Korvel")};
    Control Command2{*this, "Command2", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmInfo", "&Disclaimer")};
    Control Command1{*this, "Command1", ControlKind::CommandButton,
                     QT_TRANSLATE_NOOP("frmInfo", "&OK")};

private:
    WindowServices& program_;
};

}  // namespace korvel
