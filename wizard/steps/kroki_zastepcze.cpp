#include "wizard/steps/kroki_zastepcze.h"

#include "wizard/krok_kreatora.h"

#include <array>

namespace davevo {

namespace {

constexpr std::array<KrokZastepczy, 0> kZastepcze{};

class TfmKreatorKrokZastepczy final : public TwzfmKreatorKrok {
public:
    TfmKreatorKrokZastepczy(const KontekstKroku& k, const KrokZastepczy& wiersz) : TwzfmKreatorKrok(k), FWiersz(wiersz)
    {
        // The names are kept in members rather than in the local s, so the char pointers in the
        // table stay valid as long as the step lives.
        const QByteArray s = "kre_" + KrotkaNazwa().toUtf8();
        FPanel = s + "_pan_1";
        FEtykieta = s + "_lab_1";
        const KontrolkaKroku tabela[] = {
            {FPanel.constData(), kPanel, "", "", 0, 0, 760, 100, "top;tab=0"},
            {FEtykieta.constData(), kLabel, FPanel.constData(),
             "Ten krok kreatora jest w przygotowaniu. Dane tej części zeznania wpisz bezpośrednio w formularzu na "
             "zakładce deklaracji.",
             16, 12, 700, 40, "wrap"},
        };
        Zbuduj(tabela);
    }

    QString GetNazwa() override
    {
        // With Numer() 0, a title containing "{n}" shows it as "1".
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
