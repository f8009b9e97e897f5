// The e-filing window, the sign-and-send window and the receipt window on
// a real database, a wizard window with a real PIT-37 on screen, scripted
// answers and the strict fake gateways (production and test): create, send
// authorised by amount or signed, the receipt at once, a failed call, a typed
// reference, the reference printout and the mail-out.
//
// With DAVEVO_SCREENSHOTS set to a folder the windows are also written there
// as pictures.

#include "efiling/frm_edeklaracje_okno.h"
#include "efiling/frm_upo.h"
#include "efiling/frm_xml_show.h"
#include "efiling/okno_dane_aut.h"
#include "efiling/okno_epodpis.h"

#include "calc/rejestr_klas.h"
#include "data/baza_danych.h"
#include "data/okno_glowne.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/net/fake_http_client.h"
#include "platform/net/http_client.h"
#include "platform/text/date_text.h"
#include "platform/report/report_objects.h"
#include "platform/sign/fake_signer.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/support/fake_gateway.h"
#include "tests/support/loopback_http_server.h"
#include "tests/wizard/fake_okno_kreatora.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Tests drive the e-filing window on the database fixture against two fake gateways, production
// and test, and check what reaches each gateway and what lands in the record. SetUp builds one CA
// file that holds both fakes' certificates and passes it to the HTTP client. It then writes the
// encrypted options file naming both endpoints and fills a PIT-37 in the fake wizard; R is the
// prefix of that report's cell names. Dialogs are answered by handlers registered by name on the
// scripted modal service, and message boxes by answers queued in advance. The handlers record the
// receipt window into pokazane, the sign-and-send pages into strony and the sent bytes into
// dokument. Gateway replies are scripted before each click and read back with calls() afterwards.
const QString R = QStringLiteral("kom_pit37_");

