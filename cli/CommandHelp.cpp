/*
 * Turns a command's option table into its help text: the head, a row for an option or choice that
 * has help, what `moreHelp` adds, then the tail. The table's texts are looked up here, when help
 * is asked for.
 */
#include "cli/OptionTable.h"
#include "cli/Translated.h"

#include <QStringList>

namespace korvel::cli {

namespace {

// `label`, then the help's lines, the first beside it (or under it when it reaches the column),
// each starting at the column.
std::string helpRow(const QString& label, const char* help, int column) {
    const QString indent(column, u' ');
    // A label needs room for one space after it: at column 20, 19 characters stay beside the help
    // and 20 put it on the next line.
    QString row = label.size() < column ? label.leftJustified(column) : label + u'\n' + indent;
    row += translated(help).split(u'\n').join(u'\n' + indent);
    return row.toStdString() + '\n';
}

}  // namespace

std::string commandHelp(const CommandLine& line) {
    std::string help = line.helpHead ? translatedText(line.helpHead) : std::string();
    for (const OptionDeclaration& option : line.options) {
        const QString name = QStringLiteral("  --") + QLatin1StringView(option.name);
        if (option.help) {
            QString value =
                option.valueName ? u' ' + QLatin1StringView(option.valueName) : QString();
            // An optional value must be joined by =, hence --biweekly-plan[=FEE] beside
            // --home-value AMOUNT.
            if (option.valueOptional && option.valueName)
                value = QStringLiteral("[=%1]").arg(QLatin1StringView(option.valueName));
            help += helpRow(name + value, option.help, line.helpColumn);
        }
        for (const OptionChoice& choice : option.choices) {
            if (choice.help) {
                help += helpRow(name + u' ' + QLatin1StringView(choice.value), choice.help,
                                line.helpColumn);
            }
        }
    }
    if (line.moreHelp) help += line.moreHelp();
    if (line.helpTail) help += translatedText(line.helpTail);
    return help;
}

}  // namespace korvel::cli
