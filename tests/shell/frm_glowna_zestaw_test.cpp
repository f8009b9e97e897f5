// The main window's set commands and usage counts on the real window, with a
// recording wizard window that holds a real data document, reports and
// on-screen form.

#include "shell/frm_glowna.h"

#include "forms/vevavu_button.h"
#include "forms/vxt_typed_cells.h"
#include "shell/frm_kursy_walut.h"

#include "calc/rejestr_klas.h"
#include "data/baza_danych.h"
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "platform/net/fake_http_client.h"
#include "shell/frm_podziekowanie.h"
#include "shell/okna_efilingu.h"
#include "shell/staty_uzycia.h"
#include "tests/support/fake_services.h"
#include "tests/support/tool_run.h"
#include "tests/wizard/fake_okno_kreatora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// The default options for the fixture. They name a usage-count host, so the statistics requests
// reach FakeHttpClient.
const QString OpcjeStatystyk = QStringLiteral("[opcje]\r\nhostStatystyki=https://staty.example\r\n");

void zapiszPlik(const QString& sciezka, const QByteArray& tresc)
{
    QFile plik(sciezka);
    // An ASSERT failure returns only from this helper. The file is closed when plik goes out of
    // scope.
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc);
}

// A main window on a fresh program folder; the recording wizard window is
// registered unless told otherwise.
struct OknoZestawu {
    test::FakeServices services;
    test::TempProgramFolder folder;
    FakeHttpClient http;
    QStringList log;
    // Prepares every wizard window the factory makes.
    std::function<void(test::FakeOknoKreatora&)> przygotuj;
    test::FakeOknoKreatora* okno = nullptr; // the last one made
    std::unique_ptr<TfrmGlowna> glowna;

    // Any factory left registered is cleared first, so with zKreatorem false no wizard window can
    // be made. UstawDostepnoscPolecen then enables the commands according to the windows that are
    // registered.
    explicit OknoZestawu(const QString& opcje = OpcjeStatystyk, bool zKreatorem = true)
    {
        zapiszPlik(folder.file(QStringLiteral("opcje.ini")), ZaszyfrujTekstIni(opcje));
        ZarejestrujKlasyObliczen();
        ZarejestrujOknoKreatora({});
        if (zKreatorem) {
            ZarejestrujOknoKreatora([this] {
                auto o = std::make_unique<test::FakeOknoKreatora>(log);
                okno = o.get();
                if (przygotuj)
                    przygotuj(*o);
                return o;
            });
        }
        glowna = std::make_unique<TfrmGlowna>(http);
        glowna->resize(1200, 780);
        glowna->UstawDostepnoscPolecen();
    }
    // The window is reset first. The global hooks are then cleared: the factory, the set browser
    // and editor, and the child-window table. A later test therefore starts with none of them.
    ~OknoZestawu()
    {
        glowna.reset();
        ZarejestrujOknoKreatora({});
        PrzegladarkaZestawow = nullptr;
        EdytorZestawu = nullptr;
        OknaPodrzedne() = OknaEfilingu{};
    }

    TfrmGlowna& g() { return *glowna; }

    // The bodies posted to a path, in order.
    QList<QByteArray> wyslane(const QString& sciezka) const
    {
        QList<QByteArray> wynik;
        // Matches only on the URL path, so host and query do not matter. Bodies keep the order of
        // the requests.
        for (const HttpRequest& r : http.requests)
            if (r.url.path() == sciezka)
                wynik << r.body;
        return wynik;
    }
};

} // namespace

