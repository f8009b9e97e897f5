// The e-declaration of a whole declaration set built and calculated through
// the report engine, as `davevo-tool calc --xml` writes it: the real
// layouts, the calculation classes, the writers and the store together.

#include "calc/zestaw_obliczeniowy.h"
#include "edeclaration/edeklaracja_zestawu.h"
#include "tests/edeclaration/edek_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// A person's identity on every report of the set ("R" = report name, "C" =
// cell stem, "S" = the person's suffix).
QString osobaTsv(const QString& raport, const QString& rdzen, const QString& s, const QString& id,
                 const QString& imie, const QString& nazwisko, const QString& ur)
{
    // Builds four TSV rows of the form "report\tcell\tvalue\n", where each cell name is stem +
    // field + suffix. For example, ("PIT-37", "kom_pit37_", "_podatnik", ...) gives
    // "PIT-37\tkom_pit37_NIP_PESEL_podatnik\t<id>", then the imie, nazwisko and data_ur rows.
    // Every row ends in a newline, so several results can be joined into one values text.
    return raport + "\t" + rdzen + "NIP_PESEL" + s + "\t" + id + "\n" + raport + "\t" + rdzen + "imie" + s + "\t" + imie +
           "\n" + raport + "\t" + rdzen + "nazwisko" + s + "\t" + nazwisko + "\n" + raport + "\t" + rdzen + "data_ur" + s +
           "\t" + ur + "\n";
}

// Adds eight address rows for one person on one report, using the same cell-naming rule as
// osobaTsv. Its postal code is the one the tests later look for in <KodPocztowy>.
QString adresTsv(const QString& raport, const QString& rdzen, const QString& s)
{
    QString t;
    // The pairs keep a fixed order. Values with non-ASCII letters go through QString::fromUtf8 so
    // they reach the cell unchanged.
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, const char*>>{
             {"kraj", "POLSKA"}, {"wojew", "MAZOWIECKIE"}, {"powiat", "WARSZAWA"}, {"gmina", "WARSZAWA"},
             {"ulica", "PUŁAWSKA"}, {"dom", "12"}, {"miasto", "WARSZAWA"}, {"kod_poczt", "02-515"}})
        t += raport + "\t" + rdzen + k + s + "\t" + QString::fromUtf8(v) + "\n";
    return t;
}

// Identity numbers for the taxpayer and the spouse, typed into the NIP_PESEL cells.
const QString Jan = "80051712345";
const QString Anna = "82020112345";

// Adds two helpers to EdekTest. One runs a set end to end into XML. The other splits a written
// document into its attachments and validates each one.
class EDeklaracjaZestawuTest : public EdekTest {
protected:
    // Builds the set of the command line, types the values, calculates and
    // writes the e-declaration as the tool does.
    QString zXml(const QString& polecenie, const QString& wartosci)
    {
        // The order matters. Zbuduj creates the reports named on the command line, UstawZTekstu
        // types the values into them, and PrzeliczListe fills the calculated cells. Only after
        // that does EDeklaracjaZestawu write the document. If the write came before the
        // calculation, the calculated cells would still hold their defaults.
        ZestawObliczeniowy zestaw;
        zestaw.Zbuduj(ParsujOpisZestawu(polecenie.split(' ', Qt::SkipEmptyParts)));
        zestaw.UstawZTekstu(wartosci, "values");
        zestaw.PrzeliczListe();
        return EDeklaracjaZestawu(zestaw);
    }

    // Returns the element name of each attachment, in document order. Each attachment's text is
    // validated against the schema found under its name. Each failing attachment adds one entry to
    // bledy: its name, its errors joined with "; ", and its whole text, so a failed expectation
    // shows the XML at fault.
    static QStringList nazwyIBledy(const QString& tresc, QStringList* bledy)
    {
        QStringList nazwy;
        for (const Zalacznik& z : zalaczniki(tresc)) {
            nazwy << z.nazwa;
            const QStringList b = waliduj(z.tekst, SchematyZalacznikow.at(z.nazwa));
            if (!b.isEmpty())
                *bledy << z.nazwa + ": " + b.join("; ") + "\n" + QString::fromUtf8(z.tekst);
        }
        return nazwy;
    }
};

