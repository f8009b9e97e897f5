// The bulk e-filing commands on a real database, an in-process gateway that
// records what it gets and answers from a script, and the fake signer:
// sending ticked rows (authorised by amount or signed), the first failure
// stopping the batch, the typed filter as data, receipts by status class,
// ticking by state, deleting with the typed phrase.

#include "efiling/edek_masowe.h"

#include "data/baza_danych.h"
#include "efiling/gate_service.h"
#include "platform/ini/ini_file.h"
#include "platform/sign/fake_signer.h"
#include "tests/data/slowniki_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace davevo {
// Lets gtest print a console line as its kind and text when a comparison of LiniaKonsoli values
// fails.
void PrintTo(const LiniaKonsoli& l, std::ostream* os) { *os << l.rodzaj << ":" << l.tekst.toStdString(); }
} // namespace davevo

using namespace davevo;
using namespace davevo::test;

namespace {

// The stored declaration is a PIT-37 with two empty attachment elements. The expected authorised
// document reuses this text up to its closing root tag, so that tag must stay last.
const QString Deklaracja = QStringLiteral(
    "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2025/11/26/13564/\"><Naglowek><KodFormularza>PIT-37</KodFormularza>"
    "</Naglowek><Zalaczniki><PIT-O/><PIT-ZG/></Zalaczniki></Deklaracja>");
// The stored content puts an XML prolog and a CRLF before the declaration. The first test expects
// a different prolog in the sent document, so this line does not go out as stored.
const QString Tresc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + Deklaracja;

// A stored row: a surname and what differs from the usual one.
struct Wiersz {
    explicit Wiersz(QString n) : nazwisko_(std::move(n)) {}
    // Each setter returns the row, so a test chains only what differs, as in
    // Wiersz("A").nrRef("R").dataWys("d").
    Wiersz& imie(const QString& v) { imie_ = v; return *this; }
    Wiersz& pesel(const QString& v) { pesel_ = v; return *this; }
    Wiersz& kwota(const QVariant& v) { kwota_ = v; return *this; }
    Wiersz& nrRef(const QString& v) { nrRef_ = v; return *this; }
    Wiersz& nrRefUpo(const QString& v) { nrRefUpo_ = v; return *this; }
    Wiersz& kodBledu(const QString& v) { kodBledu_ = v; return *this; }
    Wiersz& dataWys(const QString& v) { dataWys_ = v; return *this; }
    Wiersz& zaznaczony(int v) { zaznaczony_ = v; return *this; }