TEST(TfrmGlownaZestaw, EachMethodStartsTheWizardInItsOrderNamesItsTabAndRecordsItsCode)
{
    struct Przypadek {
        TKreatorMetoda metoda;
        TDeklaracja deklaracja;
        QStringList wywolania;
        QString zakladka;
        QString kod;
        QString globalna, wartosc;
    };
    const QStringList start{"utworzono"};
    // Per method: the guided one logs "SetMetoda 1" and the code "01" and sets no global. Active
    // forms log "SetMetoda 2" and call InicjujAktywne, with code "02" for PIT-37 and "35" for
    // PIT-OP in pit_aktywny. The payer method logs "SetMetoda 3" with code "30" and stores PIT-11
    // in pit_pracodawcy.
    const Przypadek przypadki[] = {
        {kmKreator, dNieznana, start + QStringList{"SetMetoda 1", "Lista.Start"}, " Kreator ", "01", {}, {}},
        {kmAktywna, dPIT37, start + QStringList{"SetMetoda 2", "Lista.Start", "InicjujAktywne"},
         " Aktywne deklaracje ", "02", "pit_aktywny", "PIT-37"},
        {kmAktywna, dPITOP, start + QStringList{"SetMetoda 2", "Lista.Start", "InicjujAktywne"},
         " Aktywne deklaracje ", "35", "pit_aktywny", "PIT-OP"},
        {kmPracodawca, dPIT11, start + QStringList{"SetMetoda 3", "Lista.Start", "InicjujAktywne"},
         " Pity pracodawcy ", "30", "pit_pracodawcy", "PIT-11"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kod.toStdString());
        // Each case runs with the new-parameters box both cleared and ticked. The box's state ends
        // up in czy_parametry_nowy_rok and in the set label.
        for (bool nowyRok : {false, true}) {
            // A fresh fixture per run, so the log and okno start empty.
            OknoZestawu o;
            o.g().cbStosujNoweParametry->setChecked(nowyRok);
            o.g().NowyZestaw(p.metoda, p.deklaracja);
            ASSERT_NE(o.okno, nullptr);
            EXPECT_EQ(o.log, p.wywolania);
            EXPECT_EQ(o.okno->nazwaZakladki, p.zakladka);
            // Only the guided method gets the bottom navigator.
            EXPECT_EQ(o.okno->nawigatorDolny, p.metoda == kmKreator);
            EXPECT_EQ(o.g().global_statySciezkaKlikania, p.kod);
            EXPECT_EQ(frmKreator, o.okno);
            TKreatorDaneNode& g = o.okno->Dane().Globalne();
            if (!p.globalna.isEmpty()) {
                EXPECT_EQ(g.GetWartoscAsString(p.globalna), p.wartosc);
            }
            if (p.metoda == kmPracodawca) {
                EXPECT_EQ(o.okno->Dane().DeklaracjaPracodawcy, dPIT11);
            }
            EXPECT_EQ(g.GetWartoscAsBoolean(QStringLiteral("czy_parametry_nowy_rok")), nowyRok);
            // A new set has no name; the new year's rules stand alone.
            EXPECT_EQ(o.g().lblZestaw->text(), nowyRok ? QStringLiteral("(NOWE PARAMETRY)") : QString());

            // Embedded, the tiles hidden, Back and Next bound to the wizard's actions.
            EXPECT_EQ(o.okno->parentWidget(), o.g().pnlZawartosc);
            EXPECT_TRUE(o.g().panelPrzyciskiGlowne->isHidden());
            EXPECT_FALSE(o.g().btnDalej->isHidden());
            EXPECT_TRUE(o.g().btnSprawdz->isHidden());
            // Next then Back. The two newest log entries must be the wizard's actions in the same
            // order.
            o.g().btnDalej->Click();
            o.g().btnWstecz->Click();
            EXPECT_EQ(o.log.mid(o.log.size() - 2), (QStringList{"actDalej", "actWstecz"}));
            EXPECT_EQ(o.g().btnWydruk->DropdownMenu(), o.okno->wydruk);
        }
    }
}

TEST(TfrmGlownaZestaw, TheGateSaysWhyByOutputAndScopeOnlyAfterErrors)
{
    struct Przypadek {
        TRodzajRozliczenia rodzaj;
        bool zestaw;
        const char* tekst;
    } przypadki[] = {
        {rrWydruk, true, "W zestawie deklaracji wykryto błędy. \r\nPopraw je najpierw a następnie wydrukuj deklaracje."},
        {rrWydruk, false, "W deklaracji wykryto błędy. \r\nPopraw je najpierw a następnie wydrukuj deklarację."},
        {rrPDF, true, "W zestawie deklaracji wykryto błędy. \r\nPopraw je najpierw a następnie utwórz PDF."},
        {rrPDF, false, "W deklaracji wykryto błędy. \r\nPopraw je najpierw a następnie utwórz PDF."},
        {rrEdeklaracja, true,
         "W zestawie deklaracji wykryto błędy. \r\nPopraw je najpierw a następnie utwórz e-Deklaracje."},
        {rrEdeklaracja, false, "W deklaracji wykryto błędy. \r\nPopraw je najpierw a następnie utwórz e-Deklarację."},
    };
    OknoZestawu o;
    // One fixture serves every case, so the shown messages are cleared at the start of each.
    for (const auto& p : przypadki) {
        o.services.messages.shown.clear();
        o.g().global_sprawdzaczCzyBledy = false;
        // Without errors the gate passes silently. With errors it refuses and shows exactly one
        // message.
        EXPECT_TRUE(o.g().global_sprawdzCzyDeklaracjeOkej(p.rodzaj, p.zestaw));
        EXPECT_TRUE(o.services.messages.shown.empty());
        o.g().global_sprawdzaczCzyBledy = true;
        EXPECT_FALSE(o.g().global_sprawdzCzyDeklaracjeOkej(p.rodzaj, p.zestaw));
        ASSERT_EQ(o.services.messages.shown.size(), 1u);
        EXPECT_EQ(o.services.messages.shown[0].text, QString::fromUtf8(p.tekst));
        EXPECT_TRUE(o.services.messages.shown[0].captions[1].isEmpty()); // one button
    }
}

