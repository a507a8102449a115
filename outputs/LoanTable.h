#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace korvel {

struct NewLoanResult;
class RecordReader;
class SingleColumn;

// One value of an exported table, typed for the output formats: a number, a date or a yes/no is
// written plainly, a text is quoted (and, in a spreadsheet, kept from being run as a formula).
struct Cell {
    enum class Kind { Empty, Number, Date, Text, Boolean };
    Kind kind = Kind::Empty;
    // A number in record form, a date as yyyy-mm-dd, true or false, or the text itself.
    QString text;

    static Cell number(QString text) { return {Kind::Number, std::move(text)}; }
    static Cell date(QString text) { return {Kind::Date, std::move(text)}; }
    static Cell textCell(QString text) { return {Kind::Text, std::move(text)}; }
    static Cell boolean(bool value) {
        return {Kind::Boolean, value ? QStringLiteral("true") : QStringLiteral("false")};
    }
};

// A working file (or a loan file) read whole: the header values and one row per payment.
// Numbers are brought to the form the record file writes (750, 699.2145); a field that does not
// hold what its place calls for is kept as the text it is.
struct LoanTable {
    enum class TermUnit { Years, Months, Unknown };

    Cell loanName, amount, rate, term, startDate;
    TermUnit termUnit = TermUnit::Unknown;

    enum Column { Year, Payment, Date, Rate, MonthlyPayment, Interest, Principal, Extra, Balance };
    static constexpr int kColumns = 9;
    using Row = std::array<Cell, kColumns>;
    std::vector<Row> rows;
};

// A working file's table read a row at a time from a device, so that a command writing it out
// holds one row, whatever the file's size: its header first, then each row as asked for.
class LoanTableReader {
public:
    // Reads from where `device` stands; it must outlive the reader.
    explicit LoanTableReader(QIODevice& device);
    ~LoanTableReader();
    // The table without its rows; no value when the device holds no working file.
    const std::optional<LoanTable>& header() const { return header_; }
    // The next row, or false at the end of the file (or when there is no header).
    bool next(LoanTable::Row& row);

private:
    std::unique_ptr<RecordReader> reader_;
    std::optional<LoanTable> header_;
    std::unique_ptr<SingleColumn> rate_;
};

// No value when the bytes are not a working file (the first field is not "Loan Name: ").
std::optional<LoanTable> readLoanTable(const QByteArray& bytes);
// Whether the bytes are a working file, by their first field alone: no row is read.
bool isLoanFile(const QByteArray& bytes);
// The same of a device read from where it stands.
bool isLoanFile(QIODevice& device);
// The same of the records a reader gives from where it stands.
bool isLoanFile(RecordReader& reader);

// The table of a schedule just computed, the same as readLoanTable gives of its file: the header
// is read from the file, the rows are taken from the computed values without writing and reading
// them as text.
std::optional<LoanTable> loanTableOf(const NewLoanResult& computed);

// A row of a schedule just computed as the texts of its table's cells (no date: empty), and the
// cells that are the same in every row.
struct ComputedRowText {
    QLatin1StringView year, payment, date, interest, principal, balance;
    const Cell* rate;
    const Cell* monthlyPayment;
    const Cell* extra;
};
// The table loanTableOf gives, without its rows.
std::optional<LoanTable> loanTableHeaderOf(const NewLoanResult& computed);
// Gives `row` each computed row of `header` (loanTableHeaderOf's) in turn, its texts valid for that
// call alone. False, without a call, where loanTableOf reads the schedule back from its file
// instead (a date outside four-digit years has a form of its own there).
bool forEachComputedRow(const NewLoanResult& computed, const LoanTable& header,
                        const std::function<void(const ComputedRowText&)>& row);

}  // namespace korvel
