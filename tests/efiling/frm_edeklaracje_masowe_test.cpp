// The bulk e-filing window on a real database with an in-process gateway:
// ticking in the grid, sorting by title, the filter and its counter, a batch
// with its buttons disabled while it runs and the console expanding, the
// settings kept in "esfsf.ini", the receipt window in both modes, a report
// through the save dialog, attachments and the XML view of the current row.
//
// With DAVEVO_SCREENSHOTS set to a folder the window is also written there.

#include "efiling/frm_edeklaracje_masowe.h"

#include "data/baza_danych.h"
#include "efiling/frm_xml_show.h"
#include "forms/vevavu_dbgrid.h"
#include "platform/ini/ini_file.h"
#include "platform/sign/fake_signer.h"
#include "tests/data/slowniki_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// A signed body with two attachment elements. The window lists PIT-O and PIT-ZG as the current
// row's attachments, which gives the count of 2.
const QString Tresc = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2025/11/26/13564/\">"
    "<Naglowek/><Zalaczniki><PIT-O/><PIT-ZG/></Zalaczniki></Deklaracja>");

// Saves a picture only when DAVEVO_SCREENSHOTS names a folder.
void zrzut(QWidget& okno, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("DAVEVO_SCREENSHOTS");
    if (!folder.isEmpty())
        okno.grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
}

class OknoMasowe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages from earlier tests are cleared so later checks on the last message see only
        // this test's output.
        baza.services.messages.shown.clear();
        t().open();
        // Three records: KOWALSKI and ADAMSKA ticked, NOWAK not. ADAMSKA's body is not well-formed
        // XML, and the attachments test relies on that.
        dodaj("KOWALSKI", "JAN", "PIT-37", 1, Tresc);
        dodaj("NOWAK", "ANNA", "PIT-36", 0, Tresc);
        dodaj("ADAMSKA", "EWA", "PIT-37", 1, "<Deklaracja><Zalaczniki><PIT-O></Deklaracja>");
        t().first();
        // The static gateway factory is shared by every window. It is saved here and restored in
        // TearDown so other tests get the original.
        poprzednia = TfrmEdeklaracjeMasowe::Bramka;
        TfrmEdeklaracjeMasowe::Bramka = [this] {
            KanalBramki k;
            // Counts sends and records whether both batch buttons were off at that moment. It
            // clicks send again to prove a nested click sends nothing. The reply "REF-n*301*x*"
            // carries the running count, so each send gets its own reference.
            k.wyslij = [this](bool, bool, const QByteArray&) {
                ++wyslane;
                if (okno) {
                    wylaczony = !okno->bWyslijWybrane->isEnabled() && !okno->bUsunEdeklaracje->isEnabled();
                    okno->bWyslijWybraneClick(); // a second click meanwhile sends nothing
                }
                return QStringLiteral("REF-%1*301*x*").arg(wyslane);
            };
            // Returns whatever reply the test last stored, so a case can switch between a status
            // and a receipt between clicks.
            k.pobierzUPO = [this](bool, const QString&) { return odpowiedzUPO; };
            return k;
        };
    }
    void TearDown() override { TfrmEdeklaracjeMasowe::Bramka = poprzednia; }

    void dodaj(const QString& nazwisko, const QString& imie, const QString& deklaracja, int zaznaczony, const QString& tresc)
    {
        t().append();
        t().setValue("NAZWISKO", nazwisko);
        t().setValue("IMIE1", imie);
        t().setValue("PESEL_NIP", "80051712345");
        t().setValue("DATA_UR", "1980-05-17");
        t().setValue("DEKL_GL", deklaracja);
        // The day is built from the record count, so each record gets a different creation date.
        // It only stays a valid single digit for a few records.
        t().setValue("DATA", "2026-02-0" + QString::number(t().recordCount() + 1) + " 10:00");
        t().setValue("TRESC_PODPISANA", tresc);
        t().setValue("PRZYJETO", 0);
        t().setValue("KWOTA_1PROC", 0);
        t().setValue("CZY_KOREKTA", 0);
        t().setValue("CZY_ZAZNACZONO", zaznaczony);
        t().setValue("KWOTA_AUT", 50000);
        t().post();
    }
    db::Dataset& t() { return baza.modul->tblEDek; }

    ModulBazy baza;
    std::function<KanalBramki()> poprzednia;
    // Set only by the batch test. While null, the fake send skips the button checks.
    TfrmEdeklaracjeMasowe* okno = nullptr;
    int wyslane = 0;
    bool wylaczony = false;
    QString odpowiedzUPO;
};