TEST(TfrmGlownaZestaw, CheckRunsTheCheckerOnTheShownFormAndOpensItsMessagePane)
{
    OknoZestawu o;
    o.g().NowyZestaw(kmAktywna, dPIT37);
    // Adds a PIT-37 report and shows it. With the forms tab marked current, the bottom menu shows
    // Check instead of Next.
    ASSERT_NE(o.okno->DodajIPokaz(dPIT37), nullptr);
    o.okno->zakladkaDeklaracji = true;
    o.g().ustawMenuDolne();
    EXPECT_FALSE(o.g().btnSprawdz->isHidden());
    EXPECT_TRUE(o.g().btnDalej->isHidden());
    TVXTPreview& podglad = *o.okno->podglad;
    // The message pane is made small and hidden before the click, so the click has to enlarge it
    // and open it.
    podglad.SetMessageHeight(20);
    podglad.SetShowMessages(false);
    o.g().global_sprawdzaczCzyBledy = true; // from an earlier check

    o.g().btnSprawdz->Click();
    // An empty PIT-37 lacks the taxpayer's identification: an error, and the summary line.
    EXPECT_TRUE(o.g().global_sprawdzaczCzyBledy);
    EXPECT_GT(podglad.GetCountMessages({mkError}), 0);
    EXPECT_GE(podglad.MessageHeight(), 80);
    EXPECT_TRUE(podglad.ShowMessages());
    EXPECT_TRUE(o.okno->CzySprawdzono());
    // The path joins the active method's "02" and the check's "17".
    EXPECT_EQ(o.g().global_statySciezkaKlikania, QStringLiteral("02_17"));
    // The errors found by the check now stop PDF output.
    EXPECT_FALSE(o.g().global_sprawdzCzyDeklaracjeOkej(rrPDF, false));

    // Back to the wizard from the forms.
    o.g().btnWroc->Click();
    // Back first shows the wizard tab, then reports the change of page.
    EXPECT_EQ(o.log.mid(o.log.size() - 2), (QStringList{"PokazZakladkeKreatora", "pcZawartoscChange"}));
    EXPECT_FALSE(o.g().btnDalej->isHidden());
}

TEST(TfrmGlownaZestaw, DecliningTheSaveQuestionStillLeavesTheSetAndAPayerItemAsksFirst)
{
    OknoZestawu o;
    o.g().NowyZestaw(kmAktywna, dPIT37);
    o.g().show();
    // A taxpayer id together with the change flag makes the main window ask whether to save.
    o.okno->Dane().Globalne().SetWartoscAsInteger(QStringLiteral("pod_DBID"), 4);
    o.g().global_czyWykrytoZmiany = true;
    o.log.clear();

    // "Nie" (the queue is empty): nothing is saved, the payer set replaces it.
    o.g().mnuPracodawca[2]->trigger();
    ASSERT_EQ(o.services.messages.shown.size(), 1u);
    EXPECT_EQ(o.services.messages.shown[0].text, QStringLiteral("Zapisać istniejący zestaw danych?"));
    // The old wizard window is released before the payer set is built, and the start step is never
    // saved.
    EXPECT_EQ(o.log.first(), QStringLiteral("zwolniono"));
    EXPECT_TRUE(o.log.contains(QStringLiteral("SetMetoda 3")));
    EXPECT_FALSE(o.log.contains(QStringLiteral("krok.Save TfmKreatorKrok_Start")));
    // The third payer menu item starts a set for PIT-8AR.
    EXPECT_EQ(o.okno->Dane().DeklaracjaPracodawcy, dPIT8AR);
    EXPECT_FALSE(o.g().global_czyWykrytoZmiany);

    // Back to the start: no question without changes, the tiles again.
    o.g().WrocNaPoczatek();
    // With no changes left, going back asks nothing, so the count stays at one.
    EXPECT_EQ(o.services.messages.shown.size(), 1u);
    EXPECT_EQ(frmKreator, nullptr);
    EXPECT_FALSE(o.g().panelPrzyciskiGlowne->isHidden());
    EXPECT_TRUE(o.g().btnDalej->isHidden());
    // Next is hidden and also unbound from any action.
    EXPECT_EQ(o.g().btnDalej->Action(), nullptr);

    // Saving with no set open says what is missing.
    EXPECT_FALSE(o.g().ZapiszZestaw());
    EXPECT_EQ(o.services.messages.shown.back().text,
              QStringLiteral("Do poprawnego zapisu danych konieczne jest wybranie metody wypełniania deklaracji oraz "
                             "zdefiniowanie podatnika."));
    EXPECT_TRUE(o.g().global_statySciezkaKlikania.endsWith(QLatin1String("_18")));
}

