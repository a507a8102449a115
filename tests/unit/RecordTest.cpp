#include "workfile/Record.h"
#include "workfile/WorkFile.h"

#include <QBuffer>
#include <QLocale>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvel {
namespace {

using Kind = Field::Kind;

std::vector<Field> readAll(const QByteArray& bytes) {
    RecordReader reader(bytes);
    std::vector<Field> fields;
    while (auto field = reader.next())
        fields.push_back(*field);
    return fields;
}

// Reads `count` fields, or up to the end, without looking at them.
void skip(RecordReader& reader, int count) {
    for (int i = 0; i < count && reader.next(); ++i) {
    }
}

struct Expected {
    Kind kind;
    const char* text;
};

void expectFields(const QByteArray& bytes, const std::vector<Expected>& expected) {
    SCOPED_TRACE(bytes.toStdString());
    const std::vector<Field> fields = readAll(bytes);
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fields[i].kind, expected[i].kind);
        EXPECT_EQ(fields[i].text, QString::fromUtf8(expected[i].text));
    }
}

TEST(RecordReader, FieldsOfEveryKind) {
    expectFields("\"Loan Name: \",\"Home, first\"\r\n",
                 {{Kind::Text, "Loan Name: "}, {Kind::Text, "Home, first"}});
    expectFields("#1997-02-15#,7.5,-0.0021,,\"\"\r\n", {{Kind::Date, "1997-02-15"},
                                                        {Kind::Number, "7.5"},
                                                        {Kind::Number, "-0.0021"},
                                                        {Kind::Empty, ""},
                                                        {Kind::Text, ""}});
    // A comma at the end of a line, or at the end of the file, is followed by an empty value.
    expectFields("1,\r\n2", {{Kind::Number, "1"}, {Kind::Empty, ""}, {Kind::Number, "2"}});
    expectFields("1,", {{Kind::Number, "1"}, {Kind::Empty, ""}});
    expectFields(",", {{Kind::Empty, ""}, {Kind::Empty, ""}});
    // Line ends of either kind, no line end at the end; an empty line holds one empty field
    // (so a backup whose first line is empty reads as empty).
    expectFields("1\n\r\n\r\n2\r\n3", {{Kind::Number, "1"},
                                       {Kind::Empty, ""},
                                       {Kind::Empty, ""},
                                       {Kind::Number, "2"},
                                       {Kind::Number, "3"}});
    expectFields("\r\n\"Loan Name: \"", {{Kind::Empty, ""}, {Kind::Text, "Loan Name: "}});
    // Blanks around an unquoted field are not part of it.
    expectFields("  12.5  , 7 \r\n", {{Kind::Number, "12.5"}, {Kind::Number, "7"}});
    // What follows a closing quote up to the comma is dropped.
    expectFields("\"a\"junk,\"b\"", {{Kind::Text, "a"}, {Kind::Text, "b"}});
    // An unquoted word is still a field; it only fails as a number.
    expectFields("abc,1", {{Kind::Number, "abc"}, {Kind::Number, "1"}});
    expectFields("", {});
    expectFields("\r\n\r\n  \r\n", {});
}

TEST(RecordReader, AQuotedFieldThatNeverClosesRunsToTheEnd) {
    // The quote that opens the next line closes the description instead.
    expectFields("\"Loan Name: \",\"Home\r\n\"Amount",
                 {{Kind::Text, "Loan Name: "}, {Kind::Text, "Home\r\n"}});
    expectFields("\"never closed,1,2\r\n", {{Kind::Text, "never closed,1,2\r\n"}});
    expectFields("#1997-02-15", {{Kind::Date, "1997-02-15"}});
}

TEST(RecordReader, ReadingPastTheEndGivesNothingAndKeepsGivingNothing) {
    RecordReader reader("\"Loan Name: \",\"x\"\r\n");
    ASSERT_TRUE(reader.next().has_value());
    ASSERT_TRUE(reader.next().has_value());
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.next().has_value());
    EXPECT_FALSE(reader.next().has_value());

    // A reader's target keeps its value when the field is missing or does not convert.
    std::int16_t months = 30;
    RecordReader empty{QByteArray()};
    EXPECT_TRUE(empty.atEnd());
    const std::optional<Field> none = empty.next();
    EXPECT_FALSE(none.has_value());
    for (const QByteArray& bytes :
         {QByteArray(","), QByteArray("abc"), QByteArray("#1997-01-01#"), QByteArray("99999")}) {
        RecordReader reader(bytes);
        const std::optional<Field> field = reader.next();
        ASSERT_TRUE(field.has_value());
        if (const auto value = field->toInteger()) months = *value;
    }
    EXPECT_EQ(months, 30);
}

