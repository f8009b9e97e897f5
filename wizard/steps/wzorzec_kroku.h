#pragma once

// What every step of the guided road shares, written once:
//
//  - panels by the report list: a step shows the panel of each form whose
//    main report the set holds (PIT-36 and PIT-37 are joint returns and exist
//    only for the taxpayer; spouse panels only while the spouse is settled
//    with the taxpayer), and labels "Dla PIT-[36, 37]:" name the joint return
//    the set holds;
//  - the typed transfer of a table of controls into report cells, a missing
//    report skipped;
//  - insertion of the following steps at the step's own position + k, with
//    the recursive advance over the sub-steps of an inserted step;
//  - removal of the inserted steps by frame name;
//  - the report list changed by a step (the editor of the wizard window
//    given, the report's saved cells loaded back);
//  - the removal of a card, and the navigator parent of cards;
//  - the help-article addresses of the link buttons.
//
// A step uses them from its slots:
//
//   void InitControls() override {
//       TwzfmKreatorKrok::InitControls();
//       PokazPaneleFormularzy(*this, kPanele);
//   }
//   void PrzepiszDoAktywnych() override { PrzepiszKomorki(*this, kPrzepisania); }
//   int DodajNastepneKroki(bool czyRekursywnie) override {
//       WstawianieKrokow w(*this, czyRekursywnie);
//       if (...) w.Wstaw("fmKreatorKrok_Y", tpNieznany, dNieznana, 0);
//       return w.Wynik();
//   }
//   void DeleteKroki() override { UsunKroki(*this, {"fmKreatorKrok_Y"}); }

#include "data/deklaracja.h"
#include "wizard/krok_kreatora.h"

#include <QString>

#include <initializer_list>
#include <span>

class QWidget;

namespace davevo {

class TVXTReport;
class TVevavuButton;

// ---------------------------------------------------------------- the set

// The global "malzonek_wybr": the spouse is settled with the taxpayer.
bool CzyMalzonekWybrany(const TwzfmKreatorKrok& krok);
// The set's main report of that kind and person, nullptr when none. A joint
// return (PIT-36, PIT-37) is only ever the taxpayer's.
TVXTReport* RaportZestawu(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba);
inline bool JestZeznanie(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba)
{
    return RaportZestawu(krok, forma, osoba) != nullptr;
}
// The attachment of that kind, person and number of a main report of the
// set; nullptr when the report or the attachment is absent.
TVXTReport* ZalacznikZeznania(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba,
                              TDeklaracja rodzaj, TTypPodatnika osobaZalacznika, int numer);

// ---------------------------------------------------------------- panels

// A panel that belongs to one form of one person.
struct PanelFormy {
    const char* panel;
    TDeklaracja forma;
    TTypPodatnika osoba;
};

// Hides every panel of the table, then shows each one whose main report the
// set holds; a spouse's panel only while the spouse is chosen. Re-stacks the
// step's panels.
void PokazPaneleFormularzy(TwzfmKreatorKrok& krok, std::span<const PanelFormy> panele);
// "PIT-[36, 37]" in the text becomes "PIT-36" when the set holds PIT-36,
// else "PIT-37".
QString TekstDlaPit36_37(const TwzfmKreatorKrok& krok, const QString& wzor);
// An amount as the user's settings write it: thousands grouped, two
// decimals ("1 360,00" under Polish settings).
QString KwotaWNotacji(double kwota);
// Shows or hides a control of the step by name (nothing when absent).
void PokazKontrolke(TwzfmKreatorKrok& krok, const QString& nazwa, bool pokaz);

// ---------------------------------------------------------------- transfer

// A control written into a cell of one report.
struct PrzepisanieKomorki {
    const char* kontrolka;
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* komorka;
};

// Writes the control's value into the cell by the control's type (a box or
// radio button as a Boolean, an amount as a float, a count as an integer, a
// text as a string); `pusto` writes False, 0 or an empty text instead. False
// when the report is absent (nothing written). A cell the layout lacks is a
// programming error of the step (the report's assertion).
bool PrzepiszKontrolke(TwzfmKreatorKrok& krok, const QWidget* kontrolka, TDeklaracja forma, TTypPodatnika osoba,
                       const QString& komorka, bool pusto = false);
// Every row of the table; a control hidden in its step (a question that does
// not apply) writes its empty value when `pusteUkryte`.
void PrzepiszKomorki(TwzfmKreatorKrok& krok, std::span<const PrzepisanieKomorki> tabela, bool pusteUkryte = false);
// After the transfer and recalculation: each amount of the table takes the
// capped value its cell was left with.
void OdczytajOgraniczenia(TwzfmKreatorKrok& krok, std::span<const PrzepisanieKomorki> tabela);

// ---------------------------------------------------------------- insertion

// Inserts the steps that follow a step, in the order of the calls, at the
// step's own position + 1, + 2 ... An insertion of a step that exists is
// ignored but still takes its place in the count, so running the same
// insertions again changes nothing. With `czyRekursywnie`, a step inserted
// with sub-steps inserts its own following steps at once and the count
// advances past them.
class WstawianieKrokow {
public:
    WstawianieKrokow(TwzfmKreatorKrok& krok, bool czyRekursywnie);