TEST(TfrmGlownaZestaw, WithoutTheirWindowsTheSetAndFilingCommandsWaitDisabled)
{
    // No wizard factory is registered, and the set browser and the filing hooks stay unset.
    OknoZestawu o(OpcjeStatystyk, false);
    TfrmGlowna& g = o.g();
    for (QWidget* w : std::initializer_list<QWidget*>{g.pnlNowyZestaw, g.pnlAktywne, g.pnlTwojPit, g.pnlOtworz,
                                                      g.btnOtworz, g.btnDlaPracodawcy, g.btnEDeklaracje,
                                                      g.pnlImportMasowy, g.pnlWysylkaMasowa, g.btnEdeklaracjeBottom})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QAction* a : {g.mnuKreatorRozliczenia, g.mnuAktywneDeklaracje, g.wjePIT1, g.menuEdeklaracjePojedyncze,
                       g.MenuItem12, g.mnuPracodawca[0]})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // Saving stays: it says what is missing.
    EXPECT_TRUE(g.btnZapisz->isEnabled());
    // A click on a disabled tile does nothing.
    g.NowyZestaw(kmKreator);
    EXPECT_EQ(frmKreator, nullptr);

    // The windows register: their commands come alive.
    ZarejestrujOknoKreatora([&o] { return std::make_unique<test::FakeOknoKreatora>(o.log); });
    PrzegladarkaZestawow = [] { return false; };
    OknaPodrzedne().wysylkaMasowa = [](QWidget*) {};
    g.UstawDostepnoscPolecen();
    for (QWidget* w : std::initializer_list<QWidget*>{g.pnlNowyZestaw, g.pnlAktywne, g.pnlOtworz, g.btnOtworz,
                                                      g.btnEDeklaracje, g.pnlWysylkaMasowa})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // TwojPit and the single e-declarations menu stay disabled even with these hooks registered.
    EXPECT_FALSE(g.pnlTwojPit->isEnabled());
    EXPECT_FALSE(g.menuEdeklaracjePojedyncze->isEnabled());
}

