#include "workfile/PaymentRowCheck.h"

#include "workfile/Record.h"
#include "workfile/ScheduleRow.h"
#include "workfile/WorkFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace korvel {

namespace {

constexpr int kHeaderLines = 5;

// One line of a device, up to its line feed (not included), read a part at a time: a line as
// long as the file costs a part, not the line.
class LineOf final : public QIODevice {
public:
    explicit LineOf(QIODevice& source) : source_(source) { open(ReadOnly | Unbuffered); }
    // Reads what is left of the line.
    void finish() {
        char part[4096];
        while (read(part, sizeof part) > 0) {
        }
    }
    bool blank() const { return blank_; }
    bool endedByLineFeed() const { return lineFeed_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override {
        if (ended_ || max <= 0) return 0;
        const QByteArray part = source_.readLine(max);
        qsizetype size = part.size();
        if (size == 0 || part.endsWith('\n')) {
            ended_ = true;
            lineFeed_ = size > 0;
            size -= lineFeed_ ? 1 : 0;
        }
        blank_ = blank_ && QByteArrayView(part.constData(), size).trimmed().isEmpty();
        std::memcpy(data, part.constData(), std::size_t(size));
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source_;
    bool ended_ = false;
    bool lineFeed_ = false;
    bool blank_ = true;
};

bool readsAsPaymentRow(QIODevice& line) {
    RecordReader reader(line, 4096);
    ScheduleRow row;
    for (std::optional<Field>& field : row.fields) {
        field = reader.next();
        if (!field) return false;
    }
    if (reader.next()) return false;
    const std::optional<Field>& date = row.dateField();
    if (date->kind != Field::Kind::Empty && !date->toDate()) return false;
    return row.rate() && row.payment() && row.interest() && row.principal() && row.extra() &&
           row.balance();
}

}  // namespace

std::optional<int> firstLineNotAPaymentRow(QIODevice& file) {
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        LineOf line(file);
        const bool row = number > kHeaderLines && readsAsPaymentRow(line);
        line.finish();
        if (number <= kHeaderLines || line.blank()) continue;
        // A row the file stops in the middle of may still read as nine fields: "12" of "1234.5".
        if (!line.endedByLineFeed() || !row) return number;
    }
    return std::nullopt;
}

std::optional<int> firstLineNotAPaymentRow(const QByteArray& file) {
    QBuffer device;
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    return firstLineNotAPaymentRow(device);
}

QString notAPaymentRowMessage(const QString& path, int line) {
    return QCoreApplication::translate("Korvel",
                                       "Korvel cannot read '%1': line %2 is not a "
                                       "payment row.")
        .arg(QDir::toNativeSeparators(path), QString::number(line));
}

}  // namespace korvel
