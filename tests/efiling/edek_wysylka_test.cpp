// The send command's gates, the document that goes out, the reading of the
// gateway's reply and the receipt's classification, as tables of cases.

#include "efiling/edek_wysylka.h"
#include "efiling/upo.h"

#include "data/baza_danych.h"
#include "tests/data/slowniki_fixture.h"

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

using Rodzaj = BramkaWysylki::Rodzaj;

// Builds a record that looks already sent: dataWys, nrRef "abc123", a creation date in 2026 and a
// body whose KodUrzedu holds a four-digit value. Only the error code and the receipt reference
// vary. With these defaults, only those two fields decide which gates BramkiWysylki returns. Tests
// that need an unsent record clear dataWys afterwards.
StanEDeklaracji wyslana(const QString& kod, const QString& nrRefUpo = {})
{
    StanEDeklaracji s;
    s.dataWys = QStringLiteral("05-03-2026 10:20");
    s.nrRef = QStringLiteral("abc123");
    s.kodBledu = kod;
    s.nrRefUpo = nrRefUpo;
    s.data = QStringLiteral("2026-03-01 09:00");
    s.tresc = QStringLiteral("<Deklaracja><KodUrzedu>0202</KodUrzedu></Deklaracja>");
    return s;
}

TEST(BramkiWysylki, the_stored_state_decides_whether_a_record_goes_out_again)
{
    // Each case gives the expected gate kinds in order and a fragment that must appear in the
    // first gate's text. An empty kind list means the record goes out with no gate, and then the
    // fragment is never checked.
    struct Przypadek {
        const char* nazwa;
        StanEDeklaracji stan;
        std::vector<Rodzaj> bramki;
        const char* fragment;
    };
    // Clearing dataWys makes the record count as never sent. Because its 2026 date and filled
    // office code trigger no other gate, the expected list is empty.
    StanEDeklaracji nowa = wyslana({});
    nowa.dataWys.clear();
    const std::vector<Przypadek> przypadki = {
        {"never sent", nowa, {}, ""},
        {"200 accepted", wyslana("200"), {Rodzaj::Odmowa}, "Pobierz Urzędowe Poświadczenie Odbioru dla wybranej"},
        {"301 processing", wyslana("301"), {Rodzaj::Odmowa}, "[Pobierz Urzędowe"},
        {"sent without a code yet", wyslana({}), {Rodzaj::Odmowa}, "numer referencyjny: abc123"},
        {"a receipt arrived", wyslana("414", "upo1"), {Rodzaj::Odmowa}, "[Pobierz Urzędowe"},
        {"402 resent without a question", wyslana("402"), {}, ""},
        {"418 resent without a question", wyslana("418"), {}, ""},
        {"414 asks", wyslana("414"), {Rodzaj::Pytanie}, "Czy chcesz wysłać e-deklaracje ponownie z inną kwotą przychodu?"},
        {"400 refused: delete and create again", wyslana("400"), {Rodzaj::Odmowa}, "usuń ją z listy przyciskiem [ Usuń e-Deklaracje ]"},
    };
    // The year 2025 is passed for every case. That means the 2026 creation date in wyslana never
    // raises the new-year question here.
    for (const Przypadek& p : przypadki) {
        const std::vector<BramkaWysylki> b = BramkiWysylki(p.stan, 2025);
        // The size is asserted first so that the indexing loop below cannot read past either
        // vector.
        ASSERT_EQ(b.size(), p.bramki.size()) << p.nazwa;
        for (size_t i = 0; i < b.size(); ++i)
            EXPECT_EQ(b[i].rodzaj, p.bramki[i]) << p.nazwa;
        if (!b.empty()) {
            EXPECT_TRUE(b[0].tekst.contains(QString::fromUtf8(p.fragment))) << p.nazwa << ": " << b[0].tekst.toStdString();
        }
    }
    // For 414 the full opening is checked, including the exact "\r\n" and " \r\n" line breaks and
    // the reference number taken from nrRef. The continue button is labelled "Tak".
    const BramkaWysylki pytanie414 = BramkiWysylki(wyslana("414"), 2025).front();
    EXPECT_EQ(pytanie414.przyciskDalej, QStringLiteral("Tak"));
    EXPECT_TRUE(pytanie414.tekst.startsWith(QString::fromUtf8(
        "Wybrana deklaracja była już wysłana do systemu E-Deklaracji\r\ni został jej nadany numer referencyjny: abc123\r\n \r\n"
        "W e-deklaracji wykryto BŁĄD DANYCH IDENTYFIKACYJNYCH.")));
}

