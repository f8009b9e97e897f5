/*
 * Checks how a PIT report is saved as an e-declaration record through utworz. A new record takes
 * the person, form, office, KRS, amounts and the layouts of the report and its attachments joined
 * by "##########". Saving again replaces a record that was never sent or was rejected. It is
 * refused when the status is empty, 200 or 301 to 306, and corrections are always added. Further
 * tests cover silent runs, the spouse's own return, the factory skipping non-main forms, and
 * rebuilding a report from a stored record with WczytajDeklaracjeZRekordu.
 */
#include "edeclaration/zapis_edeklaracji.h"
#include "tests/edeclaration/edek_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

const QString R = QStringLiteral("kom_pit37_");

void wypelnij(FakeReport& f)
{
    osoba(f, R, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    adresPolski(f, R, "_podatnik", "00950");
    // The KRS is given with spaces around it and must be stored trimmed as "0000270809".
    f.set(R + "rok", 2025).set(R + "urzad", "Urząd Skarbowy w Bolesławcu").set(R + "krs", " 0000270809 ")
        .set(R + "kwta_1_procent", 72.0).set(R + "KWOTA_AUT", 81000.5);
}

class ZapisTest : public EdekTest {
protected:
    // Returns an empty string when nothing was shown, so a comparison fails instead of reading
    // back() of an empty list.
    QString ostatniKomunikat() const
    {
        return baza.services.messages.shown.empty() ? QString() : baza.services.messages.shown.back().text;
    }
    // Marks the current record as sent with a status.
    void wyslana(const QString& kodBledu)
    {
        edek().edit();
        edek().setValue("DATA_WYS", "05-03-2026 10:20");
        edek().setValue("NR_REF", "abc123");
        edek().setValue("NR_REF_UPO", "upo1");
        edek().setValue("KOD_BLEDU", kodBledu);
        edek().post();
    }
};

const QString Utworzona = QString::fromUtf8("e-Deklaracja została utworzona: PIT-37 dla KOWALSKI JAN - 80051712345");
const QString Zastapiona = QString::fromUtf8("e-Deklaracja została zastąpiona: PIT-37 dla KOWALSKI JAN - 80051712345");
// The refusal text is compared exactly, including its double spaces and CRLF pairs.
const QString Odmowa = QString::fromUtf8(
    "e-Deklaracja  PIT-37 dla KOWALSKI JAN - 80051712345  NIE została utworzona.\r\n\r\n"
    "Istnieje już formularz o tej samej nazwie wysłany do Urzędu Skarbowego.\r\n\r\n"
    "Aby ponownie utworzyć e-Deklarację usuń najpierw już istniejącą.");

TEST_F(ZapisTest, a_new_declaration_is_added_with_the_person_from_the_wizard_and_its_content)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    f.annex(dPITO).layout = "PITO-0";
    f.annex(dPITD).layout = "PITD-0";
    f.annex(dPIT2K).layout = "PIT2K-0";
    f.layout = "PIT37-layout";
    // Three attachments are set up, so DANE_ZAL must hold their layouts in that order, separated
    // by ten '#' signs.
    const QString tresc = utworz(f);
    EXPECT_EQ(rekordy(), 1);
    db::Dataset& t = edek();
    t.first();
    const std::pair<const char*, QVariant> kolumny[] = {
        {"IMIE1", "JAN"}, {"NAZWISKO", "KOWALSKI"}, {"DATA_UR", "1980-05-17"}, {"PESEL_NIP", "80051712345"},
        {"ID_PODATNIKA_DB", 7}, {"PRAC_NAZWA", ""}, {"PRAC_NIP", ""}, {"DEKL_GL", "PIT-37"},
        {"DATA", "2026-03-05 10:15"}, {"US", QString::fromUtf8("Urząd Skarbowy w Bolesławcu")}, {"CZY_KOREKTA", 0},
        {"DANE", "PIT37-layout"}, {"DANE_ZAL", "PITO-0##########PITD-0##########PIT2K-0"}, {"WYBRANY_KRS", "0000270809"},
        {"KWOTA_1PROC", 72.0}, {"KWOTA_AUT", 81000.5},
    };
    // Both sides are compared as strings, so numbers and dates are checked in their text form.
    for (const auto& [kolumna, wartosc] : kolumny)
        EXPECT_EQ(t.value(kolumna).toString(), wartosc.toString()) << kolumna;
    EXPECT_TRUE(tresc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja "));
    EXPECT_FALSE(tresc.contains("xmlns=\"\""));
    EXPECT_EQ(f.printed, 1) << "the layout text is taken after the print event";
    EXPECT_EQ(ostatniKomunikat(), Utworzona);
    // Kind 1 is the message kind used for the creation notice.
    EXPECT_EQ(baza.services.messages.shown.back().kind, 1);
}

TEST_F(ZapisTest, a_never_sent_or_rejected_record_is_replaced_and_its_sending_columns_emptied)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    utworz(f);
    utworz(f);
    EXPECT_EQ(rekordy(), 1);
    EXPECT_EQ(ostatniKomunikat(), Zastapiona);

    // After a rejection the next save replaces the record, empties the sending columns and stores
    // the new amount of 10.
    wyslana("413"); // rejected by the gateway
    f.set(R + "kwta_1_procent", 10.0);
    utworz(f);
    EXPECT_EQ(rekordy(), 1);
    EXPECT_EQ(ostatniKomunikat(), Zastapiona);
    edek().first();
    for (const char* kolumna : {"DATA_WYS", "NR_REF", "NR_REF_UPO", "KOD_BLEDU"})
        EXPECT_EQ(edek().text(kolumna), "") << kolumna;
    EXPECT_EQ(edek().value("KWOTA_1PROC").toDouble(), 10.0);
}

