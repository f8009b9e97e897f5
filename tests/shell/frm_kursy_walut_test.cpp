// The exchange-rate window against a loopback rate service: rates with
// either decimal separator, the day without a quotation, unreadable replies,
// the conversion and the currency typed by hand.

#include "shell/frm_kursy_walut.h"

#include "data/zaszyfrowane_ini.h"
#include "forms/vevavu_button.h"
#include "platform/net/http_client.h"
#include "platform/text/number_text.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Builds a well-formed rate series whose only Mid element holds the given text verbatim, so cases
// differ only in the number: spaces, a comma or an unparsable value.
QByteArray seria(const QByteArray& mid)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ExchangeRatesSeries xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
           "<Table>A</Table><Currency>euro</Currency><Code>EUR</Code><Rates><Rate><No>042/A/NBP/2026</No>"
           "<EffectiveDate>2026-03-02</EffectiveDate><Mid>" +
           mid + "</Mid></Rate></Rates></ExchangeRatesSeries>";
}

// The path expected for EUR on the date set in Kursy. The format query is added only where the
// request target is checked.
const QByteArray SciezkaEUR = "/api/exchangerates/rates/a/EUR/2026-03-02/";

// The window on a program folder whose options name the loopback service.
struct Kursy {
    test::FakeServices services;
    test::TempProgramFolder folder;
    test::LoopbackHttpServer serwer;
    CurlHttpClient http;
    // Created last, after the options file is written. Members are destroyed in reverse order, so
    // the window goes before the client, server and folder.
    std::unique_ptr<TfrmKursyWalut> okno;

    Kursy()
    {
        QFile opcje(folder.file(QStringLiteral("opcje.ini")));
        EXPECT_TRUE(opcje.open(QIODevice::WriteOnly));
        // The options are written encrypted with this server's root as the rate host, so each
        // case's window talks to its own fresh server.
        opcje.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nhostKursyWalut=") + serwer.url(QStringLiteral("/")).toString() +
                                      QStringLiteral("\r\n")));
        opcje.close();
        okno = std::make_unique<TfrmKursyWalut>(http);
        // A fixed date keeps the expected request path the same on every run.
        okno->edtData->setDate(QDate(2026, 3, 2));
    }
};

// Entries without the dot entries. A before-and-after comparison shows the window wrote nothing.
QStringList pliki(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

} // namespace

TEST(TfrmKursyWalut, RatesComeFromTheServiceInMemoryAndFailuresSayWhy)
{
    // One message shared by every unreadable reply: broken XML, missing Mid, unparsable Mid and
    // the server error page.
    const QString BladXml = QStringLiteral(
        "Wystąpił nieoczekiwany błąd w trakcie parsowania pliku XML.\r\nNie można pobrać kursu walut z wybranego dnia.");
    struct Przypadek {
        const char* opis;
        int status;
        QByteArray tresc;
        double kurs;
        QString tytul; // of the message, empty when none
        QString tekst;
    } przypadki[] = {
        {"point", 200, seria("4.2718"), 4.2718, {}, {}},
        {"comma", 200, seria(" 4,2718 "), 4.2718, {}, {}},
        {"no quotation", 404, "404 NotFound - Not Found - Brak danych", 0, {}, QStringLiteral("W wybranej dacie brak notowania waluty.")},
        {"broken XML", 200, "<ExchangeRatesSeries><Rates><Rate><Mid>4.2718</Mid>", 0, QStringLiteral("Błąd"), BladXml},
        {"no Mid", 200, "<ExchangeRatesSeries><Rates><Rate/></Rates></ExchangeRatesSeries>", 0, QStringLiteral("Błąd"), BladXml},
        {"Mid no number", 200, seria("4.27.18"), 0, QStringLiteral("Błąd"), BladXml},
        {"server error page", 500, "<html><body>Internal error", 0, QStringLiteral("Błąd"), BladXml},
    };
    const QStringList wBiezacym = pliki(QDir::currentPath());
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kursy k;
        const QStringList wProgramie = pliki(k.folder.path());
        k.serwer.reply(SciezkaEUR, p.status, p.tresc);
        k.okno->btnPobierz->Click();
        // The -1 fallback keeps an empty or garbled field from passing as the 0 that the failure
        // cases expect.
        EXPECT_DOUBLE_EQ(parseNumberOr(k.okno->edtKurs->text(), -1), p.kurs);
        EXPECT_FALSE(k.okno->edtKurs->isEnabled()) << "a fetched rate is not typed over";
        if (p.tekst.isEmpty()) {
            EXPECT_TRUE(k.services.messages.shown.empty());
        } else {
            // ASSERT ends this case before shown[0] is read when the count is wrong.
            ASSERT_EQ(k.services.messages.shown.size(), 1u);
            EXPECT_EQ(k.services.messages.shown[0].text, p.tekst);
            // Only cases with a title check title and kind. The no-quotation case checks the text
            // alone.
            if (!p.tytul.isEmpty()) {
                EXPECT_EQ(k.services.messages.shown[0].title, p.tytul);
                EXPECT_EQ(k.services.messages.shown[0].kind, 3);
            }
        }
        const auto zapytania = k.serwer.requests();
        // One click gives exactly one request, with no retry after a 404 or 500.
        ASSERT_EQ(zapytania.size(), 1u);
        EXPECT_EQ(zapytania[0].method, "GET");
        EXPECT_EQ(zapytania[0].target, SciezkaEUR + "?format=xml");
        EXPECT_EQ(pliki(k.folder.path()), wProgramie) << "no file is written";
    }
    // Checked after all cases, so no reply was saved in the working directory either.
    EXPECT_EQ(pliki(QDir::currentPath()), wBiezacym);

    // A service that cannot be reached: the message, and the window goes on.
    Kursy k;
    // A rate already in the field shows that a failed fetch resets it to zero rather than keeping
    // it.
    k.okno->edtKurs->setText(QStringLiteral("9"));
    // The options are replaced after the window exists. The expected error title means the click
    // has to use the new host, a local port where nothing is expected to listen.
    QFile::remove(k.folder.file(QStringLiteral("opcje.ini")));
    QFile opcje(k.folder.file(QStringLiteral("opcje.ini")));
    ASSERT_TRUE(opcje.open(QIODevice::WriteOnly));
    opcje.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nhostKursyWalut=http://127.0.0.1:1\r\n")));
    opcje.close();
    k.okno->btnPobierz->Click();
    ASSERT_EQ(k.services.messages.shown.size(), 1u);
    EXPECT_EQ(k.services.messages.shown[0].title, QStringLiteral("Błąd"));
    EXPECT_DOUBLE_EQ(parseNumberOr(k.okno->edtKurs->text(), -1), 0);
}