// Saves the widget as nazwa.png in the folder named by DAVEVO_SCREENSHOTS. When the variable is
// unset or empty nothing is written, so the tests behave the same either way.
void zrzut(QWidget& okno, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("DAVEVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    okno.grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
}

class EFiling : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the shown messages so that later checks on shown.back() and shown.front() see
        // only messages raised in this test.
        baza.services.messages.shown.clear();
        ZarejestrujKlasyObliczen();
        // The production fake's CA file is written into the database folder and the test fake's
        // certificate is appended to it. The single file given as caFile then covers both
        // endpoints.
        QString ca = produkcja.writeCaFile(baza.folder.path());
        QFile plikCa(ca);
        ASSERT_TRUE(plikCa.open(QIODevice::Append));
        // The test fake's file only has to live until it has been read. Its temporary folder is
        // removed when SetUp returns.
        QTemporaryDir inny;
        QFile caTestu(testowa.writeCaFile(inny.path()));
        ASSERT_TRUE(caTestu.open(QIODevice::ReadOnly));
        plikCa.write(caTestu.readAll());
        plikCa.close();
        HttpClientOptions opcje;
        opcje.caFile = ca;
        klient = std::make_unique<ScopedHttpClient>(std::make_unique<CurlHttpClient>(opcje));
        // An empty host writes the two gateway addresses only, with no mail-out line; the mail-out
        // test calls this again with its server.
        zapiszOpcje(QString());

        // With the declarations tab on, the create button is enabled; the creation test shows the
        // disabled case.
        kreator.zakladkaDeklaracji = true;
        TKreatorDaneNode& g = kreator.dane.Globalne();
        g.SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("JAN"));
        g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
        g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("80051712345"));
        g.SetWartoscAsDate(QStringLiteral("pod_dataur"), dayCountFromDate(QDate(1980, 5, 17)));
        // If DodajIPokaz returns null, the ASSERT stops SetUp and the test is not run.
        raport = kreator.DodajIPokaz(dPIT37);
        ASSERT_NE(raport, nullptr);
        // s writes a string into the report cell whose name is R followed by the key, for example
        // kom_pit37_imie_podatnik.
        const auto s = [&](const char* k, const QString& v) { raport->GetCell(R + QString::fromLatin1(k))->SetAsString(v); };
        s("NIP_PESEL_podatnik", QStringLiteral("80051712345"));
        s("imie_podatnik", QStringLiteral("JAN"));
        s("nazwisko_podatnik", QStringLiteral("KOWALSKI"));
        raport->GetCell(R + "data_ur_podatnik")->SetAsDate(dayCountFromDate(QDate(1980, 5, 17)));
        s("urzad", QString::fromUtf8("Urząd Skarbowy w Bolesławcu"));
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"kraj_podatnik", "POLSKA"}, {"wojew_podatnik", "MAZOWIECKIE"}, {"powiat_podatnik", "WARSZAWA"},
                 {"gmina_podatnik", "WARSZAWA"}, {"miasto_podatnik", "WARSZAWA"}, {"dom_podatnik", "12"},
                 {"kod_poczt_podatnik", "02515"}})
            s(k, QString::fromUtf8(v));
        raport->GetCell(R + "doch_przych_praca")->SetAsFloat(85000);
        // Runs after all inputs are set, so that cells derived from the 85000 income are computed
        // before any declaration is created from the report.
        raport->CalcData(nullptr);
    }

    // The options file: both gateways, and the mail-out host when given.
    void zapiszOpcje(const QString& hostWysylki)
    {
        QFile opcje(baza.folder.file(QStringLiteral("opcje.ini")));
        ASSERT_TRUE(opcje.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString tekst = QStringLiteral("[opcje]\r\nadresBramki=%1\r\nadresBramkiTestowej=%2\r\n")
                            .arg(produkcja.endpoint().toString(), testowa.endpoint().toString());
        if (!hostWysylki.isEmpty())
            tekst += QStringLiteral("hostWysylkiDeklaracji=") + hostWysylki + QStringLiteral("\r\n");
        opcje.write(ZaszyfrujTekstIni(tekst));
    }

    // Shortcuts to the declarations table and to the fixture's scripted dialog and message
    // services.
    db::Dataset& edek() { return baza.modul->tblEDek; }
    ScriptedModal& modal() { return baza.services.modal; }
    ScriptedMessages& komunikaty() { return baza.services.messages; }

    // What the receipt window showed.
    struct Pokazane {
        bool czyJestUpo = false;
        bool blad = false;
        QString identyfikator;
        QString memo;
        bool doProducenta = false;
        bool kwota = false;
        QString numer;
    };
    void zapamietajUPO()
    {
        // Records the receipt window, saves a screenshot under a name that depends on whether a
        // receipt was shown, and returns Cancel to close it.
        modal().handlers[QStringLiteral("frmUPOShow")] = [this](QDialog& d) {
            auto& o = static_cast<TfrmUPOShow&>(d);
            pokazane.push_back({o.czyJestUpo, !o.memoBlad->isHidden(), o.lblIdentzfikator->text(),
                                o.memoBlad->toPlainText(), !o.btnWyslijDoProducenta->isHidden(),
                                !o.btnInfoKwota->isHidden(), o.edRef->text()});
            zrzut(o, o.czyJestUpo ? QStringLiteral("upo_potwierdzenie") : QStringLiteral("upo_komunikat"));
            return int(mrCancel);
        };
        // Accepts the instructions dialog, which must be confirmed before sending goes on.
        modal().handlers[QStringLiteral("frmAkceptujePouczenDeklaracji")] = [](QDialog&) { return int(mrOk); };
    }
    // The sign-and-send window authorised by amount and sent.
    void kwotaISlij(double kwota)
    {
        // The authorisation dialog is prepared, given the amount and moved on with Dalej. For
        // 81000.5 the stored element then holds 81000.50.
        modal().handlers[QStringLiteral("FOknoEPodpis_dane_aut")] = [kwota](QDialog& d) {
            auto& o = static_cast<TFOknoEPodpis_dane_aut&>(d);
            o.PrzygotujPokazanie();
            o.seKwota->setValue(kwota);
            o.bDalejClick();
            return int(mrOk);
        };
        // Sending without a signature leads to page 3. The queued answer 1 is taken by the
        // confirmation raised on Dalej. Page 2 afterwards means the call succeeded and the handler
        // returns OK; any other page returns Cancel. strony is therefore {3, 2} on success and {3,
        // 3} on a failed call.
        modal().handlers[QStringLiteral("FOknoEPodpis")] = [this](QDialog& d) {
            auto& o = static_cast<TFOknoEPodpis&>(d);
            zrzut(o, QStringLiteral("epodpis_0"));
            o.bWyslijBezPodpisuClick();
            strony << o.Strona();
            zrzut(o, QStringLiteral("epodpis_3"));
            komunikaty().answers.push_back({1, {}}); // "Wyślij"
            o.bDalejClick();
            strony << o.Strona();
            if (o.Strona() == 2)
                zrzut(o, QStringLiteral("epodpis_2"));
            // Stores the bytes whatever the outcome.
            dokument = o.podpisanaBajty;
            return int(o.Strona() == 2 ? mrOk : mrCancel);
        };
    }

    ModulBazy baza;
    FakeGateway produkcja;
    FakeGateway testowa;
    std::unique_ptr<ScopedHttpClient> klient;
    QStringList log;
    FakeOknoKreatora kreator{log};
    TVXTReport* raport = nullptr;
    std::vector<Pokazane> pokazane;
    QList<int> strony;
    QByteArray dokument;
};

