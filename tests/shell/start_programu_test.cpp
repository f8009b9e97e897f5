/*
 * Tests for StartProgramu, the start sequence behind Uruchom, using a temporary program folder and
 * an injected HTTP client. It reads the encrypted opcje.ini, creates the database module and the
 * main window, may show the splash and asks the configured server, and it reports failure by
 * return value, exit code and one message. It also sets globals that other code reads while it
 * lives: dmBazaDanych, frmGlowna, the Opcje and Glowna accessors and some window pointers. Several
 * tests close a scope to check that these fall back to defaults or null once the start object is
 * destroyed.
 */
#include "shell/start_programu.h"
#include "data/okno_glowne.h"

#include "calc/opcje_obliczen.h"

#include "data/baza_danych.h"
#include "data/frm_zestawy.h"
#include "data/kreator_dane.h"
#include "data/szukaj_userow.h"
#include "data/zaszyfrowane_ini.h"
#include "efiling/frm_edeklaracje_masowe.h"
#include "forms/vevavu_dbgrid.h"
#include "platform/net/fake_http_client.h"
#include "shell/frm_glowna.h"
#include "shell/frm_splash.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Options are written encrypted with ZaszyfrujTekstIni, the form StartProgramu reads; a failing
// ASSERT here ends only this helper, not the calling test.
void zapiszOpcje(const test::TempProgramFolder& folder, const QString& tekst) {
    QFile plik(folder.file(QStringLiteral("opcje.ini")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(ZaszyfrujTekstIni(tekst));
}

} // namespace

TEST(StartProgramu, WithoutTheOptionsFileTellsTheUserOnceAndEnds) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    FakeHttpClient http;
    StartProgramu start(http);

    // A missing opcje.ini makes Uruchom return false after a single OK-only message; the empty
    // second caption means no second button.
    EXPECT_FALSE(start.Uruchom());

    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, QStringLiteral("Brak pliku konfiguracyjnego. Zainstaluj program ponownie."));
    EXPECT_EQ(services.messages.shown[0].captions[0], QStringLiteral("OK"));
    EXPECT_TRUE(services.messages.shown[0].captions[1].isEmpty());
    // The options keep their defaults: no splash, no server to ask.
    EXPECT_TRUE(services.modal.ran.empty());
    EXPECT_TRUE(http.requests.empty());
    // The database module and the main window were made first.
    ASSERT_NE(start.baza(), nullptr);
    // The database module and the main window exist even on this failed start, and Dane.db has
    // already been created in the folder.
    EXPECT_EQ(dmBazaDanych, start.baza());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Dane.db"))));
    ASSERT_NE(start.glowna(), nullptr);
    EXPECT_EQ(frmGlowna, start.glowna());
}

TEST(StartProgramu, TitleIsProgramAndYearWhileTheCaptionIsTheProgramFileName) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\n"));
    FakeHttpClient http;
    StartProgramu start(http);
    ASSERT_TRUE(start.Uruchom());
    // The display name holds the program and year, while the main window title is the application
    // name.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("davevo 2025"));
    EXPECT_EQ(start.glowna()->windowTitle(), QCoreApplication::applicationName());
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST(StartProgramu, AnUnreachableServerLeavesTheStartSilentAndTheRunStateAsItWas) {
    // A listener is opened and closed at once to get a local port with nothing listening on it.
    quint16 zamkniety = 0;
    {
        test::LoopbackListener listener;
        zamkniety = listener.port();
    }
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\nhostKomunikacja=http://127.0.0.1:%1\r\n").arg(zamkniety));
    // A real client is used so that the refused connection goes through actual networking.
    CurlHttpClient http;
    StartProgramu start(http);

    ASSERT_TRUE(start.Uruchom());

    EXPECT_TRUE(services.messages.shown.empty());
    const TfrmGlowna& glowna = *start.glowna();
    // A failed request leaves these flags at their start values and shows no message.
    EXPECT_EQ(glowna.global_pfrTryb, 0);
    EXPECT_EQ(glowna.global_reklamaRovexTryb, 0);
    EXPECT_TRUE(glowna.global_czyPosiadamAktualnaWersje);
    EXPECT_TRUE(glowna.global_sciezka_dll_chromium.isEmpty());
}

