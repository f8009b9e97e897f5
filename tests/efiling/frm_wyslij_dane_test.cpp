// The support mail window: the checks in order, the consent and the privacy
// window, and the mail as it goes out, with nothing written to the program
// folder.

#include "efiling/frm_wyslij_dane_do_producenta.h"

#include "data/baza_danych.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/vevavu_button.h"
#include "platform/net/fake_http_client.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/scripted_smtp_server.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Shared surroundings for the mail window tests. The services and the temporary program folder are
// declared before the client, so they already exist when the constructor body writes into the
// folder.
struct Poczta {
    test::FakeServices services;
    test::TempProgramFolder folder;
    FakeHttpClient http;

    // Writes opcje.ini through ZaszyfrujTekstIni in CR LF lines, so the window reads the server,
    // the account, its password and the recipients from it. The server defaults to a host that is
    // never contacted, because the fake client only records mails; the STARTTLS test passes its
    // scripted server's URL instead.
    explicit Poczta(const QUrl& serwer = QUrl(QStringLiteral("smtp://poczta.example:587")))
    {
        QFile opcje(folder.file(QStringLiteral("opcje.ini")));
        EXPECT_TRUE(opcje.open(QIODevice::WriteOnly));
        opcje.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nmailSerwer=") + serwer.toString() +
                                      QStringLiteral("\r\nmailKonto=pomoc@example.pl\r\n"
                                                     "mailHaslo=Rm7tQwZ2\r\nmailOdbiorcy=pomoc@example.pl, druga@example.pl\r\n")));
        // The privacy policy window is answered Rejected so no test waits on a user. modal.ran
        // still records that it was shown, and the consent test reads that record.
        services.modal.handlers[QStringLiteral("frmPolitykaPrywatnosciShow")] = [](QDialog&) { return int(QDialog::Rejected); };
    }
    // Sets the four inputs directly, with no user events, on whichever window is passed in.
    void wypelnij(TfrmWyslijDaneDoProducenta& o, const QString& nazwisko, const QString& telefon, const QString& email, bool zgoda)
    {
        o.edNazwsko->setText(nazwisko);
        o.edTelefon->setText(telefon);
        o.edMail->setText(email);
        o.cbZgoda->setChecked(zgoda);
    }
};

} // namespace

// Each row breaks one check while the checks before it pass. The messages therefore show the
// order: name, then phone, then e-mail, then consent. Row four shows that a padded phone with a
// leading 0 and dashes passes, so its blank address is what gets reported.
TEST(TfrmWyslijDaneDoProducenta, TheChecksComeInOrderAndNothingIsSentUntilAllPass)
{
    Poczta p;
    struct Przypadek {
        const char* nazwisko;
        const char* telefon;
        const char* email;
        bool zgoda;
        const char* komunikat;
        const char* pole;
    } przypadki[] = {
        {" Jan ", "601234567", "jan@example.pl", true, "Proszę podac imię i nazwisko", "edNazwsko"},
        {"Jan K", "12-34-56-78", "jan@example.pl", true, "Niepoprawny numer telefonu", "edTelefon"},
        {"Jan K", "601 234 56", "jan@example.pl", true, "Niepoprawny numer telefonu", "edTelefon"},
        {"Jan K", " 0 601-234-567 ", " ", true, "Proszę podać adres e-mail", "edMail"},
        {"Jan K", "601234567", "jan-example", true, "Niepoprawny adres e-mail", "edMail"},
        {"Jan K", "601234567", "jan@example.pl", false,
         "Przed wysłaniem e-maila należy zapoznać się z polityką prywatności i w oświadczeniu zaznaczyć wyrażenie zgody na "
         "wysyłkę.",
         "cbZgoda"},
    };
    // A fresh window and an empty message list per row, so nothing from one row reaches the next.
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.komunikat);
        p.services.messages.shown.clear();
        TfrmWyslijDaneDoProducenta okno(p.http);
        p.wypelnij(okno, QString::fromUtf8(c.nazwisko), QString::fromUtf8(c.telefon), QString::fromUtf8(c.email), c.zgoda);
        okno.btnWyslijClick();
        // Exactly one message per click: validation stops at the first failing check.
        ASSERT_EQ(p.services.messages.shown.size(), 1u);
        EXPECT_EQ(p.services.messages.shown[0].text, QString::fromUtf8(c.komunikat));
        // Zero is the result before the dialog is accepted or rejected, so the window is still
        // open.
        EXPECT_EQ(okno.result(), 0) << "the window stays";
    }
    // After all six rows, not one mail was handed to the client.
    EXPECT_TRUE(p.http.mails.empty());
}

