/*
 * Shared helpers for the income cards and the steps that read them. They build card titles from
 * the card number and person, read amounts by control name or sum them over one person's steps of
 * a frame, set read-only results, and prefill card amounts from imported global data. In
 * WypelnijKarteZPFR, every value is set before any restricted value.
 */
#include "wizard/steps/karty_przychodow.h"

#include "data/kreator_dane.h"
#include "data/pfr_klucze.h"
#include "forms/vevavu_combo.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/steps/wzorzec_kroku.h"

namespace davevo {

QString SlowoOsobyKarty(const TwzfmKreatorKrok& krok)
{
    if (!CzyMalzonekWybrany(krok))
        return {};
    return krok.TypPodatnika() == tpMalzonek ? QStringLiteral("małż. ") : QStringLiteral("pod. ");
}

QString TytulKarty(const TwzfmKreatorKrok& krok, const QString& nazwa)
{
    // Numer() counts from zero, so card 0 gets no number and card 2 shows "(3) ".
    const QString numer = krok.Numer() > 0 ? QStringLiteral("(%1) ").arg(krok.Numer() + 1) : QString();
    return (nazwa + QLatin1Char(' ') + numer + SlowoOsobyKarty(krok)).trimmed();
}

double KwotaKontrolki(const TwzfmKreatorKrok& krok, const QString& nazwa)
{
    return Kwota(krok, nazwa.toUtf8().constData());
}

double SumaKwotKrokow(const TwzfmKreatorKrok& krok, const QString& ramka, TTypPodatnika osoba, const QString& nazwa)
{
    double suma = 0;
    // The UTF-8 name is built once, outside the loop, and lives as long as the lambda that uses
    // its buffer.
    const QByteArray n = nazwa.toUtf8();
    ZaKrokami(krok, ramka.toUtf8().constData(), [&](TwzfmKreatorKrok& k) {
        if (k.TypPodatnika() == osoba)
            suma += Kwota(k, n.constData());
    });
    return suma;
}

void UstawWynik(TSCPopupCalculator* wynik, double wartosc)
{
    wynik->setEnabled(true);
    wynik->SetValue(wartosc);
    wynik->setEnabled(false);
}

void UstawKwoteOgraniczona(TVevavuComboFloat* kwota, double wartosc)
{
    kwota->SetRestrictedValue(wartosc);
    kwota->SetValue(wartosc);
}

void WypelnijKarteZPFR(TwzfmKreatorKrok& karta, const pfr::GrupaPFR& grupa,
                       std::span<const std::pair<int, QString>> kwoty)
{
    TKreatorDaneNode& g = karta.Dane().Globalne();
    const bool malzonek = karta.TypPodatnika() == tpMalzonek;
    std::vector<double> wartosci;
    for (const auto& [pozycja, nazwa] : kwoty) {
        // The key joins the group, the person, the card number and the position, so each card of
        // each person reads its own global value.
        wartosci.push_back(g.GetWartoscAsFloat(pfr::KluczPozycji(grupa, malzonek, karta.Numer(), pozycja)));
        karta.K<TVevavuComboFloat>(nazwa)->SetValue(wartosci.back());
    }
    for (std::size_t i = 0; i < kwoty.size(); ++i)
        karta.K<TVevavuComboFloat>(kwoty[i].second)->SetRestrictedValue(wartosci[i]);
}

} // namespace davevo
