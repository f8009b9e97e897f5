// The persons of a set on a temporary database: picking the taxpayer, the
// spouse and the employer in the registers, and storing the persons of the
// global values as new or over the stored ones.

#include "wizard/wybor_osoby.h"

#include "data/baza_danych.h"
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "platform/db/sql_connection.h"
#include "tests/support/fake_services.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Fixture on a fresh database module in a temporary folder. Both register pickers are replaced by
// stubs that record what they were asked and leave the table's cursor on the row whose ID is in
// wybierz.
class WyborOsobyTest : public ::testing::Test {
protected:
    // The module becomes the global dmBazaDanych, through which the wizard functions reach the
    // tables. The real pickers are saved before the stubs overwrite them.
    void SetUp() override
    {
        baza = std::make_unique<TdmBazaDanych>(folder.file(QStringLiteral("Dane.db")));
        baza->DataModuleCreate();
        dmBazaDanych = baza.get();
        stareOsoby = RejestrPodatnikow;
        starePracodawcy = RejestrPracodawcow;
        // Returns false without touching the table when wybierz is negative, which the tests use
        // as a cancelled picker. Otherwise it succeeds only when locate finds the row and leaves
        // the dataset on it.
        RejestrPodatnikow = [this](db::Dataset& t, const WyborOsoby& w) {
            wybory.push_back(w);
            return wybierz >= 0 && t.locate(QStringLiteral("ID"), wybierz);
        };
        // Keeps the two flags the code under test passed, so a test can check when the tax office
        // is asked for. Success rests only on finding the row.
        RejestrPracodawcow = [this](db::Dataset& t, bool us, bool ift) {
            urzadIFT = {us, ift};
            return t.locate(QStringLiteral("ID"), wybierz);
        };
    }
    // The global is cleared after the pickers are restored, because baza is freed with the fixture
    // and the pointer would otherwise outlive it.
    void TearDown() override
    {
        RejestrPodatnikow = stareOsoby;
        RejestrPracodawcow = starePracodawcy;
        dmBazaDanych = nullptr;
    }
    // The program's own pickers (the registers), put back for later tests.
    std::function<bool(db::Dataset&, const WyborOsoby&)> stareOsoby;
    std::function<bool(db::Dataset&, bool, bool)> starePracodawcy;

    // Opens the address table on first use and appends a Polish address whose town and post office
    // are both miasto. Returns the ID the posted row got.
    int adres(const QString& miasto)
    {
        db::Dataset& a = baza->tblAdresy;
        if (!a.active())
            a.open();
        a.append();
        a.setValue(QStringLiteral("KRAJ"), QStringLiteral("POLSKA"));
        a.setValue(QStringLiteral("MIEJSCOWOSC"), miasto);
        a.setValue(QStringLiteral("POCZTA"), miasto);
        a.post();
        return a.asInt(QStringLiteral("ID"));
    }
    // Each call adds its own Radom address first. It then adds a taxpayer pointing at that
    // address, with a fixed first name, office and birth date (1980-05-14) that the first test
    // checks after the copy.
    int osoba(const QString& nazwisko, const QString& pesel, const QString& nip, const QString& peselNip)
    {
        const int idAdresu = adres(QStringLiteral("Radom"));
        db::Dataset& t = baza->tblPodatnicy;
        if (!t.active())
            t.open();
        t.append();
        t.setValue(QStringLiteral("NAZWISKO"), nazwisko);
        t.setValue(QStringLiteral("IMIE1"), QStringLiteral("Jan"));
        t.setValue(QStringLiteral("PESEL"), pesel);
        t.setValue(QStringLiteral("NIP"), nip);
        t.setValue(QStringLiteral("PESEL_NIP"), peselNip);
        t.setValue(QStringLiteral("URZAD_SK"), QStringLiteral("Urząd Skarbowy w Radomiu"));
        t.setValue(QStringLiteral("DATA_UR"), QDate(1980, 5, 14));
        t.setValue(QStringLiteral("ID_ADRES"), idAdresu);
        t.post();
        return t.asInt(QStringLiteral("ID"));
    }
    // The global node of the wizard data: the pickers copy into it, and the storing functions read
    // from it.
    TKreatorDaneNode& g() { return dane.Globalne(); }