    QString nazwisko_;
    QString imie_ = QStringLiteral("JAN");
    QString pesel_ = QStringLiteral("80051712345");
    // The amount is a QVariant so a row can hold either a number or a text with a decimal comma.
    // The first test sends both kinds.
    QVariant kwota_ = 81000.5;
    // Empty strings mean not sent, no receipt and no error code. The ticking and receipt tests
    // fill them to reach the other states.
    QString nrRef_, nrRefUpo_, kodBledu_, dataWys_;
    int zaznaczony_ = 1;
    QString data_ = QStringLiteral("2026-02-01 10:00");
};

// The gateway as the commands see it: calls recorded, replies scripted.
struct Bramka {
    // One recorded gateway call. A send fills test, podpisany and dokument. A receipt fetch fills
    // test and numer, with podpisany false and dokument empty.
    struct Wywolanie {
        bool test;
        bool podpisany;
        QByteArray dokument;
        QString numer;
    };
    std::vector<Wywolanie> wywolania;
    // Scripted replies are used front to back, one per call of either kind. Once they run out,
    // each call gets its default reply.
    std::deque<QString> odpowiedzi;
    // Only sends increment this. The default reference for the n-th send is therefore REF-n, even
    // when an earlier send used a scripted reply.
    int numer = 0;
    // Both lambdas capture this, so the Bramka must outlive the returned channel. The fixture
    // keeps it as a member for that reason.
    KanalBramki kanal()
    {
        KanalBramki k;
        k.wyslij = [this](bool test, bool podpisany, const QByteArray& d) {
            wywolania.push_back({test, podpisany, d, {}});
            // A reply has star-separated fields: reference, status, text, as StatusOdpowiedzi
            // reads them. The default is a new reference with status 301.
            return nastepna(QStringLiteral("REF-%1*301*W trakcie*").arg(++numer));
        };
        k.pobierzUPO = [this](bool test, const QString& n) {
            wywolania.push_back({test, false, {}, n});
            // The default receipt carries UPO- plus the queried reference. Fetching for R-1
            // therefore stores UPO-R-1, as the receipt tests expect.
            return nastepna(QStringLiteral("<Potwierdzenie><NumerReferencyjny>UPO-%1</NumerReferencyjny>"
                                           "<KodFormularza>PIT-37</KodFormularza><KodUrzedu>0202</KodUrzedu>"
                                           "</Potwierdzenie>*200*Przyjęto*").arg(n));
        };
        return k;
    }
    // Returns the next scripted reply, or the default when none is left. Two sentinel texts throw
    // BladBramki instead, the first with the flag set, so tests reach both error paths of the
    // commands.
    QString nastepna(const QString& domyslna)
    {
        if (odpowiedzi.empty())
            return domyslna;
        QString o = odpowiedzi.front();
        odpowiedzi.pop_front();
        if (o == QLatin1String("!html"))
            throw BladBramki(QStringLiteral("strona"), true);
        if (o == QLatin1String("!polaczenie"))
            throw BladBramki(QStringLiteral("Brak połączenia z bramką e-Deklaracji."));
        return o;
    }
};

// Fixture over a real database module. Members are built in declaration order, and konsola and m
// use the members above them, so that order must be kept.
class Masowe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opens the table and drops any messages shown during database setup, so each test counts
        // only its own.
        t().open();
        baza.services.messages.shown.clear();
    }

    db::Dataset& t() { return baza.modul->tblEDek; }

    // Appends one row with every column the commands read, posts it and returns the new ID. Birth
    // date, form code and signed content are the same on every row.
    int dodaj(const Wiersz& w)
    {
        t().append();
        const std::pair<const char*, QVariant> pola[] = {
            {"NAZWISKO", w.nazwisko_}, {"IMIE1", w.imie_}, {"PESEL_NIP", w.pesel_}, {"DATA_UR", "1980-05-17"},
            {"DEKL_GL", "PIT-37"}, {"DATA", w.data_}, {"TRESC_PODPISANA", Tresc}, {"PRZYJETO", 0}, {"KWOTA_1PROC", 0},
            {"CZY_KOREKTA", 0}, {"CZY_ZAZNACZONO", w.zaznaczony_}, {"KWOTA_AUT", w.kwota_}, {"NR_REF", w.nrRef_},
            {"NR_REF_UPO", w.nrRefUpo_}, {"KOD_BLEDU", w.kodBledu_}, {"DATA_WYS", w.dataWys_}};
        for (const auto& [k, v] : pola)
            t().setValue(QString::fromLatin1(k), v);
        t().post();
        return t().asInt("ID");
    }
    // Searches records 0 to recordCount()-1, so it sees only what the dataset currently holds. An
    // ID it does not find gives "<brak>".
    QString kolumna(int id, const char* nazwa)
    {
        for (int i = 0; i < t().recordCount(); ++i)
            if (t().valueAt(i, "ID").toInt() == id)
                return t().valueAt(i, QString::fromLatin1(nazwa)).toString();
        return QStringLiteral("<brak>");
    }
    std::vector<LiniaKonsoli>& linie() { return lista.linie; }

    ModulBazy baza;
    ListaLiniiKonsoli lista;
    // Logged lines go to edekSendLogFile.ini, section net, which the first test reads back.
    Konsola konsola{lista, LogKonsoli(QStringLiteral("edekSendLogFile.ini"), QStringLiteral("net"))};
    TEdekMasowe m{baza.modul->tblEDek, konsola};
    Bramka bramka;
};