TEST_F(EFiling, a_pit37_is_created_authorised_by_amount_sent_stored_and_its_receipt_fetched_at_once)
{
    TfrmEDeklaracje_okno okno(nullptr, &kreator);
    EXPECT_TRUE(okno.btnUtworzPonownie->isEnabled());
    EXPECT_TRUE(okno.lAbyUtworzyc->isHidden());
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(false));
    ASSERT_EQ(edek().recordCount(), 1);
    EXPECT_EQ(okno.gridEDeklaracje->item(0, 0)->text(), "KOWALSKI JAN - 80051712345");
    EXPECT_EQ(okno.gridEDeklaracje->item(0, 1)->text(), "PIT-37");
    zrzut(okno, QStringLiteral("edeklaracje"));
    // Keeps the stored content so the document actually sent can be rebuilt and compared below.
    const QString tresc = edek().text("TRESC_PODPISANA");

    zapamietajUPO();
    kwotaISlij(81000.5);
    // Only the send reply is scripted. The requestUPO call that follows still produces a receipt,
    // as the checks below show.
    produkcja.script(GatewayReply::response(QStringLiteral("REF-1"), 300, QStringLiteral("Brak dokumentu")));
    okno.bWyslijClick(false);

    EXPECT_EQ(strony, (QList<int>{3, 2}));
    const std::vector<GatewayCall> calls = produkcja.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "sendUnsignDocument");
    // Expected document: an XML header, the stored content from <Deklaracja up to its closing tag,
    // the DANE_AUT element, then the closing tag again. The authorisation data thus becomes the
    // last child of Deklaracja.
    const QString korzen = tresc.mid(tresc.indexOf("<Deklaracja"));
    const QString element = edek().text("DANE_AUT");
    ASSERT_TRUE(element.startsWith("<podp:DaneAutoryzujace ")) << element.toStdString();
    EXPECT_TRUE(element.contains("<podp:Kwota>81000.50</podp:Kwota>"));
    EXPECT_EQ(calls[0].document, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>" +
                                     korzen.left(korzen.lastIndexOf("</Deklaracja>")).toUtf8() + element.toUtf8() +
                                     "</Deklaracja>");
    EXPECT_EQ(calls[1].operation, "requestUPO");
    EXPECT_EQ(calls[1].refId, "REF-1");
    // A send with false goes only to the production gateway.
    EXPECT_TRUE(testowa.calls().empty());

    EXPECT_EQ(edek().text("NR_REF"), "REF-1");
    EXPECT_EQ(edek().text("DATA_WYS"), "05-03-2026 10:15");
    EXPECT_EQ(edek().text("CZY_TESTOWY"), "0");
    EXPECT_EQ(edek().text("NR_REF_UPO"), "REF-1");
    EXPECT_EQ(edek().text("UPO_JEST"), "JEST");
    EXPECT_EQ(okno.gridEDeklaracje->item(0, 4)->text(), "JEST");
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_TRUE(pokazane[0].czyJestUpo);
    EXPECT_EQ(pokazane[0].identyfikator, "REF-1");

    // Sent and received: the next send is refused with the advice to fetch the receipt.
    komunikaty().shown.clear();
    okno.bWyslijClick(false);
    ASSERT_FALSE(komunikaty().shown.empty());
    EXPECT_TRUE(komunikaty().shown.back().text.contains("[Pobierz Urzędowe Poświadczenie Odbioru dla wybranej e-Deklaracji]"));
    EXPECT_EQ(produkcja.calls().size(), 2u);
}