TEST(BramkiWysylki, a_record_made_before_the_new_year_asks_to_be_made_again_in_either_date_form)
{
    struct Przypadek {
        const char* data;
        bool pyta;
    };
    // Both year-first and day-first forms, with or without a time, are compared against 1 January
    // of the year after the one passed. With 2025, "2025-12-31 23:59" asks and "2026-01-01 00:01"
    // does not. An empty date asks nothing, but text that cannot be read as a date ("jutro") does
    // ask.
    const Przypadek przypadki[] = {
        {"2025-12-31 23:59", true}, {"2026-01-01 00:01", false}, {"31-12-2025 10:00", true},
        {"01-01-2026", false},      {"", false},                 {"jutro", true},
    };
    for (const Przypadek& p : przypadki) {
        StanEDeklaracji s = wyslana({});
        s.dataWys.clear();
        s.data = QString::fromLatin1(p.data);
        const std::vector<BramkaWysylki> b = BramkiWysylki(s, 2025);
        // An unsent record with a valid office code yields exactly one gate when the date predates
        // the year, and none otherwise.
        ASSERT_EQ(b.size(), p.pyta ? 1u : 0u) << p.data;
        if (p.pyta) {
            EXPECT_EQ(b[0].przyciskStop, QString::fromUtf8("Utworzę ponownie")) << p.data;
            EXPECT_EQ(b[0].przyciskDalej, QString::fromUtf8("Wysyłam jak jest")) << p.data;
            // dalejPierwszy false means the send-anyway button is not the first or default choice.
            // The recreate button is preferred.
            EXPECT_FALSE(b[0].dalejPierwszy) << p.data;
        }
    }
    StanEDeklaracji s = wyslana({});
    s.dataWys.clear();
    // A date without a time part is still read, and the year in the message is the one after the
    // argument.
    s.data = QStringLiteral("2025-12-31");
    EXPECT_EQ(BramkiWysylki(s, 2025).front().tekst,
              QString::fromUtf8("E-Deklaracja została utworzona przed dniem 1 stycznia 2026 i może być nieaktualna.\r\n"
                                "Zalecamy utworzyć E-Deklarację ponownie przed wysyłką do Urzędu."));
    // The day-first form with a time reads as 17 May 2026, so the day and month are not swapped.
    EXPECT_EQ(DataUtworzenia(QStringLiteral("17-05-2026 10:00")), QDate(2026, 5, 17));
}

TEST(BramkiWysylki, an_empty_office_code_is_refused_under_any_prefix_and_form)
{
    // Plain, prefixed, self-closing, spaced self-closing and whitespace-only tags all count as an
    // empty office code. Each produces one refusal gate.
    for (const char* tresc : {"<KodUrzedu></KodUrzedu>", "<tns:KodUrzedu></tns:KodUrzedu>", "<KodUrzedu/>",
                              "<etd:KodUrzedu />", "<KodUrzedu> </KodUrzedu>"}) {
        StanEDeklaracji s = wyslana({});
        s.dataWys.clear();
        s.tresc = QStringLiteral("<Deklaracja>") + QString::fromLatin1(tresc) + QStringLiteral("</Deklaracja>");
        const std::vector<BramkaWysylki> b = BramkiWysylki(s, 2025);
        ASSERT_EQ(b.size(), 1u) << tresc;
        EXPECT_TRUE(b[0].tekst.startsWith(QString::fromUtf8("Do e-Deklaracji nie został poprawnie wstawiony kod urzędu."))) << tresc;
    }
    // The prefixed tag has a value, and the empty KodUrzeduX is a different tag, so the code is
    // not empty. The match is therefore on the whole tag name, not a prefix of it.
    EXPECT_FALSE(CzyPustyKodUrzedu(QStringLiteral("<tns:KodUrzedu>0202</tns:KodUrzedu><KodUrzeduX/>")));
    // The namespace prefix is ignored when extracting the value.
    EXPECT_EQ(KodUrzeduZDokumentu(QStringLiteral("<a:KodUrzedu>0202</a:KodUrzedu>")), QStringLiteral("0202"));
    // A five-digit value yields an empty string, while the four-digit value above is returned as
    // it is.
    EXPECT_EQ(KodUrzeduZDokumentu(QStringLiteral("<KodUrzedu>02021</KodUrzedu>")), QString());
}