TEST(StartProgramu, AsksTheConfiguredServerOnceWithABoundedWaitAndAppliesItsReply) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\nhostKomunikacja=https://kom.example\r\n"));
    FakeHttpClient http;
    // The queued reply holds key=value fields separated by ^; both flags set to 1 reach the main
    // window.
    http.replies.push_back(FakeHttpClient::okReply("czyPfr=1^czyReklamaRovex=1"));
    StartProgramu start(http);

    ASSERT_TRUE(start.Uruchom());

    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url.host(), QStringLiteral("kom.example"));
    EXPECT_EQ(http.requests[0].url.path(), QStringLiteral("/duriv/"));
    // The single request must carry a positive timeout of at most 10000 ms so that start cannot
    // hang on a slow server.
    EXPECT_GT(http.requests[0].timeoutMs, 0);
    EXPECT_LE(http.requests[0].timeoutMs, 10000);
    EXPECT_EQ(start.glowna()->global_pfrTryb, 1);
    EXPECT_EQ(start.glowna()->global_reklamaRovexTryb, 1);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST(StartProgramu, TheSplashShowsOnlyWhenTheOptionsAskForItWithItsStartButton) {
    for (const bool splash : {false, true}) {
        test::FakeServices services;
        test::TempProgramFolder folder;
        zapiszOpcje(folder, QStringLiteral("[opcje]\r\nczyWyswietlamySplashNaStarcie=%1\r\n").arg(splash ? 1 : 0));
        bool uruchom = false, zamknij = true, naWierzchu = false;
        // The handler reads the splash state when it runs modally: the start button shown, the
        // close button hidden and the window kept on top.
        services.modal.handlers[QStringLiteral("frmSplashShow")] = [&](QDialog& okno) {
            auto& s = static_cast<TfrmSplashShow&>(okno);
            uruchom = !s.bUruchom->isHidden();
            zamknij = !s.bZamknij->isHidden();
            naWierzchu = s.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            return 1;
        };
        FakeHttpClient http;
        StartProgramu start(http);
        ASSERT_TRUE(start.Uruchom());
        // With the option set to 0 no modal window runs at all.
        EXPECT_EQ(services.modal.ran.size(), splash ? 1u : 0u);
        if (splash) {
            EXPECT_TRUE(uruchom);
            EXPECT_FALSE(zamknij);
            EXPECT_TRUE(naWierzchu);
        }
    }
}

TEST(StartProgramu, AnUnusableDatabaseFileIsReportedByNameAndEndsTheProgramWithAnError) {
    // Both a folder and a non-database file at the Dane.db path must fail the same way.
    for (const bool folderZamiastPliku : {true, false}) {
        SCOPED_TRACE(folderZamiastPliku ? "a folder named Dane.db" : "a file of other bytes named Dane.db");
        test::FakeServices services;
        test::TempProgramFolder folder;
        zapiszOpcje(folder, QStringLiteral("[opcje]\r\n"));
        const QString baza = folder.file(QStringLiteral("Dane.db"));
        const QByteArray inne("PK\x03\x04 not a database", 24);
        if (folderZamiastPliku) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Dane.db")));
        } else {
            QFile plik(baza);
            ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
            plik.write(inne);
        }
        FakeHttpClient http;
        StartProgramu start(http);

        // Failure gives exit code 1, a kind-3 message built by KomunikatUszkodzonejBazy from the
        // path, and no main window.
        EXPECT_FALSE(start.Uruchom());
        EXPECT_EQ(start.KodWyjscia(), 1);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].kind, 3);
        EXPECT_EQ(services.messages.shown[0].text, KomunikatUszkodzonejBazy(baza));
        EXPECT_EQ(start.glowna(), nullptr);
        if (!folderZamiastPliku) {
            QFile plik(baza);
            ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
            // The unusable file is not overwritten or repaired.
            EXPECT_EQ(plik.readAll(), inne) << "left as it was";
        }
    }
}

TEST(StartProgramu, CalculationsReadTheMainWindowsOptionsUntilTheEnd) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\n"));
    FakeHttpClient http;
    {
        StartProgramu start(http);
        ASSERT_TRUE(start.Uruchom());
        // Opcje() reads the main window's own fields while it exists, so writes either way are
        // seen at once.
        start.glowna()->opcje_oppNrKRS = QStringLiteral("0000123456");
        EXPECT_EQ(Opcje().opcje().opcje_oppNrKRS, QStringLiteral("0000123456"));
        Opcje().ustawCelFraze(QStringLiteral("fraza"), QStringLiteral("cel"));
        EXPECT_EQ(start.glowna()->opcje_oppCel, QStringLiteral("cel"));
        Opcje().global_deklaracjeZainicjowanePierwszyRaz() << QStringLiteral("PIT-37");
        EXPECT_EQ(start.glowna()->global_deklaracjeZainicjowanePierwszyRaz, QStringList{QStringLiteral("PIT-37")});
    }
    // Once the main window is gone the calculations fall back to plain values.
    EXPECT_EQ(&Opcje(), &OpcjeDomyslne());
}

TEST(StartProgramu, WindowsBelowTheMainWindowReadItsOptionsUntilTheEnd) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\njedynySlusznyUS=1471\r\n"));
    FakeHttpClient http;
    {
        StartProgramu start(http);
        ASSERT_TRUE(start.Uruchom());
        // Glowna().opcje() is the main window itself, viewed as OpcjeProgramu.
        EXPECT_EQ(&Glowna().opcje(), static_cast<OpcjeProgramu*>(start.glowna()));
        EXPECT_EQ(Glowna().opcje().opcje_jedynySlusznyUS, QStringLiteral("1471"));
    }
    // After the start object is gone, Glowna() falls back to the default, whose options are empty.
    EXPECT_EQ(&Glowna(), &GlownaDomyslna());
    EXPECT_TRUE(Glowna().opcje().opcje_jedynySlusznyUS.isEmpty());
}

