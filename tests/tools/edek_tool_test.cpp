// `davevo-tool edek send|upo` against the strict fake gateway, as a script
// runs them: the file's bytes sent as they are or signed, the receipt
// request, the result line on stdout, errors on stderr with exit code 2.

#include "tests/support/fake_gateway.h"
#include "tests/support/fake_services.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo::test;

namespace {

// -1 in code means the process crashed or did not exit normally.
struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

// The environment is a parameter so that a test can set the password variable for the child
// process alone. After 60 seconds the process is killed and whatever it printed is returned.
ToolRun edek(const QStringList& arguments, const QString& programDir, const QProcessEnvironment& environment =
                                                                       QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(DAVEVO_BINARY_DIR "/bin/davevo-tool"),
            QStringList{QStringLiteral("edek")} + arguments + QStringList{QStringLiteral("--program-dir"), programDir});
    if (!p.waitForFinished(60000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// On any open failure the result is an empty array.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EdekTool, sends_plain_and_signed_documents_and_asks_for_a_receipt)
{
    FakeGateway gateway;
    QTemporaryDir dir;
    const QString ca = gateway.writeCaFile(dir.path());
    const QString doc = sourceDir() + QStringLiteral("/tests/platform/sign/data/pit38.xml");
    const QStringList where{QStringLiteral("--gateway"), gateway.endpoint().toString(), QStringLiteral("--ca-file"), ca};

    // The plain send must carry the file's bytes exactly as they are on disk.
    gateway.expectDocument(readFile(doc));
    gateway.script(GatewayReply::response(QStringLiteral("A"), 301, QStringLiteral("B")));
    const ToolRun plain = edek(QStringList{QStringLiteral("send"), QStringLiteral("--file"), doc} + where, dir.path());
    EXPECT_EQ(plain.code, 0) << plain.err.toStdString();
    // The result line holds the reference, status code and text from the scripted reply, each
    // followed by '*'.
    EXPECT_EQ(plain.out, "A*301*B*\n");

    const TestCertificates signing = TestCertificates::generate();
    // The PKCS#12 password is never on the command line. --password-env names the variable that
    // holds it.
    const QString p12 = signing.writePkcs12(dir.path(), "haslo testowe");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DAVEVO_P12_PASSWORD"), QStringLiteral("haslo testowe"));
    // An empty expected document is set for the signed run, whose bytes differ from the file's.
    gateway.expectDocument({});
    const ToolRun signedRun = edek(QStringList{QStringLiteral("send"), QStringLiteral("--file"), doc, QStringLiteral("--p12"), p12,
                                           QStringLiteral("--password-env"), QStringLiteral("DAVEVO_P12_PASSWORD")} + where,
                               dir.path(), env);
    EXPECT_EQ(signedRun.code, 0) << signedRun.err.toStdString();
    EXPECT_TRUE(signedRun.out.endsWith("*301*Dokument w trakcie przetwarzania*\n")) << signedRun.out.toStdString();

    // The reference keeps its spaces: the gateway receives exactly " R 1 ".
    const ToolRun receipt = edek(QStringList{QStringLiteral("upo"), QStringLiteral("--ref"), QStringLiteral(" R 1 ")} + where, dir.path());
    EXPECT_EQ(receipt.code, 0) << receipt.err.toStdString();
    EXPECT_TRUE(receipt.out.endsWith("*200*Sesja zakończona poprawnie*\n")) << receipt.out.toStdString();

    const std::vector<GatewayCall> calls = gateway.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].operation, "sendUnsignDocument");
    EXPECT_EQ(calls[1].operation, "sendDocument");
    EXPECT_TRUE(calls[1].document.contains("<ds:Signature "));
    // The signed document sent has no newline characters at all.
    EXPECT_FALSE(calls[1].document.contains('\n'));
    EXPECT_EQ(calls[2].operation, "requestUPO");
    EXPECT_EQ(calls[2].refId, " R 1 ");
}

TEST(EdekTool, errors_go_to_stderr_with_exit_two_and_nothing_on_stdout)
{
    FakeGateway gateway;
    QTemporaryDir dir;
    const QString doc = sourceDir() + QStringLiteral("/tests/platform/sign/data/pit38.xml");
    // Each case must exit 2, print nothing on stdout, and say the given text on stderr. The
    // untrusted case omits --ca-file.
    struct Case {
        const char* name;
        QStringList arguments;
        QString said;
    } cases[] = {
        {"no gateway", {"send", "--file", doc}, "--gateway URL is required"},
        {"untrusted gateway", {"send", "--file", doc, "--gateway", gateway.endpoint().toString()}, "certyfikat"},
        {"password variable unset",
         {"send", "--file", doc, "--gateway", gateway.endpoint().toString(), "--p12", doc, "--password-env", "DAVEVO_NO_SUCH_VARIABLE"},
         "DAVEVO_NO_SUCH_VARIABLE is not set"},
        {"no reference", {"upo", "--gateway", gateway.endpoint().toString()}, "--ref R is required"},
    };
    for (const Case& c : cases) {
        const ToolRun r = edek(c.arguments, dir.path());
        EXPECT_EQ(r.code, 2) << c.name;
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
        EXPECT_TRUE(r.err.contains(c.said)) << c.name << ": " << r.err.toStdString();
    }
    // None of the failing runs may reach the gateway.
    EXPECT_TRUE(gateway.calls().empty());
}

} // namespace
