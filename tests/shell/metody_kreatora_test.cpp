// The wizard's methods through the main window with the program's own steps
// and registers, as a new user tries them on a fresh program folder: the
// persons are picked in the registers, the forms are typed, checked, printed
// to PDF, saved and opened again.

#include "shell/frm_glowna.h"
#include "shell/opcje_obliczen_glownej.h"

#include "calc/rejestr_klas.h"
#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "data/frm_podatnicy.h"
#include "data/frm_podatnicy_edytor.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/wz_browser.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/modal_result.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_panel.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "platform/net/fake_http_client.h"
#include "tests/checker/checker_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/support/tool_run.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/krok_kreatora.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// The screen as a picture, when pictures are asked for (DAVEVO_SCREENSHOTS).
void zrzut(QWidget& okno, const QString& nazwa)
{
    // An unset or empty variable makes this a no-op, so the tests run the same with or without a
    // picture folder; the folder is not made here, so it must already exist for the PNG to be
    // written.
    const QString folder = qEnvironmentVariable("DAVEVO_SCREENSHOTS");
    if (!folder.isEmpty())
        okno.grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
}

// Runs pdftotext in layout mode with "-" as the output, so the text comes back on standard output.
// It waits at most 60 seconds and returns whatever was printed by then, so a slow or failing run
// gives a short or empty text and the callers' contains checks fail rather than hang.
QString pdfTekst(const QString& plik)
{
    QProcess p;
    p.start(requiredTool(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A fresh program folder with its database, the program's steps and the
// main window shown.
class MetodyKreatoraTest : public ::testing::Test {
protected:
    // The order matters: the options file exists before anything reads it, the calculation classes
    // and steps are registered before a window can build a wizard, and dmBazaDanych is set before
    // the main window is made.
    void SetUp() override
    {
        // The options file is written enciphered, the way the program reads it, holding only an
        // empty [opcje] section.
        QFile ini(folder.file(QStringLiteral("opcje.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\n")));
        // Closed here so its bytes are on disk before the program opens the same file.
        ini.close();
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        // The list is reached through a function and kept between tests in the process; emptying
        // it makes each test start with no step marked as already initialised.
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        baza = std::make_unique<TdmBazaDanych>(folder.file(QStringLiteral("Dane.db")));
        baza->DataModuleCreate();
        dmBazaDanych = baza.get();
        g = std::make_unique<TfrmGlowna>(http);
        g->resize(1200, 780);
        g->UstawDostepnoscPolecen();
        // The main window and, below, its options are installed as process-wide instances that the
        // calculations look up; TearDown uninstalls both.
        InstalujGlowna(g.get());
        // The calculations read this window's options and first-time list, as
        // after the program's start.
        opcje = std::make_unique<OpcjeObliczenGlownej>(*g, *g);
        InstalujOpcje(opcje.get());
        g->show();
        g->activateWindow();
        QApplication::processEvents();
    }
    // Undoes SetUp in reverse: the two hooks first, then the options before the window they read,
    // then the window before the database pointer. The database itself is released with the
    // fixture.
    void TearDown() override
    {
        PrzegladarkaZestawow = nullptr;
        EdytorZestawu = nullptr;
        InstalujOpcje(nullptr);
        opcje.reset();
        InstalujGlowna(nullptr);
        g.reset();
        dmBazaDanych = nullptr;
    }

    // Appends one address row and returns its new ID for use as ID_ADRES. Each call adds a
    // separate row, so the employer and the employee below get an address each.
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
        // The handler is keyed by the register window's object name and runs only when that window
        // is shown modally, so the ID is captured by value. If the row is not found the
        // expectation fails but the choice is still confirmed. The dynamic_cast throws if the
        // window is not a TwzBrowser.
        uslugi.modal.handlers[QLatin1String(okno)] = [id](QDialog& d) {
            auto& rejestr = dynamic_cast<TwzBrowser&>(d);
            EXPECT_TRUE(rejestr.srcDane()->locate(QStringLiteral("ID"), id));
            rejestr.actWyborZatwierdzExecute();
            return d.result();
        };
    }
    // The form is looked up by kind for the taxpayer; when it is absent the marker text makes the
    // comparison fail readably instead of dereferencing a missing report.
    QString komorka(TfrmKreator& okno, TDeklaracja forma, const char* nazwa)
    {
        const int i = okno.Deklaracje().IndexOf(forma, tpPodatnik);
        return i < 0 ? QStringLiteral("(no form)") : okno.Deklaracje().GetReport(i)->GetCell(QLatin1String(nazwa))->AsString();
    }
    // Saved under a name, back to the start, opened again.
    TfrmKreator* zapiszIOtworz(const QString& nazwa)
    {
        // The name hook answers the save dialog with the given name. Going back to the start must
        // close the wizard. The browser hook then accepts at once, and the command states are
        // refreshed so that pnlOtworz is enabled now that a set is stored. The result is null if
        // nothing opened, which the callers assert on.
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

    // Members are destroyed in reverse order, so the fake services and the program folder outlive
    // the database, the window and the options.
    FakeServices uslugi;
    TempProgramFolder folder;
    SmallDictionaries slowniki;
    std::unique_ptr<TdmBazaDanych> baza;
    FakeHttpClient http;
    std::unique_ptr<TfrmGlowna> g;
    std::unique_ptr<OpcjeObliczenGlownej> opcje;
};

} // namespace

TEST_F(MetodyKreatoraTest, PayerPit11TakesTheEmployerAndEmployeeFromTheRegistersAndAKeptCorrection)
{
    // An employer that is not a natural person (CZY_OS_FIZ 0), identified by NIP, with its own
    // address.
    db::Dataset& pracodawcy = baza->tblPracodawcy;
    pracodawcy.open();
    pracodawcy.append();
    pracodawcy.setValue(QStringLiteral("PESEL_NIP"), QStringLiteral("5260001246"));
    pracodawcy.setValue(QStringLiteral("CZY_OS_FIZ"), 0);
    pracodawcy.setValue(QStringLiteral("NAZWA"), QStringLiteral("ABC sp. z o.o."));
    pracodawcy.setValue(QStringLiteral("ID_ADRES"), adres());
    pracodawcy.post();
    // The employee is a person in the taxpayers' register.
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
    // Action states are recomputed explicitly before reading them: with nobody chosen yet, Next is
    // off.
    okno->UaktualnijAkcje();
    EXPECT_FALSE(okno->actDalej()->isEnabled());

    // On this step the button named for the taxpayer opens the employer register and the one named
    // for the spouse opens the persons register, as the handler names show. Each handler is set
    // before its click because the click opens the register modally.
    wybierzWRejestrze("frmPracodawcyBrow", pracodawcy.asInt(QStringLiteral("ID")));
    krok->K<TVevavuSCPanel>(QStringLiteral("btnListaPodatnik"))->Click();
    wybierzWRejestrze("frmPodatnicyBrow", osoby.asInt(QStringLiteral("ID")));
    krok->K<TVevavuSCPanel>(QStringLiteral("btnListaMalzonek"))->Click();
    // The correction choice and the ORD-ZU switch; the switch is what makes the form get its one
    // ORD-ZU annex below.
    krok->K<TSCRadioButton>(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika_kom_pit11_korekta"))->click();
    krok->K<TSCCheckbox>(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika_ster_czy_ORD_ZU"))->click();
    okno->UaktualnijAkcje();
    ASSERT_TRUE(okno->actDalej()->isEnabled());

    // Next opens the form with the persons and the purpose.
    g->btnDalej->Click();
    ASSERT_TRUE(okno->CzyZakladkaDeklaracji());
    EXPECT_EQ(komorka(*okno, dPIT11, "kom_pit11_nazwa"), QStringLiteral("ABC sp. z o.o."));
    EXPECT_EQ(okno->Deklaracje().GetAnnexesCount(0, dORDZU, tpPodatnik), 1);
    // The set's cells are taken before saving, so that the reopened set can be compared with them
    // line for line.
    const QStringList przed = KomorkiZestawu(okno->Deklaracje());
    EXPECT_TRUE(przed.join(QLatin1Char('\n')).contains(QStringLiteral("Nowak")));

    okno = zapiszIOtworz(QStringLiteral("ABC 2025"));
    ASSERT_NE(okno, nullptr);
    // After reopening, the method stays the payer method and the first step is rebuilt from the
    // stored data, with the employee shown as first name then surname.
    EXPECT_EQ(okno->Dane().Metoda(), kmPracodawca);
    EXPECT_EQ(KomorkiZestawu(okno->Deklaracje()), przed);
    krok = okno->Kroki().GetFrame(0);
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral("lblNazwaPracownika"))->text(), QStringLiteral("Anna Nowak"));
    EXPECT_TRUE(krok->K<TSCRadioButton>(QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika_kom_pit11_korekta"))
                    ->Checked());
}

TEST_F(MetodyKreatoraTest, ActiveFormsWithATaxpayerAddedInTheRegisterTypedCheckedPrintedSavedAndOpenedAlike)
{
    // A new active set from the start page: the taxpayer step first.
    ASSERT_TRUE(g->pnlAktywne->isEnabled());
    g->pnlAktywne->Click();
    TfrmKreator* okno = KreatorOtwarty();
    ASSERT_NE(okno, nullptr);
    TwzfmKreatorKrok* krok = okno->Kroki().CurrentFrame();
    ASSERT_EQ(krok->Name(), QStringLiteral("fmKreatorKrok_WyborPodatnika"));
    zrzut(*g, QStringLiteral("aktywne-1-podatnik"));

    // The register is empty: the user adds the taxpayer there and chooses him.
    uslugi.modal.handlers[QStringLiteral("frmPodatnicyEdytor")] = [](QDialog& d) {
        auto& e = static_cast<TfrmPodatnicyEdytor&>(d);
        e.show();
        e.edtPeselNip->setText(QStringLiteral("44051401359"));
        e.edtImie->setText(QStringLiteral("Jan"));
        e.edtNazwisko->setText(QStringLiteral("Kowalski"));
        e.edtUrzadSkarbowy->SetValue(QStringLiteral("Urząd Skarbowy Warszawa-Bielany"));
        e.edDataUr_d->setEditText(QStringLiteral("14"));
        e.edDataUr_m->setEditText(QStringLiteral("5"));
        e.edDataUr_r->setEditText(QStringLiteral("1944"));
        e.edtKraj->SetValue(QStringLiteral("POLSKA"));
        e.UstawKraj();
        e.edtKodPocztowy->setText(QStringLiteral("01-234"));
        e.edtMiejscowosc->setEditText(QStringLiteral("Warszawa"));
        e.edtNrDomu->setText(QStringLiteral("1"));
        e.edtWojewodztwo->setCurrentIndex(7);
        e.edtPowiat->setEditText(QStringLiteral("Warszawa"));
        e.edtGmina->setEditText(QStringLiteral("Warszawa"));
        e.actZatwierdz->trigger();
        return e.result();
    };
    // Adding through the empty register opens the editor handled above. Afterwards the register
    // must hold exactly one row, which is then confirmed as the choice.
    uslugi.modal.handlers[QStringLiteral("frmPodatnicyBrow")] = [](QDialog& d) {
        auto& rejestr = static_cast<TfrmPodatnicyBrow&>(d);
        rejestr.show();
        rejestr.actDodaj->trigger();
        EXPECT_EQ(rejestr.srcDane()->recordCount(), 1);
        rejestr.actWyborZatwierdzExecute();
        return rejestr.result();
    };
    krok->K<TVevavuSCPanel>(QStringLiteral("btnListaPodatnik"))->Click();
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral("lblNazwaPodatnika"))->text(), QStringLiteral("Jan Kowalski"));

    // PIT-37 with PIT/O chosen; Next opens the forms.
    g->btnDalej->Click();
    krok = okno->Kroki().CurrentFrame();
    ASSERT_EQ(krok->Name(), QStringLiteral("fmKreatorKrok_WyborDeklaracji"));
    krok->K<TSCCheckbox>(QStringLiteral("cbPit37Podatnik"))->click();
    krok->K<TSCCheckbox>(QStringLiteral("cbZalPit37PodatnikPitO"))->click();
    zrzut(*g, QStringLiteral("aktywne-2-wybor"));
    g->btnDalej->Click();
    ASSERT_TRUE(okno->CzyZakladkaDeklaracji());
    const int i37 = okno->Deklaracje().IndexOf(dPIT37, tpPodatnik);
    ASSERT_GE(i37, 0);
    TVXTReport* pit37 = okno->Deklaracje().GetReport(i37);
    EXPECT_EQ(pit37->AnnexList().Count(), 1);

    // The income typed into the form's cell as the user types it.
    TVXTPreview& podglad = *okno->vxtEdytor();
    TVXTCustomCell* przychod = pit37->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"));
    podglad.SelectCell(przychod);
    podglad.ShowEditor(przychod, true);
    okno->edtMoney->InnerEdit()->setFocus();
    okno->edtMoney->InnerEdit()->selectAll();
    // The keys go one by one to the inner edit after selectAll, so they replace any text already
    // there; the comma is the decimal separator, so "54321,99" becomes 54321.99 once the editor is
    // closed.
    for (QChar c : QStringLiteral("54321,99")) {
        QKeyEvent klawisz(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(okno->edtMoney->InnerEdit(), &klawisz);
    }
    podglad.HideEditor(przychod, true);
    EXPECT_DOUBLE_EQ(przychod->AsFloat(), 54321.99);
    zrzut(*g, QStringLiteral("aktywne-3-formularz"));

    // Checked, then printed to PDF past the notices.
    uslugi.modal.handlers[QStringLiteral("davevo::TfrmSprawdzaczInfo")] = [](QDialog&) { return int(mrOk); };
    g->btnSprawdz->Click();
    zrzut(*g, QStringLiteral("aktywne-4-sprawdzenie"));
    EXPECT_FALSE(g->global_sprawdzaczCzyBledy);
    const QString pdf = folder.file(QStringLiteral("pit37.pdf"));
    uslugi.modal.handlers[QStringLiteral("dlgExport")] = [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        return int(QDialog::Accepted);
    };
    okno->actExportPDF->trigger();
    // The amount is accepted with or without the grouping space, and the surname in either case,
    // since the PDF's layout decides how they come out.
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    const QString tekst = pdfTekst(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("54 321,99")) || tekst.contains(QStringLiteral("54321,99")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("KOWALSKI")) || tekst.contains(QStringLiteral("Kowalski")));

    // Saved, back at the start, opened: the same cells.
    const QStringList zapisane = KomorkiZestawu(okno->Deklaracje());
    okno = zapiszIOtworz(QStringLiteral("Kowalski 2025"));
    ASSERT_NE(okno, nullptr);
    zrzut(*g, QStringLiteral("aktywne-5-otwarty"));
    EXPECT_EQ(KomorkiZestawu(okno->Deklaracje()), zapisane);

    // The stored set printed by the headless wizard and by the calculation
    // tool alike.
    baza->tblDeklaracje.close();
    baza->tblDeklaracje.open();
    const QString dokument = folder.file(QStringLiteral("zestaw.xml"));
    {
        QFile f(dokument);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baza->tblDeklaracje.text(QStringLiteral("DANE")).toUtf8());
    }
    QString wyjscie, bledy;
    {
        QTextStream out(&wyjscie), err(&bledy);
        // The in-process command must exit with 0; its error stream is printed when it does not.
        ASSERT_EQ(KomendaKreatora({QStringLiteral("--data"), dokument}, out, err), 0) << bledy.toStdString();
    }
    EXPECT_EQ(wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), zapisane);
    // The same stored set goes through the external tool twice: once as the wizard and once as the
    // calculation with the form and its attachment named. Both must succeed, and their outputs
    // must match each other.
    const WynikProgramu kreator = uruchomNarzedzie({QStringLiteral("wizard"), QStringLiteral("--program-dir"),
                                                    folder.path(), QStringLiteral("--data"), dokument});
    const WynikProgramu calc = uruchomNarzedzie(
        {QStringLiteral("calc"), QStringLiteral("--program-dir"), folder.path(), QStringLiteral("--form"),
         QStringLiteral("PIT-37"), QStringLiteral("--attach"), QStringLiteral("PIT/O:P:0"), QStringLiteral("--set"), dokument});
    ASSERT_EQ(kreator.kod, 0) << kreator.bledy.toStdString();
    ASSERT_EQ(calc.kod, 0) << calc.bledy.toStdString();
    // The output holds the typed income's line, checked only up to its leading digits.
    EXPECT_TRUE(kreator.wyjscie.contains(QStringLiteral("PIT-37\tkom_pit37_doch_przych_praca\t54")));
    EXPECT_EQ(kreator.wyjscie, calc.wyjscie);
}
