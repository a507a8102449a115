/*
 * Finds an option's declaration by its exact name and builds the shared declaration of --data-dir
 * for commands to put in their tables.
 */
#include "cli/OptionTable.h"

#include <QLatin1StringView>

namespace korvel::cli {

const OptionDeclaration* CommandLine::option(QStringView name) const {
    for (const OptionDeclaration& declared : options) {
        if (name == QLatin1StringView(declared.name)) return &declared;
    }
    return nullptr;
}

OptionDeclaration dataDirOption() {
    return {.name = "data-dir", .valueName = "DIR"};
}

}  // namespace korvel::cli