TEST_F(EFiling, a_signed_test_sending_goes_through_the_signer_and_the_test_gateway)
{
    // The fake signer replaces signing for the scope of this test, and podpis.fake.calls counts
    // its uses.
    sign::ScopedFakeSigner podpis;
    TfrmEDeklaracje_okno okno(nullptr, &kreator);
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(false));
    zapamietajUPO();
    // Library signing makes the window open on page 1 instead of the unsigned page 3.
    CzyPodpisBiblioteka = true;
    modal().handlers[QStringLiteral("FOknoEPodpis")] = [this](QDialog& d) {
        auto& o = static_cast<TFOknoEPodpis&>(d);
        o.bDalejClick();
        strony << o.Strona();
        zrzut(o, QStringLiteral("epodpis_1"));
        // The signed working file is read between the two Dalej clicks, so dokument holds exactly
        // what is then sent.
        QFile podpisany(o.PlikRoboczy("tmp2.xml"));
        EXPECT_TRUE(podpisany.open(QIODevice::ReadOnly));
        dokument = podpisany.readAll();
        komunikaty().answers.push_back({1, {}});
        o.bDalejClick();
        strony << o.Strona();
        return int(mrOk);
    };
    // Two replies, both 301 and the second without a reference. The record is stored as a test
    // sending with code 301, and the receipt window shows the in-progress message instead of a
    // receipt.
    testowa.script(GatewayReply::response(QStringLiteral("T-1"), 301, QStringLiteral("W trakcie")));
    testowa.script(GatewayReply::response(std::nullopt, 301, QStringLiteral("W trakcie")));
    okno.bWyslijClick(true);

    EXPECT_EQ(strony, (QList<int>{1, 2}));
    ASSERT_EQ(podpis.fake.calls.size(), 1u);
    const std::vector<GatewayCall> calls = testowa.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "sendDocument");
    EXPECT_EQ(calls[0].document, dokument);
    EXPECT_TRUE(dokument.contains("<Podpis/></Deklaracja>"));
    EXPECT_TRUE(produkcja.calls().empty());
    EXPECT_EQ(edek().text("CZY_TESTOWY"), "1");
    EXPECT_EQ(edek().text("KOD_BLEDU"), "301");
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_FALSE(pokazane[0].czyJestUpo);
    EXPECT_TRUE(pokazane[0].memo.startsWith("Dokument jest w trakcie przetwarzania"));
}

TEST_F(EFiling, a_failed_call_stores_nothing_and_the_window_stays_on_its_page)
{
    TfrmEDeklaracje_okno okno(nullptr, &kreator);
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(false));
    zapamietajUPO();
    kwotaISlij(1000);
    // A fault reply leaves the window on page 3, and the handler returns Cancel. No reference or
    // date is written and the receipt window never opens.
    produkcja.script(GatewayReply::of(GatewayReply::Kind::Fault));
    okno.bWyslijClick(false);
    EXPECT_EQ(strony, (QList<int>{3, 3}));
    EXPECT_EQ(edek().text("NR_REF"), "");
    EXPECT_EQ(edek().text("DATA_WYS"), "");
    EXPECT_TRUE(pokazane.empty());
    EXPECT_EQ(komunikaty().shown.back().kind, 2);
}

TEST_F(EFiling, a_typed_reference_asks_the_production_gateway_and_touches_no_record)
{
    TfrmEDeklaracje_okno okno(nullptr, &kreator);
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(false));
    // Makes the record look like a test sending with its own reference, so the second half can
    // check where that reference goes.
    edek().edit();
    edek().setValue("CZY_TESTOWY", 1);
    edek().setValue("NR_REF", "WLASNY");
    edek().setValue("DATA_WYS", "05-03-2026 10:00");
    edek().post();
    zapamietajUPO();
    komunikaty().shown.clear();
    // done(mrOk) with a blank reference is refused and raises the message checked at the end. The
    // dialog then gets a real reference and returns OK.
    modal().handlers[QStringLiteral("frmWprowadzRefShow")] = [](QDialog& d) {
        auto& o = static_cast<TfrmWprowadzRefShow&>(d);
        o.edRef->setText(" ");
        d.done(mrOk); // blank: refused, the dialog stays
        o.edRef->setText("OBCY-1");
        zrzut(o, QStringLiteral("wprowadz_ref"));
        return int(mrOk);
    };
    // A typed reference is sent to production even though the record is a test one. The 412 reply
    // writes nothing into the record, and the window shows the help-desk text without the
    // send-to-producer button.
    produkcja.script(GatewayReply::response(std::nullopt, 412, QStringLiteral("Niezgodność")));
    okno.bPobierzUPOClick(true);
    ASSERT_EQ(produkcja.calls().size(), 1u);
    EXPECT_EQ(produkcja.calls()[0].refId, "OBCY-1");
    EXPECT_TRUE(testowa.calls().empty());
    EXPECT_EQ(edek().text("KOD_BLEDU"), "");
    EXPECT_EQ(edek().text("NR_REF_UPO"), "");
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_TRUE(pokazane[0].blad);
    EXPECT_FALSE(pokazane[0].doProducenta);
    EXPECT_EQ(pokazane[0].numer, "OBCY-1");
    EXPECT_TRUE(pokazane[0].memo.contains("Pomoc Techniczna systemu E-Deklaracje:"));
    EXPECT_EQ(komunikaty().shown.front().text, "Numer referencyjny e-Deklaracji nie może być pusty.");

    // The own record goes to the test gateway it was sent to.
    testowa.script(GatewayReply::response(std::nullopt, 414, QStringLiteral("Kwota")));
    okno.bPobierzUPOClick(false);
    ASSERT_EQ(testowa.calls().size(), 1u);
    EXPECT_EQ(testowa.calls()[0].refId, "WLASNY");
    EXPECT_EQ(edek().text("KOD_BLEDU"), "414");
    ASSERT_EQ(pokazane.size(), 2u);
    EXPECT_TRUE(pokazane[1].kwota);
    EXPECT_TRUE(pokazane[1].memo.contains("CO ZROBIĆ?"));
}