TEST(TfrmGlownaZestaw, ASavedSetOpensWithItsNameAndSavesBackTheSameCells)
{
    OknoZestawu o;
    // A database in the program folder. It is published through dmBazaDanych, which is cleared at
    // the end because baza is destroyed when the test returns.
    TdmBazaDanych baza(o.folder.file(QStringLiteral("Dane.db")));
    baza.DataModuleCreate();
    dmBazaDanych = &baza;
    QTemporaryDir pliki;

    // The set comes from `davevo-tool calc --form PIT-37 --input ... --save`.
    QTemporaryDir programNarzedzia;
    // Runs the tool's calc command for PIT-37 with the extra arguments, expects exit code 0 and
    // returns its standard output.
    auto calc = [&](const QStringList& argumenty) {
        const test::WynikProgramu w = test::uruchomNarzedzie(
            QStringList{QStringLiteral("--program-dir"), programNarzedzia.path(), QStringLiteral("calc"),
                        QStringLiteral("--form"), QStringLiteral("PIT-37")} +
            argumenty);
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        return w.wyjscie;
    };
    const QString plikZestawu = pliki.filePath(QStringLiteral("zestaw.xml"));
    const QString wartosci = pliki.filePath(QStringLiteral("v.tsv"));
    // Tab-separated lines of form, cell and value, written with a decimal comma.
    zapiszPlik(wartosci, "PIT-37\tkom_pit37_doch_przych_praca\t54321,99\n"
                         "PIT-37\tkom_pit37_doch_koszt_praca\t3000\n");
    calc({QStringLiteral("--input"), wartosci, QStringLiteral("--save"), plikZestawu});
    // --set prints the cells of a saved set. The value 3000 comes back as "3 000,00", with a
    // no-break space between the groups of digits.
    const QString komorkiPliku = calc({QStringLiteral("--set"), plikZestawu});
    ASSERT_TRUE(komorkiPliku.contains(QStringLiteral("PIT-37\tkom_pit37_doch_koszt_praca\t3\u00a0000,00\n")));
    QFile plik(plikZestawu);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // The saved set is stored as a database row with a name, taxpayer 1, the active method and the
    // XML the tool wrote.
    SavedSetRow wiersz;
    wiersz.nazwa = QStringLiteral("Kowalski 2025");
    wiersz.idPodatnik = 1;
    wiersz.metoda = kmAktywna;
    wiersz.dane = QString::fromUtf8(plik.readAll());
    DatabaseSetStore().writeSet(wiersz);

    // The wizard rebuilds the set's form after loading; the browser picks the row.
    int kluczyPrzyTworzeniu = -1;
    // Records how many first-run keys exist when the wizard window is made. It also makes the list
    // show PIT-37 once loading ends.
    o.przygotuj = [&](test::FakeOknoKreatora& k) {
        kluczyPrzyTworzeniu = o.g().global_deklaracjeZainicjowanePierwszyRaz.size();
        k.lista.poWczytaniu = [&k] { k.DodajIPokaz(dPIT37); };
    };
    // The browser reports a chosen row and the editor accepts. The commands are then evaluated
    // again, so opening becomes possible.
    PrzegladarkaZestawow = [] { return true; };
    EdytorZestawu = [](QString&, QString&) { return true; };
    o.g().UstawDostepnoscPolecen();
    ASSERT_TRUE(o.g().pnlOtworz->isEnabled());

    o.g().pnlOtworz->Click();
    ASSERT_NE(frmKreator, nullptr);
    EXPECT_EQ(kluczyPrzyTworzeniu, 1485);
    // After loading, only one key remains, and it starts with PIT-37's number.
    EXPECT_EQ(o.g().global_deklaracjeZainicjowanePierwszyRaz,
              QStringList{QString::number(dPIT37) + QStringLiteral("10")});
    EXPECT_EQ(o.g().lblZestaw->text(), QStringLiteral("Kowalski 2025"));
    // The path is the code for opening a set, "29".
    EXPECT_EQ(o.g().global_statySciezkaKlikania, QStringLiteral("29"));
    EXPECT_EQ(o.okno->nazwaZakladki, QStringLiteral(" Aktywne deklaracje "));
    EXPECT_FALSE(o.okno->Wczytywanie());
    const int wczytaj = o.log.indexOf(QStringLiteral("WczytajListeDeklaracji"));
    // After-load runs before the list starts, loading comes after the start, and the recalculation
    // follows loading immediately.
    EXPECT_LT(o.log.indexOf(QStringLiteral("Lista.AfterLoad")), o.log.indexOf(QStringLiteral("Lista.Start")));
    EXPECT_LT(o.log.indexOf(QStringLiteral("Lista.Start")), wczytaj);
    EXPECT_EQ(o.log.indexOf(QStringLiteral("PrzeliczListeDeklaracji")), wczytaj + 1);
    TVXTReport* raport = o.okno->Deklaracje().GetReport(0);
    // The amount in the saved set reaches the rebuilt form unchanged.
    EXPECT_EQ(raport->Cell(QStringLiteral("kom_pit37_doch_przych_praca"))->AsFloat(), 54321.99);

    // "Zapisz": the same name, and DANE opens to the same cells.
    o.okno->Dane().Globalne().SetWartoscAsInteger(QStringLiteral("pod_DBID"), 1);
    o.g().global_czyWykrytoZmiany = true;
    o.g().btnZapisz->Click();
    EXPECT_FALSE(o.g().global_czyWykrytoZmiany);
    EXPECT_EQ(o.g().lblZestaw->text(), QStringLiteral("Kowalski 2025"));
    EXPECT_TRUE(o.log.contains(QStringLiteral("krok.Save TfmKreatorKrok_Start")));
    // The table is reopened to read what was written. It still holds one record, so the row was
    // overwritten rather than added.
    baza.tblDeklaracje.close();
    baza.tblDeklaracje.open();
    EXPECT_EQ(baza.tblDeklaracje.recordCount(), 1);
    const QString zapisany = pliki.filePath(QStringLiteral("zapisany.xml"));
    zapiszPlik(zapisany, baza.tblDeklaracje.text(QStringLiteral("DANE")).toUtf8());

    // DANE is written to a file and read back with the tool. Its cells must equal the dump of the
    // original file.
    EXPECT_EQ(calc({QStringLiteral("--set"), zapisany}), komorkiPliku);

    // The set is closed before the global database pointer is cleared.
    o.g().WrocNaPoczatek();
    dmBazaDanych = nullptr;
}

