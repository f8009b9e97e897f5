/*
 * Registers two wizard step classes under the names they are looked up by, each built through a
 * factory lambda, and drives a wizard window forward to the declaration-choice step. The choice
 * step builds its controls from the span given at registration, and when its data is copied for
 * the active method it fills an empty declaration list with a PIT-37 and a PIT/O annex.
 */
#include "tools/support/wizard_examples.h"

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"

namespace davevo::tools {

namespace {

class KrokPodatnik final : public TwzfmKreatorKrok {
public:
    explicit KrokPodatnik(const KontekstKroku& k) : TwzfmKreatorKrok(k) {}
    QString GetNazwa() override { return QStringLiteral("Wybór podatnika"); }
};

class KrokWybor final : public TwzfmKreatorKrok {
public:
    KrokWybor(const KontekstKroku& k, std::span<const KontrolkaKroku> kontrolki) : TwzfmKreatorKrok(k)
    {
        // An empty span leaves the step without built controls.
        if (!kontrolki.empty())
            Zbuduj(kontrolki);
    }
    QString GetNazwa() override { return QStringLiteral("Wybór deklaracji"); }
    void PrzepiszDoAktywnych() override
    {
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        // Acts only on an empty list and only when Add returns 0; the annex is then attached to
        // entry 0 and that entry's report is loaded, so a second call with entries already present
        // does nothing.
        if (lista.Count() == 0 && lista.Add(dPIT37, tpPodatnik, Kreator().EkranObliczen()) == 0) {
            lista.AddAnnex(0, dPITO, tpPodatnik, Kreator().EkranObliczen(), 0);
            lista.GetReport(0)->LoadData();
        }
    }
};

} // namespace

void ZarejestrujKrokiAktywnych(std::span<const KontrolkaKroku> kontrolkiWyboru)
{
    KlasaKroku::Zarejestruj(QStringLiteral("TfmKreatorKrok_WyborPodatnika"), QStringLiteral("fmKreatorKrok_WyborPodatnika"),
                            [](const KontekstKroku& k) -> TwzfmKreatorKrok* { return new KrokPodatnik(k); });
    KlasaKroku::Zarejestruj(QStringLiteral("TfmKreatorKrok_WyborDeklaracji"), QStringLiteral("fmKreatorKrok_WyborDeklaracji"),
                            [kontrolkiWyboru](const KontekstKroku& k) -> TwzfmKreatorKrok* {
                                return new KrokWybor(k, kontrolkiWyboru);
                            });
}

// Sets the method, starts the steps and initialises the active data, then calls Next once.
void PrzejdzDoWyboruDeklaracji(TfrmKreator& okno)
{
    okno.SetMetoda(kmAktywna);
    okno.Kroki().Start();
    okno.InicjujAktywne();
    okno.Kroki().Next();
}

} // namespace davevo::tools