TEST_F(Masowe, three_ticked_rows_the_second_sent_before_two_go_out_authorised_by_their_amounts)
{
    // Row a has a non-ASCII first name and an amount typed with a comma. Row b already has a
    // reference, so it is refused. Row c has a ten-digit identifier. Row d is unticked and not
    // counted.
    const int a = dodaj(Wiersz("ADAMSKI").imie("Iñes").kwota("45123,5"));
    const int b = dodaj(Wiersz("BAK").nrRef("OLD-1").dataWys("2026-02-02 10:00"));
    const int c = dodaj(Wiersz("CEBULA").pesel("5260250995").kwota(1000.0));
    dodaj(Wiersz("DUDA").zaznaczony(0));
    // Only the first send uses this reply, spaces included. Row b makes no call, so c gets the
    // default built from numer 2, which gives REF-2.
    bramka.odpowiedzi = {" REF-A *301*W trakcie*"};

    // Default settings mean the production endpoint, no signature, and authorisation by amount.
    const WynikPartii w = m.WyslijZaznaczone(bramka.kanal(), UstawieniaPartii{});

    // "2 z 3" means two sent out of three ticked rows.
    EXPECT_EQ(w.naglowek, "Wysyłanie i pobieranie UPO (wysłano e-Deklaracji 2 z 3)");
    EXPECT_FALSE(w.przerwano);
    ASSERT_EQ(bramka.wywolania.size(), 2u);
    const QString przestrzen = "xmlns:podp=\"http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/\"";
    // Drops the 13 characters of the closing </Deklaracja> tag. The expected document is then the
    // new prolog, the declaration body, the authorising block and the tag again.
    const QString korzen = Deklaracja.left(Deklaracja.size() - 13);
    EXPECT_EQ(QString::fromUtf8(bramka.wywolania[0].dokument),
              ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>" + korzen + "<podp:DaneAutoryzujace " +
               przestrzen + "><podp:PESEL>80051712345</podp:PESEL><podp:ImiePierwsze>I?es</podp:ImiePierwsze>"
                            "<podp:Nazwisko>ADAMSKI</podp:Nazwisko><podp:DataUrodzenia>1980-05-17</podp:DataUrodzenia>"
                            "<podp:Kwota>45123.5</podp:Kwota></podp:DaneAutoryzujace></Deklaracja>"));
    // A ten-digit identifier goes out as NIP instead of PESEL, and the amount 1000.0 loses its
    // fraction.
    EXPECT_TRUE(bramka.wywolania[1].dokument.contains("<podp:NIP>5260250995</podp:NIP>"));
    EXPECT_TRUE(bramka.wywolania[1].dokument.contains("<podp:Kwota>1000</podp:Kwota>"));
    EXPECT_FALSE(bramka.wywolania[0].test || bramka.wywolania[0].podpisany);

    EXPECT_EQ(kolumna(a, "NR_REF"), " REF-A ") << "kept as received";
    EXPECT_EQ(kolumna(a, "DATA_WYS"), "2026-03-05 10:15");
    // CZY_TESTOWY 0 records that the row went to the production endpoint.
    EXPECT_EQ(kolumna(a, "CZY_TESTOWY"), "0");
    // The refused row keeps its earlier reference.
    EXPECT_EQ(kolumna(b, "NR_REF"), "OLD-1");
    EXPECT_EQ(kolumna(c, "NR_REF"), "REF-2");

    const QString nazwaB = kolumna(b, "IMIE_NAZW_PESEL_NIP");
    // Kind 1 marks the start of a row, 0 a success, and 2 a refusal or error.
    EXPECT_EQ(linie(), (std::vector<LiniaKonsoli>{
                           {1, "Wysyałnie e-Deklaracji: PIT-37 dla " + kolumna(a, "IMIE_NAZW_PESEL_NIP")},
                           {0, "Udana wysyłka dokumentu: nr referencyjny ( REF-A )"},
                           {1, "Wysyałnie e-Deklaracji: PIT-37 dla " + nazwaB},
                           {2, "E-deklaracja już była wysłana"},
                           {1, "Wysyałnie e-Deklaracji: PIT-37 dla " + kolumna(c, "IMIE_NAZW_PESEL_NIP")},
                           {0, "Udana wysyłka dokumentu: nr referencyjny (REF-2)"}}));
    // The start lines and the refusal are logged; a success line is not.
    IniFile log(baza.folder.file("edekSendLogFile.ini"));
    // Collects every value of the net section, whatever its key, so the check does not depend on
    // how the log names its entries.
    QStringList wartosci;
    for (const QString& k : log.readSection("net"))
        wartosci << log.readString("net", k);
    EXPECT_TRUE(wartosci.contains("E-deklaracja już była wysłana"));
    EXPECT_TRUE(wartosci.contains("Wysyałnie e-Deklaracji: PIT-37 dla " + nazwaB));
    EXPECT_FALSE(wartosci.join("|").contains("Udana wysyłka"));
    // The authorising data passed through the private folder only.
    EXPECT_FALSE(QFile::exists(baza.folder.file("edek.kwota.xml")));
    // PlikRoboczy gives the path in the private folder. After the batch that file holds the last
    // authorised document, row c's, and must not be readable by group or others.
    QFile kwota(m.PlikRoboczy("edek.kwota.xml"));
    ASSERT_TRUE(kwota.open(QIODevice::ReadOnly));
    EXPECT_EQ(kwota.readAll(), bramka.wywolania[1].dokument);
    EXPECT_EQ(kwota.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(Masowe, the_first_failure_ends_the_batch_and_stores_nothing_for_the_failing_row)
{
    struct Przypadek {
        QString odpowiedz;
        QString linia;
    };
    // Three replies that fail the second row: a status with an empty reference, a reference made
    // only of spaces, and text with no star separators.
    for (const Przypadek& p : {Przypadek{"*200*ok*", "Błąd akcji: brak numeru referencyjnego (wysylkaWyslij)"},
                               Przypadek{"   *301*x*", "Błąd akcji: brak numeru referencyjnego (wysylkaWyslij)"},
                               Przypadek{"bez gwiazdki", "Błąd akcji: błąd wysyłki (wysylkaWyslij)"}}) {
        SCOPED_TRACE(p.odpowiedz.toStdString());
        // Empties the table, the console and the call record, so each case starts from three new
        // rows.
        while (!t().isEmpty())
            t().remove();
        linie().clear();
        bramka.wywolania.clear();
        const int a = dodaj(Wiersz("A"));
        const int b = dodaj(Wiersz("B"));
        const int c = dodaj(Wiersz("C"));
        // Row a gets a valid reference. The second reply fails b, and the batch stops before c.
        bramka.odpowiedzi = {"R1*301*x*", p.odpowiedz};
        const WynikPartii w = m.WyslijZaznaczone(bramka.kanal(), UstawieniaPartii{});
        EXPECT_TRUE(w.przerwano);
        EXPECT_EQ(w.naglowek, "Wysyłanie i pobieranie UPO (wysłano e-Deklaracji 1 z 3)");
        EXPECT_EQ(bramka.wywolania.size(), 2u) << "the third row is never sent";
        EXPECT_EQ(kolumna(a, "NR_REF"), "R1");
        EXPECT_EQ(kolumna(b, "NR_REF"), "");
        EXPECT_EQ(kolumna(b, "DATA_WYS"), "");
        EXPECT_EQ(kolumna(c, "NR_REF"), "");
        ASSERT_FALSE(linie().empty());
        EXPECT_EQ(linie().back(), (LiniaKonsoli{2, p.linia}));
    }
}

TEST_F(Masowe, a_declaration_that_cannot_be_read_back_fails_its_row_and_nothing_is_sent)
{
    dodaj(Wiersz("A"));
    dodaj(Wiersz("B"));
    // The working file cannot be written nor read (a folder stands in its place).
    ASSERT_TRUE(QDir().mkpath(m.PlikRoboczy("edek.xml")));
    // The failure comes from the working file before any gateway call. The header therefore counts
    // 0 of 2, and the batch is marked as stopped.
    const WynikPartii w = m.WyslijZaznaczone(bramka.kanal(), UstawieniaPartii{});
    EXPECT_TRUE(bramka.wywolania.empty());
    EXPECT_TRUE(w.przerwano);
    EXPECT_EQ(w.naglowek, "Wysyłanie i pobieranie UPO (wysłano e-Deklaracji 0 z 2)");
    EXPECT_EQ(linie().back(), (LiniaKonsoli{2, "Błąd akcji: nie wczytano deklaracji (wysylkaPodpiszKwota)"}));
}

TEST_F(Masowe, device_signing_uses_the_chosen_certificate_and_the_test_endpoint_is_recorded)
{
    // Replaces the signing library for this scope with a fake that records calls and returns
    // scripted results.
    sign::ScopedFakeSigner podpis;
    UstawieniaPartii u;
    // With podpisKwota false the row is signed instead of authorised by amount. The automatic mode
    // needs a certificate serial.
    u.podpisKwota = false;
    u.automatycznyCertyfikat = true;
    u.testowa = true;

    // Automatic signing without a chosen certificate does not start.
    const int a = dodaj(Wiersz("A"));
    WynikPartii w = m.WyslijZaznaczone(bramka.kanal(), u);
    // A header without counts means the batch never started.
    EXPECT_EQ(w.naglowek, "Wysyłanie i pobieranie UPO");
    ASSERT_EQ(baza.services.messages.shown.size(), 1u);
    EXPECT_EQ(baza.services.messages.shown[0].text, "Brak wybranego certyfikatu do automatycznego podpisu.");

    // With a serial, the fake is called with it and the row goes to the test endpoint signed.
    u.certSerial = "0A1B";
    u.certNazwa = "CN=Jan - CN=CA";
    w = m.WyslijZaznaczone(bramka.kanal(), u);
    EXPECT_EQ(w.zrobiono, 1);
    ASSERT_EQ(podpis.fake.calls.size(), 1u);
    EXPECT_EQ(podpis.fake.calls[0].serial, std::optional<QString>("0A1B"));
    ASSERT_EQ(bramka.wywolania.size(), 1u);
    EXPECT_TRUE(bramka.wywolania[0].test && bramka.wywolania[0].podpisany);
    EXPECT_TRUE(bramka.wywolania[0].dokument.contains("<Podpis/>"));
    EXPECT_FALSE(bramka.wywolania[0].dokument.contains('\n')) << "the first line of the signed file";
    // A test send is stored as CZY_TESTOWY 1 and adds " (test)" to the row's display name.
    EXPECT_EQ(kolumna(a, "CZY_TESTOWY"), "1");
    EXPECT_TRUE(kolumna(a, "IMIE_NAZW_PESEL_NIP").endsWith(" (test)"));

    // Signing failures, by the library's result.
    struct Przypadek {
        int wynik;
        bool plik;
        QString linia;
    };
    // Without the automatic mode the library is called with no serial.
    u.automatycznyCertyfikat = false;
    // The three cases are: the library reports no certificate; it reports success but writes no
    // file; or it fails.
    for (const Przypadek& p : {Przypadek{sign::NoCertificateChosen, true, "Błąd akcji: nie wybrano certyfikatu (wysylkaPodpisz)"},
                               Przypadek{sign::Signed, false, "Błąd akcji: brak pliku (wysylkaPodpisz)"},
                               Przypadek{sign::Failed, true, ""}}) {
        // Each case adds row B and unticks the first row, which was already sent, so only B is
        // ticked.
        dodaj(Wiersz("B"));
        t().first();
        t().edit();
        t().setValue("CZY_ZAZNACZONO", 0);
        t().post();
        podpis.fake.results = {p.wynik};
        podpis.fake.writeOutput = p.plik;
        linie().clear();
        w = m.WyslijZaznaczone(bramka.kanal(), u);
        EXPECT_TRUE(w.przerwano);
        EXPECT_EQ(podpis.fake.calls.back().serial, std::nullopt) << "the library asks for the certificate";
        // An empty expected text means the last console line must carry the same text as the first
        // line, the start line.
        EXPECT_EQ(linie().back().tekst, p.linia.isEmpty() ? linie().front().tekst : p.linia);
        // Deletes every row but the first, so the next case again has one sent row plus one new
        // row.
        while (t().recordCount() > 1) {
            t().last();
            t().remove();
        }
    }
    // None of the failed signings reached the gateway.
    EXPECT_EQ(bramka.wywolania.size(), 1u);
}

TEST_F(Masowe, the_typed_filter_is_data_and_limits_counts_and_batches)
{
    // Three ticked rows and one unticked. The third surname holds a percent sign and an
    // underscore.
    dodaj(Wiersz("KOWALSKI"));
    dodaj(Wiersz("NOWAK").imie("ANNA"));
    dodaj(Wiersz("50%_ZNIŻKI"));
    dodaj(Wiersz("KOWALCZYK").zaznaczony(0));
    struct Przypadek {
        QString filtr;
        int wierszy;
        int zaznaczonych;
    };
    // Matching ignores case and also covers the first name and the creation date. Quotes and the
    // LIKE wildcards % and _ are matched as plain text. A filter made only of spaces shows every
    // row.
    for (const Przypadek& p : {Przypadek{"kowal", 2, 1}, Przypadek{"anna", 1, 1}, Przypadek{"2026-02", 4, 3},
                               Przypadek{"%' OR '1'='1", 0, 0}, Przypadek{"%", 1, 1}, Przypadek{"_", 1, 1},
                               Przypadek{"   ", 4, 3}}) {
        SCOPED_TRACE(p.filtr.toStdString());
        m.UstawFiltr(true, p.filtr);
        EXPECT_EQ(t().recordCount(), p.wierszy);
        EXPECT_EQ(m.IleZaznaczonych(), p.zaznaczonych);
        // The counter reads ticked rows out of shown rows. For example, "kowal" gives 1 of 2,
        // since the second match is unticked.
        EXPECT_EQ(m.TekstLicznika(), QStringLiteral("Zaznaczanie (zaznaczonych %1 z %2)").arg(p.zaznaczonych).arg(p.wierszy));
    }
    // Turning the filter off shows all four rows even when filter text is given.
    m.UstawFiltr(false, "kowal");
    EXPECT_EQ(t().recordCount(), 4);

    m.UstawFiltr(true, "NOWAK");
    // Only the row the filter shows is sent, although three rows are ticked.
    const WynikPartii w = m.WyslijZaznaczone(bramka.kanal(), UstawieniaPartii{});
    EXPECT_EQ(w.naglowek, "Wysyłanie i pobieranie UPO (wysłano e-Deklaracji 1 z 1)");
    ASSERT_EQ(bramka.wywolania.size(), 1u);
    EXPECT_TRUE(bramka.wywolania[0].dokument.contains("<podp:Nazwisko>NOWAK</podp:Nazwisko>"));

    m.UstawFiltr(true, "%' OR '1'='1");
    // With nothing ticked in view, the batch shows a message and sends nothing, so the gateway
    // still has only the earlier call.
    EXPECT_EQ(m.WyslijZaznaczone(bramka.kanal(), UstawieniaPartii{}).zaznaczonych, 0);
    EXPECT_EQ(baza.services.messages.shown.back().text, "Nie zaznaczono żadnego dokumentu.");
    EXPECT_EQ(bramka.wywolania.size(), 1u);
}

TEST_F(Masowe, receipts_are_classed_by_status_stored_and_written_to_the_console)
{
    struct Przypadek {
        QString odpowiedz;   // "!html": a web page, "!polaczenie": no connection
        QString kod;         // KOD_BLEDU afterwards
        QString upoJest;
        std::vector<LiniaKonsoli> linie; // after the start line
    };
    // A receipt reply with status 200.
    const QString potwierdzenie =
        "<Potwierdzenie><NumerReferencyjny>UPO-9</NumerReferencyjny><KodFormularza>PIT-37</KodFormularza>"
        "</Potwierdzenie>*200*Przyjęto*";
    const LiniaKonsoli bledy{2, "W e-deklaracji wykryto błędy"};
    // Each case gives the gateway reply, the KOD_BLEDU and UPO_JEST stored afterwards, and the
    // console lines after the start line. Status 302 stores CZEKA and 413 stores BŁĄD, while 455,
    // plain text and thrown errors store nothing. Every non-200 outcome ends with the bledy line.
    const std::vector<Przypadek> przypadki = {
        {potwierdzenie, "200", "JEST", {{0, "Udane pobranie UPO"}}},
        {"*302*W trakcie*", "302", "CZEKA", {{3, "*302*W trakcie*"}, bledy}},
        {"*413*Podpis*", "413", "BŁĄD", {{2, "*413*Podpis*"}, bledy}},
        {"*455*?*", "", "", {bledy}},
        {"tylko tekst", "", "", {{2, "tylko tekst"}, bledy}},
        {"!html", "", "", {{2, "Błąd akcji: serwer niedostępny (pobierzUpo)"}, bledy}},
        {"!polaczenie", "", "", {{2, "Błąd akcji: sending (pobierzUpo)"}, bledy}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz.toStdString());
        while (!t().isEmpty())
            t().remove();
        linie().clear();
        // A sent row with a reference, so the command asks the gateway for its receipt.
        const int id = dodaj(Wiersz("A").nrRef("REF-7").dataWys("2026-03-01 09:00"));
        bramka.odpowiedzi = {p.odpowiedz};
        const WynikPartii w = m.PobierzUpoZaznaczone(bramka.kanal(), UstawieniaPartii{});
        // Only a 200 reply counts as fetched.
        EXPECT_EQ(w.naglowek, QStringLiteral("Wysyłanie i pobieranie UPO (pobrano UPO e-Deklaracji %1 z 1)")
                                  .arg(p.kod == "200" ? 1 : 0));
        EXPECT_EQ(kolumna(id, "KOD_BLEDU"), p.kod);
        EXPECT_EQ(kolumna(id, "UPO_JEST"), p.upoJest);
        EXPECT_EQ(kolumna(id, "NR_REF_UPO"), p.kod == "200" ? "UPO-9" : "");
        ASSERT_FALSE(linie().empty());
        EXPECT_EQ(std::vector<LiniaKonsoli>(linie().begin() + 1, linie().end()), p.linie);
    }
    // The receipt is requested by the row's NR_REF.
    EXPECT_EQ(bramka.wywolania.back().numer, "REF-7");
}

TEST_F(Masowe, the_receipt_batch_passes_unsent_and_received_rows_and_writes_receipt_pdfs)
{
    const int brak = dodaj(Wiersz("BRAK"));
    const int jest = dodaj(Wiersz("JEST").nrRef("R-1").nrRefUpo("U-1").dataWys("2026-03-01 09:00"));
    // Neither row reaches the gateway. The unsent row is refused, and the row with NR_REF_UPO is
    // skipped with a kind-3 line. Each row writes a start line and then its outcome, hence indexes
    // 1 and 3.
    WynikPartii w = m.PobierzUpoZaznaczone(bramka.kanal(), UstawieniaPartii{});
    EXPECT_TRUE(bramka.wywolania.empty());
    EXPECT_EQ(w.naglowek, "Wysyłanie i pobieranie UPO (pobrano UPO e-Deklaracji 0 z 2)");
    EXPECT_EQ(linie()[1], (LiniaKonsoli{2, "E-deklaracja nie była wysłana"}));
    EXPECT_EQ(linie()[3], (LiniaKonsoli{3, "Dla e-Deklaracji pobrano już UPO"}));
    Q_UNUSED(brak);

    // With "zapisz do PDF" the receipt is fetched again and exported.
    UstawieniaPartii u;
    // With zapiszUpoDoPdf set, a row that already has a receipt is fetched again, so the default
    // reply replaces U-1 with UPO-R-1.
    u.zapiszUpoDoPdf = true;
    w = m.PobierzUpoZaznaczone(bramka.kanal(), u);
    EXPECT_EQ(w.zrobiono, 1);
    EXPECT_EQ(kolumna(jest, "NR_REF_UPO"), "UPO-R-1");
    // The PDF goes under PDF in the working folder, named from the row's display name, a year and
    // a date.
    const QString pdf = baza.folder.file("PDF/UPO dla " + kolumna(jest, "IMIE_NAZW_PESEL_NIP") + " za rok 2025 - 2026-3-5.pdf");
    QFile plik(pdf);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << pdf.toStdString();
    // Checks that the file starts with the PDF signature.
    EXPECT_TRUE(plik.read(5) == "%PDF-");
}

TEST_F(Masowe, the_current_rows_receipt_is_shown_or_its_message_without_the_class)
{
    // A view that records what the command asks it to show.
    struct Widok : WidokPartii {
        void PokazUPO(const QString& o, const QString& p, const QString& d) override { upo << o << p << d; }
        void PokazKomunikatOdpowiedzi(const QString& t, const QString& n) override { komunikat << t << n; }
        QStringList upo, komunikat;
    } widok;
    // A second command over the same table, this one with a view, acting on the table's current
    // row.
    TEdekMasowe z(t(), konsola, &widok);
    dodaj(Wiersz("A").nrRef("R-5").dataWys("2026-03-01 09:00"));
    bramka.odpowiedzi = {"*302*W trakcie*"};
    z.PobierzUPOBiezacego(bramka.kanal());
    // For a 302 reply the view gets the raw reply and the row's reference instead of a receipt.
    EXPECT_EQ(widok.komunikat, (QStringList{"*302*W trakcie*", "R-5"}));
    EXPECT_EQ(linie().front().tekst, "Pobieranie UPO: PIT-37 dla " + t().text("IMIE_NAZW_PESEL_NIP"));
    // No scripted reply is left, so the default receipt arrives. The view gets its XML, a second
    // text and DATA_WYS, and NR_REF_UPO becomes UPO-R-5.
    z.PobierzUPOBiezacego(bramka.kanal());
    ASSERT_EQ(widok.upo.size(), 3);
    EXPECT_TRUE(widok.upo[0].startsWith("<Potwierdzenie>"));
    EXPECT_EQ(widok.upo[2], "2026-03-01 09:00");
    EXPECT_EQ(t().text("NR_REF_UPO"), "UPO-R-5");
}

TEST_F(Masowe, ticking_by_state_walks_the_rows_the_filter_shows)
{
    // One row per state, all unticked: never sent, sent without a receipt, with a receipt, error
    // 413, and waiting 304.
    const int nowy = dodaj(Wiersz("NOWY").zaznaczony(0));
    const int bezUpo = dodaj(Wiersz("BEZUPO").nrRef("R").dataWys("d").zaznaczony(0));
    const int zUpo = dodaj(Wiersz("ZUPO").nrRef("R").nrRefUpo("U").dataWys("d").zaznaczony(0));
    const int blad = dodaj(Wiersz("BLAD").nrRef("R").kodBledu("413").dataWys("d").zaznaczony(0));
    const int czeka = dodaj(Wiersz("CZEKA").nrRef("R").kodBledu("304").dataWys("d").zaznaczony(0));
    // Returns the IDs of ticked rows, in the order the rows were added.
    const auto zaznaczone = [&] {
        QList<int> z;
        for (int id : {nowy, bezUpo, zUpo, blad, czeka})
            if (kolumna(id, "CZY_ZAZNACZONO") == "1")
                z << id;
        return z;
    };
    struct Przypadek {
        RegulaZaznaczania r;
        QList<int> oczekiwane;
    };
    // Each rule replaces all ticks. BezUpo takes every sent row without a receipt, including the
    // error and waiting rows. Zadna clears all ticks.
    for (const Przypadek& p : {Przypadek{RegulaZaznaczania::Wszystkie, {nowy, bezUpo, zUpo, blad, czeka}},
                               Przypadek{RegulaZaznaczania::Niewyslane, {nowy}},
                               Przypadek{RegulaZaznaczania::BezUpo, {bezUpo, blad, czeka}},
                               Przypadek{RegulaZaznaczania::ZUpo, {zUpo}},
                               Przypadek{RegulaZaznaczania::Blad, {blad}},
                               Przypadek{RegulaZaznaczania::Czeka, {czeka}},
                               Przypadek{RegulaZaznaczania::Zadna, {}}}) {
        m.Zaznacz(p.r);
        EXPECT_EQ(zaznaczone(), p.oczekiwane) << int(p.r);
    }
    // The filter shows only surnames containing UPO. Ticking all then touches just those rows, and
    // hidden rows stay as Zadna left them.
    m.UstawFiltr(true, "UPO");
    m.Zaznacz(RegulaZaznaczania::Wszystkie);
    m.UstawFiltr(false, QString());
    EXPECT_EQ(zaznaczone(), (QList<int>{bezUpo, zUpo})) << "only the rows shown";
    // ZaznaczTylko ticks exactly the listed IDs and unticks the rest.
    m.ZaznaczTylko({nowy, czeka});
    EXPECT_EQ(zaznaczone(), (QList<int>{nowy, czeka}));
    t().first();
    // Toggles the current row, the first one added, so it becomes unticked.
    m.PrzelaczZaznaczenie();
    EXPECT_EQ(zaznaczone(), (QList<int>{czeka}));
}

TEST_F(Masowe, deleting_needs_the_phrase_and_a_phrase_for_rows_with_receipts)
{
    const int a = dodaj(Wiersz("A"));
    dodaj(Wiersz("B").zaznaczony(0));
    const int c = dodaj(Wiersz("C").nrRef("R").nrRefUpo("U").dataWys("d"));
    // msg.answers scripts the dialogs in turn: a button number and, for the phrase prompt, the
    // typed text.
    auto& msg = baza.services.messages;

    // A receipt among the ticked rows: "USUŃ" is not enough.
    msg.answers = {{1, {}}, {1, "USUŃ"}};
    m.UsunZaznaczone();
    EXPECT_EQ(t().recordCount(), 3);
    // Three messages are shown: the question, the phrase prompt with the receipt count, and the
    // refusal.
    ASSERT_EQ(msg.shown.size(), 3u);
    EXPECT_EQ(msg.shown[1].text, "Na liście zaznaczonych wykryto pozycje zawirające UPO (1 szt.)\r\n\r\n"
                                 "Aby usunąć wskazane e-Deklaracje wpisz: USUŃUPO");
    EXPECT_EQ(msg.shown[1].phrase, "USUŃUPO");
    EXPECT_EQ(msg.shown[2].text, "Błędna fraza, nie usunięto e-Deklaracji");

    // "Nie" to the first question.
    linie().clear();
    // Button 2 answers no, and the only result is console lines.
    msg.answers = {{2, {}}};
    m.UsunZaznaczone();
    EXPECT_EQ(linie(), (std::vector<LiniaKonsoli>{{1, "USUWANIE:"}, {1, "Przerwano usuwanie dokumentów "}}));

    linie().clear();
    const QString nazwaA = kolumna(a, "IMIE_NAZW_PESEL_NIP");
    const QString nazwaC = kolumna(c, "IMIE_NAZW_PESEL_NIP");
    // The longer phrase deletes both ticked rows, each logged with its name and creation time.
    // Unticked B stays.
    msg.answers = {{1, {}}, {1, "USUŃUPO"}};
    m.UsunZaznaczone();
    EXPECT_EQ(t().recordCount(), 1);
    EXPECT_EQ(t().text("NAZWISKO"), "B");
    EXPECT_EQ(linie(), (std::vector<LiniaKonsoli>{
                           {1, "USUWANIE:"},
                           {0, "Usunięto dokument  " + nazwaA + "  utworzony  2026-02-01 10:00"},
                           {0, "Usunięto dokument  " + nazwaC + "  utworzony  2026-02-01 10:00"}}));

    // Without receipts the phrase is "USUŃ".
    m.Zaznacz(RegulaZaznaczania::Wszystkie);
    // Ticking all now takes only B, which has no receipt, so the plain phrase is asked for and
    // accepted.
    msg.answers = {{1, {}}, {1, "USUŃ"}};
    m.UsunZaznaczone();
    EXPECT_EQ(msg.shown.back().phrase, "USUŃ");
    EXPECT_EQ(t().recordCount(), 0);
}

TEST(MasoweProste, status_classes_and_amount_texts)
{
    struct S {
        QString status;
        KlasaStatusuUPO klasa;
    };
    // 200 is a confirmation. 301 and 306 are in progress, but 300 and 307 are not. 400, 425, 460,
    // 467 and an empty status are errors. 426, 455 and non-numbers are other.
    for (const S& s : {S{"200", KlasaStatusuUPO::Potwierdzenie}, S{"301", KlasaStatusuUPO::WTrakcie},
                       S{"306", KlasaStatusuUPO::WTrakcie}, S{"300", KlasaStatusuUPO::Blad}, S{"400", KlasaStatusuUPO::Blad},
                       S{"425", KlasaStatusuUPO::Blad}, S{"426", KlasaStatusuUPO::Inny}, S{"455", KlasaStatusuUPO::Inny},
                       S{"460", KlasaStatusuUPO::Blad}, S{"467", KlasaStatusuUPO::Blad}, S{"", KlasaStatusuUPO::Blad},
                       S{"307", KlasaStatusuUPO::Inny}, S{"x", KlasaStatusuUPO::Inny}})
        EXPECT_EQ(KlasaStatusu(s.status), s.klasa) << s.status.toStdString();
    // The status is the second star-separated field and needs a closing star after it.
    EXPECT_EQ(StatusOdpowiedzi("<u/>*302*W*"), "302");
    EXPECT_EQ(StatusOdpowiedzi("*302"), "");
    // Amounts come out with a dot as the decimal separator and no trailing zeros, and zero becomes
    // "0".
    EXPECT_EQ(KwotaOgolna(QVariant("45123,5")), "45123.5");
    EXPECT_EQ(KwotaOgolna(QVariant(1234.50)), "1234.5");
    EXPECT_EQ(KwotaOgolna(QVariant(0.0)), "0");
}

} // namespace