TEST_F(OknoMasowe, ticks_sorting_filter_a_batch_and_the_console)
{
    TfrmEdeklaracjeMasowe w;
    okno = &w;
    w.show();
    EXPECT_EQ(w.gbDokumentyZaznaczone->title(), "Zaznaczanie (zaznaczonych 2 z 3)");
    EXPECT_TRUE(w.bKonsolaRozwin->isHidden());
    EXPECT_TRUE(w.labTestyWysylka->isHidden());
    // The message streamed with the failure explains why the automatic certificate box is
    // disabled.
    EXPECT_FALSE(w.cbUzywajAutomatycznegoCert->isEnabled()) << "the amount kind is chosen";
    EXPECT_EQ(w.lbZalaczniki->count(), 2);

    // A click in the tick column flips the current row's tick; elsewhere it only counts.
    t().setRecNo(2);
    // The current row is the third, ADAMSKA. A click outside the tick column leaves the tick
    // alone, and a click in it flips the tick and updates the counter. The second click restores
    // the original tick.
    w.gridEDeklaracjeCellClick(w.gridEDeklaracje->Column(1));
    EXPECT_EQ(t().asInt("CZY_ZAZNACZONO"), 0);
    w.gridEDeklaracjeCellClick(w.gridEDeklaracje->Column(0));
    EXPECT_EQ(t().asInt("CZY_ZAZNACZONO"), 1);
    EXPECT_EQ(w.gbDokumentyZaznaczone->title(), "Zaznaczanie (zaznaczonych 3 z 3)");
    w.gridEDeklaracjeCellClick(w.gridEDeklaracje->Column(0));

    // Title clicks: ascending, then descending; another column resets.
    TVevavuColumn* deklaracja = w.gridEDeklaracje->Column(2);
    // The first title click sorts ascending and marks the column with an arrow. A repeat sorts
    // descending. Clicking another column removes the first column's arrow, and its next click
    // starts ascending again.
    w.gridEDeklaracjeTitleClick(deklaracja);
    EXPECT_EQ(t().sort(), "DEKL_GL ASC");
    EXPECT_EQ(deklaracja->Title, "Deklaracja ↓");
    w.gridEDeklaracjeTitleClick(deklaracja);
    EXPECT_EQ(t().sort(), "DEKL_GL DESC");
    EXPECT_EQ(deklaracja->Title, "Deklaracja ↑");
    w.gridEDeklaracjeTitleClick(w.gridEDeklaracje->Column(5));
    EXPECT_EQ(deklaracja->Title, "Deklaracja");
    w.gridEDeklaracjeTitleClick(deklaracja);
    EXPECT_EQ(t().sort(), "DEKL_GL ASC");
    // The surname column sorts by surname and then first name, so ADAMSKA comes first.
    w.gridEDeklaracjeTitleClick(w.gridEDeklaracje->Column(1));
    EXPECT_EQ(t().sort(), "NAZWISKO ASC, IMIE1 ASC");
    EXPECT_EQ(t().valueAt(0, "NAZWISKO").toString(), "ADAMSKA");

    // The filter limits the list and the counter.
    w.cbFiltr->setChecked(true);
    // The filter matches case-insensitively on part of the surname and narrows the counter as well
    // as the list. Clearing it brings back all three records.
    w.edtFiltr->setText("kowal");
    EXPECT_EQ(t().recordCount(), 1);
    EXPECT_EQ(w.gbDokumentyZaznaczone->title(), "Zaznaczanie (zaznaczonych 1 z 1)");
    w.edtFiltr->clear();
    EXPECT_EQ(t().recordCount(), 3);

    // This click shows labTestyWysylka. The batch then goes to the test endpoint, and the current
    // row is marked as sent there.
    w.labTestujClick();
    EXPECT_FALSE(w.labTestyWysylka->isHidden());
    // Only the two ticked records are sent. The nested click from the fake gateway adds no third
    // send.
    w.bWyslijWybraneClick();
    EXPECT_EQ(wyslane, 2) << "the click during the batch sent nothing";
    EXPECT_TRUE(wylaczony) << "the batch buttons are disabled while it runs";
    EXPECT_TRUE(w.bWyslijWybrane->isEnabled());
    EXPECT_EQ(w.gbWysylanie->title(), "Wysyłanie i pobieranie UPO (wysłano e-Deklaracji 2 z 2)");
    EXPECT_TRUE(w.KonsolaZwinietaRozwinieta());
    EXPECT_FALSE(w.bKonsolaRozwin->isHidden());
    // After a batch the console opens to 80 pixels with four lines, the last naming the second
    // reference. The expand-collapse click then closes it to 0.
    EXPECT_EQ(w.panKonsola->height(), 80);
    EXPECT_EQ(w.richKonsola->linie().size(), 4u);
    EXPECT_EQ(w.richKonsola->linie().back().tekst, "Udana wysyłka dokumentu: nr referencyjny (REF-2)");
    EXPECT_EQ(t().text("DATA_WYS"), "2026-03-05 10:15");
    EXPECT_FALSE(w.labTestowa->isHidden()) << "the current row was sent to the test endpoint";
    zrzut(w, QStringLiteral("wysylka_masowa"));
    w.bKonsolaRozwinClick();
    EXPECT_EQ(w.panKonsola->height(), 0);

    // The certificate chosen once for automatic signing; no choice says so in the console.
    sign::ScopedFakeSigner podpis;
    w.rbPodpisUrzadzeniem->click();
    EXPECT_TRUE(w.bZmienCert->isEnabled());
    w.bZmienCertClick();
    EXPECT_EQ(w.edCertNazwa->text(), "CN=Jan Kowalski - CN=Test CA");
    EXPECT_EQ(w.edCertSerial->text(), "0A1B");
    podpis.fake.choice.clear();
    w.bZmienCertClick();
    EXPECT_EQ(w.richKonsola->linie().back().tekst, "Błąd akcji: nie pobrano certyfikatu (wysylkaPobierzCertyfikat)");
    EXPECT_EQ(w.edCertSerial->text(), "0A1B");

    // The window's choices outlive it; test sending does not.
    w.cbZapiszUpo->setChecked(true);
    w.cbFiltr->setChecked(true);
    w.edtFiltr->setText("NOWAK");
    w.close();
    okno = nullptr;
    IniFile ini(baza.folder.file("esfsf.ini"));
    EXPECT_EQ(ini.readString("frmEdeklaracjeMasowe", "edtFiltr"), "NOWAK");
    EXPECT_FALSE(ini.valueExists("frmEdeklaracjeMasowe", "dbedRef"));

    TfrmEdeklaracjeMasowe drugie;
    drugie.show();
    EXPECT_TRUE(drugie.cbZapiszUpo->isChecked());
    EXPECT_TRUE(drugie.rbPodpisUrzadzeniem->isChecked());
    EXPECT_EQ(drugie.edCertSerial->text(), "0A1B");
    EXPECT_TRUE(drugie.labTestyWysylka->isHidden());
    // The restored filter "NOWAK" is applied as the second window opens, so only one record is
    // visible.
    EXPECT_EQ(t().recordCount(), 1) << "the saved filter applies";
}

