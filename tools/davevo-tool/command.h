#pragma once

// davevo-tool's subcommands register themselves here: each source file of
// the tool defines one command with a static ToolCommand object.

#include <QStringList>

#include <functional>
#include <map>
#include <stdexcept>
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

// Takes "NAME VALUE" out of the arguments (the last one counts); empty when
// the option is absent, std::invalid_argument when it has no value.
inline QString WyjmijOpcje(QStringList& arguments, const QString& nazwa)
{
    QString wartosc;
    for (int i = 0; i < arguments.size();) {
        if (arguments[i] != nazwa) {
            ++i;
            continue;
        }
        if (i + 1 >= arguments.size())
            throw std::invalid_argument((nazwa + QStringLiteral(" needs a value")).toStdString());
        wartosc = arguments[i + 1];
        arguments.remove(i, 2);
    }
    return wartosc;
}

} // namespace davevo::tool
