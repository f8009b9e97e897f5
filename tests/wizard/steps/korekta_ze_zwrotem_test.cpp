// A guided PIT-37 set walked step by step from the opening step, as a user
// does it: a correction with its justification and the refund to a new
// account, saved, opened again and printed by the headless tool with the
// real calculations.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/kreator_lista.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Fixture on the shared step-window base, whose window okno and temporary folder are used here,
// with helpers that walk the guided road the way a user presses Next.
class KorektaZeZwrotemTest : public test::OknoKrokowTest {
protected:
    TKreatorLista& lista() { return okno->Kroki(); }
    // Next until that step is on screen.
    TwzfmKreatorKrok* dojdzDo(const char* ramka)
    {
        // Presses Next at most 60 times and stops as soon as the named step is current, so a road
        // that never reaches it ends instead of looping; the expectation below then reports the
        // step the walk stopped on, and that step is what gets returned.
        for (int i = 0; i < 60 && lista().CurrentFrame()->Name() != QLatin1String(ramka); ++i)
            lista().Next();
        EXPECT_EQ(lista().CurrentFrame()->Name(), QLatin1String(ramka));
        return lista().CurrentFrame();
    }
    // Looks up the taxpayer's PIT-37 in the given window's declaration list; the test asserts it
    // is non-null before reading cells from it.
    TVXTReport* pit37(TfrmKreator& o) { return o.Deklaracje().GetReport(o.Deklaracje().IndexOf(dPIT37, tpPodatnik)); }
};

// Returns the first line that starts with the prefix; when none does, it returns "(none: prefix)",
// so a failed comparison names the missing cell rather than showing an empty string.
QString linia(const QStringList& linie, const QString& poczatek)
{
    for (const QString& l : linie)
        if (l.startsWith(poczatek))
            return l;
    return QStringLiteral("(none: ") + poczatek + QLatin1Char(')');
}

} // namespace

TEST_F(KorektaZeZwrotemTest, ACorrectionWithItsJustificationAndARefundToANewAccountReachTheReturn)
{
    TKreatorDaneNode& g = okno->Dane().Globalne();
    g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("Kowalski"));
    g.SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("Jan"));
    // The method is set before show and Start, so Start opens the guided road and not another one.
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    TwzfmKreatorKrok* zrodla = dojdzDo(kRamkaZrodlaPrzychodow);
    // Asking for one PIT-11 card on the income step is what lets the walk below reach the PIT-11
    // step.
    zrodla->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_liczba_pit11")))->setValue(1);

    // The employment income and its advance from the PIT-11 card: the advance
    // exceeds the tax, so tax comes back.
    TwzfmKreatorKrok* pit11 = dojdzDo("fmKreatorKrok_Pit11");
    pit11->K<TVevavuComboFloat>(QStringLiteral("kre_Pit11_kom_pit11_praca_przychod"))->SetValue(60000);
    pit11->K<TVevavuComboFloat>(QStringLiteral("kre_Pit11_kom_pit11_zaliczka_praca"))->SetValue(9000);

    TwzfmKreatorKrok* cel = dojdzDo("fmKreatorKrok_CelZlozeniaZeznania");
    // The PIT-37 has to exist by the purpose step, because the cell checks after the justification
    // dereference it.
    ASSERT_NE(pit37(*okno), nullptr);
    cel->K<TSCRadioButton>(QStringLiteral("kre_CelZlozeniaZeznania_kom_pit36_37_korekta"))->click();
    cel->K<TSCMemo>(QStringLiteral("kre_CelZlozeniaZeznania_kom_ordzu_tresc_pit36_37"))
        ->SetText(QStringLiteral("Pominięto drugą informację PIT-11."));

    TVXTReport* p = pit37(*okno);
    EXPECT_DOUBLE_EQ(p->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))->AsFloat(), 60000);
    // With an advance of 9000 on 60000 of income the advance is above the tax, so the return's
    // total refund has to be above zero; the account step below depends on that refund.
    ASSERT_GT(p->GetCell(QStringLiteral("kom_pit37_laczna_kwota_zwrotu"))->AsFloat(), 0);

    dojdzDo("fmKreatorKrok_KartaDuzejRodziny");
    TwzfmKreatorKrok* konto = dojdzDo("fmKreatorKrok_AktualizacjaIban");
    EXPECT_EQ(konto->Deklaracja(), dPIT37);
    // Ticking the update box opens the account fields; the number is typed without a country code
    // and is expected back with the PL prefix.
    konto->K<TSCCheckbox>(QStringLiteral("kre_AktualizacjaIban_ster_czy_aktualizacja_rachunku_do_zwrotu"))->click();
    konto->K<TSCMaskEdit>(QStringLiteral("kre_AktualizacjaIban_kom_iban_numer"))
        ->SetText(QStringLiteral("61109010140000071219812874"));
    dojdzDo("fmKreatorKrok_Koniec");

    // The cell lines are captured before saving, and both the reopened set and the headless
    // printout must match them exactly.
    const QStringList komorki = KomorkiZestawu(okno->Deklaracje());
    const QString plik = folder.file(QStringLiteral("korekta.xml"));
    // The on-screen step is saved first, then every step's data, then the declaration list, and
    // only then is the set exported to the file.
    lista().CurrentFrame()->Save();
    lista().SaveAllData();
    okno->ZapiszListeDeklaracji();
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));

    // What the return got, and the same after the set is opened again.
    const std::pair<const char*, const char*> oczekiwane[] = {
        {"PIT-37\tkom_pit37_cel_2\t", "PIT-37\tkom_pit37_cel_2\tTrue"},
        {"PIT-37\tkom_pit37_korekta_1\t", "PIT-37\tkom_pit37_korekta_1\tTrue"},
        {"PIT-37\tkom_pit37_korekta_2\t", "PIT-37\tkom_pit37_korekta_2\tFalse"},
        {"ORD-ZU\tkom_ordzu_tresc\t", "ORD-ZU\tkom_ordzu_tresc\tPominięto drugą informację PIT-11."},
        {"PIT-37\tkom_pit37_iban\t", "PIT-37\tkom_pit37_iban\tPL61109010140000071219812874"},
    };
    // Each expected line is found by its form, tab, cell name and tab prefix, so a changed value
    // and a missing cell fail in different ways.
    for (const auto& [poczatek, cala] : oczekiwane)
        EXPECT_EQ(linia(komorki, QString::fromUtf8(poczatek)), QString::fromUtf8(cala));

    std::unique_ptr<TfrmKreator> drugie;
    QStringList zainicjowane;
    // The factory creates the second window and points the global list window at it before the
    // import reads the file into it.
    ASSERT_TRUE(OtworzZestawWOknie(
        [&]() -> OknoKreatora* {
            drugie = std::make_unique<TfrmKreator>();
            OknoKreatoraListy = drugie.get();
            return drugie.get();
        },
        zainicjowane, [&](OknoKreatora& o) { return o.Dane().ImportDataFromFile(plik); }, {}));
    // The after-open step runs before the comparison, and the reopened set must give the same cell
    // lines as the one that was saved.
    PoOtwarciuZestawu(*drugie);
    EXPECT_EQ(KomorkiZestawu(drugie->Deklaracje()), komorki);

    // The headless tool prints the same lines.
    const test::WydrukZestawu wydruk = test::WydrukujZestaw(plik);
    EXPECT_EQ(wydruk.kod, 0) << wydruk.bledy.toStdString();
    // The tool has to exit with 0, its errors are shown on failure, and its non-empty output lines
    // must equal the captured cells in order.
    EXPECT_EQ(wydruk.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), komorki);
}