TEST(TfrmWyslijDaneDoProducenta, TheConsentOpensThePolicyOnceAndTheMailLeavesWithIsoLetters)
{
    Poczta p;
    // TekstOknaPotwierdzenia is read while the window is built, so it is set just before
    // construction and reset to nullptr right after, keeping other windows unaffected. Its text
    // appears in memoBlad.
    TfrmWyslijDaneDoProducenta::TekstOknaPotwierdzenia = [] { return QStringLiteral("Błąd 414: weryfikacja negatywna"); };
    TfrmWyslijDaneDoProducenta okno(p.http);
    TfrmWyslijDaneDoProducenta::TekstOknaPotwierdzenia = nullptr;
    EXPECT_EQ(okno.memoBlad->toPlainText(), QStringLiteral("Błąd 414: weryfikacja negatywna"));
    EXPECT_TRUE(okno.wbPrzedWysylkaMaila->isReadOnly());

    // The label toggles the box; the policy opens the first time only.
    okno.lblZgodaClick();
    // Three clicks toggle the box on, off and on, so it ends checked. The policy window is
    // recorded once, which shows it opens on the first click only.
    okno.lblZgodaClick();
    okno.lblZgodaClick();
    EXPECT_TRUE(okno.cbZgoda->isChecked());
    EXPECT_EQ(p.services.modal.ran, (std::vector<QString>{QStringLiteral("frmPolitykaPrywatnosciShow")}));

    // The declaration and authorization texts are set directly, so this test does not depend on
    // the database.
    okno.deklaracjaTmp = QStringLiteral("<Deklaracja>żółć ąśź</Deklaracja>");
    okno.daneAutTmp = QStringLiteral("<DaneAutoryzujace/>");
    okno.edDodatkoweInformacje->setPlainText(QStringLiteral("linia 1\nlinia 2"));
    // The address keeps its trailing blank, and the expected subject below keeps it too: the
    // subject is built from the inputs as typed.
    p.wypelnij(okno, QStringLiteral("Jan Kowalski"), QStringLiteral("0 601-234-567"), QStringLiteral("jan@example.pl "), true);
    // A snapshot of the program folder, compared after sending to show that no working file was
    // left there.
    const QStringList przed = QDir(p.folder.path()).entryList(QDir::Files);
    okno.btnWyslijClick();
    ASSERT_EQ(p.http.mails.size(), 1u);
    const auto& mail = p.http.mails[0];
    // The server, account and password all come from the opcje.ini written by Poczta.
    EXPECT_EQ(mail.server.url, QUrl(QStringLiteral("smtp://poczta.example:587")));
    EXPECT_EQ(mail.server.user, QStringLiteral("pomoc@example.pl"));
    EXPECT_EQ(mail.server.password, QStringLiteral("Rm7tQwZ2"));
    EXPECT_EQ(mail.message.from, QStringLiteral("pomoc@example.pl"));
    // The comma-and-blank separated recipient setting becomes two addresses.
    EXPECT_EQ(mail.message.to, (QStringList{"pomoc@example.pl", "druga@example.pl"}));
    EXPECT_EQ(mail.message.subject, QStringLiteral("E-Deklaracje PIT Vevavu 2025 # Jan Kowalski # 0 601-234-567 # jan@example.pl "));
    // ą ś ź go as their ISO-8859-2 bytes; ż ó ł ć are the same in both.
    const QByteArray tresc = encodeText(mail.message.body, TextEncoding::Windows1250);
    // The raw message declares the windows-1250 charset, and the body is re-encoded the same way
    // so bytes can be compared.
    EXPECT_TRUE(mail.bytes.contains("charset=windows-1250")) << mail.bytes.left(400).toStdString();
    EXPECT_TRUE(tresc.contains("<Deklaracja>\xbf\xf3\xb3\xe6 \xb1\xb6\xbc</Deklaracja>")) << tresc.toStdString();
    // The additional information's LF line ends are sent as CR LF, and the next section with the
    // confirmation text follows directly.
    EXPECT_TRUE(tresc.contains("DODATKOWE:\r\nlinia 1\r\nlinia 2\r\nTRE\xa6\xc6:\r\nB\xb3\xb1" "d 414"));
    EXPECT_TRUE(tresc.startsWith("WERSJA: "));
    EXPECT_TRUE(tresc.contains("\r\nXML:\r\n"));
    EXPECT_EQ(p.services.messages.shown.back().text,
              QStringLiteral("Wysłano dane do sprawdzenia.\r\nSkontakujemy się tak szybko jak to będzie możliwe."));
    // A successful send shows the thank-you message and accepts the dialog.
    EXPECT_EQ(okno.result(), int(QDialog::Accepted));
    EXPECT_EQ(QDir(p.folder.path()).entryList(QDir::Files), przed) << "no working file";

    // A failed send keeps the window open.
    TfrmWyslijDaneDoProducenta drugie(p.http);
    p.wypelnij(drugie, QStringLiteral("Jan Kowalski"), QStringLiteral("601234567"), QStringLiteral("jan@example.pl"), true);
    p.http.mailResults.push_back(MailResult{false, QStringLiteral("STARTTLS refused")});
    drugie.btnWyslijClick();
    EXPECT_EQ(p.services.messages.shown.back().text, QStringLiteral("Wiadomości nie udało się wysłać. Spróbuj ponownie."));
    EXPECT_EQ(drugie.result(), 0);
}