TEST_F(ZapisTest, a_sent_record_is_refused_for_every_status_that_means_accepted_or_in_processing)
{
    // An empty status counts as sent just like 200 and 301 to 306. Each such status keeps the
    // stored reference, signed content and old amount of 72.
    for (const char* status : {"", "200", "301", "302", "303", "304", "305", "306"}) {
        FakeReport f(dPIT37);
        wypelnij(f);
        utworz(f);
        wyslana(status);
        const QString przed = edek().text("TRESC_PODPISANA");
        f.set(R + "kwta_1_procent", 1.0);
        utworz(f);
        EXPECT_EQ(ostatniKomunikat(), Odmowa) << status;
        // The record is read again so the checks see what is stored, not the dataset's cached row.
        edek().refresh();
        edek().first();
        EXPECT_EQ(edek().text("KOD_BLEDU"), status);
        EXPECT_EQ(edek().text("NR_REF"), "abc123");
        EXPECT_EQ(edek().text("TRESC_PODPISANA"), przed);
        EXPECT_EQ(edek().value("KWOTA_1PROC").toDouble(), 72.0);
        // Removing the record lets the next status start from an empty table.
        edek().remove();
    }
}

TEST_F(ZapisTest, corrections_are_always_added_and_found_only_among_corrections)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    utworz(f);
    // With cel_2 set, two more saves add two correction records and the notice ends in " (k)".
    f.set(R + "cel_2", true);
    utworz(f);
    utworz(f);
    EXPECT_EQ(rekordy(), 3);
    EXPECT_EQ(ostatniKomunikat(), QString::fromUtf8("e-Deklaracja została utworzona: PIT-37 dla KOWALSKI JAN - 80051712345 (k)"));
    f.set(R + "cel_2", false);
    // The original is matched only against non-correction records, so it replaces its own record
    // and the count stays at 3.
    utworz(f);
    EXPECT_EQ(rekordy(), 3) << "the original replaces its own record, not a correction";
    EXPECT_EQ(ostatniKomunikat(), Zastapiona);
}

TEST_F(ZapisTest, a_silent_run_reports_one_word_per_call_and_shows_nothing)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    QStringList lista;
    utworz(f, &lista);
    utworz(f, &lista);
    wyslana("");
    utworz(f, &lista);
    wyslana("410");
    utworz(f, &lista);
    // The run gives ADD, then EDIT for the replacement, EXIST for the sent record with an empty
    // status, and EDIT once code 410 marks it rejected.
    EXPECT_EQ(lista, (QStringList{"ADD", "EDIT", "EXIST", "EDIT"}));
    EXPECT_TRUE(baza.services.messages.shown.empty());
    EXPECT_EQ(rekordy(), 1);
}

TEST_F(ZapisTest, the_spouses_own_return_is_stored_with_the_spouses_person)
{
    const QString r = QStringLiteral("kom_pit38_");
    // The spouse's fields are still written under the _podatnik suffix, yet the record gets person
    // id 8, and KWOTA_AUT is 0 because it was never set.
    FakeReport f(dPIT38, tpMalzonek);
    osoba(f, r, "_podatnik", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
    f.set(r + "urzad", "Urząd Skarbowy w Bolesławcu");
    utworz(f);
    edek().first();
    EXPECT_EQ(edek().text("IMIE1"), "ANNA");
    EXPECT_EQ(edek().text("DATA_UR"), "1982-02-01");
    EXPECT_EQ(edek().value("ID_PODATNIKA_DB").toInt(), 8);
    EXPECT_EQ(edek().text("DEKL_GL"), "PIT-38");
    EXPECT_EQ(edek().value("KWOTA_AUT").toDouble(), 0.0);
}

TEST_F(ZapisTest, the_factory_runs_main_forms_only)
{
    // Neither an attachment form nor CFR-1 makes a record or a message.
    FakeReport o(dPITO);
    UtworzEDeklaracje(&o, &dane);
    FakeReport cfr(dCFR1);
    UtworzEDeklaracje(&cfr, &dane);
    EXPECT_EQ(rekordy(), 0);
    EXPECT_TRUE(baza.services.messages.shown.empty());
}

TEST_F(ZapisTest, a_record_restores_the_report_and_its_attachments_in_order)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    for (const char* t : {"A1", "A2", "A3"})
        f.annex(dPITO).layout = t;
    f.layout = "MAIN";
    utworz(f);
    edek().first();
    EXPECT_EQ(edek().text("DANE_ZAL"), "A1##########A2##########A3");

    FakeReport odtworzony(dNieznana);
    // The main layout and each attachment are restored in the order they were saved.
    ASSERT_TRUE(WczytajDeklaracjeZRekordu(odtworzony, edek()));
    EXPECT_EQ(odtworzony.layout, "MAIN");
    ASSERT_EQ(odtworzony.AnnexCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(odtworzony.annexes()[size_t(i)]->layout, QStringLiteral("A%1").arg(i + 1));

    edek().edit();
    edek().setValue("DANE_ZAL", "");
    edek().post();
    // An empty DANE_ZAL rebuilds the main form with no attachments.
    FakeReport sam(dNieznana);
    ASSERT_TRUE(WczytajDeklaracjeZRekordu(sam, edek()));
    EXPECT_EQ(sam.AnnexCount(), 0);

    edek().edit();
    edek().setValue("DANE_ZAL", "A1##########broken##########A3");
    edek().post();
    FakeReport czesciowy(dNieznana);
    // A broken middle part makes the load fail after the first attachment was already added.
    EXPECT_FALSE(WczytajDeklaracjeZRekordu(czesciowy, edek()));
    EXPECT_EQ(czesciowy.AnnexCount(), 1) << "what was rebuilt before the error stays";
}

} // namespace
