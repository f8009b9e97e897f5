#include "wizard/steps/kroki_zastepcze.h"

#include "wizard/kontrolki_sum.h"
#include "wizard/krok_kreatora.h"

namespace davevo {

namespace {

const KrokZastepczy kZastepcze[] = {
    {"fmKreatorKrok_InformacjeDodatkowe", "Informacje dodatkowe"},
    {"fmKreatorKrok_DzialySpecjalneProdukcjiRolnej", "Działy specjalne produkcji rolnej"},
    {"fmKreatorKrok_KwotyRyczaltu", "Przychody opodatkowane ryczałtem"},
    {"fmKreatorKrok_ZrodlaPrzychodowDzieci", "Źródła przychodów dzieci"},
    {"fmKreatorKrok_UmowyOUnikaniuPodwOpodatk", "Dochody z zagranicy"},
    {"fmKreatorKrok_ZrodlaUlgOdliczen", "Skontroluj ulgi i odliczenia"},
    {"fmKreatorKrok_Odliczenia", "Odliczenia"},
    {"fmKreatorKrok_OdliczenieKosztowBadawczych", "Ulga badawczo-rozwojowa"},
    {"fmKreatorKrok_KwotyZwiekszajacePodstaweOpodatkowania", "Zwiększenie podstawy opodatkowania"},
    {"fmKreatorKrok_InformacjeDluznicyWierzyciele", "Informacje o dłużnikach i wierzycielach"},
    {"fmKreatorKrok_DoliczeniaDoPodatkuRyczaltu", "Doliczenia"},
};

// Controls other steps and the sums read of a placeholder, by frame name.
struct KontrolkaZastepcza {
    const char* ramka;
    KontrolkaKroku kontrolka;
};

const KontrolkaZastepcza kKontrolkiZastepcze[] = {
    {"fmKreatorKrok_DoliczeniaDoPodatkuRyczaltu",
     WierszKontrolki(nazwy::DoliczeniaDoPodatkuRyczaltu::kom_pit36_37_doliczenie_do_podatku,
                     "kre_DoliczeniaDoPodatkuRyczaltu_pan_1", "", 16, 60, 140, 24, "dec=2")},
};

class TfmKreatorKrokZastepczy final : public TwzfmKreatorKrok {
public:
    TfmKreatorKrokZastepczy(const KontekstKroku& k, const KrokZastepczy& wiersz) : TwzfmKreatorKrok(k), FWiersz(wiersz)
    {
        const QByteArray s = "kre_" + KrotkaNazwa().toUtf8();
        FPanel = s + "_pan_1";
        FEtykieta = s + "_lab_1";
        std::vector<KontrolkaKroku> tabela = {
            {FPanel.constData(), kPanel, "", "", 0, 0, 760, 100, "top;tab=0"},
            {FEtykieta.constData(), kLabel, FPanel.constData(),
             "Ten krok kreatora jest w przygotowaniu. Dane tej części zeznania wpisz bezpośrednio w formularzu na "
             "zakładce deklaracji.",
             16, 12, 700, 40, "wrap"},
        };
        for (const KontrolkaZastepcza& z : kKontrolkiZastepcze)
            if (QLatin1String(z.ramka) == QLatin1String(wiersz.ramka))
                tabela.push_back(z.kontrolka);
        Zbuduj(tabela);
    }

    QString GetNazwa() override
    {
        return QString::fromUtf8(FWiersz.tytul).replace(QLatin1String("{n}"), QString::number(Numer() + 1));
    }

private:
    const KrokZastepczy& FWiersz;
    QByteArray FPanel, FEtykieta;
};

} // namespace

std::span<const KrokZastepczy> KrokiZastepcze() { return kZastepcze; }

void ZarejestrujKrokiZastepcze()
{
    for (const KrokZastepczy& z : kZastepcze) {
        const QString ramka = QLatin1String(z.ramka);
        KlasaKroku::ZarejestrujZastepcza(QLatin1Char('T') + ramka, ramka,
                                         [&z](const KontekstKroku& k) -> TwzfmKreatorKrok* {
                                             return new TfmKreatorKrokZastepczy(k, z);
                                         });
    }
}

} // namespace davevo