TEST(TfrmWyslijDaneDoProducenta, ShowsTheCurrentEDeclarationRecordAndEmptyTextsWithoutOne)
{
    test::ModulBazy baza;
    FakeHttpClient http;
    {
        // The e-declarations table is not open: nothing in hand, nothing shown.
        TfrmWyslijDaneDoProducenta okno(http);
        EXPECT_TRUE(okno.wbPrzedWysylkaMaila->toPlainText().isEmpty());
        EXPECT_TRUE(okno.daneAutTmp.isEmpty());
    }
    // The numeric and flag fields are filled with 0 next to the signed content and the
    // authorization data. After post(), a window built afterwards shows both texts.
    db::Dataset& t = baza.modul->tblEDek;
    t.open();
    t.append();
    t.setValue(QStringLiteral("PRZYJETO"), 0);
    t.setValue(QStringLiteral("CZY_KOREKTA"), 0);
    t.setValue(QStringLiteral("CZY_ZAZNACZONO"), 0);
    t.setValue(QStringLiteral("KWOTA_1PROC"), 0);
    t.setValue(QStringLiteral("KWOTA_AUT"), 0);
    t.setValue(QStringLiteral("TRESC_PODPISANA"), QStringLiteral("<Deklaracja>PIT-37</Deklaracja>"));
    t.setValue(QStringLiteral("DANE_AUT"), QStringLiteral("<DaneAutoryzujace/>"));
    t.post();
    TfrmWyslijDaneDoProducenta okno(http);
    EXPECT_EQ(okno.wbPrzedWysylkaMaila->toPlainText(), QStringLiteral("<Deklaracja>PIT-37</Deklaracja>"));
    EXPECT_EQ(okno.wbPrzedWysylkaMailaDaneAut->toPlainText(), QStringLiteral("<DaneAutoryzujace/>"));
    // In the mail body the XML follows its own heading and is followed by the "Dane AUT:" section.
    EXPECT_TRUE(okno.TrescMaila().contains(QStringLiteral("\r\nXML:\r\n<Deklaracja>PIT-37</Deklaracja>\r\nDane AUT:\r\n")));
}

