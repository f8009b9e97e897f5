#pragma once

// Authorising data: a declaration filed without a qualified signature
// carries the filing party's identifier, first name, surname, birth date and
// last year's income amount in the element podp:DaneAutoryzujace, inserted
// before the closing tag of the document's root.

#include <QString>

namespace davevo {

// The filing party found in a document's text.
struct DaneStrony {
    QString identyfikator;
    bool czyPESEL = false;     // the identifier is a PESEL (else a NIP)
    QString imie;
    QString nazwisko;
    QString dataUrodzenia;
    bool znaleziono = false;   // a role was found at all
};

// Finds the party by its role attribute: the payer roles first, then the
// taxpayer (always the taxpayer for a declaration with an SSE-R attachment);
// the spouse's part is cut off; NIP before PESEL. A text search that never
// fails: what it cannot find stays empty.
DaneStrony ZnajdzDaneStrony(const QString& dokument);

// The namespace of the element: "http://<host>/Repozytorium/Definicje/Podpis/",
// the host a setting ("hostEDeklaracji" of "opcje.ini").
inline constexpr QStringView KluczHostaEDeklaracji = u"hostEDeklaracji";
inline constexpr QStringView DomyslnyHostEDeklaracji = u"e-deklaracje.mf.gov.pl";
QString PrzestrzenDanychAutoryzujacych();

// The element on one line. Texts are escaped, so a name holding "&" or "<"
// stays a name. kwota is written as given.
QString DaneAutoryzacyjne(const QString& identyfikator, bool czyPESEL, const QString& imie, const QString& nazwisko,
                          const QString& dataUrodzenia, const QString& kwota,
                          const QString& przestrzen = PrzestrzenDanychAutoryzujacych());
// The amount of the dialog: two decimals, "." and no grouping (1234.5 -> "1234.50").
QString KwotaAutoryzacji(double kwota);

// The document to send: the XML declaration written exactly as
// <?xml version="1.0" encoding="UTF-8" standalone="no" ?>, then the root
// from its opening tag to its closing tag with the element before the
// closing tag; anything before and after the root is dropped. The root is
// "ZgloszenieNIP" for ZAP-3, else "Deklaracja" (or "tns:Deklaracja").
// Empty when the root is not found.
QString DokumentZDanymiAutoryzujacymi(const QString& dokument, const QString& nazwaDeklaracji, const QString& element);

// Converts an amount text for the amount field: when the field's current
// text holds no ".", every "." of the amount becomes ",", otherwise every ","
// a "."; then read as a number. False when it is no number.
bool KwotaZTekstu(const QString& tekstPola, const QString& kwota, double& wynik);

// Last year's database file: the program folder with every occurrence of
// the tax year replaced by the year before, then "Dane.db"; empty when that
// file does not exist.
QString SciezkaBazyZeszlyRok(const QString& folderProgramu, int rokPodatkowy);

} // namespace davevo