// A reader that wants n fields takes exactly n, whatever the line breaks.
TEST(RecordReader, FieldsAreReadOneAtATimeAcrossLines) {
    const QByteArray file =
        "\"Loan Name: \",\"\"\r\n\"Amount of Loan ($): \",100000\r\n"
        "\"Initial Interest Rate (%): \",7.5\r\n\"Years in Loan: \",30\r\n"
        "\"Loan Starting Date: \",#1997-01-15#\r\n"
        "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,625,74.2145,0,99925.7855\r\n"
        "\"Year 1\",\"Payment 2\",#1997-03-15#,7.5,699.2145,624.5362,74.6783,0,99851.1072\r\n";
    RecordReader reader(file);
    const workfile::Header header = workfile::readHeader(reader, 8);
    EXPECT_EQ(workfile::textOf(header.termLabel()), QStringLiteral("Years in Loan: "));
    EXPECT_FALSE(header.startDate().has_value());  // not asked for
    const auto label = reader.next();
    const auto start = reader.next();
    ASSERT_TRUE(label && start);
    EXPECT_EQ(label->text, QStringLiteral("Loan Starting Date: "));
    EXPECT_EQ(start->toDate(), QDate(1997, 1, 15));
    // Three fields of the first row, then the rest of it, then the second row from its start.
    skip(reader, 3);
    EXPECT_EQ(reader.next()->toSingle(), 7.5f);
    skip(reader, 5);
    const auto year = reader.next();
    const auto payment = reader.next();
    ASSERT_TRUE(year && payment);
    EXPECT_EQ(year->text, QStringLiteral("Year 1"));
    EXPECT_EQ(payment->text, QStringLiteral("Payment 2"));
    skip(reader, 100);
    EXPECT_FALSE(reader.next().has_value());
}

TEST(RecordFieldConversions, NumbersDatesAndTheirFailures) {
    const Field negative{Kind::Number, "-0.0021", {}};
    EXPECT_EQ(negative.toCurrency(), Currency::fromRaw(-21));
    EXPECT_EQ(negative.toSingle(), -0.0021f);
    const Field minusFive{Kind::Number, "-5", {}};
    EXPECT_EQ(minusFive.toInteger(), -5);
    EXPECT_EQ(minusFive.toCurrency(), Currency::fromUnits(-5));
    // Readers accept a number with or without its leading zero, and the exponent form.
    EXPECT_EQ((Field{Kind::Number, ".5", {}}.toCurrency()), Currency::fromRaw(5000));
    EXPECT_EQ((Field{Kind::Number, "-.5", {}}.toCurrency()), Currency::fromRaw(-5000));
    EXPECT_EQ((Field{Kind::Number, "1E+15", {}}.toSingle()), 1e15f);
    // A quoted number still reads as a number.
    EXPECT_EQ((Field{Kind::Text, "30", {}}.toInteger()), 30);
    for (const Field& bad : {Field{Kind::Empty, "", {}}, Field{Kind::Number, "abc", {}},
                             Field{Kind::Number, "1,5", {}}, Field{Kind::Number, "$5", {}},
                             Field{Kind::Date, "1997-01-15", QDate(1997, 1, 15)}}) {
        SCOPED_TRACE(bad.text.toStdString());
        EXPECT_FALSE(bad.toCurrency().has_value());
        EXPECT_FALSE(bad.toSingle().has_value());
        EXPECT_FALSE(bad.toInteger().has_value());
    }
    const std::vector<Field> dates = readAll("#1997-02-30#,#1997-2-5#,#x#,\"1997-01-15\"");
    ASSERT_EQ(dates.size(), 4u);
    EXPECT_FALSE(dates[0].toDate().has_value());
    EXPECT_EQ(dates[1].toDate(), QDate(1997, 2, 5));
    EXPECT_FALSE(dates[2].toDate().has_value());
    EXPECT_FALSE(dates[3].toDate().has_value());  // a text is not a date
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(dates[1].toDisplayText(enUS), QStringLiteral("2/5/1997"));
    EXPECT_EQ(dates[0].toDisplayText(enUS), QStringLiteral("1997-02-30"));
}

