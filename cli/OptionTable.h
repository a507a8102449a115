#pragma once

#include <QStringView>

#include <string>
#include <vector>

namespace korvel::cli {

// One value an option may take, with what --help says of it; without a text of its own the
// option's help covers it.
struct OptionChoice {
    const char* value;
    const char* help = nullptr;  // translatable, lines split by '\n'
};

// One option of a command: how the parser takes it and how --help lists it. Adding an option to a
// command is adding one of these to its table.
struct OptionDeclaration {
    const char* name;                 // without the dashes
    const char* valueName = nullptr;  // what --help calls its value; none for a flag
    // The value may be left out, and is then given only as --NAME=VALUE; --help shows
    // --NAME[=VALUE].
    bool valueOptional = false;
    const char* help = nullptr;  // translatable, lines split by '\n'; none: --help leaves it out
    bool required = false;       // "--NAME is needed" without it
    // May be given again (a flag too); Arguments::given() keeps each one in order.
    bool inOrder = false;
    // When not empty, the only values it takes; the first is the default.
    std::vector<OptionChoice> choices = {};
    // The command's own message for any other value, %1 the value given.
    const char* badChoice = nullptr;
};

// What a command takes on its command line, and its --help around the list of options.
struct CommandLine {
    const char* command;  // for messages: "korvel-cli COMMAND: ..."
    int maxOperands = 0;
    std::vector<OptionDeclaration> options;
    const char* helpHead = nullptr;       // translatable: the usage and what the command does
    const char* helpTail = nullptr;       // translatable: after the options
    int helpColumn = 20;                  // where an option's help starts
    std::string (*moreHelp)() = nullptr;  // between the options and the tail

    // The declaration of `name`, or none when the command has no such option.
    const OptionDeclaration* option(QStringView name) const;
};

// The program folder, which every command takes and no command's list repeats.
OptionDeclaration dataDirOption();

// The command's --help: its head, each listed option wrapped beside its name, its tail.
std::string commandHelp(const CommandLine& line);

}  // namespace korvel::cli
