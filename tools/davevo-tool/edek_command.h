#pragma once

// The "edek" family of davevo-tool: each source file adds its subcommand
// ("send", "upo", ...) with a static EdekSubcommand object; "edek NAME ARGS"
// runs it with the arguments after its name.

#include "tools/davevo-tool/command.h"

namespace davevo::tool {

std::map<std::string, CommandInfo>& edekSubcommands();

struct EdekSubcommand {
    EdekSubcommand(const std::string& name, const std::string& usage, CommandFunction run)
    {
        edekSubcommands()[name] = CommandInfo{std::move(run), usage};
    }
};

// A usage error of an edek subcommand: thrown, reported on stderr, exit 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value after an option ("--file X"); empty when the option is absent.
// Throws UsageError when the option has no value.
QString optionValue(const QStringList& arguments, const QString& option);

} // namespace davevo::tool
