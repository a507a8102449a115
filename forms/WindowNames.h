#pragma once

#include <QString>

namespace korvel {

// The names of the windows, each written here alone. A window's class takes its kName from here,
// and code that may not or need not include a window's header (the main window, the hand-over of
// a loan year, the desktop's tables by window) names it by the same constant.
inline const QString kMDIForm1 = QStringLiteral("MDIForm1");
inline const QString kFrmPrint = QStringLiteral("frmPrint");
inline const QString kFrmPreview = QStringLiteral("frmPreview");
inline const QString kFrmLoan = QStringLiteral("frmLoan");
inline const QString kFrmChart = QStringLiteral("frmChart");
inline const QString kFrmCompare = QStringLiteral("frmCompare");
inline const QString kFrmExtra = QStringLiteral("frmExtra");
inline const QString kFrmInfo = QStringLiteral("frmInfo");
inline const QString kInstruction = QStringLiteral("Instruction");
inline const QString kYearItem = QStringLiteral("YearItem");

}  // namespace korvel