TEST(EDeklaracje, the_fileable_and_signature_only_forms)
{
    // Each listed form constant must be accepted as fileable, and each in the next list rejected.
    // The form number is streamed so that a failure names the form.
    for (int r : {dPIT36, dPIT37, dPIT28S, dNIP7, dZAP3, dPIT11, dPIT8AR, dPITOP, dIFT1R, dPIT16A, dPITRBS})
        EXPECT_TRUE(CzyEDeklarowalna(r)) << r;
    for (int r : {dNieznana, dPITO, dPITD, dCFR1, dORDZU, dPITDS, dPITBR, dPITMIT, dPITSE})
        EXPECT_FALSE(CzyEDeklarowalna(r)) << r;
    // Only the exact name matches. A suffixed variant such as "PIT-36S_#1" is not treated as
    // signature-only.
    EXPECT_TRUE(CzyTylkoPodpis(QStringLiteral("PIT-36S")));
    EXPECT_FALSE(CzyTylkoPodpis(QStringLiteral("PIT-37")));
    EXPECT_FALSE(CzyTylkoPodpis(QStringLiteral("PIT-36S_#1")));
}

TEST(EDeklaracje, a_devices_signature_is_cut_after_the_documents_own_root)
{
    // The XML declaration and the first root element up to its matching close tag are kept,
    // whatever that root is called. Trailing text and line breaks are dropped.
    EXPECT_EQ(ObetnijPoKorzeniu(QStringLiteral("<?xml version=\"1.0\"?><Deklaracja a=\"1\"><b/></Deklaracja>\r\nśmieci")),
              QStringLiteral("<?xml version=\"1.0\"?><Deklaracja a=\"1\"><b/></Deklaracja>"));
    // A second root after the first is cut off too. The cut follows the first element's own name,
    // not a fixed "Deklaracja".
    EXPECT_EQ(ObetnijPoKorzeniu(QStringLiteral("<ZgloszenieNIP><x/></ZgloszenieNIP><Deklaracja/>")),
              QStringLiteral("<ZgloszenieNIP><x/></ZgloszenieNIP>"));
    // A prefixed root is matched by its full prefixed close tag, and the trailing newline goes.
    EXPECT_EQ(ObetnijPoKorzeniu(QStringLiteral("<tns:Deklaracja><a/></tns:Deklaracja>\n")),
              QStringLiteral("<tns:Deklaracja><a/></tns:Deklaracja>"));
}

TEST(EDeklaracje, the_send_reply_needs_a_reference_number_and_nothing_else)
{
    // The reply is split on '*' after trimming surrounding spaces. The fields are reference
    // number, status and description. A status of 300 still counts as sent, because only a
    // non-empty reference decides wyslano.
    const WynikWysylki ok = OdczytajWynikWysylki(QStringLiteral(" ref-1*300*Brak dokumentu* "));
    EXPECT_TRUE(ok.wyslano);
    EXPECT_EQ(ok.nrRef, QStringLiteral("ref-1"));
    EXPECT_EQ(ok.status, QStringLiteral("300"));
    EXPECT_EQ(ok.statusOpis, QStringLiteral("Brak dokumentu"));
    // An empty first field means no reference number, so nothing counts as sent and the retry
    // message names the missing number.
    const WynikWysylki bezNumeru = OdczytajWynikWysylki(QStringLiteral("*200*OK*"));
    EXPECT_FALSE(bezNumeru.wyslano);
    EXPECT_EQ(bezNumeru.komunikat,
              QString::fromUtf8("System E-Deklaracje nie zwrócił numeru referencyjnego. Spróbuj ponownie."));
    // A reply without separators gets the generic not-sent message instead.
    EXPECT_EQ(OdczytajWynikWysylki(QStringLiteral("nic")).komunikat,
              QString::fromUtf8("Deklaracja nie została wysłana. Spróbuj ponownie."));
}

