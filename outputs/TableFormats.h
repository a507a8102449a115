#pragma once

#include "outputs/LoanTable.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace korvel {

// How a CSV is written for the spreadsheet that reads it.
struct CsvForm {
    bool withLoan = false;      // the loan's own values as the first columns of every row
    bool decimalComma = false;  // fields split by semicolons, numbers with a decimal comma
};

// One CSV field (RFC 4180): quoted when it holds the separator, a quote or a line break, quotes
// doubled. A text that a spreadsheet would take for a formula (it begins with =, +, -, @, a tab
// or a carriage return) gets a leading single quote; dates are never changed, nor numbers but
// for the decimal comma.
QString csvField(const Cell& cell, const CsvForm& form = {});
// A JSON string literal, or the value as it is for a number or a yes/no, null for an empty cell.
QString jsonValue(const Cell& cell);

// One header row, then one row per payment; lines end with CR LF.
QByteArray writeCsv(const LoanTable& table, const CsvForm& form = {});
// The CSV of loanTableOf(computed), written from the computed values without a text per cell:
// the schedule command's output. No value where loanTableOf gives none.
std::optional<QByteArray> writeCsv(const NewLoanResult& computed, const CsvForm& form = {});
// One object: the header values and "payments", an array of one object per payment.
QByteArray writeJson(const LoanTable& table);

// The same two forms written as the rows come, for a table too large to hold: `next` gives each
// row in turn (valid until the next call), no row at the end; `sink` takes the text written so
// far whenever it passes a chunk, and the rest at the end, and leaves the buffer empty. The bytes
// are those writeCsv and writeJson give of the header with those rows.
using TableRows = std::function<const LoanTable::Row*()>;
using TableSink = std::function<void(QByteArray& written)>;
void streamCsv(const LoanTable& header, const CsvForm& form, const TableRows& next,
               const TableSink& sink);
void streamJson(const LoanTable& header, const TableRows& next, const TableSink& sink);
// The schedule `table` reads (it has a header), as CSV or JSON, a row at a time: what an export
// writes, from the command line and from the window alike.
void streamLoanTable(LoanTableReader& table, bool json, const CsvForm& form, const TableSink& sink);

// The same forms for a table of records other than a schedule's: a column has a name for the CSV
// header and a key for JSON.
struct RecordColumn {
    const char* csvName;
    const char* jsonKey;
};

// One header row of the columns' names, then one line per record, each exactly one cell per
// column; lines end with CR LF.
QByteArray writeCsvRecords(const std::vector<RecordColumn>& columns,
                           const std::vector<std::vector<Cell>>& records, const CsvForm& form = {});
// One object: the `values` in order, then `arrayKey`, an array of one object per record.
QByteArray writeJsonRecords(const std::vector<std::pair<const char*, Cell>>& values,
                            const char* arrayKey, const std::vector<RecordColumn>& columns,
                            const std::vector<std::vector<Cell>>& records);

}  // namespace korvel
