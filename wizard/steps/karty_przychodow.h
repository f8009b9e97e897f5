#pragma once

// What the income cards and the steps that read them share: the card titles,
// amounts read by name and summed over a person's cards, the read-only
// results, and the removal button of a card.

#include "data/deklaracja.h"
#include "wizard/krok_kreatora.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace davevo {

namespace pfr {
struct GrupaPFR;
}

// The person word of a card title: empty unless the spouse is settled with
// the taxpayer, then "pod. " or "małż. ".
QString SlowoOsobyKarty(const TwzfmKreatorKrok& krok);
// "Przepisz PIT-11 pod." for the first card, "Przepisz PIT-11 (3) małż."
// for the third: the number only from the second card on; trimmed.
QString TytulKarty(const TwzfmKreatorKrok& krok, const QString& nazwa);

// The value of an amount of the step (an amount combo or a calculator); 0
// when the step has no such control.
double KwotaKontrolki(const TwzfmKreatorKrok& krok, const QString& nazwa);
// An amount summed over every step of that frame name and person in the
// step list of `krok`.
double SumaKwotKrokow(const TwzfmKreatorKrok& krok, const QString& ramka, TTypPodatnika osoba, const QString& nazwa);
// A read-only result: enabled for the setting, then disabled again.
void UstawWynik(TSCPopupCalculator* wynik, double wartosc);
// An amount combo's value and restricted value (the typed amount and the
// amount the drop-down keeps).
void UstawKwoteOgraniczona(TVevavuComboFloat* kwota, double wartosc);

// The prefilled data of a card: each amount (position, control name) takes
// the global value of its position for the card's person and number (0 when
// the import wrote none), first as its value, then, in a second pass, as its
// restricted value.
void WypelnijKarteZPFR(TwzfmKreatorKrok& karta, const pfr::GrupaPFR& grupa,
                       std::span<const std::pair<int, QString>> kwoty);

// A control table made in code from tables of rows: the names and texts the
// rows point to live as long as the table.
struct TabelaKontrolek {
    std::deque<QByteArray> teksty;
    std::vector<KontrolkaKroku> wiersze;
    const char* t(const QString& tekst) { return teksty.emplace_back(tekst.toUtf8()).constData(); }
};

} // namespace davevo
