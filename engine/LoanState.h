#pragma once

#include "engine/Currency.h"
#include "engine/Record.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace korvel {

// The one set of shared loan variables of a run of the program. The per-month values hold the
// row most recently computed or read; a failed conversion leaves a value as it was.
struct LoanState {
    float CurrentRate = 0;
    float LoanYears = 0;
    std::int16_t LoanMonths = 0;
    Currency MonthlyPayment;
    Currency MonthInterest;
    Currency MonthPrincipal;
    Currency MonthExtra;
    Currency Balance;
    Currency LoanAmount;
    QDate PaymentDate;
    QString LoanNameValue;
    int FirstPayment = 0;
    int LastPayment = 0;

    QString WorkFilePath;
    QString BakFilePath;
    QString Bk1FilePath;
    QString TmpFilePath;
    QString ListFilePath;
    QString CurrentLoanFile;

    // The working file left open and positioned by a year view for the yearly window to read on.
    std::unique_ptr<RecordReader> channel1;
};

}  // namespace korvel