TEST_F(EFiling, creating_needs_the_forms_tab_and_the_bottom_button_reuses_an_existing_record)
{
    kreator.zakladkaDeklaracji = false;
    {
        TfrmEDeklaracje_okno okno(nullptr, &kreator);
        EXPECT_FALSE(okno.btnUtworzPonownie->isEnabled());
        EXPECT_FALSE(okno.lAbyUtworzyc->isHidden());
        EXPECT_TRUE(okno.bWyslij_test->isHidden());
        EXPECT_TRUE(okno.bUtworzBezSprawdzacza_test->isHidden());
    }
    kreator.zakladkaDeklaracji = true;
    TfrmEDeklaracje_okno okno(nullptr, &kreator);
    // Creating twice with true, and then with false, leaves one record each time: a record that
    // was never sent is replaced rather than added.
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(true));
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(true));
    EXPECT_EQ(edek().recordCount(), 1);
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(false));
    EXPECT_EQ(edek().recordCount(), 1) << "never sent: replaced";

    // A form that cannot be filed says so and creates nothing.
    TVXTReport* pito = kreator.DodajIPokaz(dPITO);
    ASSERT_NE(pito, nullptr);
    EXPECT_FALSE(okno.btnUtworzPonownieClickWykonaj(false));
    EXPECT_EQ(edek().recordCount(), 1);

    // Show XML: the stored text, read-only.
    modal().handlers[QStringLiteral("frmMasoweXMLShow")] = [](QDialog& d) {
        auto& o = static_cast<TfrmMasoweXMLShow&>(d);
        EXPECT_TRUE(o.przegladarka->isReadOnly());
        EXPECT_TRUE(o.przegladarka->toPlainText().contains("<KodUrzedu>0202</KodUrzedu>"));
        zrzut(o, QStringLiteral("xml"));
        return int(mrOk);
    };
    okno.bPokazXMLClick();
    EXPECT_EQ(modal().ran.back(), "frmMasoweXMLShow");

    // Delete asks and says what went.
    komunikaty().answers.push_back({1, {}});
    okno.btnUsunEDeklaracjeClick();
    EXPECT_EQ(edek().recordCount(), 0);
    EXPECT_EQ(komunikaty().shown.back().text, "Usunięto e-Deklarację PIT-37 dla KOWALSKI JAN - 80051712345.");
    EXPECT_FALSE(okno.bWyslij->isEnabled());
}

TEST_F(EFiling, the_reference_sheet_labels_the_identifier_by_its_length)
{
    struct Przypadek {
        const char* id;
        const char* etykieta;
    };
    // A sheet built with an empty identifier gives the default label, which is the expected value
    // when the length matches neither kind.
    const std::unique_ptr<TVXTReport> wzor = RaportNumeruReferencyjnego("R", "PIT-37", "", "", "", "");
    const QString zWzoru = wzor->GetFastReportCell("kom_dane_nip_pesel_lab")->text;
    // 11 characters give PESEL. The 10-digit case is padded with spaces and still gives NIP, so
    // the length is taken after trimming. 3 characters keep the default label.
    for (const Przypadek& p : {Przypadek{"80051712345", "PESEL:"}, Przypadek{" 5261040828 ", "NIP:"}, Przypadek{"123", nullptr}}) {
        const std::unique_ptr<TVXTReport> r =
            RaportNumeruReferencyjnego("REF-9", "PIT-37", QString::fromLatin1(p.id), "JAN", "KOWALSKI", "1980-05-17");
        EXPECT_EQ(r->GetFastReportCell("kom_dane_nip_pesel_lab")->text, p.etykieta ? QString::fromLatin1(p.etykieta) : zWzoru)
            << p.id;
        EXPECT_EQ(r->GetCell("kom_nr_referencyjny")->AsString(), "REF-9");
        EXPECT_EQ(r->GetCell("kom_wybrana_deklaracja")->AsString(), "PIT-37");
    }
    EXPECT_EQ(NazwaPdfNumeruReferencyjnego(), "NR REF dla  dekl.  za rok 2025 - 2026-3-5");
}

