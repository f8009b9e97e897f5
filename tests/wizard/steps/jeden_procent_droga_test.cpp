// A guided PIT-38 set walked from the opening step: the number typed on the
// 1.5% step reaches the return in ten digits with 1.5% of its tax cut to
// tenths, alike after the set is opened again and from the headless tool once
// its road is built.

#include "data/procedury_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/jeden_procent.h"
#include "wizard/kreator_lista.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"
#include "wizard/steps/jeden_proc_podatku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <QFile>

#include <cmath>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Fixture that swaps the global organisation lookup for a fake, so the test needs no outside
// service; TearDown puts the saved lookup back so later tests see the real one.
class JedenProcentDrogaTest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        dawneSzukanie = SzukajOrganizacji;
        // The fake knows only the ten-digit number "0000000525"; any other text, including the
        // unpadded "525", gives no organisation.
        SzukajOrganizacji = [](const QString& krs) -> std::optional<QString> {
            return krs == QLatin1String("0000000525") ? std::optional<QString>(QStringLiteral("Fundacja Pięćset"))
                                                      : std::nullopt;
        };
    }
    void TearDown() override
    {
        SzukajOrganizacji = dawneSzukanie;
        OknoKrokowTest::TearDown();
    }
    TKreatorLista& lista() { return okno->Kroki(); }
    // Presses Next up to 60 times until the named frame is current. If it is never reached, the
    // EXPECT fails without stopping the test and the frame it stopped on is returned anyway.
    TwzfmKreatorKrok* dojdzDo(const char* ramka)
    {
        for (int i = 0; i < 60 && lista().CurrentFrame()->Name() != QLatin1String(ramka); ++i)
            lista().Next();
        EXPECT_EQ(lista().CurrentFrame()->Name(), QLatin1String(ramka));
        return lista().CurrentFrame();
    }
    // Finds the taxpayer's PIT-38 in the window's declaration list by its position there.
    static TVXTReport* pit38(TfrmKreator& o) { return o.Deklaracje().GetReport(o.Deklaracje().IndexOf(dPIT38, tpPodatnik)); }
    static QString komorka(TfrmKreator& o, const char* nazwa) { return pit38(o)->GetCell(QLatin1String(nazwa))->AsString(); }

    std::function<std::optional<QString>(const QString&)> dawneSzukanie;
};

// Returns the first line starting with the prefix. If none does, it returns a "(none: prefix)"
// marker, so the failure message names the prefix that was looked for.
QString linia(const QStringList& linie, const QString& poczatek)
{
    for (const QString& l : linie)
        if (l.startsWith(poczatek))
            return l;
    return QStringLiteral("(none: ") + poczatek + QLatin1Char(')');
}

} // namespace

TEST_F(JedenProcentDrogaTest, TheNumberOnTheStepReachesThePit38WithTheAmountCutToTenths)
{
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("Nowak"));
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    TwzfmKreatorKrok* zrodla = dojdzDo(kRamkaZrodlaPrzychodow);
    // Ticking the virtual-currency source and moving on is what puts a PIT-38 into the set, so the
    // ASSERT after it can find the return.
    zrodla->K<TSCCheckbox>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_pit38_waluty_wirtualne")))->click();
    lista().Next();
    ASSERT_NE(pit38(*okno), nullptr);
    // Virtual currency sold at a gain, typed on the income step: its tax is
    // due at the rate step's 19%.
    auto* przychod = dojdzDo("fmKreatorKrok_KwotyPrzychodow")
                         ->K<TVevavuComboFloat>(QStringLiteral("kre_KwotyPrzychodow_kom_pit38_waluty_wirtualne_przychod_pod"));
    przychod->SetRestrictedValue(12345.67);
    przychod->SetValue(12345.67);

    auto* krok = dynamic_cast<TfmKreatorKrok_1ProcPodatku*>(dojdzDo("fmKreatorKrok_1ProcPodatku"));
    ASSERT_NE(krok, nullptr);
    EXPECT_EQ(krok->Deklaracja(), dPIT38);
    // Only "525" is typed; the KRS cell is expected to hold "0000000525", padded to ten digits.
    krok->PoleKRS()->SetValue(QStringLiteral("525"));
    // Walking on to the final step takes the wizard past the 1.5% step before any cell is read.
    dojdzDo("fmKreatorKrok_Koniec");

    // The tax is read from both tax-due cells and summed, so whichever of them holds it counts.
    const double podatek = pit38(*okno)->GetCell(QStringLiteral("kom_pit38_podatek_nalezny"))->AsFloat()
                           + pit38(*okno)->GetCell(QStringLiteral("kom_pit38_30b_ust_1a_podatek_nalezny"))->AsFloat();
    ASSERT_GT(podatek, 0);
    const double kwota = ObliczKwoteOPP(podatek);
    // Cut toward zero to tenths, never rounded up.
    EXPECT_LE(kwota, podatek * 0.015);
    EXPECT_GT(kwota + 0.1, podatek * 0.015);
    EXPECT_NEAR(kwota * 10, std::round(kwota * 10), 1e-9);
    EXPECT_EQ(komorka(*okno, "kom_pit38_krs"), QStringLiteral("0000000525"));
    EXPECT_DOUBLE_EQ(pit38(*okno)->GetCell(QStringLiteral("kom_pit38_jeden_procent"))->AsFloat(), kwota);

    // The cells are snapshotted before saving so they can be compared after the set is reopened.
    const QStringList komorki = KomorkiZestawu(okno->Deklaracje());
    const QString plik = folder.file(QStringLiteral("pit38.xml"));
    // The current frame, then every step, then the declaration list are saved before the export,
    // so the file holds what was typed.
    lista().CurrentFrame()->Save();
    lista().SaveAllData();
    okno->ZapiszListeDeklaracji();
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));

    // Opened again: the same cells.
    std::unique_ptr<TfrmKreator> drugie;
    QStringList zainicjowane;
    // The factory builds the second window and points OknoKreatoraListy at it; the loader imports
    // the exported file into it.
    ASSERT_TRUE(OtworzZestawWOknie(
        [&]() -> OknoKreatora* {
            drugie = std::make_unique<TfrmKreator>();
            OknoKreatoraListy = drugie.get();
            return drugie.get();
        },
        zainicjowane, [&](OknoKreatora& o) { return o.Dane().ImportDataFromFile(plik); }, {}));
    // PoOtwarciuZestawu runs on the new window before its cells are compared with the snapshot.
    PoOtwarciuZestawu(*drugie);
    EXPECT_EQ(komorka(*drugie, "kom_pit38_krs"), QStringLiteral("0000000525"));
    EXPECT_EQ(KomorkiZestawu(drugie->Deklaracje()), komorki);

    // The headless tool with the real engine prints them.
    const test::WydrukZestawu wydruk = test::WydrukujZestaw(plik);
    // A nonzero exit code fails the test and shows the tool's error output.
    ASSERT_EQ(wydruk.kod, 0) << wydruk.bledy.toStdString();
    const QStringList linie = wydruk.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The tool prints one tab-separated line per cell: form, cell name, value.
    EXPECT_EQ(linia(linie, QStringLiteral("PIT-38\tkom_pit38_krs\t")), QStringLiteral("PIT-38\tkom_pit38_krs\t0000000525"));
    // The printed amount must match the snapshot's line, not a recomputed value.
    EXPECT_EQ(linia(linie, QStringLiteral("PIT-38\tkom_pit38_jeden_procent\t")),
              linia(komorki, QStringLiteral("PIT-38\tkom_pit38_jeden_procent\t")));
}
