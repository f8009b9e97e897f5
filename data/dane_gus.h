#pragma once

// The lookup of company data by tax number (NIP) at the maker's company-data
// service: GET <host>/api/get-data/<NIP>, answered with a JSON object whose
// member "aGusData" holds the company's texts.
//
// Only a NIP of exactly ten digits (after trimming) is sent; anything else
// gets the length message and no request, so no typed text can change the
// address asked. The host is a setting ("hostDaneGUS" in section "opcje" of
// "opcje.ini"), HTTPS unless the setting itself says http://.

#include <QString>
#include <QUrl>

namespace davevo {

struct DaneGUS {
    QString nazwa;
    QString imie;
    QString nazwisko;
    QString wojewodztwo;
    QString powiat;
    QString gmina;
    QString kodPocztowy;
    QString miejscowosc;
    QString ulica;
    QString nrDomu;
    QString nrLokalu;
    QString email;
    QString telefon;
    QString blad; // empty on success, else one of the three messages
};

inline constexpr QStringView KluczHostaDanychGUS = u"hostDaneGUS";
inline constexpr QStringView DomyslnyHostDanychGUS = u"https://api.davevo.pl";

// The configured service address (the default when "opcje.ini" names none).
QUrl AdresUslugiDanychGUS();

DaneGUS PobierzDaneGUS(const QString& nip, const QUrl& adresUslugi);
inline DaneGUS PobierzDaneGUS(const QString& nip) { return PobierzDaneGUS(nip, AdresUslugiDanychGUS()); }

} // namespace davevo
