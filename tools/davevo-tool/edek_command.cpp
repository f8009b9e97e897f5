/*
 * Dispatches the "edek" subcommands and holds their shared pieces: the subcommand registry, the
 * option reader and the gateway built from the command line. edek looks up the first argument in
 * the registry filled by static EdekSubcommand objects and runs the entry with the rest of the
 * arguments. Any UsageError is turned into exit 2. The send and upo entries defined here pass
 * --ticked first and --id next to the bulk and stored-record handlers, and otherwise work on a
 * file or a reference number directly. Each path builds a Gateway, whose port() sends every call
 * to the --gateway URL through its own HTTP client.
 */
#include "tools/davevo-tool/edek_command.h"

#include "efiling/bramka.h"
#include "platform/sign/certificate.h"
#include "platform/sign/xades.h"
#include "platform/shell/services.h"

#include <QFile>
#include <QTextStream>

namespace davevo::tool {

// The function-local static is created on first use, so EdekSubcommand objects in other files can
// register during static initialisation in any order.
std::map<std::string, CommandInfo>& edekSubcommands()
{
    static std::map<std::string, CommandInfo> all;
    return all;
}

QString optionValue(const QStringList& arguments, const QString& option)
{
    // Only the first occurrence counts. A later repeat of the same option is ignored.
    const qsizetype i = arguments.indexOf(option);
    if (i < 0)
        return {};
    // A following word that starts with "--" counts as a missing value. For example, "--file
    // --p12" throws instead of returning "--p12".
    if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QStringLiteral("--")))
        throw UsageError(option.toStdString() + " needs a value");
    return arguments[i + 1];
}

namespace {

const char* const GatewayOptions = "--gateway URL [--ca-file PEM]";

int edek(const QStringList& arguments)
{
    QTextStream err(stderr);
    // No arguments, or an unknown name, prints every registered usage in the map's sorted name
    // order and exits with 2.
    const auto it = arguments.isEmpty() ? edekSubcommands().end()
                                        : edekSubcommands().find(arguments.first().toStdString());
    if (it == edekSubcommands().end()) {
        err << "usage:\n";
        for (const auto& [name, info] : edekSubcommands())
            err << "  davevo-tool edek " << QString::fromStdString(info.usage) << "\n";
        return 2;
    }
    try {
        // The subcommand sees only the arguments after its own name. Only UsageError is caught
        // here; other exceptions propagate.
        return it->second.run(arguments.mid(1));
    } catch (const UsageError& e) {
        err << "davevo-tool edek " << arguments.first() << ": " << e.what() << "\n";
        return 2;
    }
}

const ToolCommand edekCommand("edek", "edek send|upo|... (davevo-tool edek for the list)", edek);

} // namespace

Gateway::Gateway(const QStringList& arguments)
{
    // --gateway is required for every gateway subcommand. An empty --ca-file leaves the CA file
    // unset.
    url = optionValue(arguments, QStringLiteral("--gateway"));
    if (url.isEmpty())
        throw UsageError("--gateway URL is required");
    HttpClientOptions options;
    options.caFile = optionValue(arguments, QStringLiteral("--ca-file"));
    client = std::make_unique<CurlHttpClient>(options);
}

// A fresh port object is built on each call, always for this URL and client.
GateServicePortType Gateway::port() const { return GetGateServicePortType(false, url, client.get()); }

namespace {

int failed(const QString& why)
{
    QTextStream(stderr) << "davevo-tool edek: " << why << "\n";
    return 2;
}

int send(const QStringList& arguments)
{
    // --ticked is checked before --id, so a command line with both runs the bulk batch.
    if (arguments.contains(QStringLiteral("--ticked")))
        return sendTicked(arguments);
    if (arguments.contains(QStringLiteral("--id")))
        return sendStored(arguments);
    const QString path = optionValue(arguments, QStringLiteral("--file"));
    // --file is checked before the gateway, so a missing file option is reported first.
    if (path.isEmpty())
        throw UsageError("--file DOC.xml is required");
    const Gateway gateway(arguments);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot read %1").arg(path));
    const QByteArray document = file.readAll();
    const QString p12 = optionValue(arguments, QStringLiteral("--p12"));
    try {
        if (p12.isEmpty()) {
            // Without --p12, the file is sent unsigned, exactly as read.
            const OdpowiedzWysylki o = gateway.port().sendUnsignDocument(document);
            QTextStream(stdout) << WynikBramki(o.refId, o.status, o.statusOpis) << "\n";
            return 0;
        }
        // Passwords never come from the command line, which others can read.
        const QString variable = optionValue(arguments, QStringLiteral("--password-env"));
        if (variable.isEmpty())
            throw UsageError("--p12 needs --password-env VAR");
        // The variable is checked separately, so an unset variable is told apart from an empty
        // password.
        if (!qEnvironmentVariableIsSet(variable.toLocal8Bit().constData()))
            return failed(QStringLiteral("the variable %1 is not set").arg(variable));
        const sign::SigningCertificate certificate =
            sign::SigningCertificate::fromPkcs12(p12, qEnvironmentVariable(variable.toLocal8Bit().constData()));
        // The signature time is taken from the service clock at the moment of sending.
        const QByteArray signedDocument = sign::signEnveloped(document, certificate, Services::clock().now());
        const OdpowiedzWysylki o = gateway.port().sendDocument(signedDocument);
        QTextStream(stdout) << WynikBramki(o.refId, o.status, o.statusOpis) << "\n";
        return 0;
    } catch (const BladBramki& e) {
        return failed(e.komunikat());
    } catch (const sign::SignError& e) {
        return failed(e.message());
    }
}

int upo(const QStringList& arguments)
{
    if (arguments.contains(QStringLiteral("--ticked")))
        return upoTicked(arguments);
    if (arguments.contains(QStringLiteral("--id")))
        return upoStored(arguments);
    if (!arguments.contains(QStringLiteral("--ref")))
        throw UsageError("--ref R is required");
    // Read by hand rather than through optionValue, so a reference that begins with "--" is still
    // accepted.
    const qsizetype i = arguments.indexOf(QStringLiteral("--ref"));
    if (i + 1 >= arguments.size())
        throw UsageError("--ref needs a value");
    // The reference goes out as given, blanks included.
    const QString ref = arguments[i + 1];
    const Gateway gateway(arguments);
    try {
        const OdpowiedzUPO o = gateway.port().requestUPO(ref);
        QTextStream(stdout) << WynikBramki(o.upo, o.status, o.statusOpis) << "\n";
        return 0;
    } catch (const BladBramki& e) {
        return failed(e.komunikat());
    }
}

// Continuation lines carry their own "davevo-tool edek" prefix, because edek prints only the first
// line behind that prefix.
const EdekSubcommand sendCommand(
    "send",
    std::string("send --file DOC.xml ") + GatewayOptions + " [--p12 FILE --password-env VAR]\n" +
        "  davevo-tool edek send --id N " + GatewayOptions +
        " [--test] [--yes] (--amount A | --p12 FILE --password-env VAR)\n" +
        "  davevo-tool edek send --ticked " + GatewayOptions +
        " [--test] [--p12 FILE --password-env VAR] [--tick ID,...] [--filter TEXT]",
    send);
const EdekSubcommand upoCommand("upo",
                                std::string("upo (--ref R | --id N) ") + GatewayOptions + "\n" +
                                    "  davevo-tool edek upo --ticked " + GatewayOptions +
                                    " [--pdf] [--tick ID,...] [--filter TEXT]",
                                upo);

} // namespace

} // namespace davevo::tool