// PIT-37 with three attachments: the employment amounts are typed, and PIT/O, PIT/D and PIT-2K
// each get the same identity.
TEST_F(EDeklaracjaZestawuTest, a_calculated_pit37_with_pito_pitd_and_pit2k_stores_valid_attachments)
{
    const QString P = "PIT-37", p = "kom_pit37_";
    QString v = osobaTsv(P, p, "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17") + adresTsv(P, p, "_podatnik");
    v += P + "\t" + p + "urzad\tUrząd Skarbowy w Bolesławcu\n";
    v += P + "\t" + p + "doch_przych_praca\t85000\n" + P + "\t" + p + "doch_koszt_praca\t3000\n" + P + "\t" + p +
         "doch_zaliczka_praca\t6800\n";
    v += osobaTsv("PIT/O", "kom_pitO_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
    v += "PIT/O\tkom_pitO_internet_podatnik\t760\n";
    // Eight children with distinct numbers built as "152110" + (i-1) + "2345". For i = 1 this
    // gives "15211002345". Each child gets 12 months, giving the eight P_E rows counted below.
    for (int i = 1; i <= 8; ++i)
        v += QString("PIT/O\tkom_pitO_pesel_dziecko%1\t152110%2%3\n").arg(i).arg(i - 1).arg("2345") +
             QString("PIT/O\tkom_pitO_liczba_miesiecy_podatnik%1\t12\n").arg(i);
    v += osobaTsv("PIT/D", "kom_pitD_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
    v += "PIT/D\tkom_pitD_kwota_odsetek\t1000\n";
    v += osobaTsv("PIT-2K", "kom_pit2K_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
    v += "PIT-2K\tkom_pit2K_rodz_inwest_zakup\t1\nPIT-2K\tkom_pit2K_kwota1\t300000\nPIT-2K\tkom_pit2K_kwota2\t250000\n"
         "PIT-2K\tkom_pit2K_rok3\t2006\nPIT-2K\tkom_pit2K_kwota3\t1000\n";

    const QString tresc = zXml("--form PIT-37 --attach PIT/O --attach PIT/D --attach PIT-2K", v);
    // Exactly one record is stored for the set.
    ASSERT_EQ(rekordy(), 1);
    // The declaration line ends with the only newline, so the document itself is on a single line.
    EXPECT_EQ(tresc.count('\n'), 1) << "one line after the declaration";
    EXPECT_TRUE(tresc.contains("<KodPocztowy>02-515</KodPocztowy>")) << tresc.toStdString();
    EXPECT_TRUE(tresc.contains("<P_52>85000.00</P_52>")) << tresc.toStdString();
    EXPECT_EQ(tresc.count("<zo3x:P_E typ=\"G\">"), 8) << "every one of the eight children rows";
    QStringList bledy;
    // QStringList equality is order-sensitive. The expected order matches the order of the
    // --attach options.
    EXPECT_EQ(nazwyIBledy(tresc, &bledy),
              (QStringList{"zo3x:Zalacznik_PIT_O", "zd:Zalacznik_PIT_D", "z2k:Zalacznik_PIT-2K"}));
    EXPECT_EQ(bledy, QStringList());
}

// A joint PIT-37. Both persons' identities go on the main form and on each PIT/O copy. The ":M"
// copies carry the spouse's amounts.
TEST_F(EDeklaracjaZestawuTest, a_joint_pit37_carries_the_spouses_attachments_and_they_validate)
{
    const QString P = "PIT-37", p = "kom_pit37_";
    QString v = osobaTsv(P, p, "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17") + adresTsv(P, p, "_podatnik");
    v += osobaTsv(P, p, "_malzonek", Anna, "ANNA", "KOWALSKA", "1982-02-01") + adresTsv(P, p, "_malzonek");
    v += P + "\t" + p + "urzad\tUrząd Skarbowy w Bolesławcu\n";
    v += P + "\t" + p + "doch_przych_praca\t150000\n" + P + "\t" + p + "doch_przych_praca_malz\t100001\n";
    // PIT/O and PIT/O:M each receive both persons' identities, under the _podatnik and _malzonek
    // suffixes.
    for (const QString& r : {QString("PIT/O"), QString("PIT/O:M")}) {
        v += osobaTsv(r, "kom_pitO_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
        v += osobaTsv(r, "kom_pitO_", "_malzonek", Anna, "ANNA", "KOWALSKA", "1982-02-01");
    }
    v += "PIT/O\tkom_pitO_internet_podatnik\t500\nPIT/O:M\tkom_pitO_internet_malzonek\t700\n";
    // On PIT/D:M the spouse is typed under the _podatnik suffix, as the only person on that
    // report.
    v += osobaTsv("PIT/D:M", "kom_pitD_", "_podatnik", Anna, "ANNA", "KOWALSKA", "1982-02-01");
    v += "PIT/D:M\tkom_pitD_kwota_odsetek\t400\n";

    const QString tresc = zXml("--form PIT-37 --spouse --attach PIT/O --attach PIT/O:M --attach PIT/D:M", v);
    EXPECT_TRUE(tresc.contains("<Podmiot2 rola=\"Małżonek\">")) << tresc.toStdString();
    EXPECT_TRUE(tresc.contains("<P_9>2</P_9>")) << tresc.toStdString();
    // the spouse's postal code is written in the schema's form too
    EXPECT_EQ(tresc.count("<KodPocztowy>02-515</KodPocztowy>"), 2) << tresc.toStdString();
    QStringList bledy;
    const QStringList nazwy = nazwyIBledy(tresc, &bledy);
    EXPECT_EQ(nazwy.count("zo3x:Zalacznik_PIT_O"), 2) << "one PIT/O document for each person's first copy";
    EXPECT_EQ(nazwy.count("zd:Zalacznik_PIT_D"), 1);
    EXPECT_TRUE(tresc.contains("<zo3x:Podmiot2 rola=\"Małżonek\">")) << tresc.toStdString();
    EXPECT_EQ(bledy, QStringList());
}

// PIT-38 with PIT/ZG. Here the whole document, attachment included, is validated against one
// schema instead of per attachment.
TEST_F(EDeklaracjaZestawuTest, a_calculated_pit38_with_pitzg_validates_whole)
{
    const QString P = "PIT-38", p = "kom_pit38_";
    QString v = osobaTsv(P, p, "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17") + adresTsv(P, p, "_podatnik");
    // the year is typed: no calculation of this form fills it from the wizard
    v += P + "\t" + p + "urzad\tUrząd Skarbowy w Bolesławcu\n" + P + "\t" + p + "rok\t2025\n";
    v += P + "\t" + p + "przy_pit8c\t10000\n" + P + "\t" + p + "koszt_pit8c\t4000\n";
    v += "PIT/ZG\tkom_pitZG_kraj\tNiemcy\nPIT/ZG\tkom_pitZG_dochod_pit38\t100\n";

    const QString tresc = zXml("--form PIT-38 --attach PIT/ZG", v);
    EXPECT_TRUE(tresc.contains("<zg38:Zalacznik_PIT_ZG>")) << tresc.toStdString();
    EXPECT_EQ(waliduj(tresc.toUtf8(), SchematPIT38), QStringList()) << tresc.toStdString();
}

// A joint PIT-36. On this layout the spouse's suffix is "_malz", not the "_malzonek" used on
// PIT-37.
TEST_F(EDeklaracjaZestawuTest, a_calculated_joint_pit36_with_its_attachments_validates_whole)
{
    const QString P = "PIT-36", p = "kom_pit36_";
    QString v = osobaTsv(P, p, "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17") + adresTsv(P, p, "_podatnik");
    v += osobaTsv(P, p, "_malz", Anna, "ANNA", "KOWALSKA", "1982-02-01") + adresTsv(P, p, "_malz");
    v += P + "\t" + p + "urzad\tUrząd Skarbowy w Bolesławcu\n" + P + "\t" + p + "rok\t2025\n";
    v += P + "\t" + p + "doch_przych_praca\t150000\n" + P + "\t" + p + "doch_zaliczka_praca\t12000\n" + P + "\t" + p +
         "doch_przych_praca_malz\t40000\n" + P + "\t" + p + "doch_zaliczka_praca_malz\t2000\n";
    v += P + "\t" + p + "zal_pitZG\t2\n" + P + "\t" + p + "sposob_2\t1\n";
    v += osobaTsv("PIT/O", "kom_pitO_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
    v += "PIT/O\tkom_pitO_internet_podatnik\t760\nPIT/O\tkom_pitO_pesel_dziecko1\t15211012345\n"
         "PIT/O\tkom_pitO_liczba_miesiecy_podatnik1\t12\n";
    v += osobaTsv("PIT/D", "kom_pitD_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
    v += "PIT/D\tkom_pitD_kwota_odsetek\t1000\n";
    v += osobaTsv("PIT-2K", "kom_pit2K_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
    v += "PIT-2K\tkom_pit2K_rodz_inwest_zakup\t1\nPIT-2K\tkom_pit2K_kwota1\t300000\nPIT-2K\tkom_pit2K_kwota2\t250000\n"
         "PIT-2K\tkom_pit2K_rok3\t2006\nPIT-2K\tkom_pit2K_kwota3\t1000\n";
    // Two PIT/ZG reports, each with the taxpayer's identity and a country.
    for (const QString& zg : {QString("PIT/ZG"), QString("PIT/ZG:1")}) {
        v += osobaTsv(zg, "kom_pitZG_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
        v += zg + "\tkom_pitZG_kraj\tNiemcy\n";
    }

    const QString tresc = zXml("--form PIT-36 --spouse --attach PIT/O --attach PIT/D --attach PIT-2K --attach PIT/ZG "
                               "--attach PIT/ZG:P:1",
                               v);
    EXPECT_TRUE(tresc.contains("<Podmiot2 rola=\"Małżonek\">")) << tresc.toStdString();
    EXPECT_TRUE(tresc.contains("<P_77>150000.00</P_77>") && tresc.contains("<P_139>40000.00</P_139>"))
        << tresc.toStdString();
    // The substring matches both the opening and the closing tag of each element. Two attachments
    // give four matches, and 4 / 2 = 2.
    EXPECT_EQ(tresc.count("zg36:Zalacznik_PIT_ZG>") / 2, 2);
    EXPECT_EQ(waliduj(tresc.toUtf8(), QStringLiteral("http://crd.gov.pl/wzor/2025/09/24/13871/schemat.xsd")),
              QStringList())
        << tresc.toStdString();
}

TEST_F(EDeklaracjaZestawuTest, a_calculated_pit28_with_pito_validates_whole)
{
    const QString P = "PIT-28", p = "kom_pit28_";
    QString v = osobaTsv(P, p, "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17") + adresTsv(P, p, "_podatnik");
    v += P + "\t" + p + "urzad\tUrząd Skarbowy w Bolesławcu\n" + P + "\t" + p + "rok\t2025\n";
    v += P + "\t" + p + "przychod_85_wl_nazwisko\t80000\n" + P + "\t" + p + "przychod_3_wl_nazwisko\t20000\n";
    v += osobaTsv("PIT/O", "kom_pitO_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17");
    v += "PIT/O\tkom_pitO_pesel_dziecko1\t15211012345\nPIT/O\tkom_pitO_4plus_podatnik1\t1\n";

    const QString tresc = zXml("--form PIT-28 --attach PIT/O", v);
    EXPECT_TRUE(tresc.contains("<P_28>80000.00</P_28>")) << tresc.toStdString();
    EXPECT_TRUE(tresc.contains("<zo28:Zalacznik_PIT_O>")) << tresc.toStdString();
    EXPECT_EQ(waliduj(tresc.toUtf8(), QStringLiteral("http://crd.gov.pl/wzor/2025/10/10/13916/schemat.xsd")),
              QStringList())
        << tresc.toStdString();
}

// The estate variants reuse their base forms' cell stems (kom_pit36_, kom_pit28_), typed under the
// S report names. Only identity, office and year are typed for PIT-36S, so its expected P_130 is
// "0". The 10-digit identifier is expected back as etd:NIP.
TEST_F(EDeklaracjaZestawuTest, the_calculated_estate_returns_are_written_on_their_own_cells)
{
    const QString v = osobaTsv("PIT-36S", "kom_pit36_", "_podatnik", "1234563218", "JAN", "KOWALSKI", "1950-03-04") +
                      "PIT-36S\tkom_pit36_urzad\tUrząd Skarbowy w Bolesławcu\nPIT-36S\tkom_pit36_rok\t2025\n";
    const QString tresc36S = zXml("--form PIT-36S", v);
    EXPECT_TRUE(tresc36S.contains("kodSystemowy=\"PIT36S (32)\"") &&
                tresc36S.contains("<etd:NIP>1234563218</etd:NIP>") && tresc36S.contains("<P_130>0</P_130>"))
        << tresc36S.toStdString();

    const QString w = osobaTsv("PIT-28S", "kom_pit28_", "_podatnik", "1234563218", "JAN", "KOWALSKI", "1950-03-04") +
                      "PIT-28S\tkom_pit28_urzad\tUrząd Skarbowy w Bolesławcu\nPIT-28S\tkom_pit28_rok\t2025\n"
                      "PIT-28S\tkom_pit28_przychod_85_wl_nazwisko\t30000\n";
    const QString tresc28S = zXml("--form PIT-28S", w);
    EXPECT_TRUE(tresc28S.contains("kodSystemowy=\"PIT28S (26)\"") && tresc28S.contains("<P_12>30000.00</P_12>") &&
                tresc28S.contains("<P_187>0</P_187>"))
        << tresc28S.toStdString();
}

// PIT/O on its own as the main form: the writer call must throw ZestawError.
TEST_F(EDeklaracjaZestawuTest, a_form_without_a_writer_is_an_error)
{
    ZestawObliczeniowy zestaw;
    zestaw.Zbuduj(ParsujOpisZestawu({"--form", "PIT/O"}));
    EXPECT_THROW(EDeklaracjaZestawu(zestaw), ZestawError);
    // The failed write leaves no record stored.
    EXPECT_EQ(rekordy(), 0);
}

} // namespace

namespace {

// Repeats zXml's build, type and calculate steps inline, so the set stays available for reading
// the on-screen report after the write.
TEST_F(EDeklaracjaZestawuTest, a_stored_correction_leaves_the_organisation_on_screen_and_drops_it_from_the_stored_form)
{
    // Printing a correction drops its organisation, amount, goal and consent;
    // the stored form is the printed one, the form on screen keeps them.
    const QString w = osobaTsv("PIT-37", "kom_pit37_", "_podatnik", Jan, "JAN", "KOWALSKI", "1980-05-17") +
                      adresTsv("PIT-37", "kom_pit37_", "_podatnik") +
                      "PIT-37\tkom_pit37_urzad\tUrząd Skarbowy w Bolesławcu\nPIT-37\tkom_pit37_cel_1\t0\n"
                      "PIT-37\tkom_pit37_cel_2\t1\nPIT-37\tkom_pit37_doch_przych_praca\t85000\n"
                      "PIT-37\tkom_pit37_krs\t0000270809\nPIT-37\tkom_pit37_cel\tNa leczenie\n"
                      "PIT-37\tcb_pit37_zgoda\t1\n";
    ZestawObliczeniowy zestaw;
    zestaw.Zbuduj(ParsujOpisZestawu(QString("--form PIT-37").split(' ')));
    zestaw.UstawZTekstu(w, "values");
    zestaw.PrzeliczListe();
    // The set holds only PIT-37, so the first report is the form on screen.
    TVXTReport& ekran = *zestaw.Raporty().front();
    // The amount is read before the write, and the assertion requires it to be non-zero. This
    // makes the later equality prove that the write left the amount unchanged, not that it was 0
    // both times.
    const double kwota = ekran.GetCell("kom_pit37_kwta_1_procent")->AsFloat();
    ASSERT_GT(kwota, 0);
    // The returned XML is discarded. The call is made to store the record.
    EDeklaracjaZestawu(zestaw);

    EXPECT_EQ(ekran.GetCell("kom_pit37_krs")->AsString(), "0000270809");
    EXPECT_EQ(ekran.GetCell("kom_pit37_cel")->AsString(), "Na leczenie");
    EXPECT_TRUE(ekran.GetCell("cb_pit37_zgoda")->AsBoolean());
    EXPECT_EQ(ekran.GetCell("kom_pit37_kwta_1_procent")->AsFloat(), kwota);
    // Loads the stored "DANE" text into a fresh report, to read the form as it was stored.
    TVXTReport zapisany;
    zapisany.SetScript(edek().text("DANE"));
    EXPECT_EQ(zapisany.GetCell("kom_pit37_krs")->AsString(), "");
    EXPECT_FALSE(zapisany.GetCell("cb_pit37_zgoda")->AsBoolean());
}

} // namespace
