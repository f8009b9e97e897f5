/*
 * Signs XML with certificates unlocked from PKCS#12 files. Signing with a serial first checks
 * certificates already unlocked in this session, then the file remembered for that serial in
 * podpis.ini, asking only its password. With neither, or without a serial, the choice window asks
 * for a file and password. Unlocked certificates are kept under their upper-case hex serial, and
 * errors are shown in a one-button message and returned as codes.
 */
#include "platform/sign/pkcs12_signer.h"

#include "platform/ini/ini_file.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "platform/sign/certificate_dialogs.h"
#include "platform/sign/xades.h"

#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

namespace davevo::sign {

namespace {

const QString Sekcja = QStringLiteral("certyfikaty");

QString plikUstawien() { return ProgramFolder::file(QStringLiteral("podpis.ini")); }

void pokazBlad(const QString& tekst)
{
    MessageRequest r;
    r.kind = 2;
    r.title = QStringLiteral("Podpis elektroniczny");
    r.text = tekst;
    r.captions[0] = QStringLiteral("OK");
    Services::messages().present(r);
}

// The password typed, taken out of the edit so no copy stays in the window.
QString zabierzHaslo(QLineEdit* ed)
{
    QString haslo = ed->text();
    ed->clear();
    return haslo;
}

void wyczysc(QString& haslo)
{
    // The characters are overwritten before the string is emptied.
    haslo.fill(QLatin1Char('\0'));
    haslo.clear();
}

} // namespace

Pkcs12Signer::Pkcs12Signer() = default;

int Pkcs12Signer::CheckMinFrameworkInstalled() { return signingAvailable() ? Signed : RuntimeMissing; }

QString Pkcs12Signer::rememberedFile(const QString& serial) const
{
    // Keys are upper-cased so serials from certificates and serials passed by callers meet.
    return IniFile(plikUstawien()).readString(Sekcja, serial.toUpper());
}

void Pkcs12Signer::remember(const QString& serial, const QString& path)
{
    // A settings file that cannot be written only loses the memory of this certificate.
    try {
        IniFile(plikUstawien()).writeString(Sekcja, serial.toUpper(), path);
    } catch (const IniError&) {
        // not remembered: the file is asked for again next time
    }
}

const SigningCertificate* Pkcs12Signer::choose()
{
    OknoWyboruCertyfikatu okno;
    // Cancel or a blank path clears the password edit and returns null.
    if (Services::modal().run(okno) != QDialog::Accepted || okno.edPlik->text().trimmed().isEmpty()) {
        okno.edHaslo->clear();
        return nullptr;
    }
    const QString plik = okno.edPlik->text().trimmed();
    QString haslo = zabierzHaslo(okno.edHaslo);
    try {
        SigningCertificate c = SigningCertificate::fromPkcs12(plik, haslo);
        wyczysc(haslo);
        const QString serial = c.serialHex();
        remember(serial, plik);
        // Replaces any earlier entry for the same serial. The returned pointer refers to the kept
        // entry, not to the local c.
        unlocked_.insert_or_assign(serial, std::move(c));
        return &unlocked_.at(serial);
    } catch (const SignError& e) {
        wyczysc(haslo);
        pokazBlad(e.message());
        return nullptr;
    }
}

const SigningCertificate* Pkcs12Signer::unlock(const QString& serial)
{
    const QString klucz = serial.trimmed().toUpper();
    if (auto it = unlocked_.find(klucz); it != unlocked_.end())
        return &it->second;
    const QString plik = rememberedFile(klucz);
    // With no remembered file, or one that no longer exists, signing falls back to the choice
    // window.
    if (plik.isEmpty() || !QFile::exists(plik))
        return choose();
    OknoHaslaCertyfikatu okno(plik);
    if (Services::modal().run(okno) != QDialog::Accepted) {
        okno.edHaslo->clear();
        return nullptr;
    }
    QString haslo = zabierzHaslo(okno.edHaslo);
    try {
        SigningCertificate c = SigningCertificate::fromPkcs12(plik, haslo);
        wyczysc(haslo);
        // The file may now hold another certificate. serialHex is upper case like the key, so a
        // passed "0a1b" matches a certificate serial "0A1B".
        if (c.serialHex() != klucz)
            throw SignError(QStringLiteral("Plik %1 nie zawiera już wybranego certyfikatu.").arg(plik));
        unlocked_.insert_or_assign(klucz, std::move(c));
        return &unlocked_.at(klucz);
    } catch (const SignError& e) {
        wyczysc(haslo);
        pokazBlad(e.message());
        return nullptr;
    }
}

QString Pkcs12Signer::SelectX509Certificate()
{
    const SigningCertificate* c = choose();
    return c ? c->choiceText() : QString();
}

void Pkcs12Signer::signFile(const QString& inputPath, const QString& outputPath, const SigningCertificate& certificate)
{
    QFile in(inputPath);
    if (!in.open(QIODevice::ReadOnly))
        throw SignError(QStringLiteral("Nie można odczytać pliku %1.").arg(inputPath));
    const QByteArray signedDocument = signEnveloped(in.readAll(), certificate, Services::clock().now());
    QSaveFile out(outputPath);
    // QSaveFile replaces the output only when every byte was written and commit succeeds.
    if (!out.open(QIODevice::WriteOnly) || out.write(signedDocument) != signedDocument.size() || !out.commit())
        throw SignError(QStringLiteral("Nie można zapisać pliku %1.").arg(outputPath));
}

int Pkcs12Signer::sign(const QString& inputPath, const QString& outputPath, const SigningCertificate* certificate)
{
    // No message is shown here, because the windows already reported the error or the user
    // cancelled.
    if (certificate == nullptr)
        return NoCertificateChosen;
    try {
        signFile(inputPath, outputPath, *certificate);
        return Signed;
    } catch (const SignError& e) {
        pokazBlad(e.message());
        return Failed;
    }
}

int Pkcs12Signer::DoSignXMLFile(const QString& inputPath, const QString& outputPath, bool)
{
    return sign(inputPath, outputPath, choose());
}

int Pkcs12Signer::DoSignXMLFile_WithSerial(const QString& inputPath, const QString& outputPath,
                                           const std::optional<QString>& serial, bool)
{
    // A blank serial counts as none, and the mobile flag is not used by this signer.
    return sign(inputPath, outputPath, serial && !serial->trimmed().isEmpty() ? unlock(*serial) : choose());
}

} // namespace davevo::sign
