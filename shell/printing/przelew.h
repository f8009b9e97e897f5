#pragma once

// TPrzelew: the tax-payment transfer form (a transfer or a cash payment to
// the tax office) for the amount a declaration leaves to pay. It holds the
// form's texts, amounts and print options, owns the form report built from
// one of the two transfer layouts and writes everything into the report's
// cells and objects. One instance serves the whole run (PrzelewGlobalny), so
// the options chosen in one print dialog carry over into the next.

#include "data/deklaracja.h"
#include "forms/vxt_report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace davevo {

class TKreatorDane;

enum TPrzelewRodzajDruku : int {
    prdJeden = 0, // one form part per sheet: four layout pages
    prdDwa = 1,   // two parts per sheet: two layout pages
};

inline constexpr std::array<QLatin1String, 2> UkladyPrzelewu = {QLatin1String("VXT_PRZEL_PODATEK_1"),
                                                                QLatin1String("VXT_PRZEL_PODATEK_2")};
// The layouts as the print dialogs offer them, by TPrzelewRodzajDruku.
extern const QStringList NazwyRodzajuDruku;
// The recipient of each of the four parts.
extern const QStringList DomyslniAdresaci;

// The cell holding the amount to pay, by form kind; empty for kinds without one.
QString PolaKwotyDoZaplaty(int ATyp);

// The amount in words as the cash-payment form wants it: "jed*dwa*trz*zł*45/100".
QString KwotaSlownie(double AKwota);

// Name and address split into the two 54-character name lines of a part.
struct DwieLinie {
    QString L1;
    QString L2;
};
DwieLinie PodzielNazweIAdres(const QString& A1, const QString& A2, const QString& AAdres,
                             const QString& AMiejscowosc);

// A tax office as the transfer's payee reads it from the office dictionary.
struct UrzadPrzelewu {
    QString nazwa;
    QString adres;
    QString miasto;
};
// Looks an office up by its exact name; nothing when it is not there.
using WyszukiwanieUrzedu = std::function<std::optional<UrzadPrzelewu>(const QString& nazwa)>;
// The office dictionary of the program's database module (SLOW_US).
std::optional<UrzadPrzelewu> UrzadZeSlownika(const QString& nazwa);

class TPrzelew {
public:
    // Indexes of the texts.
    enum Tekst {
        tOrganNazwa = 0,
        tOrganNazwa2 = 1,
        tOrganRachunek = 2,
        tWaluta = 3,
        tZobowiazanyNazwa = 4,
        tZobowiazanyNazwa2 = 5,
        tZobowiazanyRachunek = 6,
        tZobowiazanyIdentyfikator = 7,
        tTypIdentyfikatora = 8,
        tOkres = 9,
        tSymbolFormularza = 10,
        tIdentyfikacjaZobowiazania = 11,
        tFormatDaty = 12,
        tWalutaCzysta = 13,
    };
    enum Flaga { fKosteczki = 0, fDuzeLitery = 1, fWplata = 2, fZadrukWP = 3, fGwiazdkiPrzyKwocie = 4 };
    enum Liczba { lMarginesLewo = 0, lMarginesGora = 1, lMarginesOdstep = 2, lIloscEgzemplarzy = 3 };

    TPrzelew();
    ~TPrzelew();
    TPrzelew(const TPrzelew&) = delete;
    TPrzelew& operator=(const TPrzelew&) = delete;

    TVXTReport& Raport() { return *FRaport; }
    const TVXTReport& Raport() const { return *FRaport; }

    // Loads the layout of the kind and writes the model into it; a layout
    // that cannot be read throws report::ReportError "Błąd podczas odczytu
    // druku przelewów.".
    TPrzelewRodzajDruku RodzajDruku() const { return FRodzajDruku; }
    void SetRodzajDruku(TPrzelewRodzajDruku AValue);
    // Where layouts are read from (the built-in resources unless replaced).
    std::function<QByteArray(const QString& nazwa)> ZrodloUkladu;

    bool CzystaKartka() const { return FCzystaKartka; }
    void SetCzystaKartka(bool AValue);