TEST_F(EFiling, the_mail_out_posts_the_fields_in_order_with_the_pdf_and_says_whether_it_went)
{
    LoopbackHttpServer serwer;
    QByteArray odpowiedz = "success";
    // Each request to /send-declaration returns odpowiedz as its body, so changing the variable
    // changes the next reply.
    serwer.handle("/send-declaration", [&](const LoopbackRequest&) { LoopbackResponse r; r.body = odpowiedz; return r; });
    // Rewrites the options with the loopback server as the mail-out host.
    zapiszOpcje(serwer.url(QStringLiteral("")).toString());
    TfrmEDeklaracje_okno okno(nullptr, &kreator);
    ASSERT_TRUE(okno.btnUtworzPonownieClickWykonaj(false));
    // Mode 1 shows the mail-out panel; the address comes from the spouse because no taxpayer
    // address is set.
    GlownaDomyslna().stanWartosci.global_sendDeclarationTryb = 1;
    kreator.dane.Globalne().SetWartoscAsString(QStringLiteral("mal_email"), QStringLiteral("anna@example.com"));
    TFOknoEPodpis o(&okno);
    o.UstawPanelEmail();
    EXPECT_FALSE(o.pnlWyslijEmail->isHidden());
    EXPECT_EQ(o.edMail->text(), "anna@example.com") << "the spouse's address when the taxpayer has none";
    EXPECT_TRUE(o.cbZgodaWysylkaEmail->isChecked());
    o.upo = QStringLiteral("REF-7");
    o.cbZgodaNoweWerjse->setChecked(false);

    o.btnWyslijDeklaracjeClick();
    ASSERT_EQ(serwer.requests().size(), 1u);
    const QByteArray cialo = serwer.requests()[0].body;
    // Each field name must appear after the previous one. Starting from -1 also fails a missing
    // field, because indexOf returns -1 and -1 is not greater than -1.
    qsizetype poprzedni = -1;
    for (const char* pole : {"email", "refNumber", "marketingAgreement", "computerId", "name", "surname",
                             "declarationType", "taxYear", "declaration"}) {
        const qsizetype i = cialo.indexOf(QByteArray("name=\"") + pole + "\"");
        EXPECT_GT(i, poprzedni) << pole;
        poprzedni = i;
    }
    EXPECT_TRUE(cialo.contains("filename=\"declaration.pdf\""));
    EXPECT_TRUE(cialo.contains("%PDF-"));
    EXPECT_TRUE(cialo.contains("REF-7"));
    EXPECT_TRUE(komunikaty().shown.back().text.startsWith("Deklaracja PIT-37 wraz z Numerem Referencyjnym \r\nzostała wysłana na adres anna@example.com"));
    // A successful send also stores the address in the options values.
    EXPECT_EQ(GlownaDomyslna().wartosci.opcje_emailFormularzaPodziekowan, "anna@example.com");

    // A body other than success is shown after "Błąd wysyłki:". An invalid address is rejected
    // before any request, so the count stays at 2.
    odpowiedz = "limit";
    o.btnWyslijDeklaracjeClick();
    EXPECT_EQ(komunikaty().shown.back().text, "Błąd wysyłki: limit");
    o.edMail->setText("zly");
    o.btnWyslijDeklaracjeClick();
    EXPECT_EQ(komunikaty().shown.back().text, "Niepoprawny adres e-mail");
    EXPECT_EQ(serwer.requests().size(), 2u);
    // Resets the global mode and the stored address so that other tests start from the defaults.
    GlownaDomyslna().stanWartosci.global_sendDeclarationTryb = 0;
    GlownaDomyslna().wartosci.opcje_emailFormularzaPodziekowan.clear();
}

} // namespace
