#pragma once

#include "workfile/LoanValues.h"
#include "workfile/Record.h"

#include <QString>

#include <memory>

namespace korvel {

// The one set of shared loan variables of a run of the program, with what the run keeps beside
// them. The windows store here what the arithmetic returns.
struct LoanState : LoanValues {
    // Takes the loan variables a calculation returned.
    void keep(const LoanValues& values) { LoanValues::operator=(values); }

    // workfile.bk1 once an Update or Undo Update of this run has named it, else empty: a yearly
    // window offers Undo Update only for a backup made in this run.
    QString Bk1FilePath;
    QString CurrentLoanFile;

    // NewPayment and NewRate: what the yearly window's Calculate and Update apply from the year
    // shown on.
    UpdateValues yearValues;

    // The working file left open and positioned by a year view for the yearly window to read on,
    // and the loan year it was opened for (whether or not the loan reaches it).
    std::unique_ptr<RecordReader> channel1;
    int yearOpened = 0;
};

}  // namespace korvel
