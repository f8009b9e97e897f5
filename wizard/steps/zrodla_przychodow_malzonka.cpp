#include "data/kreator_dane.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

namespace davevo {

// The spouse's income sources. Its update removes every main report of both
// persons and adds the chosen ones again; each report's cells are kept in the
// set before it goes, so what a user typed on the declarations tab comes back
// with the new report.
class TfmKreatorKrok_ZrodlaPrzychodowMalzonka final : public TfmKreatorKrokZrodlaBaza {
public:
    explicit TfmKreatorKrok_ZrodlaPrzychodowMalzonka(const KontekstKroku& k) : TfmKreatorKrokZrodlaBaza(k, true) {}

    QString GetNazwa() override { return QStringLiteral("Źródła przychodów małżonka"); }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        UsunKroki(*this, {kRamkaZrodlaPrzychodowPodsumowanie});
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        w.Wstaw(QLatin1String(kRamkaZrodlaPrzychodowPodsumowanie), tpNieznany, dNieznana, 0,
                {.podkroki = true, .sterujacy = true});
        return w.Wynik();
    }

    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        const auto zeznania = ZeznaniaMalzonkow(OdczytajZrodla(KrokZrodel(*this, tpPodatnik)), Odpowiedzi());
        for (int forma = dNieznana; forma <= dPITRBS; ++forma)
            for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
                UsunZeznanie(*this, static_cast<TDeklaracja>(forma), osoba, true);
        for (const auto& [forma, osoba] : zeznania)
            DodajZeznanie(*this, forma, osoba);
    }

protected:
    DecyzjaZrodel Decyduj() const override
    {
        return PrzeliczZrodlaMalzonka(OdczytajZrodla(KrokZrodel(*this, tpPodatnik)), Odpowiedzi());
    }
};

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_ZrodlaPrzychodowMalzonka)
