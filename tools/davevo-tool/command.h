#pragma once

// davevo-tool's subcommands register themselves here: each source file of
// the tool defines one command with a static ToolCommand object.

#include <QStringList>

#include <functional>
#include <map>
#include <string>

namespace davevo::tool {

// Runs one subcommand with the arguments after its name; returns the exit
// code (0 fine, 1 a finding such as checker errors, 2 a usage or input error).
using CommandFunction = std::function<int(const QStringList& arguments)>;

struct CommandInfo {
    CommandFunction run;
    std::string usage;
};

std::map<std::string, CommandInfo>& commands();

struct ToolCommand {
    ToolCommand(const std::string& name, const std::string& usage, CommandFunction run)
    {
        commands()[name] = CommandInfo{std::move(run), usage};
    }
};

} // namespace davevo::tool
