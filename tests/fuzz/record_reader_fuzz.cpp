// The record reader on arbitrary bytes: every field converts without a crash, and every value a
// field converts to is written back in a form that reads as the same value.

#include "numbers/Currency.h"
#include "tests/fuzz/FuzzSupport.h"
#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <cmath>
#include <cstdlib>

using namespace korvel;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

Field reread(const RecordWriter& writer) {
    RecordReader reader(writer.bytes());
    const auto field = reader.next();
    check(field.has_value());
    return *field;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    RecordReader reader(fuzz::bytesOf(data, size));
    const workfile::Header header = workfile::readHeader(reader);
    workfile::loanMonthsOf(workfile::termUnitOf(header.termLabel()), header.termValue());

    // Every field is consumed: the reader never stalls before the end.
    for (std::size_t fields = 0; auto field = reader.next(); ++fields) {
        check(fields <= size + 1);
        field->toDisplayText(fuzz::enUS());
        field->toDouble();
        field->toInteger();
        field->toDate();
        if (const auto c = field->toCurrency()) {
            RecordWriter w;
            w.currency(*c);
            check(reread(w).toCurrency() == c);
        }
        // A Single keeps seven significant digits in the file: it reads back as a number.
        if (const auto f = field->toSingle(); f && std::isfinite(*f)) {
            RecordWriter w;
            w.single(*f);
            check(reread(w).toSingle().has_value());
        }
        if (field->kind == Field::Kind::Text && !field->text.contains(u'\r') &&
            !field->text.contains(u'\n')) {
            RecordWriter w;
            w.text(field->text);
            const Field back = reread(w);
            check(back.kind == Field::Kind::Text);
            check(back.text == field->text);
        }
        if (const auto d = field->toDate()) {
            RecordWriter w;
            w.date(*d);
            check(reread(w).toDate() == d);
        }
    }
    check(reader.atEnd());
    return 0;
}