TEST(RecordWriter, WritesEachKindAndReadsBack) {
    RecordWriter writer;
    writer.text("Loan Name: ").text("Home, first").endLine();
    writer.labelledNumber("Year ", 1).labelledNumber("Payment ", 12);
    writer.date(QDate(1997, 2, 15)).single(7.5f).currency(Currency::fromRaw(6992145));
    writer.currency(Currency::fromRaw(-21)).empty().date(std::optional<QDate>()).integer(-5);
    writer.date(QDate()).endLine();
    EXPECT_EQ(writer.bytes(),
              QByteArray("\"Loan Name: \",\"Home, first\"\r\n"
                         "\"Year 1\",\"Payment 12\",#1997-02-15#,7.5,699.2145,-0.0021,,,-5,\r\n"));
    expectFields(writer.bytes(), {{Kind::Text, "Loan Name: "},
                                  {Kind::Text, "Home, first"},
                                  {Kind::Text, "Year 1"},
                                  {Kind::Text, "Payment 12"},
                                  {Kind::Date, "1997-02-15"},
                                  {Kind::Number, "7.5"},
                                  {Kind::Number, "699.2145"},
                                  {Kind::Number, "-0.0021"},
                                  {Kind::Empty, ""},
                                  {Kind::Empty, ""},
                                  {Kind::Number, "-5"},
                                  {Kind::Empty, ""}});
}

// A date field's text read as its parts split at the dashes, each a whole number: the quick
// reading of the program's own yyyy-mm-dd form must give what this gives for every text.
TEST(RecordFieldConversions, DateTextsReadAsTheirDashSeparatedParts) {
    auto byParts = [](const QString& text) -> std::optional<QDate> {
        const QStringList parts = text.trimmed().split(u'-');
        bool a = false, b = false, c = false;
        if (parts.size() != 3) return std::nullopt;
        const QDate date(parts[0].toInt(&a), parts[1].toInt(&b), parts[2].toInt(&c));
        if (!a || !b || !c || !date.isValid()) return std::nullopt;
        return date;
    };
    for (const char* text : {"1997-02-15",
                             "1997-2-5",
                             "0001-01-01",
                             "12729-12-31",
                             " 1997-02-15 ",
                             "+1997-02-15",
                             "1997-+2-15",
                             "1997-02-15x",
                             "1997--02-15",
                             "-1997-02-15",
                             "1997-02",
                             "1997-02-15-1",
                             "1997-13-01",
                             "1997-02-29",
                             "2000-02-29",
                             "0-1-1",
                             "123456789-01-01",
                             "1234567890-01-01",
                             "0000000001997-02-15",
                             "1997-02-015",
                             "",
                             "-",
                             "--"}) {
        SCOPED_TRACE(text);
        const std::vector<Field> fields = readAll(QByteArray("#") + text + "#");
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].toDate(), byParts(QString::fromLatin1(text)));
    }
}

TEST(RecordWriter, DatesKeepFourTwoAndTwoDigits) {
    RecordWriter writer;
    writer.date(QDate(5, 3, 7)).date(QDate(12729, 12, 31)).date(1997, 1, 5);
    EXPECT_EQ(writer.bytes(), QByteArray("#0005-03-07#,#12729-12-31#,#1997-01-05#"));
}

struct TextCase {
    QString typed;
    const char* written;  // between the quotes
};

// A text field cannot hold a double quote or a line break: each quote becomes a single quote
// and each line break one blank; nothing else changes, and the field reads back whole.
TEST(RecordWriter, TextFieldsCannotBreakTheRecord) {
    const TextCase cases[] = {
        {"plain", "plain"},
        {"say \"hi\"", "say 'hi'"},
        {"\"", "'"},
        {"\"\",\"", "'','"},
        {"one\r\ntwo", "one two"},
        {"one\ntwo", "one two"},
        {"one\rtwo", "one two"},
        {"one\r\r\ntwo", "one  two"},
        {"one\n\rtwo", "one  two"},
        {"\r\n", " "},
        {"tab\there, comma # hash", "tab\there, comma # hash"},
        {QString::fromUtf8("Café ÷ 3"), "Café ÷ 3"},
        {"  two leading blanks", "  two leading blanks"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        RecordWriter writer;
        writer.text(c.typed).integer(1).endLine();
        EXPECT_EQ(writer.bytes(), "\"" + QByteArray(c.written) + "\",1\r\n");
        const std::vector<Field> fields = readAll(writer.bytes());
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0].text, QString::fromUtf8(c.written));
        EXPECT_EQ(fields[1].toInteger(), 1);
    }
    RecordWriter longText;
    longText.text(QString(10000, u'"')).endLine();
    EXPECT_EQ(longText.bytes().size(), 10004);
    EXPECT_EQ(readAll(longText.bytes()).front().text, QString(10000, u'\''));
}

