#include "engine/PaymentRowCheck.h"

#include "engine/Record.h"
#include "engine/WorkFile.h"

#include <QCoreApplication>
#include <QDir>

#include <vector>

namespace korvel {

namespace {

constexpr int kHeaderLines = 5;

bool isBlank(QByteArrayView line) {
    return line.trimmed().isEmpty();
}

bool readsAsPaymentRow(QByteArrayView line) {
    RecordReader reader{line.toByteArray()};
    std::vector<Field> fields;
    while (std::optional<Field> field = reader.next()) {
        fields.push_back(std::move(*field));
        if (fields.size() > std::size_t(workfile::kRowFields)) return false;
    }
    if (fields.size() != std::size_t(workfile::kRowFields)) return false;
    const Field& date = fields[2];
    if (date.kind != Field::Kind::Empty && !date.toDate()) return false;
    if (!fields[3].toSingle()) return false;
    for (std::size_t i = 4; i < fields.size(); ++i) {
        if (!fields[i].toCurrency()) return false;
    }
    return true;
}

}  // namespace

std::optional<int> firstLineNotAPaymentRow(const QByteArray& file) {
    int number = 0;
    qsizetype start = 0;
    while (start < file.size()) {
        const qsizetype end = file.indexOf('\n', start);
        const bool ended = end >= 0;
        QByteArrayView line(file.constData() + start, (ended ? end : file.size()) - start);
        start = ended ? end + 1 : file.size();
        ++number;
        if (number <= kHeaderLines || isBlank(line)) continue;
        // A row the file stops in the middle of may still read as nine fields: "12" of "1234.5".
        if (!ended || !readsAsPaymentRow(line)) return number;
    }
    return std::nullopt;
}

QString notAPaymentRowMessage(const QString& path, int line) {
    return QCoreApplication::translate("Korvel",
                                       "Korvel cannot read '%1': line %2 is not a "
                                       "payment row.")
        .arg(QDir::toNativeSeparators(path), QString::number(line));
}

}  // namespace korvel
