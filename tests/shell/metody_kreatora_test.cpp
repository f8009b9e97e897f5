// The wizard's methods through the main window with the program's own steps
// and registers, as a new user tries them on a fresh program folder: the
// persons are picked in the registers, the forms are typed, checked, printed
// to PDF, saved and opened again.

#include "shell/frm_glowna.h"

#include "calc/rejestr_klas.h"
#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/wz_browser.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/vevavu_sc_panel.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/net/fake_http_client.h"
#include "tests/checker/checker_fixtures.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/krok_kreatora.h"
#include "wizard/otwieranie_zestawu.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// A fresh program folder with its database, the program's steps and the
// main window shown.
class MetodyKreatoraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile ini(folder.file(QStringLiteral("opcje.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\n")));
        ini.close();
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        baza = std::make_unique<TdmBazaDanych>(folder.file(QStringLiteral("Dane.db")));
        baza->DataModuleCreate();
        dmBazaDanych = baza.get();
        g = std::make_unique<TfrmGlowna>(http);
        g->resize(1200, 780);
        g->UstawDostepnoscPolecen();
        InstalujGlowna(g.get());
        g->show();
        g->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        PrzegladarkaZestawow = nullptr;
        EdytorZestawu = nullptr;
        InstalujGlowna(nullptr);
        g.reset();
        dmBazaDanych = nullptr;
    }

    int adres()
    {
        db::Dataset& a = baza->tblAdresy;
        a.open();
        a.append();
        a.setValue(QStringLiteral("KRAJ"), QStringLiteral("POLSKA"));
        a.setValue(QStringLiteral("WOJEWODZTWO"), QStringLiteral("MAZOWIECKIE"));
        a.setValue(QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Radom"));
        a.setValue(QStringLiteral("KODPOCZTOWY"), QStringLiteral("26-600"));
        a.post();
        return a.asInt(QStringLiteral("ID"));
    }
    // The register the user picks in: the row of that ID is chosen and confirmed.
    void wybierzWRejestrze(const char* okno, int id)
    {
        uslugi.modal.handlers[QLatin1String(okno)] = [id](QDialog& d) {
            auto& rejestr = dynamic_cast<TwzBrowser&>(d);
            EXPECT_TRUE(rejestr.srcDane()->locate(QStringLiteral("ID"), id));
            rejestr.actWyborZatwierdzExecute();
            return d.result();
        };
    }
    QString komorka(TfrmKreator& okno, TDeklaracja forma, const char* nazwa)
    {
        const int i = okno.Deklaracje().IndexOf(forma, tpPodatnik);
        return i < 0 ? QStringLiteral("(no form)") : okno.Deklaracje().GetReport(i)->GetCell(QLatin1String(nazwa))->AsString();
    }
    // Saved under a name, back to the start, opened again.
    TfrmKreator* zapiszIOtworz(const QString& nazwa)
    {
        EdytorZestawu = [nazwa](QString& n, QString&) {
            n = nazwa;
            return true;
        };
        EXPECT_TRUE(g->ZapiszZestaw());
        g->WrocNaPoczatek();
        EXPECT_EQ(KreatorOtwarty(), nullptr);
        PrzegladarkaZestawow = [] { return true; };
        g->UstawDostepnoscPolecen();
        g->pnlOtworz->Click();
        return KreatorOtwarty();
    }

    FakeServices uslugi;
    TempProgramFolder folder;
    SmallDictionaries slowniki;
    std::unique_ptr<TdmBazaDanych> baza;
    FakeHttpClient http;
    std::unique_ptr<TfrmGlowna> g;
};

} // namespace

TEST_F(MetodyKreatoraTest, PayerPit11TakesTheEmployerAndEmployeeFromTheRegistersAndAKeptCorrection)
{
    db::Dataset& pracodawcy = baza->tblPracodawcy;
    pracodawcy.open();
    pracodawcy.append();
    pracodawcy.setValue(QStringLiteral("PESEL_NIP"), QStringLiteral("5260001246"));
    pracodawcy.setValue(QStringLiteral("CZY_OS_FIZ"), 0);
    pracodawcy.setValue(QStringLiteral("NAZWA"), QStringLiteral("ABC sp. z o.o."));
    pracodawcy.setValue(QStringLiteral("ID_ADRES"), adres());
    pracodawcy.post();
    db::Dataset& osoby = baza->tblPodatnicy;
    osoby.open();
    osoby.append();
    osoby.setValue(QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"));
    osoby.setValue(QStringLiteral("IMIE1"), QStringLiteral("Anna"));
    osoby.setValue(QStringLiteral("PESEL"), QStringLiteral("44051401359"));
    osoby.setValue(QStringLiteral("ID_ADRES"), adres());
    osoby.post();

    // The payer method is offered now that its step exists.
    ASSERT_TRUE(g->mnuPracodawca[0]->isEnabled());
    g->mnuPracodawca[0]->trigger();
    TfrmKreator* okno = KreatorOtwarty();
    ASSERT_NE(okno, nullptr);
    TwzfmKreatorKrok* krok = okno->Kroki().CurrentFrame();
    ASSERT_EQ(krok->Name(), QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika"));
    okno->UaktualnijAkcje();
    EXPECT_FALSE(okno->actDalej()->isEnabled());

    wybierzWRejestrze("frmPracodawcyBrow", pracodawcy.asInt(QStringLiteral("ID")));
    krok->K<TVevavuSCPanel>(QStringLiteral("btnListaPodatnik"))->Click();
    wybierzWRejestrze("frmPodatnicyBrow", osoby.asInt(QStringLiteral("ID")));
    krok->K<TVevavuSCPanel>(QStringLiteral("btnListaMalzonek"))->Click();
    krok->K<TSCRadioButton>(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika_kom_pit11_korekta"))->click();
    krok->K<TSCCheckbox>(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika_ster_czy_ORD_ZU"))->click();
    okno->UaktualnijAkcje();
    ASSERT_TRUE(okno->actDalej()->isEnabled());

    // Next opens the form with the persons and the purpose.
    g->btnDalej->Click();
    ASSERT_TRUE(okno->CzyZakladkaDeklaracji());
    EXPECT_EQ(komorka(*okno, dPIT11, "kom_pit11_nazwa"), QStringLiteral("ABC sp. z o.o."));
    EXPECT_EQ(okno->Deklaracje().GetAnnexesCount(0, dORDZU, tpPodatnik), 1);
    const QStringList przed = KomorkiZestawu(okno->Deklaracje());
    EXPECT_TRUE(przed.join(QLatin1Char('\n')).contains(QStringLiteral("Nowak")));

    okno = zapiszIOtworz(QStringLiteral("ABC 2025"));
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->Dane().Metoda(), kmPracodawca);
    EXPECT_EQ(KomorkiZestawu(okno->Deklaracje()), przed);
    krok = okno->Kroki().GetFrame(0);
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral("lblNazwaPracownika"))->text(), QStringLiteral("Anna Nowak"));
    EXPECT_TRUE(krok->K<TSCRadioButton>(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika_kom_pit11_korekta"))
                    ->Checked());
}
