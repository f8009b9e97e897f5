#pragma once

// The logins of the program, kept in the plain "opcje_.ini" beside it:
//   [rodo_users] login = the password's salted digest
//   [rodo_admin] email, and while an activation is pending email_tymczasowy
//                and haslo_tymczasowe (the SHA-1 digest of the drawn code)
// A password is stored as "pbkdf2-sha256$<rounds>$<salt hex>$<digest hex>".
// An entry of 40 hexadecimal digits (the plain SHA-1 digest of an earlier
// version) is still accepted, and replaced at its next successful login.
// The administrator's login is "admin"; as long as it has no entry nobody
// logs in.
//
// The administrator account is (re)created with an activation code that the
// maker's account service mails to the administrator: the program draws the
// code, sends it with the address, and expects back
// SHA-1(address + SHA-1(code) + the activation word of the options file).

#include <QString>
#include <QStringList>

namespace davevo {

class HttpClient;

inline const QString LoginAdministratora = QStringLiteral("admin");

// The path of "opcje_.ini" in the program folder.
QString PlikLoginow();

// The stored form of a password (trimmed by the caller), with a fresh salt.
QString ZapisHasla(const QString& haslo);
// Whether the password matches a stored entry (salted, or a legacy SHA-1
// digest); `przestarzaly` tells that the entry is a legacy one.
bool HasloPasuje(const QString& zapis, const QString& haslo, bool* przestarzaly = nullptr);

// The logins of [rodo_users], sorted.
QStringList LoginyUzytkownikow();
// The stored entry of a login (empty when none); the administrator exists
// when "admin" has an entry.
QString ZapisUzytkownika(const QString& login);
bool CzyAdministratorIstnieje();
void ZapiszUzytkownika(const QString& login, const QString& haslo);
void UsunUzytkownika(const QString& login);
// True when the password is the login's; a legacy entry is replaced then.
bool ZalogujUzytkownika(const QString& login, const QString& haslo);

// The activation. The code is drawn from the cryptographic random source.
QString WylosujKodAktywacji();
// Asks the account service to mail the code to the address; true when the
// service took the request (then the request is pending).
bool WyslijProsbeOKod(HttpClient& http, const QString& email, const QString& kod);
// A request is pending: the address and the digest of its code are stored.
bool CzyAktywacjaOczekuje();
void ZapiszOczekujacaAktywacje(const QString& email, const QString& kod);
// The code the administrator must type for the pending request (empty when
// none is pending).
QString OczekiwanyKodAktywacji();
// The pending request is done: the address becomes the administrator's.
void ZakonczAktywacje();

} // namespace davevo