TEST(EDeklaracje, the_confirmation_names_the_office_or_the_test_server)
{
    // With the first argument false the text is the official one and the office name is
    // upper-cased. The second argument switches between the two lead-in wordings.
    EXPECT_EQ(PytanieOWysylke(false, true, QString::fromUtf8("Urząd Skarbowy w Bolesławcu")),
              QString::fromUtf8("TO JEST OFICJALNE złożenie deklaracji.\r\n\r\nDeklaracja zostanie wysłana do urzędu:\r\n\r\n"
                                "URZĄD SKARBOWY W BOLESŁAWCU"));
    // An empty office name is replaced by an error line telling the user to check the taxpayer's
    // data.
    EXPECT_TRUE(PytanieOWysylke(false, false, {}).endsWith(
        QString::fromUtf8("Podpisana deklaracja zostanie wysłana do urzędu:\r\n\r\nBŁĄD WYBORU URZĘDU SKARBOWEGO, SPRAWDŹ DANE PODATNIKA!")));
    // With the first argument true the test-server text is returned and the office name is not
    // used.
    EXPECT_EQ(PytanieOWysylke(true, false, QStringLiteral("x")),
              QString::fromUtf8("TO NIE JEST OFICJALNE złożenie deklaracji.\r\n\r\n"
                                "Podpisana deklaracja zostanie wysłana na SERWER TESTOWY systemu E-Deklaracje."));
}

// Phone, help e-mail and producer e-mail. The expected help-block and producer lines below are
// built from these values.
const KontaktyEDeklaracji Kontakty{QStringLiteral("22 111"), QStringLiteral("pomoc@bramka"), QStringLiteral("wsparcie@producent")};

// Counts lines that equal the text exactly. This is how the number of help blocks in an
// explanation is measured.
int ile(const QStringList& linie, const QString& tekst)
{
    int n = 0;
    for (const QString& l : linie)
        n += l == tekst ? 1 : 0;
    return n;
}

TEST(UPO, status_texts_follow_the_code_groups)
{
    const QString pomoc = QString::fromUtf8("Pomoc Techniczna systemu E-Deklaracje:");
    // dowolny is passed straight to WyjasnijStatus. blokowPomocy is the expected number of
    // help-block headers, and kwota and doProducenta are the expected button flags.
    struct Przypadek {
        const char* nazwa;
        QString odpowiedz;
        bool dowolny;
        bool blad;
        int blokowPomocy;
        bool kwota;
        bool doProducenta;
        const char* fragment;
    };
    // The 412 and 414 rows differ only in dowolny. With false, 412 offers the producer button and
    // no help block. With true, each gets one help block and different advice. 400 carries two
    // help blocks and 301 is not an error.
    const std::vector<Przypadek> przypadki = {
        {"301 processing", "*301*Dokument w trakcie przetwarzania*", false, false, 1, false, false, "UWAGA: dokument może być"},
        {"400 twice", "*400*Błąd*", false, true, 2, false, false, "W przypadku otrzymania komunikatu z tym błędem należy skontaktować się bezpośrednio z pomocą"},
        {"411 duplicate", "*411*Duplikat*", false, true, 0, false, false, "Otrzymanie komunikatu z błędem 411 oznacza"},
        {"412 own", "*412*Niezgodność*", false, true, 0, false, true, "skontaktować się z producentem oprogramowania: wsparcie@producent"},
        {"412 typed", "*412*Niezgodność*", true, true, 1, false, false, "Przyczyny tego błędu należy upatrywać w niezgodnym"},
        {"414 own", "*414*Kwota*", false, true, 0, true, false, "CO ZROBIĆ? \r\n    Po otrzymaniu komunikatu o błędzie 414"},
        {"414 typed", "*414*Kwota*", true, true, 1, true, false, "3. W danych autoryzujących wpisałeś błędną kwotę"},
        {"300 reference", "*300*Brak*", false, true, 0, false, false, "Sprawdź poprawność wpisanego numeru referencyjnego."},
        {"405 certificate", "*405*Cert*", false, true, 0, false, false, "ze swoim dostawcą certyfikatów."},
    };
    for (const Przypadek& p : przypadki) {
        const WyjasnienieStatusu w = WyjasnijStatus(p.odpowiedz, p.dowolny, Kontakty);
        const QStringList t = w.tekst();
        EXPECT_EQ(w.blad, p.blad) << p.nazwa;
        EXPECT_EQ(ile(t, pomoc), p.blokowPomocy) << p.nazwa;
        EXPECT_EQ(w.przyciskKwota, p.kwota) << p.nazwa;
        EXPECT_EQ(w.przyciskDoProducenta, p.doProducenta) << p.nazwa;
        EXPECT_TRUE(t.join(QLatin1Char('|')).contains(QString::fromUtf8(p.fragment))) << p.nazwa;
        // In every case the raw reply appears as the fifth line of the text.
        EXPECT_EQ(t.at(4), p.odpowiedz) << p.nazwa;
        // The first line is bold, red for errors and blue for information.
        EXPECT_EQ(w.linie.front().kolor, p.blad ? LiniaWyjasnienia::Kolor::Czerwony : LiniaWyjasnienia::Kolor::Niebieski);
        EXPECT_TRUE(w.linie.front().pogrubiona);
    }
    const QStringList w301 = WyjasnijStatus(QStringLiteral("*301*x*"), false, Kontakty).tekst();
    // The 301 text ends with the help header, then "Tel." and "e-mail: " joined to the contact
    // values without extra spacing.
    EXPECT_EQ(w301.mid(w301.size() - 3),
              (QStringList{pomoc, QStringLiteral("Tel.22 111"), QStringLiteral("e-mail: pomoc@bramka")}));
    EXPECT_EQ(w301.at(1), QStringLiteral(" "));
    EXPECT_EQ(w301.at(2), QStringLiteral("INFORMACJA:"));
    // The red colour of an error reaches the HTML form as "#ff0000".
    EXPECT_TRUE(WyjasnijStatus(QStringLiteral("*412*x*"), false, Kontakty).html().contains(QStringLiteral("#ff0000")));
}

