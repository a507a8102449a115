/*
 * Connects the command line to the table output: it declares the two CSV options, turns the
 * format's name into a TableFormat and passes finished bytes to a stream. A command needs the
 * format from tableFormatOf first, because csvFormOf uses it to decide whether the CSV options are
 * allowed.
 */
#include "cli/TableOptions.h"

#include "cli/Arguments.h"
#include "cli/Translated.h"

namespace korvel::cli {

void put(std::ostream& out, const QByteArray& bytes) {
    // Written by length and unformatted, so neither a zero byte nor a field width set on the
    // stream alters the output.
    out.write(bytes.constData(), bytes.size());
}

TableFormat tableFormatOf(const Arguments& args) {
    const QString name = args.value(QStringLiteral("format"));
    if (name == u"csv") return TableFormat::Csv;
    if (name == u"json") return TableFormat::Json;
    // Takes "text" and any other name, so a further choice would need its own line above.
    return TableFormat::Text;
}

OptionDeclaration withLoanOption() {
    // QT_TRANSLATE_NOOP only marks the text for translation; the value stored is the English
    // source.
    return {.name = "with-loan",
            .help = QT_TRANSLATE_NOOP("korvel-cli",
                                      "with csv: the loan's values (name, amount, rate, term, "
                                      "term unit,\n"
                                      "starting date) as the first six columns of every row")};
}

OptionDeclaration decimalCommaOption() {
    return {.name = "decimal-comma",
            .help = QT_TRANSLATE_NOOP(
                "korvel-cli",
                "with csv: fields split by semicolons and numbers with a decimal\n"
                "comma (1264,136), for a spreadsheet whose locale writes one (de_DE,\n"
                "fr_FR); without it, commas and a decimal period, for one that writes\n"
                "a period (en_US). Choose what the spreadsheet reads: the wrong one\n"
                "gives amounts a thousand times too large, or a single column.")};
}

std::optional<CsvForm> csvFormOf(const Arguments& args, TableFormat format, const QString& command,
                                 std::ostream& err) {
    CsvForm form;
    form.withLoan = args.has(QStringLiteral("with-loan"));
    form.decimalComma = args.has(QStringLiteral("decimal-comma"));
    if (format != TableFormat::Csv && (form.withLoan || form.decimalComma)) {
        // The option's name is filled in after the translation, so it reads as it is typed.
        badArgument(err, command,
                    translated(QT_TRANSLATE_NOOP("korvel-cli", "--%1 is only for --format csv"))
                        .arg(QLatin1String(form.withLoan ? "with-loan" : "decimal-comma")));
        return std::nullopt;
    }
    return form;
}

}  // namespace korvel::cli