TEST(TfrmGlownaZestaw, ExchangeRatesPutTheirResultOnlyIntoTheSelectedEditableAmountAndTheFormRecalculates)
{
    OknoZestawu o;
    QAction* kursy = nullptr;
    for (QAction* a : o.g().acPomoc->actions())
        if (a->text() == QStringLiteral("Kursy walut"))
            kursy = a;
    ASSERT_NE(kursy, nullptr);
    ASSERT_TRUE(kursy->isEnabled());

    // Without an open set there is no cell to put a result into.
    bool wstaw = true;
    // The handler records whether the insert button is enabled and then rejects the dialog.
    o.services.modal.handlers[QStringLiteral("frmKursyWalut")] = [&](QDialog& d) {
        wstaw = static_cast<TfrmKursyWalut&>(d).btnWpisz->isEnabled();
        return int(QDialog::Rejected);
    };
    kursy->trigger();
    EXPECT_FALSE(wstaw);

    o.g().NowyZestaw(kmAktywna, dPIT37);
    TVXTReport* pit37 = o.okno->DodajIPokaz(dPIT37);
    ASSERT_NE(pit37, nullptr);
    TVXTPreview& podglad = *o.okno->podglad;
    struct Komorka {
        const char* nazwa;
        bool wstaw;
    } komorki[] = {{"kom_pit37_nazwisko_podatnik", false}, // text
                   {"kom_pit37_doch_przych_praca", true}};
    for (const Komorka& k : komorki) {
        podglad.SelectCellByName(QString::fromLatin1(k.nazwa));
        ASSERT_EQ(podglad.ActiveCellName(), QString::fromLatin1(k.nazwa));
        kursy->trigger();
        EXPECT_EQ(wstaw, k.wstaw) << k.nazwa;
    }
    // A calculated cell (the form never selects one) takes nothing either.
    TfrmKursyWalut okno(o.http);
    okno.SetKomorka(pit37->GetCell(QStringLiteral("kom_pit37_razem_przy_podatnik")));
    EXPECT_FALSE(okno.btnWpisz->isEnabled());
    // The amount cell is selected again before the next trigger, because the direct window above
    // changed nothing in the preview.
    podglad.SelectCellByName(QStringLiteral("kom_pit37_doch_przych_praca"));

    // The handler picks the first currency, a rate of 4,2718 and an amount of 1000, then inserts.
    // 1000 × 4.2718 = 4271.8 goes into the selected cell, and the total shows the same value once
    // the form is calculated again.
    o.services.modal.handlers[QStringLiteral("frmKursyWalut")] = [&](QDialog& d) {
        auto& okno = static_cast<TfrmKursyWalut&>(d);
        okno.edtWaluta->setCurrentIndex(0);
        okno.edtKurs->setText(QStringLiteral("4,2718"));
        okno.edtKwota->setText(QStringLiteral("1000"));
        okno.btnWpisz->Click();
        return okno.result();
    };
    kursy->trigger();
    EXPECT_DOUBLE_EQ(pit37->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))->AsFloat(), 4271.8);
    EXPECT_DOUBLE_EQ(pit37->GetCell(QStringLiteral("kom_pit37_razem_przy_podatnik"))->AsFloat(), 4271.8)
        << "the form is calculated again";
}

TEST(TfrmGlownaZestaw, CloseAsksShowsTheFinalThanksAndSendsThePathUnlessTheUserGoesBack)
{
    // Runs once with the user pressing Back in the thanks window and once without.
    for (bool wroc : {true, false}) {
        OknoZestawu o(OpcjeStatystyk + QStringLiteral("hostStronaProducenta=https://strona.example\r\n"));
        TfrmGlowna& g = o.g();
        // The final thanks page is on the maker's host, so it is fetched through FakeHttpClient,
        // which serves HTML for the /koniec path.
        g.global_opcjeLojalki_podziekowanieKoniecLink = QStringLiteral("https://strona.example/koniec");
        g.global_czyTyknietoChociazRazNaSytuacjePodatkowa = true;
        g.global_czyTyknietoChociazRazNaSytuacjePodatkowa_Rodzaj = stzPDF;
        HttpReply strona = FakeHttpClient::okReply("<html><body>Dzieki</body></html>");
        strona.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html"));
        o.http.repliesByPath.insert(QStringLiteral("/koniec"), strona);
        QUrl pokazana;
        // The handler records the URL of the latest request, which is the thanks page, and may
        // press Back.
        o.services.modal.handlers.insert(QStringLiteral("frmPodziekowanieNaKoniecShow"), [&](QDialog& d) {
            auto& okno = static_cast<TfrmPodziekowanieNaKoniecShow&>(d);
            pokazana = o.http.requests.back().url;
            if (wroc)
                okno.btnWrocKoniecClick();
            return 0;
        });
        // Puts one action into the click path. It is sent as "15" below.
        g.dopiszStatySciezkaKlik(QStringLiteral("akcja_wydrukuj"));

        // "Nie" to the closing question: nothing more happens.
        EXPECT_FALSE(g.FormCloseQuery());
        EXPECT_TRUE(pokazana.isEmpty());

        // With answer 1 queued, the close goes on to the thanks window.
        o.services.messages.answers.push_back({1, {}});
        EXPECT_EQ(g.FormCloseQuery(), !wroc);
        EXPECT_EQ(o.services.messages.shown.back().text, QStringLiteral("Na pewno zakończyć działanie programu?"));
        // The page's query carries an empty e-mail, the tax year, poSytuacji=0, an empty KRS and
        // skad=3.
        EXPECT_EQ(pokazana.query(), QStringLiteral("prog_email=&rok=%1&poSytuacji=0&nrKRS=&skad=3").arg(RokPodatkowy));
        // Pressing Back sets the cancel flag, and FormCloseQuery then returns false. In that case
        // no statistics are sent.
        EXPECT_EQ(g.global_czyAnulowacZaykanieProgramuPoPodziekowaniach, wroc);
        const QList<QByteArray> staty = o.wyslane(QStringLiteral("/staty/"));
        if (wroc) {
            EXPECT_TRUE(staty.isEmpty());
            continue;
        }
        ASSERT_EQ(staty.size(), 1);
        // id_kompa depends on the machine, so only its prefix is checked. The rest is compared
        // exactly, including the window size set by the fixture's resize and the percent-encoded
        // version.
        const QString id = QString::fromLatin1(staty[0]).section(QLatin1Char('&'), 0, 0);
        EXPECT_TRUE(id.startsWith(QLatin1String("id_kompa=")));
        EXPECT_EQ(QString::fromLatin1(staty[0]).section(QLatin1Char('&'), 1),
                  QStringLiteral("sciezka=15&rok=%1&czy_pierwsze=1&wersja_exe=%2&okno=1200x780&system=linux")
                      .arg(RokPodatkowy)
                      .arg(QString::fromLatin1(percentEncode(WersjaProgramu, TextEncoding::Utf8))));
    }
}

