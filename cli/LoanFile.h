#pragma once

#include <QByteArray>
#include <QString>

#include <QIODevice>

#include <istream>
#include <memory>
#include <optional>
#include <ostream>

namespace korvel::cli {

class Arguments;

// The loan a reading command works on: the operand at `operand` when it is given (- for
// standard input), else the working loan (workfile.dat in the program folder of --data-dir).
QString loanFilePath(const Arguments& args, qsizetype operand);

// A loan file as a command holds it.
struct LoanFileRecords {
    // Its records in the form the program writes (CompactRecords): a file padded with blanks or
    // long fields costs what its fields are, not its size. Empty when the command reads `file`
    // instead.
    QByteArray records;
    // The file itself, open at its start, to be read again a part at a time; standard input is
    // spooled to a file of the process's own, so that it too is never held whole.
    std::unique_ptr<QIODevice> file;
    // The first line of the file itself that is not a payment row, if any.
    std::optional<int> lineNotAPaymentRow;
};

// The file, read without a lock and a part at a time; a path of - reads `in` to its end, to the
// same bound as a file. When it cannot be read or is not a loan file, the reason goes to `err` as
// "korvel-cli COMMAND: ..." and there is no value: the command exits with 1.
// With Hold::FileOnly, the records are not kept: a command that reads the file again row by row
// holds one row at a time, whatever the file's fields are. With Hold::RecordsForFigures, the
// records keep of the rows' labels only what a loan's figures read (RowLabels), for a command that
// shows figures and never a label.
enum class Hold { Records, FileOnly, RecordsForFigures };
std::optional<LoanFileRecords> readLoanFile(const QString& path, std::istream& in,
                                            const QString& command, std::ostream& err,
                                            Hold hold = Hold::Records);

}  // namespace korvel::cli
