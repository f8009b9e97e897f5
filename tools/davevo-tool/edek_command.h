#pragma once

// The "edek" family of davevo-tool: each source file adds its subcommand
// ("send", "upo", ...) with a static EdekSubcommand object; "edek NAME ARGS"
// runs it with the arguments after its name.

#include "efiling/gate_service.h"
#include "tools/davevo-tool/command.h"

#include <memory>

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

// The gateway endpoint given on the command line ("--gateway URL"), through
// a client that trusts the given authority ("--ca-file PEM") or the system's.
// Every call goes there, test sendings too.
struct Gateway {
    explicit Gateway(const QStringList& arguments);
    GateServicePortType port() const;

    QString url;
    std::unique_ptr<CurlHttpClient> client;
};

// "edek send --id N" and "edek upo --id N": the send and receipt commands of
// the e-filing window on a record of the program folder's database.
int sendStored(const QStringList& arguments);
int upoStored(const QStringList& arguments);

// "edek send --ticked" and "edek upo --ticked [--pdf]": the bulk window's
// batches over the ticked rows ([--tick ID,...] [--filter TEXT]).
int sendTicked(const QStringList& arguments);
int upoTicked(const QStringList& arguments);

} // namespace davevo::tool