TEST(StartProgramu, TheOpenCommandListsTheSavedSetsInTheSetsBrowser) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\n"));
    FakeHttpClient http;
    {
        StartProgramu start(http);
        ASSERT_TRUE(start.Uruchom());
        // One set row is inserted straight into the database; it should be the only one the
        // browser lists.
        start.baza()->conPolaczenie.exec(
            QStringLiteral("INSERT INTO DEKLARACJA (ID_PODATNIK, NAZWA, METODA, NOTATKA, DANE) VALUES (0, ?, 1, '', '')"),
            {QStringLiteral("Kowalski 2025")});
        QStringList pokazane;
        services.modal.handlers[QStringLiteral("frmZestawyBrow")] = [&](QDialog& okno) {
            auto& lista = static_cast<TfrmZestawyBrow&>(okno);
            // The browser is shown before its rows are read, as in a real modal run, and is then
            // cancelled.
            lista.show();
            for (int i = 0; i < lista.srcDane()->recordCount(); ++i)
                pokazane << lista.srcDane()->valueAt(i, QStringLiteral("NAZWA")).toString();
            lista.actWyborAnuluj->trigger();
            return lista.result();
        };
        start.glowna()->OtworzZestaw();
        EXPECT_EQ(pokazane, QStringList{QStringLiteral("Kowalski 2025")});
        EXPECT_TRUE(services.messages.shown.empty());
    }
    // The global browser pointer is cleared when the program ends.
    EXPECT_FALSE(PrzegladarkaZestawow) << "the browser goes with the program";
}

TEST(StartProgramu, TheBulkFilingMenuOpensTheBulkWindowOnTheStoredDeclarations) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\n"));
    FakeHttpClient http;
    StartProgramu start(http);
    ASSERT_TRUE(start.Uruchom());
    int wierszy = -1;
    services.modal.handlers[QStringLiteral("frmEdeklaracjeMasowe")] = [&](QDialog& okno) {
        auto& o = static_cast<TfrmEdeklaracjeMasowe&>(okno);
        o.show();
        // A freshly created database has no stored declarations, so the grid has 0 rows.
        wierszy = o.gridEDeklaracje->DataSet()->recordCount();
        return int(mrCancel);
    };
    ASSERT_TRUE(start.glowna()->MenuItem12->isEnabled());
    start.glowna()->MenuItem12->trigger();
    EXPECT_EQ(wierszy, 0);
}

TEST(StartProgramu, TheDiskSearchWindowIsMadeAtStartAndGoesWithTheProgram) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\n"));
    FakeHttpClient http;
    {
        StartProgramu start(http);
        ASSERT_TRUE(start.Uruchom());
        // The search window is created during Uruchom and is tied to the database file name.
        ASSERT_NE(frmSzukajUserowShow, nullptr);
        EXPECT_EQ(frmSzukajUserowShow->NazwaPliku(), QStringLiteral("Dane.db"));
    }
    // The global pointer is cleared with the program.
    EXPECT_EQ(frmSzukajUserowShow, nullptr);
}

TEST(StartProgramu, TheImportTileShowsTheBulkImportWindowOnAHiddenWizardWindow) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszOpcje(folder, QStringLiteral("[opcje]\r\n"));
    FakeHttpClient http;
    {
        StartProgramu start(http);
        ASSERT_TRUE(start.Uruchom());
        ASSERT_TRUE(start.glowna()->pnlImportMasowy->isEnabled());
        bool ukryty = false, masowy = false;
        TKreatorMetoda metoda = kmNieznana;
        services.modal.handlers[QStringLiteral("frmEdeklaracjeMasoweImport")] = [&](QDialog& okno) {
            // While the import window runs, the wizard must already exist, hidden, in kmAktywna
            // mode with CzyMasowyImport set.
            ukryty = frmKreator && !frmKreator->isVisible();
            metoda = frmKreator ? frmKreator->Metoda() : kmNieznana;
            masowy = frmKreator && frmKreator->Dane().CzyMasowyImport;
            okno.reject();
            return okno.result();
        };
        start.glowna()->pnlImportMasowyClick();
        EXPECT_EQ(services.modal.ran, std::vector<QString>{QStringLiteral("frmEdeklaracjeMasoweImport")});
        EXPECT_TRUE(ukryty);
        EXPECT_EQ(metoda, kmAktywna);
        EXPECT_TRUE(masowy);
        // The wizard is destroyed and its global cleared once the import window closes.
        EXPECT_EQ(frmKreator, nullptr) << "the wizard window goes with the import";
    }
}