TEST(TfrmKursyWalut, AnAmountIsConvertedAtTheFetchedOrTypedRate)
{
    Kursy k;
    TfrmKursyWalut& o = *k.okno;
    // The window opens on EUR, which matches SciezkaEUR.
    EXPECT_EQ(o.edtWaluta->currentText(), QStringLiteral("EUR - euro"));
    EXPECT_EQ(o.edtData->date(), QDate(2026, 3, 2));
    EXPECT_FALSE(o.btnWpisz->isEnabled()) << "no cell was handed over";
    EXPECT_FALSE(o.edtWaluta->isEditable());

    k.serwer.reply(SciezkaEUR, 200, seria("4.2718"));
    o.btnPobierz->Click();
    // The fetched rate, sent with a point, is shown with a comma.
    EXPECT_EQ(o.edtKurs->text(), QStringLiteral("4,2718"));
    o.edtKwota->setText(QStringLiteral("1000"));
    o.btnPrzelicz->Click();
    // 1000 × 4.2718 = 4271.8, shown with two decimals and a no-break space grouping the thousands.
    EXPECT_EQ(o.lblWynik->text(), QStringLiteral(" = 4\u00A0271,80 zł."));
    EXPECT_DOUBLE_EQ(o.Wynik(), 4271.8);

    // Another listed currency: amount and result go, the rate must be fetched again.
    o.edtWaluta->setCurrentText(QStringLiteral("USD - dolar amerykański"));
    EXPECT_EQ(o.edtKwota->text(), QString());
    EXPECT_EQ(o.lblWynik->text(), QString());
    EXPECT_EQ(o.edtKurs->text(), QString());
    EXPECT_EQ(o.KodWaluty(), QStringLiteral("USD"));
    EXPECT_TRUE(k.services.messages.shown.empty());

    // Without a rate nothing is converted and the last result stays.
    o.edtKwota->setText(QStringLiteral("5"));
    o.btnPrzelicz->Click();
    EXPECT_EQ(o.lblWynik->text(), QString());
    // The label stays empty, yet Wynik still gives the earlier 4271.8, so Wynik and the label are
    // tracked apart.
    EXPECT_DOUBLE_EQ(o.Wynik(), 4271.8);

    // Another currency: the rate is typed, nothing is fetched.
    o.edtWaluta->setCurrentIndex(0);
    ASSERT_EQ(k.services.messages.shown.size(), 1u);
    EXPECT_EQ(k.services.messages.shown[0].text, QStringLiteral("Przy wybranej walucie INNE wpisz średni kurs walut ręcznie"));
    EXPECT_FALSE(o.btnPobierz->isEnabled());
    EXPECT_FALSE(o.edtData->isEnabled());
    EXPECT_TRUE(o.edtKurs->isEnabled());
    EXPECT_EQ(o.KodWaluty(), QString());
    // Point and comma are both accepted: 2500.50 × 0.1234 = 308.5617, shown rounded to 308,56.
    o.edtKurs->setText(QStringLiteral("0.1234"));
    o.edtKwota->setText(QStringLiteral("2500,50"));
    o.btnPrzelicz->Click();
    EXPECT_EQ(o.lblWynik->text(), QStringLiteral(" = 308,56 zł."));
    // Only the earlier EUR fetch reached the server.
    EXPECT_EQ(k.serwer.requests().size(), 1u);
}
