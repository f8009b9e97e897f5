#pragma once

// A wizard window of a new guided set for the steps of business activity,
// other data and further forms: returns added to the set, income-source
// answers ticked, steps put at the end of the road, attachments and cells
// read back.

#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <algorithm>

namespace davevo::test {

class DrogaKrokowTest : public OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        okno->Dane().SetMetoda(kmKreator);
    }

    // The window goes first: its pickers watch the database's tables.
    void TearDown() override
    {
        OknoKrokowTest::TearDown();
        dmBazaDanych = nullptr;
        baza.reset();
    }
    // The built-in dictionaries of a new database, for the pickers and look-ups.
    void slowniki()
    {
        baza = std::make_unique<TdmBazaDanych>(folder.file(QStringLiteral("Dane.db")));
        baza->DataModuleCreate();
        dmBazaDanych = baza.get();
    }

    TKreatorLista& lista() { return okno->Kroki(); }
    void malzonek() { okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true); }
    // A step appended to the road (made, loaded, its controls set up).
    TwzfmKreatorKrok* wstaw(const char* ramka, TTypPodatnika osoba = tpNieznany, TDeklaracja forma = dNieznana,
                            int numer = 0)
    {
        lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(QLatin1String(ramka)), osoba, forma, numer, -1);
        TwzfmKreatorKrok* k = lista().GetFrame(lista().IndexOf(QLatin1String(ramka), osoba, forma, numer));
        if (k)
            k->Init();
        return k;
    }
    TwzfmKreatorKrok* krok(const char* ramka, TTypPodatnika osoba = tpNieznany, TDeklaracja forma = dNieznana,
                           int numer = 0)
    {
        return lista().GetFrame(lista().IndexOf(QLatin1String(ramka), osoba, forma, numer));
    }
    void zeznanie(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        TDeklaracjeLista& l = okno->Deklaracje();
        if (l.IndexOf(forma, osoba) < 0) {
            ASSERT_GE(l.Add(forma, osoba, okno->EkranObliczen()), 0);
        }
    }
    // Ticks a box of the person's income-source step. The step made here
    // sets the returns by its answers: tick before adding the returns.
    void zrodlo(TTypPodatnika osoba, const char* reszta)
    {
        const bool m = osoba == tpMalzonek;
        const char* ramka = m ? kRamkaZrodlaPrzychodowMalzonka : kRamkaZrodlaPrzychodow;
        TwzfmKreatorKrok* z = krok(ramka, osoba);
        if (!z) {
            lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(QLatin1String(ramka)), osoba, dNieznana, 0, -1);
            z = krok(ramka, osoba);
        }
        z->K<TSCCheckbox>(NazwaKontrolkiZrodel(m, QLatin1String(reszta)))->SetChecked(true);
    }
    TVXTReport* raport(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? nullptr : okno->Deklaracje().GetReport(i);
    }
    int zalaczniki(TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj, TTypPodatnika osobaZal)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? -1 : okno->Deklaracje().GetAnnexesCount(i, rodzaj, osobaZal);
    }
    TVXTReport* zalacznik(TDeklaracja forma, TTypPodatnika osoba, TDeklaracja rodzaj, TTypPodatnika osobaZal,
                          int numer)
    {
        TVXTReport* r = raport(forma, osoba);
        const int i = r ? r->AnnexList().IndexOf(rodzaj, osobaZal, numer) : -1;
        return i < 0 ? nullptr : r->AnnexList().GetAnnex(i);
    }
    static void kwota(TwzfmKreatorKrok* k, const QString& nazwa, double v)
    {
        k->K<TVevavuComboFloat>(nazwa)->SetValue(v);
    }
    static void liczba(TwzfmKreatorKrok* k, const QString& nazwa, int v) { k->K<TSCIntSpinEdit>(nazwa)->SetIntValue(v); }
    static double f(TVXTReport* r, const char* komorka) { return r->GetCell(QLatin1String(komorka))->AsFloat(); }
    static QString s(TVXTReport* r, const char* komorka) { return r->GetCell(QLatin1String(komorka))->AsString(); }
    // The guided road from its opening step, the window shown.
    void naDroge()
    {
        okno->SetMetoda(kmKreator);
        okno->show();
        lista().Start();
    }
    // Next until the step of that frame and person is on screen.
    TwzfmKreatorKrok* dojdzDo(const char* ramka, TTypPodatnika osoba)
    {
        auto jest = [&] {
            const TwzfmKreatorKrok* k = lista().CurrentFrame();
            return k->Name() == QLatin1String(ramka) && k->TypPodatnika() == osoba;
        };
        for (int i = 0; i < 80 && !jest(); ++i)
            lista().Next();
        EXPECT_TRUE(jest()) << ramka;
        return lista().CurrentFrame();
    }
    // The frames, persons, forms and numbers of the steps after `od`.
    std::vector<std::string> krokiPo(int od)
    {
        std::vector<std::string> w;
        for (int i = od + 1; i < lista().Count(); ++i) {
            TwzfmKreatorKrok* k = lista().GetFrame(i);
            w.push_back(k->Name().mid(14).toStdString() + " " + std::to_string(k->TypPodatnika()) + " " +
                        NazwaDeklaracji(k->Deklaracja()).toStdString() + " " + std::to_string(k->Numer()) + " p" +
                        std::to_string(k->ParentListIndex()));
        }
        return w;
    }

    // The set saved and printed by the headless tool with the real engine:
    // the window's lines holding any of `wzorce` are printed the same.
    void jakWNarzedziu(const char* nazwa, std::initializer_list<const char*> wzorce)
    {
        QStringList oczekiwane;
        for (const QString& l : KomorkiZestawu(okno->Deklaracje()))
            if (std::any_of(wzorce.begin(), wzorce.end(), [&](const char* w) { return l.contains(QLatin1String(w)); }))
                oczekiwane << l;
        ASSERT_FALSE(oczekiwane.isEmpty());
        const QString plik = folder.file(QLatin1String(nazwa));
        if (TwzfmKreatorKrok* k = lista().CurrentFrame())
            k->Save();
        lista().SaveAllData();
        okno->ZapiszListeDeklaracji();
        ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));
        const WydrukZestawu wydruk = WydrukujZestaw(plik);
        ASSERT_EQ(wydruk.niezbudowane, QStringList());
        ASSERT_EQ(wydruk.kod, 0) << wydruk.bledy.toStdString();
        const QStringList linie = wydruk.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& l : oczekiwane)
            EXPECT_TRUE(linie.contains(l)) << l.toStdString();
    }

    std::unique_ptr<TdmBazaDanych> baza;
};

} // namespace davevo::test
