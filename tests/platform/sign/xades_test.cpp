// XAdES-BES signing of an e-declaration with a certificate made at test
// time: the signature verifies with the command-line verifier against the
// test authority, breaks with one changed byte, leaves the document's bytes
// as they were, and is written on one line.

#include "platform/shell/services.h"
#include "platform/sign/fake_signer.h"
#include "platform/sign/pkcs12_signer.h"
#include "platform/sign/xades.h"
#include "platform/xml/document.h"
#include "platform/xml/schema_validator.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::sign;
using namespace davevo::test;

namespace {

// A missing file and an empty file both give an empty array, which is why callers assert the
// result is non-empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT_TRUE returns only from writeFile, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The stored PIT-38 as the program writes it: declaration line, then the
// document on one line.
QByteArray pit38() { return readFile(sourceDir() + QStringLiteral("/tests/platform/sign/data/pit38.xml")); }

// Each test gets newly generated certificates, a fresh temporary folder and a fixed UTC signing
// time, so the SigningTime text in the signature is predictable.
class Xades : public ::testing::Test {
protected:
    // Writes the password-protected PKCS#12 file and the authority's PEM file into the temporary
    // folder; verify trusts that PEM file.
    void SetUp() override
    {
        p12 = certs.writePkcs12(dir.path(), QStringLiteral("tajne hasło").toUtf8());
        caFile = certs.writeCaFile(dir.path());
    }

    // The command-line verifier's exit code for a signed file.
    int verify(const QByteArray& signedDocument)
    {
        // Each call overwrites the same file. The Id attribute is declared on the SignedProperties
        // element, so the reference to the signed properties resolves. The wait lasts at most 30
        // seconds.
        const QString path = dir.filePath(QStringLiteral("verify.xml"));
        writeFile(path, signedDocument);
        QProcess p;
        p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), caFile,
                                            QStringLiteral("--id-attr:Id"),
                                            QString::fromLatin1(XadesNamespace) + QStringLiteral(":SignedProperties"), path});
        EXPECT_TRUE(p.waitForFinished(30000)) << "xmlsec1 (Debian package xmlsec1) must be installed";
        // A crashed verifier gives -1, so only a normal exit with code 0 counts as verified.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    TestCertificates certs = TestCertificates::generate();
    QTemporaryDir dir;
    QString p12;
    QString caFile;
    QDateTime when = QDateTime(QDate(2026, 3, 5), QTime(10, 15, 0), Qt::UTC);
};

TEST_F(Xades, signed_pit38_verifies_and_breaks_with_one_changed_byte)
{
    const QByteArray original = pit38();
    ASSERT_FALSE(original.isEmpty());
    const SigningCertificate cert = SigningCertificate::fromPkcs12(p12, QStringLiteral("tajne hasło"));
    const QByteArray signedDocument = signEnveloped(original, cert, when);

    EXPECT_EQ(verify(signedDocument), 0);
    // Neither line feeds nor carriage returns may appear anywhere in the signed output.
    EXPECT_FALSE(signedDocument.contains('\n'));
    EXPECT_FALSE(signedDocument.contains('\r'));
    // the declaration, then the stored root's bytes as they were
    const QList<QByteArray> lines = original.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // root is the stored document's second line up to its closing tag; the check below demands the
    // declaration joined directly to those unchanged bytes, followed by the signature.
    const QByteArray root = lines[1].left(lines[1].lastIndexOf("</Deklaracja>"));
    EXPECT_TRUE(signedDocument.startsWith(lines[0] + root + "<ds:Signature ")) << signedDocument.left(300).toStdString();
    EXPECT_TRUE(signedDocument.endsWith("</ds:Signature></Deklaracja>"));
    // The parts checked: the fixed signing time, the enveloped-signature transform, a SHA-256
    // digest, a reference typed as signed properties, and the certificate's issuer and serial.
    for (const char* part : {"<xades:SigningTime>2026-03-05T10:15:00Z</xades:SigningTime>",
                             "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"",
                             "<ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>",
                             "Type=\"http://uri.etsi.org/01903#SignedProperties\"", "<xades:IssuerSerial>"})
        EXPECT_TRUE(signedDocument.contains(part)) << part;

    QByteArray changed = signedDocument;
    // Six is the length of "<P_24>", so amount indexes the first character of its content; if the
    // tag were missing indexOf gives -1 and amount 5, which the assertion rejects.
    const int amount = changed.indexOf("<P_24>") + 6;
    ASSERT_GT(amount, 6);
    // Any digit other than '1' becomes '1' and '1' becomes '2', so exactly one byte always
    // differs.
    changed[amount] = changed[amount] == '1' ? '2' : '1';
    EXPECT_NE(verify(changed), 0);
}

