// The prefilled-data import as the started program offers it: the start
// tile opens the import window on a new guided set, the reply file the user
// picks is read, the taxpayer is stored in the register of persons (over the
// stored person of the same PESEL on a second import) and the guided wizard
// goes on with the data.

#include "shell/start_programu.h"

#include "data/baza_danych.h"
#include "data/kreator_dane.h"
#include "data/zaszyfrowane_ini.h"
#include "efiling/frm_kreator_pfr.h"
#include "platform/net/fake_http_client.h"
#include "shell/frm_glowna.h"
#include "tests/data/pfr_fixture.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"

#include <QFile>
#include <QFileDialog>
#include <QSqlQuery>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

QStringList osoby(db::SqlConnection& c)
{
    QStringList w;
    QSqlQuery q = c.exec(QStringLiteral(
        "SELECT P.PESEL_NIP || '|' || P.NAZWISKO || '|' || A.MIEJSCOWOSC FROM PODATNIK P JOIN ADRES A ON A.ID = P.ID_ADRES"));
    while (q.next())
        w << q.value(0).toString();
    return w;
}

} // namespace

TEST(ImportPFR, TheStartTileImportsTheChosenReplyFileAndStoresTheTaxpayerOnce)
{
    FakeServices services;
    TempProgramFolder folder;
    {
        QFile ini(folder.file(QStringLiteral("opcje.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\n")));
    }
    PfrOsoba podatnik;
    const QString plik = folder.file(QStringLiteral("twoj-epit.json"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pfrOdpowiedz({pfrElement(QStringLiteral("PIT37"), pfrZeznanie(QStringLiteral("PIT-37"), podatnik)),
                              pfrElement(QStringLiteral("PIT11"),
                                         pfrInformacja(QStringLiteral("PIT-11"), {{QStringLiteral("P_29"), QStringLiteral("52000.10")}}),
                                         false, QStringLiteral("Alfa sp. z o.o."))})
                    .toUtf8());
    }
    FakeHttpClient http;
    StartProgramu start(http);
    ASSERT_TRUE(start.Uruchom());
    PfrDictionaries slowniki;
    TfrmGlowna& g = *start.glowna();

    // The user picks the file, ticks PIT-37, declines the spouse and inserts.
    services.modal.handlers[QStringLiteral("dlgPlikPFR")] = [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(plik);
        return int(QDialog::Accepted);
    };
    QStringList strony;
    services.modal.handlers[QStringLiteral("frmKreatorPFR")] = [&](QDialog& d) {
        auto& okno = static_cast<TfrmKreatorPFR&>(d);
        okno.show();
        okno.btnDalejClick();
        strony << okno.fActiveFrame->objectName();
        for (QCheckBox* b : okno.frmKreatorPfrDeklaracje->listaDeklaracji)
            b->setChecked(b->text() == QStringLiteral("PIT-37"));
        services.messages.answers = {{1, {}}, {2, {}}}; // "Dodano..." OK; no spouse
        okno.btnDalejClick();
        strony << okno.fActiveFrame->objectName();
        okno.btnDalejClick();
        return okno.result();
    };

    for (int raz = 1; raz <= 2; ++raz) {
        SCOPED_TRACE(raz);
        strony.clear();
        ASSERT_TRUE(g.pnlTwojPit->isEnabled());
        g.pnlTwojPit->Click();
        EXPECT_EQ(strony, (QStringList{QStringLiteral("frmKreatorPfrDeklaracje"), QStringLiteral("frmKreatorPfrPodsumowanie")}));
        TfrmKreator* kreator = KreatorOtwarty();
        TKreatorDaneNode& globalne = kreator->Dane().Globalne();
        EXPECT_TRUE(globalne.GetWartoscAsBoolean(QStringLiteral("pfr_CzyPodatnik")));
        EXPECT_EQ(globalne.GetWartoscAsInteger(QStringLiteral("pfr_pod_pit11_ile")), 1);
        EXPECT_GT(globalne.GetWartoscAsInteger(QStringLiteral("pod_DBID")), 0);
        // The road was walked with the data up to the filing purpose; the
        // income sources show, with the imported PIT-11.
        EXPECT_GE(kreator->Kroki().IndexOfByNazwa(QStringLiteral("fmKreatorKrok_CelZlozeniaZeznania")), 0);
        ASSERT_EQ(kreator->Kroki().CurrentFrame()->Name(), QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow"));
        EXPECT_EQ(kreator->Kroki().CurrentFrame()->K<QSpinBox>(QStringLiteral("kre_ZrodlaPrzychodow_ster_liczba_pit11"))->value(), 1);
        // One person, stored whole: the second import stores over the first.
        EXPECT_EQ(osoby(start.baza()->conPolaczenie),
                  QStringList{podatnik.pesel + QStringLiteral("|Kowalski|") + QStringLiteral("Warszawa")});
        g.WrocNaPoczatek();
    }
}