// A text field keeps its first 10,000 characters, the reader goes on after the whole field, and
// a character of several bytes is never cut in half.
TEST(RecordReader, ALongTextFieldIsReadAsItsFirstTenThousandCharacters) {
    const struct {
        const char* name;
        QString text;
        QString kept;
    } rows[] = {
        {"exactly the bound", QString(10'000, u'a'), QString(10'000, u'a')},
        {"ten megabytes of a description", QString(10'000'000, u'a'), QString(10'000, u'a')},
        {"characters of two bytes", QString(20'000, QChar(0xE9)), QString(10'000, QChar(0xE9))},
        {"a character outside the first plane at the cut",
         QString(9'999, u'a') + QString::fromUcs4(U"\U0001F600") + "tail", QString(9'999, u'a')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordWriter writer;
        writer.text(row.text).integer(7).endLine();
        RecordReader reader(writer.bytes());
        const auto text = reader.next();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text, row.kept);
        const auto next = reader.next();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->toInteger(), 7);
        EXPECT_TRUE(reader.atEnd());
    }
}

// Blank lines inside a file are empty fields; only those at its very end are none.
TEST(RecordReader, BlankLinesAreFieldsExceptAtTheEnd) {
    RecordReader reader("1\r\n\r\n \r\n2\r\n\r\n  \r\n\n");
    std::vector<Field> fields;
    while (auto field = reader.next())
        fields.push_back(*field);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].text, "1");
    EXPECT_EQ(fields[1].kind, Kind::Empty);
    EXPECT_EQ(fields[2].kind, Kind::Empty);
    EXPECT_EQ(fields[3].text, "2");
    EXPECT_TRUE(reader.atEnd());
}

// A device read a few bytes at a time gives the fields the same bytes held whole give, wherever a
// chunk ends: inside a field, between a CR and its LF, in a run of blanks or past a text's bound.
TEST(RecordReader, ReadInChunksAsHeldWhole) {
    const QByteArray padded = "  " + QByteArray(50'000, ' ') + "7.5" + QByteArray(45'000, ' ');
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"a schedule row", "\"Year 1\",\"Payment 1\",#1997-02-15#,7.5,699.2145,,0\r\n"},
        {"line ends of every kind", "1\r\r\n\n\r2\r\n\r \n3"},
        {"blank lines inside and at the end", "1,\r\n \r\n\t\r\n2\r\n\r\n  \r\n\n"},
        {"a comma before blanks at the end", "1,  \r\n\r\n"},
        {"a comma at the very end", "1,"},
        {"junk after a closing quote", "\"a\"junk,#2000-01-31#x\r\n"},
        {"a quote that never closes", "1,\"a, b\r\nc"},
        {"a number padded by blanks past a chunk", padded + ",2\r\n"},
        {"blanks inside a long number", "1" + QByteArray(45'000, ' ') + "2,3"},
        {"a text past its bound", '"' + QByteArray(50'000, 'x') + "\",4\r\n"},
        {"characters of two bytes past the bound",
         '"' + QString(30'000, QChar(0xE9)).toUtf8() + '"'},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Field> whole = readAll(row.bytes);
        for (const qsizetype chunk : {1, 2, 3, 5, 4096}) {
            SCOPED_TRACE(chunk);
            QBuffer device;
            device.setData(row.bytes);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            RecordReader reader(device, chunk);
            std::vector<Field> fields;
            // Asked whether it has ended before each field, as the readers of rows ask.
            bool ended = reader.atEnd();
            while (auto field = reader.next()) {
                EXPECT_FALSE(ended && field->kind != Kind::Empty);
                fields.push_back(*field);
                ended = reader.atEnd();
            }
            EXPECT_TRUE(reader.atEnd());
            ASSERT_EQ(fields.size(), whole.size());
            for (std::size_t i = 0; i < fields.size(); ++i) {
                EXPECT_EQ(fields[i].kind, whole[i].kind) << i;
                EXPECT_EQ(fields[i].text, whole[i].text) << i;
                EXPECT_EQ(fields[i].date, whole[i].date) << i;
            }
        }
    }
}

}  // namespace
}  // namespace korvel