TEST(TfrmWyslijDaneDoProducenta, PolishLettersMapBetweenTheCodeTables)
{
    const QString litery = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    // Mapping from table 1 to table 2 changes some letters and keeps others.
    EXPECT_EQ(ZamienPolskieZnaki(litery, 1, 2), QStringLiteral("ˇĆĘŁŃÓ¦¬Ż±ćęłńó¶Ľż"));
    // Mapping back from table 2 to table 0 restores the input.
    EXPECT_EQ(ZamienPolskieZnaki(ZamienPolskieZnaki(litery, 1, 2), 2, 0), litery);
    // Mapping a table onto itself leaves the text unchanged.
    EXPECT_EQ(ZamienPolskieZnaki(litery, 1, 1), litery);
    EXPECT_EQ(ZamienPolskieZnaki(QStringLiteral("ą"), 0, 4), QStringLiteral("†"));
}

// Runs the real curl client against a scripted SMTP server twice: once where STARTTLS is accepted
// and once where it is refused.
TEST(TfrmWyslijDaneDoProducenta, TheMailReachesAMailServerOnlyOverAnEncryptedChannel)
{
    using test::ScriptedSmtpServer;
    // One set of certificates serves both runs.
    const auto certyfikaty = test::TestCertificates::generate();
    for (auto tls : {ScriptedSmtpServer::Tls::Accepted, ScriptedSmtpServer::Tls::Refused}) {
        const bool szyfrowany = tls == ScriptedSmtpServer::Tls::Accepted;
        SCOPED_TRACE(szyfrowany ? "STARTTLS" : "no STARTTLS");
        ScriptedSmtpServer serwer(tls, certyfikaty);
        Poczta p(serwer.url());
        QTemporaryDir zaufanie;
        HttpClientOptions opcje;
        // The test authority goes into a temporary file so the client trusts the scripted server.
        // The 10 s timeout bounds the refused run.
        opcje.caFile = certyfikaty.writeCaFile(zaufanie.path());
        opcje.timeoutMs = 10000;
        CurlHttpClient klient(opcje);

        TfrmWyslijDaneDoProducenta okno(klient);
        okno.deklaracjaTmp = QStringLiteral("<Deklaracja>ąśź żółć</Deklaracja>");
        p.wypelnij(okno, QStringLiteral("Jan Kowalski"), QStringLiteral("601-234-567"), QStringLiteral("jan@example.pl"), true);
        const QStringList przed = QDir(p.folder.path()).entryList(QDir::Files);
        okno.btnWyslijClick();
        EXPECT_EQ(QDir(p.folder.path()).entryList(QDir::Files), przed) << "no working file";

        if (!szyfrowany) {
            // With STARTTLS refused, neither the login nor the envelope nor the data reaches the
            // server.
            EXPECT_FALSE(serwer.sawCommand("AUTH"));
            EXPECT_FALSE(serwer.sawCommand("MAIL"));
            EXPECT_TRUE(serwer.data().isEmpty());
            EXPECT_EQ(p.services.messages.shown.back().text, QStringLiteral("Wiadomości nie udało się wysłać. Spróbuj ponownie."));
            EXPECT_EQ(okno.result(), 0) << "the window stays";
            continue;
        }
        EXPECT_EQ(okno.result(), int(QDialog::Accepted));
        EXPECT_TRUE(serwer.sawCommand("MAIL FROM:<pomoc@example.pl>"));
        EXPECT_TRUE(serwer.sawCommand("RCPT TO:<druga@example.pl>"));
        const QByteArray dane = serwer.data();
        // No trailing blank this time, since the address was typed without one.
        EXPECT_TRUE(dane.contains("\r\nSubject: E-Deklaracje PIT Vevavu 2025 # Jan Kowalski # 601-234-567 # jan@example.pl\r\n"))
            << dane.left(600).toStdString();
        // The body (base64 on the wire): ą ś ź as ± ¶ Ľ in Windows-1250, the
        // letters common to both code tables as they are.
        const QByteArray tresc = QByteArray::fromBase64(dane.mid(dane.indexOf("\r\n\r\n") + 4));
        // The body is whatever follows the first blank line, decoded from base64.
        EXPECT_TRUE(tresc.contains("\r\nXML:\r\n<Deklaracja>\xb1\xb6\xbc \xbf\xf3\xb3\xe6</Deklaracja>\r\nDane AUT:"))
            << tresc.toStdString();
    }
}
