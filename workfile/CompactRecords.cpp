#include "workfile/CompactRecords.h"

#include "workfile/LoanRowLimit.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

namespace korvel {

namespace {
// Cut off again at the bound, whether the text was cut at it or a character before it (the
// first half of a pair of UTF-16 units is never kept alone).
constexpr QByteArrayView kPastTheBound = "\xF0\x9F\x98\x80";

constexpr long long kFields =
    workfile::kHeaderFields + static_cast<long long>(kMaxLoanRows) * workfile::kRowFields;

}  // namespace

bool hasMoreRowsThanALoan(QIODevice& device) {
    RecordReader reader(device);
    for (long long read = 0; reader.next(); ++read) {
        if (read == kFields) return true;
    }
    return false;
}

namespace {

bool isRowLabel(long long field) {
    return field >= workfile::kHeaderFields &&
           (field - workfile::kHeaderFields) % workfile::kRowFields < 2;
}

// The text without all but one of the blanks it ends in.
QString withOneTrailingBlank(const QString& text) {
    qsizetype end = text.size();
    while (end > 1 && text[end - 1] == u' ' && text[end - 2] == u' ')
        --end;
    return text.first(end);
}

}  // namespace

CompactRecords compactRecords(QIODevice& device, RowLabels labels) {
    CompactRecords compact;
    RecordReader reader(device);
    for (long long read = 0; const std::optional<Field> field = reader.next(); ++read) {
        if (read == kFields) {
            compact.moreRowsThanALoan = true;
            compact.bytes.clear();
            break;
        }
        QByteArray& out = compact.bytes;
        switch (field->kind) {
            case Field::Kind::Empty:
                break;
            case Field::Kind::Text:
                if (labels == RowLabels::TrailingBlanksAsOne && isRowLabel(read)) {
                    out += '"' + withOneTrailingBlank(field->text).toUtf8() + '"';
                } else {
                    out += '"' + field->text.toUtf8() + '"';
                }
                break;
            case Field::Kind::Date:
                out += '#' + field->text.toUtf8() + '#';
                break;
            case Field::Kind::Number:
                out += field->text.toUtf8();
                // Cut at the bound, a number may end in blanks that a second reading would
                // trim: a character past the bound keeps them.
                if (field->text.back() == u' ' || field->text.back() == u'\t') out += kPastTheBound;
                break;
        }
        out += reader.delimiter();
    }
    if (!compact.moreRowsThanALoan) compact.bytes += reader.delimiter();
    return compact;
}

}  // namespace korvel
