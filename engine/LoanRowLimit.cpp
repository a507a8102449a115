#include "engine/LoanRowLimit.h"

#include "engine/Record.h"
#include "engine/WorkFile.h"

namespace korvel {

bool hasMoreRowsThanALoan(const QByteArray& bytes) {
    // Every field but the last takes at least a byte (a comma or a line break): a file too short
    // to hold that many fields is not read at all.
    constexpr long long kFields =
        workfile::kHeaderFields + static_cast<long long>(kMaxLoanRows) * workfile::kRowFields;
    if (bytes.size() < kFields) return false;
    RecordReader reader(bytes);
    for (long long read = 0; read < kFields; ++read) {
        if (!reader.next()) return false;
    }
    return reader.next().has_value();
}

}  // namespace korvel