    struct Opcje {
        int parent = -1;        // navigator parent (list position), -1 top level
        bool podkroki = false;  // the step's own following steps come at once
        bool sterujacy = false; // never stopped on
    };
    // The step of that frame name and keys (inserted or found), nullptr when
    // its class is not registered.
    TwzfmKreatorKrok* Wstaw(const QString& ramka, TTypPodatnika osoba, TDeklaracja forma, int numer, Opcje opcje,
                            const QString& params = QString());
    TwzfmKreatorKrok* Wstaw(const QString& ramka, TTypPodatnika osoba, TDeklaracja forma, int numer)
    {
        return Wstaw(ramka, osoba, forma, numer, Opcje{});
    }
    // How many places the insertions took (what DodajNastepneKroki returns).
    int Wynik() const { return FK - 1; }

private:
    TwzfmKreatorKrok& FKrok;
    bool FRekursywnie;
    int FK = 1;
};

// The navigator parent of cards: the nearest step at or before `krok` that
// has been shown; -1 when none.
int RodzicKart(const TwzfmKreatorKrok& krok);

// ---------------------------------------------------------------- removal

// Removes every step of each frame name, whatever its keys (their answers
// stay in the wizard data for a later insertion).
void UsunKroki(TwzfmKreatorKrok& krok, std::initializer_list<const char*> ramki);
void UsunKroki(TwzfmKreatorKrok& krok, std::span<const char* const> ramki);

// The user's removal of a card: after the question, the card's answers are
// cleared, the cards of its class numbered again, the count control of the
// step that counts the cards lowered by one and the road rebuilt behind that
// step. The card's numbered sub-steps (`podkroki`: frame names; same number,
// person and form) are numbered again with it, so each keeps following its
// card. False when the user said no.
// With `zostan` the wizard stays where it is afterwards, else it goes on to
// the next step.
bool UsunKarte(TwzfmKreatorKrok& karta, TwzfmKreatorKrok& liczacy, QWidget* licznik,
               std::initializer_list<const char*> podkroki = {}, bool zostan = false);

// ---------------------------------------------------------------- the report list

// Adds the main report of that kind and person (the wizard window's form as
// its editor) and loads what the set kept of its cells; nothing when it
// exists. True when it added one.
bool DodajZeznanie(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba);
// Removes the main report; with `zapisz` its editable cells (and its
// attachments') are kept in the set first, so a report added again gets
// them back.
void UsunZeznanie(TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba, bool zapisz);
// Shows the wizard window's declarations tab when it is hidden.
void PokazZakladkeDeklaracji(TwzfmKreatorKrok& krok);

// ---------------------------------------------------------------- buttons

// A picture button showing a caption (the steps' text buttons): its
// pictures drawn at its size, plain and pressed.
void UstawTekstPrzycisku(TVevavuButton* przycisk, const QString& tekst);

// A link button's hint given as a help article's path ("/jak-rozliczyc-pit/
// pit-36") becomes the article's address on the maker's site.
void UstawAdresyLinkow(TwzfmKreatorKrok& krok);

} // namespace davevo
