#pragma once

// The steps the cross-step sums read, for their tests: the program's own
// step where it is built, else a stand-in made from the same name table
// (kontrolki_sum.h), registered under the step's frame name for the test's
// length. A stand-in holds every control of its table and notes in a log
// when it is told to clear what it wrote.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/kreator_lista.h"
#include "wizard/odczyt_krokow.h"

#include <QAbstractButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace davevo::test {

// The log of the stand-ins' clearing: "<frame>_<form>_<person>_<number>".
inline QStringList& ZerowaneKarty()
{
    static QStringList log;
    return log;
}

class KrokSumTestowy final : public TwzfmKreatorKrok {
public:
    KrokSumTestowy(const KontekstKroku& k, const NazwyKlasyKroku* nazwy) : TwzfmKreatorKrok(k)
    {
        if (nazwy)
            Zbuduj(WierszeKlasy(*nazwy));
        // The step's radios lie in panels of their own on the real steps.
        for (TSCRadioButton* r : findChildren<TSCRadioButton*>())
            r->setAutoExclusive(false);
    }
    QString GetNazwa() override { return Name(); }
    void ZerujDane() override
    {
        ZerowaneKarty() << Name() + QLatin1Char('_') + QString::number(Deklaracja()) + QLatin1Char('_') +
                               QString::number(TypPodatnika()) + QLatin1Char('_') + QString::number(Numer());
    }
};

// Registers the stand-in of a frame name unless the program's own step is
// built; unregisters it at the end (the fixture registers the program's
// steps again for the next test).
class ZastepstwoSum {
public:
    // `zawsze`: the stand-in even over the program's own step (tests that
    // read the stand-ins' clearing log).
    explicit ZastepstwoSum(const char* ramka, bool zawsze = false) : FRamka(QLatin1String(ramka))
    {
        if (KrokZbudowany(ramka) && !zawsze)
            return;
        const NazwyKlasyKroku* nazwy = NazwyKlasy(FRamka);
        KlasaKroku::Zarejestruj(QLatin1Char('T') + FRamka, FRamka, [nazwy](const KontekstKroku& k) -> TwzfmKreatorKrok* {
            return new KrokSumTestowy(k, nazwy);
        });
        FZarejestrowany = true;
    }
    ~ZastepstwoSum()
    {
        if (FZarejestrowany)
            KlasaKroku::Wyrejestruj(FRamka);
    }
    ZastepstwoSum(const ZastepstwoSum&) = delete;
    ZastepstwoSum& operator=(const ZastepstwoSum&) = delete;

private:
    QString FRamka;
    bool FZarejestrowany = false;
};

// The fixture: a guided set whose steps and reports a test adds.
class KrokiSumTest : public OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        okno->Dane().SetMetoda(kmKreator);
        ZerowaneKarty().clear();
        for (const NazwyKlasyKroku& k : KlasyCzytanePrzezSumy())
            zastepstwa.push_back(std::make_unique<ZastepstwoSum>(k.ramka));
        for (const char* ramka : KlasyKartZerowanych())
            zastepstwa.push_back(std::make_unique<ZastepstwoSum>(ramka));
    }
    void TearDown() override
    {
        okno.reset();
        zastepstwa.clear();
        OknoKrokowTest::TearDown();
    }

    TKreatorLista& lista() { return okno->Kroki(); }

    // Appends a step (a card) of that frame name and keys.
    TwzfmKreatorKrok& krok(const char* ramka, TTypPodatnika osoba = tpNieznany, TDeklaracja forma = dNieznana,
                           int numer = 0)
    {
        const int i = lista().Add(KlasaKroku::Ramka(QLatin1String(ramka)), osoba, forma, numer, -1);
        EXPECT_GE(i, 0) << ramka;
        return *lista().GetFrame(i);
    }
    // The main report of a kind and person, added when missing.
    TVXTReport& raport(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        TDeklaracjeLista& d = okno->Deklaracje();
        int i = d.IndexOf(forma, osoba);
        if (i < 0)
            i = d.Add(forma, osoba, okno->EkranObliczen());
        return *d.GetReport(i);
    }
    // An attachment of a main report, added when missing.
    TVXTReport& zalacznik(TVXTReport& glowny, TDeklaracja forma, TTypPodatnika osoba, int numer = 0)
    {
        TDeklaracjeLista& d = okno->Deklaracje();
        const int g = d.IndexOf(&glowny);
        int i = d.IndexOfAnnex(g, forma, osoba, numer);
        if (i < 0)
            i = d.AddAnnex(g, forma, osoba, okno->EkranObliczen(), numer);
        return *glowny.AnnexList().GetAnnex(i);
    }
    bool jest(TDeklaracja forma, TTypPodatnika osoba) { return okno->Deklaracje().IndexOf(forma, osoba) >= 0; }

    static void ustaw(TwzfmKreatorKrok& k, const char* nazwa, double kwota)
    {
        QWidget* w = k.findChild<QWidget*>(QLatin1String(nazwa));
        ASSERT_NE(w, nullptr) << nazwa;
        if (auto* c = qobject_cast<TVevavuComboFloat*>(w))
            c->SetValue(kwota);
        else if (auto* c = qobject_cast<TSCPopupCalculator*>(w))
            c->SetValue(kwota);
        else
            FAIL() << nazwa << " is no amount";
    }
    static void ustaw(TwzfmKreatorKrok& k, const NazwaKontrolki& n, double kwota) { ustaw(k, n.nazwa, kwota); }
    static void wlacz(TwzfmKreatorKrok& k, const NazwaKontrolki& n, bool on = true)
    {
        auto* b = k.findChild<QAbstractButton*>(QLatin1String(n.nazwa));
        ASSERT_NE(b, nullptr) << n.nazwa;
        b->setChecked(on);
    }
    static void pokaz(TwzfmKreatorKrok& k, const NazwaKontrolki& n, bool on)
    {
        auto* w = k.findChild<QWidget*>(QLatin1String(n.nazwa));
        ASSERT_NE(w, nullptr) << n.nazwa;
        w->setVisible(on);
    }
    static double komorka(const TVXTReport& r, const QString& nazwa) { return r.GetCell(nazwa)->AsFloat(); }
    static bool znacznik(const TVXTReport& r, const QString& nazwa) { return r.GetCell(nazwa)->AsBoolean(); }

    std::vector<std::unique_ptr<ZastepstwoSum>> zastepstwa;
};

} // namespace davevo::test