    test::FakeServices uslugi;
    // Declared before baza, so the module is destroyed before the folder that holds its file.
    test::TempProgramFolder folder;
    std::unique_ptr<TdmBazaDanych> baza;
    TKreatorDane dane;
    // The ID the stubs locate. Starting at -1 means a taxpayer pick fails until a test sets an ID.
    int wybierz = -1;
    // Every request passed to the taxpayer stub, in call order.
    std::vector<WyborOsoby> wybory;
    std::pair<bool, bool> urzadIFT{};
};

// Counts the rows of a fixed table name through the connection, or gives -1 when the query yields
// no row.
int policz(db::SqlConnection& c, const char* tabela)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

TEST_F(WyborOsobyTest, TaxpayerIsCopiedWithAddressAndTheSamePersonIsRefusedAsSpouse)
{
    wybierz = osoba(QStringLiteral("Nowak"), QStringLiteral("80051412345"), QStringLiteral("123-456-32-18"), QString());
    ASSERT_TRUE(WybierzPodatnika(dane, false, false, false));
    // The first call asks for the taxpayer, so the request's spouse flag is off.
    EXPECT_FALSE(wybory[0].malzonek);
    EXPECT_EQ(g().GetWartoscAsInteger(QStringLiteral("pod_DBID")), wybierz);
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("pod_Nazwisko")), QStringLiteral("Nowak"));
    // The register NIP "123-456-32-18" arrives with its dashes dropped, as "1234563218".
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("pod_NIP")), QStringLiteral("1234563218"));
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("urzad_skarbowy")), QStringLiteral("Urząd Skarbowy w Radomiu"));
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("pod_miejscowosc")), QStringLiteral("Radom"));
    EXPECT_EQ(g().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")), RokPodatkowy);
    // The date is held as a day count from 1899-12-30; adding it back to that day gives the birth
    // date.
    EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(g().GetWartoscAsDate(QStringLiteral("pod_dataur")))), QDate(1980, 5, 14));
    // The PESEL is the identifier the forms print, in the register too.
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("pod_PESEL_NIP")), QStringLiteral("80051412345"));
    // The refresh makes the dataset reread the row, which was stored with an empty PESEL_NIP and
    // has since been written by the copy.
    baza->tblPodatnicy.refresh();
    ASSERT_TRUE(baza->tblPodatnicy.locate(QStringLiteral("ID"), wybierz));
    EXPECT_EQ(baza->tblPodatnicy.text(QStringLiteral("PESEL_NIP")), QStringLiteral("80051412345"));

    // The same person as spouse: refused, nothing copied.
    const QString przed = g().GetWartoscAsString(QStringLiteral("mal_Nazwisko"));
    // Picking the same row as spouse fails before any mal_ value changes, and shows exactly one
    // message.
    EXPECT_FALSE(WybierzPodatnika(dane, true, false, false));
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text,
              QStringLiteral("Wybrano te same dane co u podatnika. Zdefiniuj lub wybierz inne."));
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("mal_Nazwisko")), przed);
    // mal_DBID stays 0 because the refused pick never set it.
    EXPECT_EQ(g().GetWartoscAsInteger(QStringLiteral("mal_DBID")), 0);

    // Another person as spouse; then that one as taxpayer is refused.
    wybierz = osoba(QStringLiteral("Nowakowa"), QString(), QString(), QStringLiteral("1234563218"));
    // A different row is accepted as spouse, and its office goes to mal_urzad_skarbowy.
    ASSERT_TRUE(WybierzPodatnika(dane, true, false, false));
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("mal_Nazwisko")), QStringLiteral("Nowakowa"));
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("mal_urzad_skarbowy")), QStringLiteral("Urząd Skarbowy w Radomiu"));
    // The spouse's row picked as taxpayer is now refused the other way round, and the taxpayer's
    // surname is still the first person's.
    EXPECT_FALSE(WybierzPodatnika(dane, false, false, false));
    EXPECT_EQ(uslugi.messages.shown.back().text,
              QStringLiteral("Wybrano te same dane co u małżonka. Zdefiniuj lub wybierz inne."));
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("pod_Nazwisko")), QStringLiteral("Nowak"));

    // Cancelled picker: nothing.
    wybierz = -1;
    // With wybierz at -1 the stub reports a cancel, so the call returns false.
    EXPECT_FALSE(WybierzPodatnika(dane, false, false, false));
}