TEST_F(Xades, without_its_signature_the_document_is_the_valid_pit38)
{
    const SigningCertificate cert = SigningCertificate::fromPkcs12(p12, QStringLiteral("tajne hasło"));
    xml::Document doc = xml::Document::parse(signEnveloped(pit38(), cert, when));
    // The signature must be a direct child of the root in the signature namespace; removing it
    // must leave a document the PIT-38 schema accepts with no errors.
    xml::Element signature = doc.root().firstChildByLocalName(QStringLiteral("Signature"));
    ASSERT_FALSE(signature.isNull());
    EXPECT_EQ(signature.namespaceUri(), QString::fromLatin1(DsNamespace));
    signature.remove();
    xml::SchemaValidator pit38Schema(QStringLiteral("http://crd.gov.pl/wzor/2025/10/09/13914/schemat.xsd"),
                                     schemaCatalog());
    EXPECT_EQ(pit38Schema.validate(doc), QStringList());
}

TEST_F(Xades, a_document_on_several_lines_is_signed_on_one)
{
    const SigningCertificate cert = SigningCertificate::fromPkcs12(p12, QStringLiteral("tajne hasło"));
    // Pretty-printed input with a CRLF after the declaration, indentation, and an encoded line
    // feed inside text.
    const QByteArray pretty = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Deklaracja xmlns=\"urn:x\">\n  <A>1</A>\n  "
                              "<B>linia&#xA;druga</B>\n</Deklaracja>\n";
    const QByteArray signedDocument = signEnveloped(pretty, cert, when);
    EXPECT_FALSE(signedDocument.contains('\n'));
    // Whitespace between elements is dropped, while the line feed inside text is kept as the
    // reference "&#10;", so the content keeps its break without a literal newline.
    EXPECT_TRUE(signedDocument.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Deklaracja xmlns=\"urn:x\"><A>1</A><B>linia&#10;druga</B><ds:Signature"))
        << signedDocument.left(200).toStdString();
    EXPECT_EQ(verify(signedDocument), 0);
}

// Each case must throw SignError whose message contains the expected text: a wrong password, a PEM
// file that is not PKCS#12, and a file that does not exist; no throw is reported with the path.
TEST_F(Xades, a_wrong_password_or_a_file_that_is_no_certificate_is_refused)
{
    struct Case {
        QString path;
        QString password;
        QString message;
    } cases[] = {
        {p12, QStringLiteral("zle"), QStringLiteral("Nieprawidłowe hasło do certyfikatu.")},
        {caFile, QStringLiteral("x"), QStringLiteral("nie jest plikiem certyfikatu PKCS#12")},
        {dir.filePath(QStringLiteral("brak.p12")), QStringLiteral("x"), QStringLiteral("Nie można odczytać pliku certyfikatu")},
    };
    for (const Case& c : cases) {
        try {
            SigningCertificate::fromPkcs12(c.path, c.password);
            ADD_FAILURE() << c.path.toStdString();
        } catch (const SignError& e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
        }
    }
}