TEST(StatyUzycia, ThePathTakesTwoDigitCodesAndUnknownKeysOnlyTheSeparator)
{
    QString sciezka;
    // Each known key adds its two-digit code, joined by underscores: "01", "04" and "17" give
    // "01_04_17".
    for (const char* klucz : {"akcja_wybrano_kreator", "kreator_krok_zrodla_przychodow", "akcja_sprawdz"})
        DopiszDoSciezki(sciezka, QString::fromLatin1(klucz));
    EXPECT_EQ(sciezka, QStringLiteral("01_04_17"));
    DopiszDoSciezki(sciezka, QStringLiteral("nieznany"));
    DopiszDoSciezki(sciezka, QStringLiteral("akcja_pobrano_kwote_aut"));
    // The unknown key adds only its underscore, which leaves "__" before "49".
    EXPECT_EQ(sciezka, QStringLiteral("01_04_17__49"));
    EXPECT_EQ(KodSciezkiKlik(QStringLiteral("akcja_wybrano_aktywne_pitop")), QStringLiteral("35"));
    EXPECT_EQ(KodSciezkiKlik(QStringLiteral("akcja_wybrano_pfr_PIT-38")), QStringLiteral("33"));
}

TEST(StatyUzycia, FirstRunMarkersAreMadeOnceAndWithoutAHostNothingIsSent)
{
    test::FakeServices services;
    test::TempProgramFolder folder;
    zapiszPlik(folder.file(QStringLiteral("opcje.ini")), ZaszyfrujTekstIni(OpcjeStatystyk));
    // The first-run requests carry only the tax year as their form-encoded body.
    const QByteArray rok = "rok=" + QByteArray::number(RokPodatkowy);
    {
        FakeHttpClient http;
        TfrmGlowna g(http);
        EXPECT_TRUE(g.global_uruchomionyPierwszyRaz);
        // The plain mark comes first, then the strong one. The second stronger call adds no
        // request.
        g.tyknijPierwszeUruchomienieMocniejsze();
        g.tyknijPierwszeUruchomienieMocniejsze();
        ASSERT_EQ(http.requests.size(), 2u);
        EXPECT_EQ(http.requests[0].url.toString(), QStringLiteral("https://staty.example/uruchom/"));
        EXPECT_EQ(http.requests[0].body, rok);
        EXPECT_EQ(http.requests[0].contentType, QByteArray("application/x-www-form-urlencoded"));
        EXPECT_EQ(http.requests[1].url.path(), QStringLiteral("/uruchom_strong/"));
        // Both marker files are named after the tax year and left in the program folder.
        EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("davevo_%1.cfg").arg(RokPodatkowy))));
        EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("davevo_%1_strong.cfg").arg(RokPodatkowy))));
    }
    {
        FakeHttpClient http;
        TfrmGlowna g(http);
        // With both markers present the run is no longer the first, and nothing is sent.
        g.tyknijPierwszeUruchomienieMocniejsze();
        EXPECT_FALSE(g.global_uruchomionyPierwszyRaz);
        EXPECT_TRUE(http.requests.empty());
    }
    // No usage-count host: the markers are made, nothing is sent.
    QFile::remove(folder.file(QStringLiteral("davevo_%1.cfg").arg(RokPodatkowy)));
    zapiszPlik(folder.file(QStringLiteral("opcje.ini")), ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\n")));
    FakeHttpClient http;
    TfrmGlowna g(http);
    EXPECT_TRUE(g.global_uruchomionyPierwszyRaz);
    EXPECT_TRUE(http.requests.empty());
}