TEST_F(WyborOsobyTest, CompanyEmployerFillsItsNameAndOnlyOfficeFormsTheOffice)
{
    db::Dataset& p = baza->tblPracodawcy;
    p.open();
    p.append();
    p.setValue(QStringLiteral("PESEL_NIP"), QStringLiteral("526-000-12-46"));
    // With CZY_OS_FIZ at 0 the copy fills prac_nazwa and leaves prac_nazwisko alone.
    p.setValue(QStringLiteral("CZY_OS_FIZ"), 0);
    p.setValue(QStringLiteral("NAZWA"), QStringLiteral("ABC sp. z o.o."));
    p.setValue(QStringLiteral("URZAD_SK"), QStringLiteral("Urząd Skarbowy Warszawa-Bielany"));
    p.setValue(QStringLiteral("ID_ADRES"), adres(QStringLiteral("Warszawa")));
    p.post();
    wybierz = p.asInt(QStringLiteral("ID"));
    // A preset surname that has to survive the copy of a company.
    g().SetWartoscAsString(QStringLiteral("prac_nazwisko"), QStringLiteral("bez zmian"));

    // For IFT-1R both picker flags must be set and the office copied. For PIT-11 both flags must
    // be clear and the office left empty.
    for (const auto& [forma, urzad] : {std::pair{"PIT-11", false}, std::pair{"IFT-1R", true}}) {
        SCOPED_TRACE(forma);
        // The office is cleared every round, so each round sees only what its own copy wrote.
        g().SetWartoscAsString(QStringLiteral("urzad_skarbowy"), QString());
        g().SetWartoscAsString(QStringLiteral("pit_pracodawcy"), QString::fromLatin1(forma));
        ASSERT_TRUE(WybierzPracodawce(dane));
        EXPECT_EQ(urzadIFT, std::make_pair(urzad, urzad));
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_nazwa")), QStringLiteral("ABC sp. z o.o."));
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_nazwisko")), QStringLiteral("bez zmian"));
        // "526-000-12-46" is copied as "5260001246".
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_PESEL_NIP")), QStringLiteral("5260001246"));
        // prac_poczta comes from the address row, where adres set the post office to Warszawa.
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_poczta")), QStringLiteral("Warszawa"));
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("urzad_skarbowy")),
                  urzad ? QStringLiteral("Urząd Skarbowy Warszawa-Bielany") : QString());
    }
}

