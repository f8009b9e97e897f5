// The real wizard window driven through the main window's commands, with
// stand-in seed steps: a new active set, an amount typed into a form cell and
// one given as parts, the check and the gate, the PDF, saving, opening the
// saved set again and printing it by `davevo-tool wizard`.

#include "shell/frm_glowna.h"
#include "shell/opcje_obliczen_glownej.h"

#include "calc/rejestr_klas.h"
#include "data/baza_danych.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/modal_result.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "platform/net/fake_http_client.h"
#include "tests/checker/checker_fixtures.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/kroki_testowe.h"
#include "wizard/drop_down.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QApplication>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// The text of a PDF file.
QString pdfTekst(const QString& plik)
{
    const QString program = requiredTool(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return {};
    QProcess p;
    p.start(program, {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The value a line of KomorkiZestawu gives a cell of the PIT-37.
QString wartosc(const QStringList& komorki, const QString& komorka)
{
    const QString poczatek = QStringLiteral("PIT-37\t") + komorka + QLatin1Char('\t');
    for (const QString& k : komorki)
        if (k.startsWith(poczatek))
            return k.mid(poczatek.size()).remove(QChar(0xA0)).remove(QLatin1Char(' '));
    return QStringLiteral("(none)");
}

} // namespace

TEST(KreatorWOknieGlownym, NewSetTypedAndItemisedAmountsCheckGatePdfSaveAndOpenAlike)
{
    FakeServices uslugi;
    TempProgramFolder folder;
    {
        QFile ini(folder.file(QStringLiteral("opcje.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\n")));
    }
    SmallDictionaries slowniki;
    KrokiPoczatkowe seeds;
    ZarejestrujKlasyObliczen();
    ZarejestrujTfrmKreator();
    TdmBazaDanych baza(folder.file(QStringLiteral("Dane.db")));
    baza.DataModuleCreate();
    dmBazaDanych = &baza;
    QTemporaryDir pliki;
    FakeHttpClient http;
    auto g = std::make_unique<TfrmGlowna>(http);
    g->resize(1200, 780);
    g->UstawDostepnoscPolecen();
    InstalujGlowna(g.get());
    // The calculations read this window's options and first-time list, as
    // after the program's start; uninstalled however the test ends.
    OpcjeObliczenGlownej opcje(*g, *g);
    InstalujOpcje(&opcje);
    const std::unique_ptr<OpcjeObliczenGlownej, void (*)(OpcjeObliczenGlownej*)> odinstaluj(
        &opcje, [](OpcjeObliczenGlownej*) { InstalujOpcje(nullptr); });
    g->show();
    g->activateWindow();
    QApplication::processEvents();

    // A new active set: the form choice makes a PIT-37, Next opens it.
    g->NowyZestaw(kmAktywna, dPIT37);
    TfrmKreator* okno = KreatorOtwarty();
    ASSERT_NE(okno, nullptr);
    ASSERT_EQ(okno->parentWidget(), g->pnlZawartosc);
    g->btnDalej->Click();
    TwzfmKreatorKrok* wybor = okno->Kroki().CurrentFrame();
    ASSERT_NE(wybor, nullptr);
    ASSERT_EQ(wybor->Name(), QStringLiteral("fmKreatorKrok_WyborDeklaracji"));
    wybor->K<TSCMaskEdit>(QStringLiteral("kre_WyborDeklaracji_kom_tekst"))->SetText(QStringLiteral("PIT-37"));
    wybor->Przepisz();
    g->btnDalej->Click();
    ASSERT_TRUE(okno->CzyZakladkaDeklaracji());
    EXPECT_FALSE(g->btnSprawdz->isHidden());
    TVXTReport* pit37 = okno->Deklaracje().GetReport(0);
    ASSERT_NE(pit37, nullptr);
    // The taxpayer as the person steps leave them in the set's values; the
    // form's header takes them when the forms are loaded again.
    TKreatorDaneNode& globalne = okno->Dane().Globalne();
    const std::pair<const char*, const char*> osoba[] = {
        {"pod_PESEL_NIP", "44051401359"}, {"pod_Nazwisko", "Kowalski"},   {"pod_Imie1", "Jan"},
        {"pod_kraj", "POLSKA"},           {"pod_wojewodztwo", "MAZOWIECKIE"}, {"pod_powiat", "Warszawa"},
        {"pod_gmina", "Warszawa"},        {"pod_miejscowosc", "Warszawa"}, {"pod_kodpocztowy", "01-234"},
    };
    for (const auto& [nazwa, wartosc] : osoba)
        globalne.SetWartoscAsString(QString::fromLatin1(nazwa), QString::fromLatin1(wartosc));
    globalne.SetWartoscAsDate(QStringLiteral("pod_dataur"), DataUr);
    pit37->GetCell(QStringLiteral("kom_pit37_cel_1"))->SetAsBoolean(true);
    pit37->GetCell(QStringLiteral("kom_pit37_sposob_1"))->SetAsBoolean(true);
    okno->ZapiszListeDeklaracji();
    okno->WczytajListeDeklaracji();
    okno->PrzeliczListeDeklaracji();
    okno->OdswiezPokazanyRaport();

    // Typed into the cell's editor: the income of employment.
    TVXTPreview& podglad = *okno->vxtEdytor();
    TVXTCustomCell* przychod = pit37->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"));
    podglad.SelectCell(przychod);
    podglad.ShowEditor(przychod, true);
    ASSERT_TRUE(okno->edtMoney->isVisible());
    okno->edtMoney->InnerEdit()->setFocus();
    okno->edtMoney->InnerEdit()->selectAll();
    for (QChar c : QStringLiteral("54321,99")) {
        QKeyEvent klawisz(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(okno->edtMoney->InnerEdit(), &klawisz);
    }
    podglad.HideEditor(przychod, true);
    EXPECT_DOUBLE_EQ(przychod->AsFloat(), 54321.99);

    // Its costs given as two parts in the drop-down editor.
    TVXTCustomCell* koszty = pit37->GetCell(QStringLiteral("kom_pit37_doch_koszt_praca"));
    podglad.SelectCell(koszty);
    podglad.ShowEditor(koszty, true);
    uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [](QDialog& d) {
        auto& e = static_cast<TfrmDropDownFloat&>(d);
        e.Elementy().Items(0)->WpiszWartosc(2500);
        e.Elementy().Items(0)->WpiszOpis(QStringLiteral("ABC"));
        e.btnDodajClick();
        e.Elementy().Items(1)->WpiszWartosc(500);
        e.btnZatwierdzClick();
        return d.result();
    };
    okno->edtMoney->DropDown();
    podglad.HideEditor(koszty, true);
    EXPECT_DOUBLE_EQ(koszty->AsFloat(), 3000);
    EXPECT_TRUE(koszty->CellValueExt.join(QString()).contains(QLatin1String("ELEM_1")));
    const QStringList przedZapisem = KomorkiZestawu(okno->Deklaracje());
    // Recalculated: income is revenue less costs.
    EXPECT_EQ(wartosc(przedZapisem, QStringLiteral("kom_pit37_praca_dochod_podatnik")), QStringLiteral("51321,99"));

    // The check finds the missing tax office; the gate then refuses the PDF.
    g->btnSprawdz->Click();
    EXPECT_TRUE(g->global_sprawdzaczCzyBledy);
    EXPECT_GT(podglad.GetCountMessages({mkError}), 0);
    int dialogiPdf = 0;
    const QString cel = pliki.filePath(QStringLiteral("pit37.pdf"));
    uslugi.modal.handlers[QStringLiteral("dlgExport")] = [&](QDialog& d) {
        ++dialogiPdf;
        static_cast<QFileDialog&>(d).selectFile(cel);
        return int(QDialog::Accepted);
    };
    uslugi.messages.shown.clear();
    okno->actExportPDF->trigger();
    EXPECT_EQ(dialogiPdf, 0);
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_TRUE(uslugi.messages.shown[0].text.startsWith(QStringLiteral("W deklaracji wykryto błędy.")));

    // Mended, the PDF is written with the form's amounts once the user goes
    // on past the notices.
    int informacje = 0;
    uslugi.modal.handlers[QStringLiteral("davevo::TfrmSprawdzaczInfo")] = [&](QDialog&) {
        ++informacje;
        return int(mrOk);
    };
    globalne.SetWartoscAsString(QStringLiteral("urzad_skarbowy"), QStringLiteral("Urząd Skarbowy Warszawa-Bielany"));
    okno->ZapiszListeDeklaracji();
    okno->WczytajListeDeklaracji();
    okno->PrzeliczListeDeklaracji();
    okno->actExportPDF->trigger();
    EXPECT_EQ(informacje, 1);
    EXPECT_EQ(dialogiPdf, 1);
    ASSERT_TRUE(QFileInfo(cel).size() > 0);
    const QString tekst = pdfTekst(cel);
    EXPECT_TRUE(tekst.contains(QStringLiteral("KOWALSKI")) || tekst.contains(QStringLiteral("Kowalski")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("54 321,99")) || tekst.contains(QStringLiteral("54321,99")));

    // Saved under the taxpayer; back to the start; opened again: the same cells.
    const QStringList zapisane = KomorkiZestawu(okno->Deklaracje());
    okno->Dane().Globalne().SetWartoscAsInteger(QStringLiteral("pod_DBID"), 1);
    EdytorZestawu = [](QString& nazwa, QString&) {
        nazwa = QStringLiteral("Kowalski 2025");
        return true;
    };
    ASSERT_TRUE(g->ZapiszZestaw());
    g->WrocNaPoczatek();
    EXPECT_EQ(KreatorOtwarty(), nullptr);
    PrzegladarkaZestawow = [] { return true; };
    g->UstawDostepnoscPolecen();
    g->pnlOtworz->Click();
    okno = KreatorOtwarty();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(g->lblZestaw->text(), QStringLiteral("Kowalski 2025"));
    const QStringList otwarte = KomorkiZestawu(okno->Deklaracje());
    EXPECT_EQ(otwarte, zapisane);
    EXPECT_EQ(wartosc(otwarte, QStringLiteral("kom_pit37_doch_koszt_praca")), QStringLiteral("3000,00"));

    // The stored document printed by the tool gives the same lines.
    baza.tblDeklaracje.close();
    baza.tblDeklaracje.open();
    const QString dokument = pliki.filePath(QStringLiteral("zestaw.xml"));
    {
        QFile f(dokument);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baza.tblDeklaracje.text(QStringLiteral("DANE")).toUtf8());
    }
    InstalujOpcje(nullptr);
    InstalujGlowna(nullptr);
    g.reset();
    QString wyjscie, bledy;
    {
        QTextStream out(&wyjscie), err(&bledy);
        EXPECT_EQ(KomendaKreatora({QStringLiteral("--data"), dokument}, out, err), 0);
    }
    EXPECT_EQ(wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), zapisane) << bledy.toStdString();

    // A malformed document: exit 2, nothing printed.
    {
        QFile f(dokument);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<KREATOR><GLOBALNE>");
    }
    wyjscie.clear();
    {
        QTextStream out(&wyjscie), err(&bledy);
        EXPECT_EQ(KomendaKreatora({QStringLiteral("--data"), dokument}, out, err), 2);
    }
    EXPECT_TRUE(wyjscie.isEmpty());
    PrzegladarkaZestawow = nullptr;
    EdytorZestawu = nullptr;
    ZarejestrujOknoKreatora({});
    dmBazaDanych = nullptr;
}