    // Per part (index clamped to 0..3; setting appends items until it exists).
    QString DlaKogo(int AIndex) const;
    void SetDlaKogo(int AIndex, const QString& AValue);
    bool Pieczatka(int AIndex) const;
    void SetPieczatka(int AIndex, bool AValue);
    bool Pasery(int AIndex) const;
    void SetPasery(int AIndex, bool AValue);

    // Texts by index: outside 0..13 reads empty and writes nothing.
    QString Tekst(int AIndex) const;
    void SetTekst(int AIndex, const QString& AValue);
    QString OrganNazwa() const { return Tekst(tOrganNazwa); }
    QString OrganNazwa2() const { return Tekst(tOrganNazwa2); }
    QString OrganRachunek() const { return Tekst(tOrganRachunek); }
    QString Waluta() const { return Tekst(tWaluta); }
    QString ZobowiazanyNazwa() const { return Tekst(tZobowiazanyNazwa); }
    QString ZobowiazanyNazwa2() const { return Tekst(tZobowiazanyNazwa2); }
    QString ZobowiazanyRachunek() const { return Tekst(tZobowiazanyRachunek); }
    QString ZobowiazanyIdentyfikator() const { return Tekst(tZobowiazanyIdentyfikator); }
    QString TypIdentyfikatora() const { return Tekst(tTypIdentyfikatora); }
    QString Okres() const { return Tekst(tOkres); }
    QString SymbolFormularza() const { return Tekst(tSymbolFormularza); }
    QString IdentyfikacjaZobowiazania() const { return Tekst(tIdentyfikacjaZobowiazania); }
    QString FormatDaty() const { return Tekst(tFormatDaty); }
    QString WalutaCzysta() const { return Tekst(tWalutaCzysta); }

    double Kwota() const { return FKwota; }
    void SetKwota(double v) { FKwota = v; }
    double Oplata() const { return FOplata; }
    void SetOplata(double v) { FOplata = v; }

    bool FlagaOpcji(int AIndex) const;
    void SetFlagaOpcji(int AIndex, bool AValue);
    bool Kosteczki() const { return FlagaOpcji(fKosteczki); }
    bool DuzeLitery() const { return FlagaOpcji(fDuzeLitery); }
    bool Wplata() const { return FlagaOpcji(fWplata); }
    bool ZadrukWP() const { return FlagaOpcji(fZadrukWP); }
    bool GwiazdkiPrzyKwocie() const { return FlagaOpcji(fGwiazdkiPrzyKwocie); }

    int LiczbaOpcji(int AIndex) const;
    void SetLiczbaOpcji(int AIndex, int AValue);
    int MarginesLewo() const { return LiczbaOpcji(lMarginesLewo); }
    int MarginesGora() const { return LiczbaOpcji(lMarginesGora); }
    int MarginesOdstep() const { return LiczbaOpcji(lMarginesOdstep); }
    int IloscEgzemplarzy() const { return LiczbaOpcji(lIloscEgzemplarzy); }

    // The printed date as a day count; 0 or less prints none.
    double DataDruku() const { return FDataDruku; }
    void SetDataDruku(double v) { FDataDruku = v; }

    // Writes the whole model into the loaded layout; objects the layout
    // lacks (the gaps of the one-part layout) are passed over.
    void UpdateZawartosc();
    // The stamp fields and registration marks of the four parts, on the
    // model's report or on a print copy of it.
    void UstawPieczatkiIPasery(TVXTReport& raport) const;

    // Fills the payee, payer, period, form and amount from a main report of
    // the set and the set's global values, then writes the model.
    void WypelnijZDeklaracji(TVXTReport& R, TKreatorDane& dane,
                             const WyszukiwanieUrzedu& urzad = UrzadZeSlownika);

private:
    std::unique_ptr<TVXTReport> FRaport;
    TPrzelewRodzajDruku FRodzajDruku = prdJeden;
    QStringList FDlaKogo;
    QList<bool> FPieczatka;
    QList<bool> FPasery;
    std::array<QString, 14> FTeksty;
    double FKwota = 0;
    double FOplata = 0;
    std::array<bool, 5> FFlagi = {false, false, true, false, false};
    std::array<int, 4> FLiczby = {0, 0, 5, 0};
    double FDataDruku = 0;
    bool FCzystaKartka = true;
};

// The program's one transfer model, made on first use and kept for the run.
TPrzelew& PrzelewGlobalny();

} // namespace davevo