TEST_F(WyborOsobyTest, StoringWritesAddressAndPersonTogetherOrNeither)
{
    // The stored row must take this office, not the mal_ office set next.
    g().SetWartoscAsString(QStringLiteral("urzad_skarbowy"), QStringLiteral("Urząd Skarbowy w Radomiu"));
    g().SetWartoscAsString(QStringLiteral("mal_urzad_skarbowy"), QStringLiteral("inny urząd"));
    // The surrounding spaces are trimmed on storing, leaving "Kowalska".
    g().SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral(" Kowalska "));
    // After storing, the PESEL column is still empty even though this value is set.
    g().SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), QStringLiteral("02070803628"));
    g().SetWartoscAsString(QStringLiteral("mal_miejscowosc"), QStringLiteral("Radom"));
    // true stores the spouse, and the new row's ID comes back in mal_DBID.
    ASSERT_TRUE(DodajDaneDoBazyPodatnikowZGlobalnych(dane, true));
    const int id = g().GetWartoscAsInteger(QStringLiteral("mal_DBID"));
    ASSERT_GT(id, 0);
    db::Dataset& t = baza->tblPodatnicy;
    t.refresh();
    ASSERT_TRUE(t.locate(QStringLiteral("ID"), id));
    EXPECT_EQ(t.text(QStringLiteral("NAZWISKO")), QStringLiteral("Kowalska"));
    EXPECT_EQ(t.text(QStringLiteral("URZAD_SK")), QStringLiteral("Urząd Skarbowy w Radomiu"));
    EXPECT_EQ(t.text(QStringLiteral("PESEL")), QString());
    baza->tblAdresy.refresh();
    // The person's ID_ADRES leads to the address row written by the same store.
    ASSERT_TRUE(baza->tblAdresy.locate(QStringLiteral("ID"), t.value(QStringLiteral("ID_ADRES"))));
    EXPECT_EQ(baza->tblAdresy.text(QStringLiteral("MIEJSCOWOSC")), QStringLiteral("Radom"));

    // Over the stored one: the person and its address change.
    g().SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("Nowak"));
    g().SetWartoscAsString(QStringLiteral("mal_miejscowosc"), QStringLiteral("Kielce"));
    // The edit writes over the row named by mal_DBID and over its address.
    ASSERT_TRUE(EdytujDaneWBaziePodatnikowZGlobalnych(dane, true));
    t.refresh();
    ASSERT_TRUE(t.locate(QStringLiteral("ID"), id));
    EXPECT_EQ(t.text(QStringLiteral("NAZWISKO")), QStringLiteral("Nowak"));
    baza->tblAdresy.refresh();
    ASSERT_TRUE(baza->tblAdresy.locate(QStringLiteral("ID"), t.value(QStringLiteral("ID_ADRES"))));
    EXPECT_EQ(baza->tblAdresy.text(QStringLiteral("MIEJSCOWOSC")), QStringLiteral("Kielce"));
    // With an ID that no stored row has here, the edit fails.
    g().SetWartoscAsInteger(QStringLiteral("mal_DBID"), id + 100);
    EXPECT_FALSE(EdytujDaneWBaziePodatnikowZGlobalnych(dane, true));

    // A person the database refuses: no address is left behind, the user is told.
    const int adresy = policz(baza->conPolaczenie, "ADRES");
    const int osoby = policz(baza->conPolaczenie, "PODATNIK");
    // A trigger aborting every insert into PODATNIK makes the person insert fail. Equal ADRES
    // counts show that the address insert of the same store was undone too.
    baza->conPolaczenie.exec(QStringLiteral(
        "CREATE TRIGGER odmowa BEFORE INSERT ON PODATNIK BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    // A preset pod_DBID shows that a failed store leaves it unchanged.
    g().SetWartoscAsInteger(QStringLiteral("pod_DBID"), 77);
    // Cleared so that the single message checked is the one from this failure.
    uslugi.messages.shown.clear();
    // false stores the taxpayer.
    EXPECT_FALSE(DodajDaneDoBazyPodatnikowZGlobalnych(dane, false));
    EXPECT_EQ(policz(baza->conPolaczenie, "ADRES"), adresy);
    EXPECT_EQ(policz(baza->conPolaczenie, "PODATNIK"), osoby);
    EXPECT_EQ(g().GetWartoscAsInteger(QStringLiteral("pod_DBID")), 77);
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_TRUE(uslugi.messages.shown[0].text.startsWith(QStringLiteral("Nie udało się zapisać danych osoby")));
}