TEST_F(OknoMasowe, receipt_window_report_attachments_and_xml_of_the_current_row)
{
    TfrmEdeklaracjeMasowe w;
    w.show();
    auto& modal = baza.services.modal;
    struct Pokazane {
        bool upo;
        QString memo, ref, identyfikator, deklaracja;
    };
    std::vector<Pokazane> pokazane;
    // Modal dialogs are answered by name. This handler records what the receipt window shows and
    // returns cancel, so nothing further happens after each fetch.
    modal.handlers["frmMasoweUPOShow"] = [&](QDialog& d) {
        auto& o = static_cast<TfrmMasoweUPOShow&>(d);
        o.show();
        pokazane.push_back({o.czyJestUpo, o.memoBlad->isHidden() ? QString() : o.memoBlad->toPlainText(), o.edRef->text(),
                            o.lblIdentzfikator->text(), o.lblInfoDeklaracja->text()});
        zrzut(o, o.czyJestUpo ? "wysylka_masowa_upo" : "wysylka_masowa_komunikat");
        return int(mrCancel);
    };
    // The first record gets a reference and a send date so that a receipt can be fetched for it.
    t().first();
    t().edit();
    t().setValue("NR_REF", "REF-9");
    t().setValue("DATA_WYS", "2026-03-01 09:00");
    t().post();
    // A status-only reply opens the window in message mode, with the reply after a newline. A
    // receipt reply opens it in receipt mode with its reference and form code, and marks UPO_JEST
    // as "JEST".
    odpowiedzUPO = "*302*Dokument w trakcie*";
    w.bPobierzUPOClick();
    odpowiedzUPO = "<Potwierdzenie><NumerReferencyjny>UPO-9</NumerReferencyjny><KodFormularza>PIT-37 (26)</KodFormularza>"
                   "</Potwierdzenie>*200*ok*";
    w.bPobierzUPOClick();
    ASSERT_EQ(pokazane.size(), 2u);
    EXPECT_FALSE(pokazane[0].upo);
    EXPECT_EQ(pokazane[0].memo, "\n*302*Dokument w trakcie*");
    EXPECT_EQ(pokazane[0].ref, "REF-9");
    EXPECT_TRUE(pokazane[1].upo);
    EXPECT_EQ(pokazane[1].identyfikator, "UPO-9");
    EXPECT_EQ(pokazane[1].deklaracja, "PIT-37 (26)");
    EXPECT_EQ(t().text("UPO_JEST"), "JEST");

    // Report 1 through the save dialog.
    const QString plik = baza.folder.file("stan.csv");
    // The dialog must propose "raport_stan_wysylki.csv". The handler then redirects the save to
    // the test folder.
    modal.handlers["sdRaporty"] = [&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        EXPECT_EQ(f.selectedFiles().value(0).section('/', -1), "raport_stan_wysylki.csv");
        f.selectFile(plik);
        return int(QDialog::Accepted);
    };
    w.Raport(1);
    QFile csv(plik);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The report covers only the ticked records, KOWALSKI and ADAMSKA, with every row ending in
    // ';'. The receipt column is filled only for the record fetched above.
    EXPECT_EQ(QString::fromUtf8(csv.readAll()),
              "DEKLARACJA;NAZWISKO;IMIĘ;DATA URODZENIA;PESEL/NIP;DATA WYSYŁKI;UPO\r\n"
              "PIT-37;KOWALSKI;JAN;1980-05-17;80051712345;2026-03-01 09:00;JEST;\r\n"
              "PIT-37;ADAMSKA;EWA;1980-05-17;80051712345;;;\r\n");
    EXPECT_EQ(baza.services.messages.shown.back().text, "Utworzono raport: " + plik);
    // After the report the progress panel is hidden again, but its label keeps the last count.
    EXPECT_TRUE(w.panPrgKonsola->isHidden());
    EXPECT_EQ(w.labPrgKonsola->text(), "Dokument 2 z 2");

    // A stored text that is no XML shows no attachments, and no error.
    const size_t komunikaty = baza.services.messages.shown.size();
    t().last();
    EXPECT_EQ(w.lbZalaczniki->count(), 0);
    t().first();
    EXPECT_EQ(w.lbZalaczniki->count(), 2);
    EXPECT_EQ(w.lbZalaczniki->item(0)->text(), "PIT-O");
    EXPECT_EQ(baza.services.messages.shown.size(), komunikaty);

    QString xml;
    modal.handlers["frmMasoweXMLShow"] = [&](QDialog& d) {
        xml = static_cast<TfrmMasoweXMLShow&>(d).przegladarka->toPlainText();
        return int(mrCancel);
    };
    w.bPokazXMLClick();
    // The viewer may change line breaks, so both texts are compared with them removed.
    EXPECT_EQ(xml.remove('\n').remove('\r'), t().text("TRESC_PODPISANA").remove('\n').remove('\r'));

    // The PDF folder is opened only when it exists.
    w.btnZapiszPdfOpenFolderClick();
    // Without the PDF folder a message names the missing path. Once the folder exists, it is
    // opened exactly once.
    EXPECT_EQ(baza.services.messages.shown.back().text, "Brak folderu: " + baza.folder.path() + "/PDF/");
    QDir().mkpath(baza.folder.file("PDF"));
    w.btnZapiszPdfOpenFolderClick();
    ASSERT_EQ(baza.services.urls.openedFiles.size(), 1u);
}

} // namespace