TEST(UPO, a_receipt_is_read_by_its_tags)
{
    // The receipt carries an XML character reference in the name, an empty NIP1 with a filled
    // PESEL1, and a time stamp that is Base64 of an 8-bit string with one non-ASCII byte. The
    // status triple follows the closing tag.
    const QString odp = QStringLiteral(
        "<Potwierdzenie><NazwaPodmiotuPrzyjmujacego>Ministerstwo Finans&#xF3;w</NazwaPodmiotuPrzyjmujacego>"
        "<NumerReferencyjny>abc</NumerReferencyjny><SkrotDokumentu>S1</SkrotDokumentu>"
        "<SkrotZlozonejStruktury>S2</SkrotZlozonejStruktury><NazwaStrukturyLogicznej>PIT-37(31)</NazwaStrukturyLogicznej>"
        "<DataWplyniecia>2026-03-05T10:20:00</DataWplyniecia><StempelCzasu>") +
        QString::fromLatin1(QByteArray("stempel \xB9").toBase64()) +
        QStringLiteral("</StempelCzasu><NIP1></NIP1><PESEL1>80051712345</PESEL1><KodUrzedu>9999</KodUrzedu>"
                       "</Potwierdzenie>*200*Przyjęto*");
    ASSERT_TRUE(CzyOdpowiedzToUPO(odp));
    const DaneUPO u = OdczytajUPO(odp);
    EXPECT_EQ(u.nr_ref_upo, QStringLiteral("abc"));
    EXPECT_EQ(u.skrot_zl_dok, QStringLiteral("S2"));
    // Because NIP1 is empty, the PESEL1 value fills nip1 and nip2 stays empty.
    EXPECT_EQ(u.nip1, QStringLiteral("80051712345"));
    EXPECT_EQ(u.nip2, QString());
    // The stamp must come back Base64-decoded and converted from its single-byte encoding to
    // Unicode.
    EXPECT_EQ(u.stempel_czasu, QString::fromUtf8("stempel ą"));
    EXPECT_EQ(u.kodUrzedu, QString()); // no database, no name
    // The code between the first two asterisks is read after trimming spaces.
    EXPECT_EQ(KodStatusuUPO(QStringLiteral(" *414*x* ")), QStringLiteral("414"));
    // Without a closing asterisk, or with text before the first one, no code is returned.
    EXPECT_EQ(KodStatusuUPO(QStringLiteral("*41")), QString());
    EXPECT_EQ(KodStatusuUPO(QStringLiteral("blad*414*")), QString());
}

} // namespace
