/*
 * Keeps the program's login accounts and the administrator's activation state in "opcje_.ini".
 * Passwords are stored as salted PBKDF2-HMAC-SHA256 entries through OpenSSL and checked with a
 * comparison that does not stop at the first difference. A legacy 40-digit SHA-1 entry is
 * rewritten in the new form after a successful login. Activation runs in a fixed order: draw a
 * code, send it to the account service, store the address and the code's SHA-1 as pending, compare
 * the user's input with OczekiwanyKodAktywacji, then ZakonczAktywacje promotes the address. Each
 * helper opens the file afresh through plik().
 */
#include "shell/loginy_rodo.h"

#include "data/parametry_podatkowe.h"
#include "data/skroty.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/ini/ini_file.h"
#include "platform/net/http_client.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"

#include <QRegularExpression>

#include <openssl/evp.h>

#include <algorithm>

namespace davevo {

namespace {

const QString SekcjaUzytkownicy = QStringLiteral("rodo_users");
const QString SekcjaAdmin = QStringLiteral("rodo_admin");
const QString KluczEmail = QStringLiteral("email");
const QString KluczEmailTymczasowy = QStringLiteral("email_tymczasowy");
const QString KluczHasloTymczasowe = QStringLiteral("haslo_tymczasowe");

const QString RodzajZapisu = QStringLiteral("pbkdf2-sha256");
// The round count is written into each entry, so changing it affects only new entries; older ones
// still verify with their own count.
constexpr int RundyPBKDF2 = 100000;
constexpr int DlugoscSoli = 16;
constexpr int DlugoscSkrotu = 32;
constexpr int DlugoscKodu = 8;

// The options of the account service: its host and the word mixed into the
// activation digest (the same on both sides).
const QString KluczHostaKont = QStringLiteral("hostKonta");
const QString KluczSlowaAktywacji = QStringLiteral("slowoAktywacji");

// Derives a 32-byte key; if OpenSSL fails, the result is an empty array, which rowne never matches
// against a stored 32-byte digest.
QByteArray pbkdf2(const QString& haslo, const QByteArray& sol, int rundy)
{
    const QByteArray bajty = haslo.toUtf8();
    QByteArray skrot(DlugoscSkrotu, '\0');
    if (PKCS5_PBKDF2_HMAC(bajty.constData(), int(bajty.size()), reinterpret_cast<const unsigned char*>(sol.constData()),
                          int(sol.size()), rundy, EVP_sha256(), int(skrot.size()),
                          reinterpret_cast<unsigned char*>(skrot.data())) != 1)
        return {};
    return skrot;
}

// Compares without stopping at the first difference.
bool rowne(const QByteArray& a, const QByteArray& b)
{
    // Only a length difference ends the check early; for equal lengths every byte is XORed and
    // ORed in, whatever position differs.
    if (a.size() != b.size())
        return false;
    unsigned char roznica = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        roznica |= static_cast<unsigned char>(a[i] ^ b[i]);
    return roznica == 0;
}

bool czySkrotSHA1(const QString& zapis)
{
    static const QRegularExpression wzor(QStringLiteral("^[0-9a-fA-F]{40}$"));
    return wzor.match(zapis).hasMatch();
}

IniFile plik() { return IniFile(PlikLoginow()); }

} // namespace

QString PlikLoginow() { return ProgramFolder::file(QStringLiteral("opcje_.ini")); }

QString ZapisHasla(const QString& haslo)
{
    const QByteArray sol = Services::random().cryptoBytes(DlugoscSoli);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(RodzajZapisu)
        .arg(RundyPBKDF2)
        .arg(QString::fromLatin1(sol.toHex()), QString::fromLatin1(pbkdf2(haslo, sol, RundyPBKDF2).toHex()));
}

bool HasloPasuje(const QString& zapis, const QString& haslo, bool* przestarzaly)
{
    if (przestarzaly)
        *przestarzaly = false;
    const QString wpis = zapis.trimmed();
    // A legacy entry sets przestarzaly even when the password does not match; ZalogujUzytkownika
    // checks the match before acting on the flag.
    if (czySkrotSHA1(wpis)) {
        if (przestarzaly)
            *przestarzaly = true;
        return rowne(wpis.toLower().toLatin1(), SkrotSHA1(haslo).toLatin1());
    }
    // "pbkdf2-sha256$100000$<32 hex digits>$<64 hex digits>" splits into four parts: the kind, the
    // rounds, a 16-byte salt and a 32-byte digest. An empty or missing entry has one part and
    // fails here.
    const QStringList czesci = wpis.split(QLatin1Char('$'));
    if (czesci.size() != 4 || czesci[0] != RodzajZapisu)
        return false;
    bool liczba = false;
    const int rundy = czesci[1].toInt(&liczba);
    const QByteArray sol = QByteArray::fromHex(czesci[2].toLatin1());
    const QByteArray skrot = QByteArray::fromHex(czesci[3].toLatin1());
    // QByteArray::fromHex skips invalid characters, so a damaged digest mostly ends up at the
    // wrong size and is rejected.
    if (!liczba || rundy < 1 || sol.isEmpty() || skrot.size() != DlugoscSkrotu)
        return false;
    return rowne(pbkdf2(haslo, sol, rundy), skrot);
}

QStringList LoginyUzytkownikow()
{
    QStringList loginy = plik().readSection(SekcjaUzytkownicy);
    // Case-insensitive order, so "Adam" comes before "bartek".
    std::sort(loginy.begin(), loginy.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return loginy;
}

QString ZapisUzytkownika(const QString& login) { return plik().readString(SekcjaUzytkownicy, login); }

bool CzyAdministratorIstnieje() { return !ZapisUzytkownika(LoginAdministratora).trimmed().isEmpty(); }

void ZapiszUzytkownika(const QString& login, const QString& haslo)
{
    IniFile ini = plik();
    ini.writeString(SekcjaUzytkownicy, login, ZapisHasla(haslo));
}

void UsunUzytkownika(const QString& login)
{
    IniFile ini = plik();
    ini.deleteKey(SekcjaUzytkownicy, login);
}

bool ZalogujUzytkownika(const QString& login, const QString& haslo)
{
    bool przestarzaly = false;
    if (!HasloPasuje(ZapisUzytkownika(login), haslo, &przestarzaly))
        return false;
    // The entry is rewritten with the password just checked, which gives it a fresh salt and the
    // current round count.
    if (przestarzaly) {
        try {
            ZapiszUzytkownika(login, haslo);
        } catch (const IniError&) {
            // The login stands; the entry is replaced at a later login.
        }
    }
    return true;
}

QString WylosujKodAktywacji()
{
    // 32 signs: every byte picks one with the same chance.
    static const QString znaki = QStringLiteral("abcdefgijlmopqrstuwxyz1234567890");
    const QByteArray bajty = Services::random().cryptoBytes(DlugoscKodu);
    QString kod;
    // Byte 200 gives index 200 % 32 = 8, the sign 'j'; eight bytes make an eight-sign code.
    for (char b : bajty)
        kod += znaki.at(static_cast<unsigned char>(b) % znaki.size());
    return kod;
}

bool WyslijProsbeOKod(HttpClient& http, const QString& email, const QString& kod)
{
    QString host = OpcjaZPlikuOpcji(KluczHostaKont, QString());
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    const QUrl adres(host + QStringLiteral("/common/create_password"));
    if (host.isEmpty() || !adres.isValid())
        return false;
    HttpRequest zapytanie;
    zapytanie.method = HttpRequest::Method::Post;
    zapytanie.url = adres;
    zapytanie.contentType = QByteArrayLiteral("application/x-www-form-urlencoded");
    // The form is encoded in Windows-1250 and names the program and the tax year alongside the
    // address and the code.
    zapytanie.body = formBody({{QStringLiteral("prog"), QStringLiteral("duriv")},
                               {QStringLiteral("email"), email},
                               {QStringLiteral("code"), kod},
                               {QStringLiteral("rok"), QString::number(RokPodatkowy)}},
                              TextEncoding::Windows1250);
    // The reply is capped at 64 KiB and the wait at 30 seconds.
    zapytanie.maxReplyBytes = 64 * 1024;
    zapytanie.timeoutMs = 30000;
    // Only a service that took the request sends a mail.
    return http.send(zapytanie).succeeded();
}

bool CzyAktywacjaOczekuje()
{
    IniFile ini = plik();
    return !ini.readString(SekcjaAdmin, KluczHasloTymczasowe).isEmpty() &&
           !ini.readString(SekcjaAdmin, KluczEmailTymczasowy).isEmpty();
}

void ZapiszOczekujacaAktywacje(const QString& email, const QString& kod)
{
    IniFile ini = plik();
    // The confirmed address is removed first, so while a request is pending only the temporary
    // address exists; only the code's SHA-1 is stored, never the code.
    ini.deleteKey(SekcjaAdmin, KluczEmail);
    ini.writeString(SekcjaAdmin, KluczEmailTymczasowy, email);
    ini.writeString(SekcjaAdmin, KluczHasloTymczasowe, SkrotSHA1(kod));
}

QString OczekiwanyKodAktywacji()
{
    if (!CzyAktywacjaOczekuje())
        return QString();
    IniFile ini = plik();
    // Built from the stored digest rather than the code, so it can be computed after the code is
    // gone. The order (address, digest, word) must match what the service computes.
    return SkrotSHA1(ini.readString(SekcjaAdmin, KluczEmailTymczasowy) + ini.readString(SekcjaAdmin, KluczHasloTymczasowe) +
                     OpcjaZPlikuOpcji(KluczSlowaAktywacji, QString()));
}

void ZakonczAktywacje()
{
    IniFile ini = plik();
    const QString email = ini.readString(SekcjaAdmin, KluczEmailTymczasowy);
    // Removing both temporary keys makes CzyAktywacjaOczekuje false.
    ini.deleteKey(SekcjaAdmin, KluczEmailTymczasowy);
    ini.deleteKey(SekcjaAdmin, KluczHasloTymczasowe);
    ini.writeString(SekcjaAdmin, KluczEmail, email);
}

} // namespace davevo