// The program's signer: the certificate file and password through the modal
// seam, the file remembered by serial, the password asked once per run and
// never written anywhere.
TEST_F(Xades, the_signer_asks_for_the_file_once_and_the_password_once_per_run)
{
    // Modal dialogs are routed to handlers keyed by the dialog's object name, and the fake clock
    // returns the fixed signing time.
    FakeServices services;
    services.clock.current = when;
    TempProgramFolder folder;
    writeFile(folder.file(QStringLiteral("tmp.xml")), pit38());
    int choices = 0;
    int passwords = 0;
    // Fills the file and password edits, found by object name, and accepts; choices counts how
    // often the selection dialog is shown.
    services.modal.handlers[QStringLiteral("OknoWyboruCertyfikatu")] = [&](QDialog& d) {
        ++choices;
        d.findChild<QLineEdit*>(QStringLiteral("edPlik"))->setText(p12);
        d.findChild<QLineEdit*>(QStringLiteral("edHaslo"))->setText(QStringLiteral("tajne hasło"));
        return int(QDialog::Accepted);
    };
    services.modal.handlers[QStringLiteral("OknoHaslaCertyfikatu")] = [&](QDialog& d) {
        ++passwords;
        d.findChild<QLineEdit*>(QStringLiteral("edHaslo"))->setText(QStringLiteral("tajne hasło"));
        return int(QDialog::Accepted);
    };

    EXPECT_EQ(Pkcs12Signer().CheckMinFrameworkInstalled(), Signed);
    // The choice has three '#'-separated parts: serial, subject and issuer; the serial is passed
    // to the later signing calls.
    const QString choice = Pkcs12Signer().SelectX509Certificate();
    const QStringList parts = choice.split(QLatin1Char('#'));
    ASSERT_EQ(parts.size(), 3) << choice.toStdString();
    EXPECT_EQ(parts[1], QStringLiteral("CN=davevo test server"));
    EXPECT_EQ(parts[2], QStringLiteral("CN=davevo test authority"));
    EXPECT_EQ(choices, 1);

    Pkcs12Signer batch; // a new run: the remembered file, its password once
    // Two signings with one Pkcs12Signer: the selection dialog is not shown again, the password
    // dialog is shown once, and each output verifies.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(batch.DoSignXMLFile_WithSerial(folder.file(QStringLiteral("tmp.xml")), folder.file(QStringLiteral("tmp2.xml")),
                                                 parts[0], false),
                  Signed);
        EXPECT_EQ(verify(readFile(folder.file(QStringLiteral("tmp2.xml")))), 0);
    }
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(passwords, 1);
    // No file left in the program folder may contain the password's text.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        EXPECT_FALSE(readFile(folder.file(name)).contains("tajne")) << name.toStdString();

    // With the selection dialog rejected, signing returns NoCertificateChosen and writes no output
    // file.
    services.modal.handlers[QStringLiteral("OknoWyboruCertyfikatu")] = [](QDialog&) { return int(QDialog::Rejected); };
    EXPECT_EQ(batch.DoSignXMLFile(folder.file(QStringLiteral("tmp.xml")), folder.file(QStringLiteral("tmp3.xml")), false),
              NoCertificateChosen);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("tmp3.xml"))));
}

TEST(FakeSigner, writes_the_first_line_with_a_mark_and_answers_scripted_results)
{
    // The scope puts the fake behind signer() for this test; results are answered in order and
    // every call is recorded with its mobile flag and serial.
    ScopedFakeSigner scope;
    QTemporaryDir dir;
    writeFile(dir.filePath("in.xml"), "<?xml version=\"1.0\"?>\n<Deklaracja><A/></Deklaracja>");
    scope.fake.results = {Signed, NoCertificateChosen};
    EXPECT_EQ(signer().DoSignXMLFile(dir.filePath("in.xml"), dir.filePath("out.xml"), true), Signed);
    // The fake joins the first line to the root and inserts a Podpis mark before the root's
    // closing tag.
    EXPECT_EQ(readFile(dir.filePath("out.xml")), "<?xml version=\"1.0\"?><Deklaracja><A/><Podpis/></Deklaracja>");
    EXPECT_EQ(signer().DoSignXMLFile_WithSerial(dir.filePath("in.xml"), dir.filePath("out2.xml"), QStringLiteral("0A"), false),
              NoCertificateChosen);
    ASSERT_EQ(scope.fake.calls.size(), 2u);
    EXPECT_TRUE(scope.fake.calls[0].mobile);
    EXPECT_EQ(scope.fake.calls[1].serial, QStringLiteral("0A"));
}

} // namespace