TEST(StatyUzycia, DeclarationRecordsAreEncodedAndThankOncePerOrganisation)
{
    OknoZestawu o;
    TfrmGlowna& g = o.g();
    g.global_opcjeLojalki_podziekowanieInstantLink = QStringLiteral("https://inna.example/dzieki");

    // Values cannot add fields; Polish letters go as Windows-1250 bytes.
    g.tyknijStatyDane(QStringLiteral("PIT-37"), QStringLiteral("123&krs=9"), 12.5, 1, QStringLiteral("ą"),
                      QStringLiteral("ID"), stzOtrzymanieUpo);
    g.tyknijStatyDane(QStringLiteral("PIT-37"), QStringLiteral("123&krs=9"), 12.5, 1, QStringLiteral("ą"),
                      QStringLiteral("ID"), stzOtrzymanieUpo);
    const QList<QByteArray> upo = o.wyslane(QStringLiteral("/upo/"));
    ASSERT_EQ(upo.size(), 2);
    EXPECT_EQ(upo[0], QByteArray("deklaracja=PIT-37&krs=123%26krs%3D9&kwota=12%2C5&czy_korekta=1&wersja_exe=") +
                          percentEncode(WersjaProgramu, TextEncoding::Utf8) +
                          "&id_baza=%B9&id_kompa=ID&skad=pc_upo&rok=" + QByteArray::number(RokPodatkowy));
    // The thank-you page (not on the maker's site: the system browser) once per KRS.
    ASSERT_EQ(o.services.urls.opened.size(), 1u);
    // The thanks page opens once for the two calls with the same KRS, with poSytuacji=1 and
    // skad=1.
    EXPECT_EQ(o.services.urls.opened[0].query(QUrl::FullyEncoded),
              QStringLiteral("prog_email=&rok=%1&poSytuacji=1&nrKRS=123%26krs%3D9&skad=1").arg(RokPodatkowy));
    EXPECT_TRUE(g.global_czyTyknietoChociazRazNaSytuacjePodatkowa);
    // Each call adds one code, so two records give "28_28".
    EXPECT_EQ(g.global_statySciezkaKlikania, QStringLiteral("28_28"));

    // Sending never thanks and never arms the final page.
    OknoZestawu w;
    w.g().global_opcjeLojalki_podziekowanieInstantLink = QStringLiteral("https://inna.example/dzieki");
    w.g().tyknijStatyDane(QStringLiteral("PIT-37"), QStringLiteral("5"), 0, 0, {}, {}, stzWysylkaEdeklaracji);
    EXPECT_TRUE(w.services.urls.opened.empty());
    EXPECT_FALSE(w.g().global_czyTyknietoChociazRazNaSytuacjePodatkowa);
    EXPECT_EQ(w.g().global_statySciezkaKlikania, QStringLiteral("25"));
}

TEST(StatyUzycia, APitOpAfterAPit37IsReportedWithAmountAndCorrectionZero)
{
    OknoZestawu o;
    o.g().NowyZestaw(kmAktywna, dPIT37);
    TVXTReport* pit37 = o.okno->DodajIPokaz(dPIT37);
    TVXTReport* pitop = o.okno->DodajIPokaz(dPITOP);
    ASSERT_TRUE(pit37 && pitop);
    // Both forms get a KRS, but only PIT-37 gets an amount. PIT-OP is therefore sent with kwota=0,
    // and PIT-37 with "150%2C4".
    pit37->Cell(QStringLiteral("kom_pit37_krs"))->SetAsString(QStringLiteral("0000012345"));
    pit37->Cell(QStringLiteral("kom_pit37_kwta_1_procent"))->SetAsFloat(150.4);
    pitop->Cell(QStringLiteral("kom_pitOP_krs"))->SetAsString(QStringLiteral("0000054321"));
    // The taxpayer id is sent as id_baza.
    o.okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("pod_DBID"), QStringLiteral("7"));

    // With true, a record is sent for each open form in the order they were added, marked with
    // skad=pc_print for printing.
    o.g().tyknijStatyDaneOtwartychDeklaracji(stzWydruk, true);
    const QList<QByteArray> upo = o.wyslane(QStringLiteral("/upo/"));
    ASSERT_EQ(upo.size(), 2);
    EXPECT_TRUE(upo[0].startsWith("deklaracja=PIT-37&krs=0000012345&kwota=150%2C4&czy_korekta=0&"));
    EXPECT_TRUE(upo[1].startsWith("deklaracja=PIT-OP&krs=0000054321&kwota=0&czy_korekta=0&"));
    EXPECT_TRUE(upo[1].contains("&id_baza=7&id_kompa="));
    EXPECT_TRUE(upo[1].contains("&skad=pc_print&"));

    // Only the form shown (PIT-OP is shown last).
    o.http.requests.clear();
    // With false, only the form currently shown is reported.
    o.g().tyknijStatyDaneOtwartychDeklaracji(stzPDF, false);
    ASSERT_EQ(o.wyslane(QStringLiteral("/upo/")).size(), 1);
    EXPECT_TRUE(o.wyslane(QStringLiteral("/upo/"))[0].startsWith("deklaracja=PIT-OP&"));
}
