#pragma once

// What the card steps of business activity, partnerships and assets share:
// their titles, the report and attachment a card writes into, the upkeep of
// the attachment lists by the counting steps, and the blocks the business
// and partnership cards both carry (the monthly advances, the amounts of a
// suspension, an asset sale, unpaid contributions and rental).

#include "data/deklaracja.h"
#include "wizard/krok_kreatora.h"

#include <QString>

#include <functional>
#include <span>
#include <string>

namespace davevo {

class TabelaKroku;
class TSCMaskEdit;
class TVXTReport;

inline constexpr const char* kRamkaDzialalnoscGospodarcza = "fmKreatorKrok_DzialalnoscGospodarcza";
inline constexpr const char* kRamkaDaneDzialalnosci = "fmKreatorKrok_DaneDotyczaceDzialalnGosp";
inline constexpr const char* kRamkaDaneSpolek = "fmKreatorKrok_DaneDotyczaceSpolek";
inline constexpr const char* kRamkaDodatkoweDaneDzialalnosci = "fmKreatorKrok_DodatkoweDaneDzialalnosci";
inline constexpr const char* kRamkaPozostaleDane = "fmKreatorKrok_PozostaleDane";
inline constexpr const char* kRamkaFormularzeZgloszeniowe = "fmKreatorKrok_FormularzeZgloszeniowe";
// The header button that removes a card (every card of these steps has it).
inline constexpr const char* kUsunKarte = "kre_DaneDotyczaceDzialalnGosp_ster_usun_karte";

// "pod. " or "małż. " while the spouse is settled with the taxpayer, else
// `bezMalzonka`.
QString ZnacznikOsoby(const TwzfmKreatorKrok& krok, const char* bezMalzonka = "");
// Trim(<Numer+1> + " " + rodzaj + " " + marker + "(" + form name + ")").
QString TytulKarty(const TwzfmKreatorKrok& krok, const char* rodzaj, const char* bezMalzonka = "");
// A step found once per set (no person, no form, number 0) by frame name.
TwzfmKreatorKrok* KrokZestawu(const TwzfmKreatorKrok& krok, const char* ramka);
// Whether a step's control is ticked / its count; false or 0 when the step
// or the control is absent.
bool Zaznaczona(const TwzfmKreatorKrok* krok, const QString& nazwa);
int Liczba(const TwzfmKreatorKrok* krok, const QString& nazwa);
// The control's panel up to the step's scroll box is shown.
bool Widoczna(const TwzfmKreatorKrok* krok, const QString& nazwa);

// The report a card of the form writes into: PIT-36 is one return for both
// spouses (the taxpayer's), the other forms are the person's own.
TVXTReport* RaportFormy(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba);
inline TVXTReport* RaportKarty(const TwzfmKreatorKrok& krok)
{
    return RaportFormy(krok, krok.Deklaracja(), krok.TypPodatnika());
}
// The card person's attachment of that kind and number in the card's
// report; nullptr when the report or the attachment is absent.
TVXTReport* ZalacznikKarty(const TwzfmKreatorKrok& krok, TDeklaracja rodzaj, int numer);
// A text written into a cell that holds text; false (nothing written) when
// the layout lacks the cell or gives it numbers.
bool ZapiszTekst(TVXTReport& raport, const QString& komorka, const QString& tekst);

// Attachment upkeep of a counting step: every attachment of the kind leaves
// the report (its cells kept in the set first, so a copy added again gets
// them back), and k copies of a person are added (the wizard window's form
// their editor). Nothing when the report is absent.
void UsunZalaczniki(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj);
// The same for the copies of one person only (a joint return holds the
// spouse's copies beside the taxpayer's).
void UsunZalaczniki(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj,
                    TTypPodatnika osobaZalacznika);
void DodajZalaczniki(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj,
                     TTypPodatnika osobaZalacznika, int k);

// A tax-number edit of a step: it takes backspace, "-", digits and Latin
// letters only, and on leaving it with a number that fails its check asks
// whether to correct it ("Poprawię" puts the focus back) or keep it.
void PolaczPoleNIP(TwzfmKreatorKrok& krok, TSCMaskEdit* nip);

// The removal of a card by its header button: the counting step found by
// frame name, its count `licznik` lowered.
void PolaczUsuwanieKarty(TwzfmKreatorKrok& karta, const char* ramkaLiczacego, std::function<QString()> licznik);

// ---------------------------------------------------------------- business and partnership cards

// Headings both business and partnership cards give their common blocks.
inline constexpr const char* kNaglowekZawieszenia = "Podaj kwoty związane z zawieszeniem działalności gospodarczej:";
inline constexpr const char* kNaglowekZbycia =
    "Podaj kwoty przychodów i kosztów z odpłatnego zbycia składników majątku związanych z działalnością gospodarczą "
    "(art. 14 ust. 2 pkt 1 i 19 ustawy):";
inline constexpr const char* kNaglowekSkladek = "Podaj kwotę nieodliczonych od dochodu składek na ubezpieczenie "
                                                "społeczne zaliczone do kosztów uzyskania przychodów:";
inline constexpr const char* kNaglowekZawieszeniaRyczaltu =
    "Podaj kwotę przychodów osiągniętych w okresie zawieszenia wykonywania działalności gospodarczej:";
inline constexpr const char* kNaglowekNajmu =
    "Podaj roczne przychody z najmu, dzierżawy lub innych umów o podobnym charakterze";

// "Kwota przychodu dla stawki 8,5% z najmu nie może przekroczyć 100000 zł." ...
QString TekstLimituNajmu();
// The four panels of the monthly advances (due and paid, each as one fixed
// amount or twelve months) under prefix `p` ("kre_DaneDotyczaceSpolek_"),
// tab orders from `tab`.
void DodajPaneleZaliczek(TabelaKroku& t, const std::string& p, int tab, const char* naglowek);
// A panel with its heading and one labelled amount per row.
struct KwotaPanelu {
    std::string nazwa;
    const char* etykieta;
};
void DodajPanelKwot(TabelaKroku& t, const std::string& panel, int tab, const char* naglowek,
                    std::initializer_list<KwotaPanelu> kwoty, int dec = 2);
// The lump-sum rates: control part and caption. The audit amounts have the
// 12.5% rate too.
struct StawkaRyczaltu {
    const char* r;
    const char* etykieta;
};
extern const StawkaRyczaltu kStawkiRyczaltu[8];
extern const StawkaRyczaltu kStawkiArt17[9];
// A panel with one amount per rate, named przed + r + po; `ukryta` (when
// given) a hidden amount never read.
void DodajPanelStawek(TabelaKroku& t, const std::string& panel, int tab, const char* naglowek,
                      const std::string& przed, const std::string& po, std::span<const StawkaRyczaltu> stawki,
                      const std::string& ukryta = std::string());
// The rental revenue of a lump-sum return with the label of its 8.5% limit.
void DodajPanelNajmu(TabelaKroku& t, const std::string& panel, int tab, const std::string& etykietaLimitu,
                     const std::string& kwota);
// Names of the advance controls under prefix `p`.
QString ZaliczkaMiesieczna(const QString& p, int m, bool zaplacona);
// Shows the fixed amount or the months of each kind; the copy button with
// the paid months, and (`przyciskZNaleznymi`) only while the due advances
// are monthly too. Re-stacks the panels.
void OdswiezZaliczki(TwzfmKreatorKrok& krok, const QString& p, bool przyciskZNaleznymi);
// The radios run the refresh, the copy button copies the due months into
// the paid ones.
void PolaczZaliczki(TwzfmKreatorKrok& krok, const QString& p, bool przyciskZNaleznymi);
// The due advances of the twelve months copied into the paid ones: first
// every paid month's restricted value, then its value (`nazwa(m, zaplacona)`
// names month m's amount).
void PrzepiszNalezneZaliczki(TwzfmKreatorKrok& krok, const std::function<QString(int, bool)>& nazwa);
// Both "nie" radios on: the advances month by month.
void ZaliczkiMiesieczneDomyslnie(TwzfmKreatorKrok& krok, const QString& p);

} // namespace davevo
